// Skeletal-animation data: animations as durations, events and keyed transforms of named bones, and skins
// as sets of attachments to show. Read from a Skeleton asset's JSON.
#pragma once

#include <glm/vec3.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace assets {
class Asset;
class PrefabTemplate;
}  // namespace assets

// The JSON of a Skeleton asset:
//   {
//     "bones": ["body", "arm"],                    names of descendant objects the keys move (optional)
//     "skins": {"default": [], "red": ["hat_red"]}, attachment objects each skin shows
//     "defaultSkin": "default",
//     "parts": {"name": "relic_Parts", ...},      drawn pieces (an object tree in prefab form, optional)
//     "animations": {
//       "idle": {
//         "duration": 1.0,                          seconds; default the last key or event
//         "events": [{"time": 0.5, "name": "hit", "int": 1, "float": 0.5, "string": "x"}],
//         "bones": {"arm": {"rotate": [[0, 0], [0.5, 30]],           [time, degrees about z]
//                           "translate": [[0, 0, 0], [0.5, 0, 0.2]], [time, x, y]
//                           "scale": [[0, 1, 1], [1, 1.2, 1.2]]}}   [time, x, y]
//       }
//     }
//   }
// Bones are found by name below the animated object (depth first). Keys are relative to the pose the
// bones had when the skeleton was initialised: translate adds to the local position, rotate adds to the
// local z angle, scale multiplies the local scale. Between keys values are linear; outside, held. An
// attachment named by any skin is hidden unless the current skin names it. A skeleton with parts draws
// itself: initialising builds the tree as a child of the animated object (replacing the parts of the data
// it had before), fitted into the object's rectangle when both have one, and its bones are found there.
struct SkeletonEventData {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct BoneTimeline {
    struct Key {
        float time;
        glm::vec3 value;  // rotate: x = degrees; translate and scale: x, y
    };
    std::string bone;
    std::vector<Key> rotate, translate, scale;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    std::vector<SkeletonEventData> events;  // sorted by time
    std::vector<BoneTimeline> bones;
};

class SkeletonData {
public:
    std::string name;
    std::vector<std::string> bones;
    std::map<std::string, std::vector<std::string>> skins;
    std::string defaultSkin;
    std::map<std::string, SkeletonAnimationData, std::less<>> animations;
    std::shared_ptr<assets::PrefabTemplate> parts;  // null when the skeleton moves objects it finds

    // Null with `error` when the text is not skeleton data.
    static std::shared_ptr<SkeletonData> FromJson(std::string name, std::string_view json,
                                                  std::string& error);
    // Decoded once and kept with the asset; null (and an error log) when the asset is not valid data.
    static std::shared_ptr<SkeletonData> FromAsset(const std::shared_ptr<assets::Asset>& asset);
    const SkeletonAnimationData* FindAnimation(std::string_view animation) const;

    // Data by name, for prefab fields.
    static void Register(std::shared_ptr<SkeletonData> data);
    static std::shared_ptr<SkeletonData> Find(std::string_view name);
};

using SkeletonDataPtr = std::shared_ptr<SkeletonData>;

// A key list's value at `time` (linear; held outside); `def` when empty.
glm::vec3 SampleKeys(const std::vector<BoneTimeline::Key>& keys, float time, glm::vec3 def);

}  // namespace engine
