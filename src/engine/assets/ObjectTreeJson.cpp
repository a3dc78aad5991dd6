// Structural check of prefab and scene text.
#include "engine/assets/ObjectTreeJson.h"

#include "engine/assets/JsonValue.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace engine::assets {
namespace {

// Checks authored text without building any objects from it. Both validators go through parse(),
// which measures the nesting before RapidJSON sees the text, and then hand each object to
// checkObject, which calls itself for children. The first problem found ends the check, and its
// message starts with the path of the object where one is known. These flags allow the same
// comments and trailing commas as ParseJson, so text accepted here can be read there too.
constexpr unsigned kParseFlags = rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag;

// Whole and fractional numbers both count: [0, 1.5, 2] passes, while [0, 1] and [0, 1, "2"] fail.
bool isVec3(const rapidjson::Value& v) {
    if (!v.IsArray() || v.Size() != 3) return false;
    for (const auto& c : v.GetArray())
        if (!c.IsNumber()) return false;
    return true;
}

bool checkObject(const rapidjson::Value& o, const std::string& path, std::string& error) {
    if (!o.IsObject()) {
        error = fmt::format("{}: an object must be a JSON object", path);
        return false;
    }
    // The "prefab" key decides which rule applies: a copy must have a non-empty "prefab" and may
    // leave out "name", while a plain object must have a non-empty "name".
    bool isCopy = o.HasMember("prefab");
    if (isCopy && (!o["prefab"].IsString() || o["prefab"].GetStringLength() == 0)) {
        error = fmt::format("{}: \"prefab\" must name a prefab", path);
        return false;
    }
    if (!isCopy && (!o.HasMember("name") || !o["name"].IsString() || o["name"].GetStringLength() == 0)) {
        error = fmt::format("{}: an object needs a \"name\"", path);
        return false;
    }
    if (isCopy && o.HasMember("name") && !o["name"].IsString()) {
        error = fmt::format("{}: \"name\" must be a string", path);
        return false;
    }
    // By now "name", if present, is known to be a string, and without it "prefab" is, so either
    // GetString is valid. The path grows by one part per level: "Door" at the root gives "/Door"
    // and its child "Knob" gives "/Door/Knob". Checks above this line can only report the parent's
    // path.
    std::string here = path + "/" + (o.HasMember("name") ? o["name"].GetString() : o["prefab"].GetString());
    for (const auto& m : o.GetObject()) {
        std::string_view key(m.name.GetString(), m.name.GetStringLength());
        const rapidjson::Value& v = m.value;
        if (key == "name" || key == "prefab") continue;
        if (key == "active") {
            // The comma operator sets the error first and then yields false as the return value;
            // the same form is used below.
            if (!v.IsBool()) return error = here + ": \"active\" must be true or false", false;
        } else if (key == "tag") {
            if (!v.IsString()) return error = here + ": \"tag\" must be a string", false;
        } else if (key == "transform") {
            if (!v.IsObject()) return error = here + ": \"transform\" must be an object", false;
            for (const auto& t : v.GetObject()) {
                std::string_view tk(t.name.GetString(), t.name.GetStringLength());
                if (tk != "position" && tk != "rotation" && tk != "scale")
                    return error = fmt::format("{}: unknown transform key \"{}\"", here, tk), false;
                if (!isVec3(t.value))
                    return error = fmt::format("{}: transform \"{}\" must be three numbers", here, tk), false;
            }
        } else if (key == "components") {
            if (!v.IsArray()) return error = here + ": \"components\" must be an array", false;
            for (const auto& c : v.GetArray()) {
                if (!c.IsObject() || !c.HasMember("type") || !c["type"].IsString())
                    return error = here + ": a component needs a \"type\"", false;
                // "type" was proved a string before this loop, so the messages may print it
                // wherever it stands among the keys. "fields" may be absent, and its contents are
                // not looked at.
                for (const auto& cm : c.GetObject()) {
                    std::string_view ck(cm.name.GetString(), cm.name.GetStringLength());
                    if (ck == "fields" && !cm.value.IsObject())
                        return error = fmt::format("{}: {} \"fields\" must be an object", here,
                                                   c["type"].GetString()),
                               false;
                    if (ck != "type" && ck != "fields")
                        return error = fmt::format("{}: unknown component key \"{}\"", here, ck), false;
                }
            }
        } else if (key == "children") {
            if (!v.IsArray()) return error = here + ": \"children\" must be an array", false;
            // Recursion is bounded by the nesting limit in parse(). Each generation costs two
            // levels, the array and the object, so 256 levels allow a root and 127 generations
            // below it.
            for (const auto& child : v.GetArray())
                if (!checkObject(child, here, error)) return false;
        } else {
            error = fmt::format("{}: unknown key \"{}\"", here, key);
            return false;
        }
    }
    return true;
}

bool parse(std::string_view text, rapidjson::Document& doc, std::string& error) {
    if (JsonNestingDepth(text) > kMaxJsonNesting) {  // the parser and the checks below recurse per level
        error = fmt::format("JSON nested more than {} levels deep", kMaxJsonNesting);
        return false;
    }
    // The length is passed along, so the text need not end in a null character.
    doc.Parse<kParseFlags>(text.data(), text.size());
    if (doc.HasParseError()) {
        error = fmt::format("JSON error at offset {}: {}", doc.GetErrorOffset(),
                            rapidjson::GetParseError_En(doc.GetParseError()));
        return false;
    }
    return true;
}

}  // namespace

bool ValidatePrefabJson(std::string_view text, std::string& error, std::string* rootName) {
    rapidjson::Document doc;
    if (!parse(text, doc, error) || !checkObject(doc, "", error)) return false;
    // Reached only after checkObject passed, so one of the two keys is a string. A copy without
    // its own name reports the prefab's: {"prefab": "Desk"} gives "Desk". On failure rootName is
    // left untouched.
    if (rootName) *rootName = doc.HasMember("name") ? doc["name"].GetString() : doc["prefab"].GetString();
    return true;
}

bool ValidateSceneJson(std::string_view text, std::string& error) {
    rapidjson::Document doc;
    if (!parse(text, doc, error)) return false;
    if (!doc.IsObject() || !doc.HasMember("name") || !doc["name"].IsString()) {
        error = "a scene needs a \"name\"";
        return false;
    }
    for (const auto& m : doc.GetObject()) {
        std::string_view key(m.name.GetString(), m.name.GetStringLength());
        if (key != "name" && key != "objects") {
            error = fmt::format("unknown scene key \"{}\"", key);
            return false;
        }
    }
    // A scene with a name and no objects is valid.
    if (!doc.HasMember("objects")) return true;
    if (!doc["objects"].IsArray()) {
        error = "scene \"objects\" must be an array";
        return false;
    }
    for (const auto& o : doc["objects"].GetArray())
        if (!checkObject(o, "", error)) return false;
    return true;
}

}  // namespace engine::assets
