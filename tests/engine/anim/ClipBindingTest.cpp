// The shipped figures' clips sampled through the clip player's bound channels give the pose that setting
// each curve's property by name gives, frame after frame; bindings follow the object tree as it changes.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/anim/Animation.h"
#include "engine/assets/JsonValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// The clips of the shipped student figure's front part, as its template holds them.
std::vector<AnimationClipPtr> ShippedClips(const std::string& prefab, const std::string& part) {
    std::ifstream in(std::string(QM_SOURCE_DIR) + "/content/prefabs/" + prefab + ".json");
    std::stringstream text;
    text << in.rdbuf();
    Value root;
    std::string error;
    EXPECT_TRUE(assets::ParseJson(text.str(), root, error)) << error;
    std::vector<AnimationClipPtr> clips;
    std::vector<const Value*> stack{&root};
    while (!stack.empty()) {
        const Value* o = stack.back();
        stack.pop_back();
        if (o->GetString("name") == part)
            for (const Value& c : (*o)["components"].Items())
                if (c.GetString("type") == "Animation")
                    for (const Value& clip : c["fields"]["clips"].Items())
                        if (auto parsed = AnimationClip::FromJson(clip, error)) clips.push_back(parsed);
        for (const Value& child : (*o)["children"].Items()) stack.push_back(&child);
    }
    return clips;
}

// The pose the old way: every curve's value set through its property's name, in path then property order.
void SampleByName(GameObject& o, const AnimationClip& clip, float t) {
    std::vector<const CurveBinding*> curves;
    for (const CurveBinding& b : clip.curves) curves.push_back(&b);
    std::sort(curves.begin(), curves.end(), [](auto* a, auto* b) {
        return std::tie(a->path, a->property) < std::tie(b->path, b->property);
    });
    for (const CurveBinding* b : curves) {
        Transform* target = b->path.empty() ? &o.transform() : o.transform().Find(b->path);
        if (target) PropertyBindings::Set(target->gameObject(), b->property, b->curve.Evaluate(t));
    }
}

void ExpectSamePose(const Transform& a, const Transform& b, const std::string& what) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(a.localPosition()[i], b.localPosition()[i], 1e-5) << what;
        EXPECT_NEAR(a.localScale()[i], b.localScale()[i], 1e-5) << what;
    }
    // q and -q are one rotation.
    EXPECT_NEAR(std::abs(glm::dot(a.localRotation(), b.localRotation())), 1.0f, 1e-5) << what;
}

}  // namespace

TEST(ClipBinding, ShippedFigureClipsMatchSamplingByName) {
    World world;
    const auto clips = ShippedClips("Student_10000_1", "front");
    ASSERT_GE(clips.size(), 4u);
    bool turned = false;
    for (const AnimationClipPtr& clip : clips) {
        for (const CurveBinding& b : clip->curves) turned |= b.property.rfind("localEulerAngles", 0) == 0;
        // Both start as the template places the part: turned to face the camera, raised a little.
        GameObject* bound = GameObject::Create("front");
        GameObject* named = GameObject::Create("front");
        for (GameObject* o : {bound, named}) {
            o->transform().SetLocalEulerAngles({0, 225, 0});
            o->transform().SetLocalPosition({0, 0.1f, 0});
        }
        ClipPlayer player;
        player.Add(clip);
        ASSERT_TRUE(player.Play(clip->name));
        // A few passes at the game's frame step, so that every key and a wrap are crossed.
        const float dt = 1.0f / 45;
        float t = 0;
        for (; t < clip->length * 2.5f; t += dt) {
            player.Advance(*bound, dt);
            SampleByName(*named, *clip, WrapTime(t + dt, clip->length, clip->wrapMode));
            ExpectSamePose(bound->transform(), named->transform(), clip->name + " at " + std::to_string(t));
        }
        // Something else turns the part between two samples: the clip keeps the new heading.
        for (GameObject* o : {bound, named}) o->transform().SetLocalEulerAngles({0, 45, 0});
        player.Advance(*bound, dt);
        SampleByName(*named, *clip, WrapTime(t + dt, clip->length, clip->wrapMode));
        ExpectSamePose(bound->transform(), named->transform(), clip->name + " after a turn");
    }
    EXPECT_TRUE(turned) << "the figure's clips have no angle curve to compare";
}

TEST(ClipBinding, PathTargetsFollowTheTreeAsItChanges) {
    World world;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "wave";
    clip->wrapMode = WrapMode::ClampForever;
    clip->AddCurve("Arm/Hand", "localPosition.x", {{0, 1}, {1, 1}});
    clip->AddCurve("Arm/Hand", "localScale.z", {{0, 3}, {1, 3}});
    GameObject* body = GameObject::Create("Body");
    GameObject* arm = GameObject::Create("Arm", &body->transform());
    ClipPlayer player;
    player.Add(clip);
    player.Play("wave");
    player.Advance(*body, 0.1f);  // no hand yet: nothing to move, nothing breaks

    GameObject* hand = GameObject::Create("Hand", &arm->transform());
    player.Advance(*body, 0.1f);
    EXPECT_FLOAT_EQ(hand->transform().localPosition().x, 1);
    EXPECT_FLOAT_EQ(hand->transform().localScale().z, 3);

    // The hand goes; a new one takes its place and is the one animated.
    DestroyImmediate(hand);
    player.Advance(*body, 0.1f);
    GameObject* second = GameObject::Create("Hand", &arm->transform());
    player.Advance(*body, 0.1f);
    EXPECT_FLOAT_EQ(second->transform().localPosition().x, 1);

    // Replaced between two frames (the new hand may well take the old one's memory): the new one moves.
    DestroyImmediate(second);
    GameObject* third = GameObject::Create("Hand", &arm->transform());
    player.Advance(*body, 0.1f);
    EXPECT_FLOAT_EQ(third->transform().localPosition().x, 1);

    // The tree changes elsewhere: the bound hand is still the one moved.
    GameObject::Create("Elsewhere", &body->transform());
    third->transform().SetLocalPosition({0, 0, 0});
    player.Advance(*body, 0.1f);
    EXPECT_FLOAT_EQ(third->transform().localPosition().x, 1);

    // Another hand put first under the arm is the one the path finds now; the old one stays where it is.
    GameObject* first = GameObject::Create("Hand", &arm->transform());
    first->transform().SetAsFirstSibling();
    third->transform().SetLocalPosition({0, 0, 0});
    player.Advance(*body, 0.1f);
    EXPECT_FLOAT_EQ(first->transform().localPosition().x, 1);
    EXPECT_FLOAT_EQ(third->transform().localPosition().x, 0);

    // Moved off the arm, a hand is no longer found there and no longer moved.
    first->transform().SetParent(&body->transform(), false);
    first->transform().SetLocalPosition({0, 0, 0});
    player.Advance(*body, 0.1f);
    EXPECT_FLOAT_EQ(first->transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(third->transform().localPosition().x, 1);

    // A curve added to a bound clip is sampled from the next frame.
    clip->AddCurve("", "localPosition.y", {{0, 5}, {1, 5}});
    player.Advance(*body, 0.1f);
    EXPECT_FLOAT_EQ(body->transform().localPosition().y, 5);
}
