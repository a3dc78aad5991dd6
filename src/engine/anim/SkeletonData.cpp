// Reading skeleton data from JSON and sampling its keys.
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/assets/Asset.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/PrefabTemplate.h"
#include "engine/log/Log.h"
#include "engine/scene/Value.h"

namespace engine {

namespace {

// A function-local static is built on first use, so data can be registered even while other static
// objects are still being constructed.
std::map<std::string, SkeletonDataPtr, std::less<>>& Table() {
    static std::map<std::string, SkeletonDataPtr, std::less<>> t;
    return t;
}

// Turns a list of [time, x, y] rows into keys sorted by time, with def filling in components a row
// leaves out, such as the y of a rotate key. last is raised to the latest time seen and never
// lowered; the caller passes the same variable for all channels to find the animation's length.
std::vector<BoneTimeline::Key> Keys(const Value& list, glm::vec3 def, float& last) {
    std::vector<BoneTimeline::Key> keys;
    for (const Value& k : list.Items()) {
        glm::vec3 v{k[1].AsFloat(def.x), k[2].AsFloat(def.y), def.z};
        keys.push_back({k[0].AsFloat(), v});
        last = std::max(last, keys.back().time);
    }
    // SampleKeys relies on this order. A stable sort keeps keys of equal time in file order, so
    // two keys at the same time form a jump from the first value to the second.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return keys;
}

}  // namespace

// Needs keys in ascending time. The first key not earlier than time closes the segment: with 0 at
// time 0 and 30 at time 0.5, time 0.25 gives k = 0.5 and the value 15.
glm::vec3 SampleKeys(const std::vector<BoneTimeline::Key>& keys, float time, glm::vec3 def) {
    if (keys.empty()) return def;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        float span = keys[i].time - keys[i - 1].time;
        float k = span > 0 ? (time - keys[i - 1].time) / span : 1;
        return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * k;
    }
    return keys.back().value;
}

SkeletonDataPtr SkeletonData::FromJson(std::string name, std::string_view json, std::string& error) {
    Value root;
    if (!assets::ParseJson(json, root, error)) {
        error = "skeleton " + name + ": " + error;
        return nullptr;
    }
    if (!root.IsObject() || !root["animations"].IsObject()) {
        error = "skeleton " + name + ": no \"animations\" object";
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    // The parameter is moved from here, so later messages must use data->name.
    data->name = std::move(name);
    // Only the animations object is required; the bones, skins and parts are optional.
    for (const Value& b : root["bones"].Items()) data->bones.push_back(b.AsString());
    for (const auto& [skin, shown] : root["skins"].Members()) {
        auto& list = data->skins[skin];
        for (const Value& a : shown.Items()) list.push_back(a.AsString());
    }
    if (root["parts"].IsObject()) {
        data->parts = assets::PrefabTemplate::FromText(data->name, root["parts"].ToJson(), error);
        if (!data->parts) {
            error = "skeleton " + data->name + " parts: " + error;
            return nullptr;
        }
    }
    // Without the field, a skin called "default" is used if the file has one; otherwise Initialize
    // applies no skin unless one was chosen before.
    data->defaultSkin = root.GetString("defaultSkin", data->skins.count("default") ? "default" : "");
    for (const auto& [animName, a] : root["animations"].Members()) {
        SkeletonAnimationData anim;
        anim.name = animName;
        // Collects the latest time over the events and all bone channels, and so must be complete
        // before the duration is read.
        float last = 0;
        for (const Value& e : a["events"].Items()) {
            anim.events.push_back({e.GetFloat("time"), e.GetString("name"), e.GetInt("int"),
                                   e.GetFloat("float"), e.GetString("string")});
            last = std::max(last, anim.events.back().time);
        }
        // advanceEntry walks this list in order, so sorting here is what makes events within a
        // loop fire in time order. Events at the same time keep their file order.
        std::stable_sort(anim.events.begin(), anim.events.end(),
                         [](const auto& x, const auto& y) { return x.time < y.time; });
        for (const auto& [bone, t] : a["bones"].Members()) {
            BoneTimeline tl;
            tl.bone = bone;
            tl.rotate = Keys(t["rotate"], {0, 0, 0}, last);
            tl.translate = Keys(t["translate"], {0, 0, 0}, last);
            tl.scale = Keys(t["scale"], {1, 1, 1}, last);
            anim.bones.push_back(std::move(tl));
        }
        // An explicit duration wins even when it is shorter than the last key; playback then wraps
        // or holds before reaching the later keys. With keys up to 0.8, an event at 1.2 and no
        // duration, the length is 1.2.
        anim.duration = a.GetFloat("duration", last);
        // One bad animation rejects the whole skeleton, so callers never receive data that is only
        // partly filled.
        if (anim.duration < 0) {
            error = "skeleton " + data->name + ": animation " + animName + " has a negative duration";
            return nullptr;
        }
        data->animations.emplace(animName, std::move(anim));
    }
    return data;
}

SkeletonDataPtr SkeletonData::FromAsset(const std::shared_ptr<assets::Asset>& asset) {
    if (!asset || !asset->Alive()) return nullptr;
    // Data decoded earlier is shared, so players using the same asset point to one SkeletonData. A
    // failed decode is not remembered: each further call parses the text and logs the error again.
    if (auto done = asset->Decoded<SkeletonData>()) return done;
    std::string error;
    auto data = FromJson(asset->Name(), asset->Text(), error);
    if (!data) {
        log::Error("{}", error);
        return nullptr;
    }
    asset->SetDecoded(data);
    return data;
}

// The pointer refers to an element inside the map, so the caller must keep this SkeletonData alive
// while using it. Null means the name is unknown.
const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
    auto it = animations.find(animation);
    return it == animations.end() ? nullptr : &it->second;
}

// Registering a name again replaces the table's entry, while players that already hold the earlier
// data keep it through their shared pointers. Null is ignored.
void SkeletonData::Register(SkeletonDataPtr data) {
    if (data) Table()[data->name] = std::move(data);
}

SkeletonDataPtr SkeletonData::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second;
}

}  // namespace engine
