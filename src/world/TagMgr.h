// Turns scene-tag values into their tag strings.
#pragma once

#include <string>
#include <vector>

#include "world/TagType.h"

namespace world {

// Holds no state, so the operations are static and need no scene object.
class TagMgr {
public:
    static std::string GetTag(TagType tagType) { return std::string(TagName(tagType)); }
    // Entry i is the name of value i, from "StartTag" to "EndTag".
    static std::vector<std::string> ConverTagToArray() {
        return std::vector<std::string>(kTagTypeNames.begin(), kTagTypeNames.end());
    }
};

}  // namespace world
