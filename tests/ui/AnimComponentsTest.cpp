// The small animation components on a headless world: frame animations, timed hides, classroom props by
// chapter and the floating light.
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/anim/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "ui/AutoHide.h"
#include "ui/MotionComponents.h"
#include "ui/PropAnimations.h"
#include "ui/SpriteAnimations.h"

namespace {

// Builds bare objects in code, attaches one component to each, steps the world by chosen amounts
// and checks what is visible or where the object ended up. Components are started the way each one
// expects: by activating the object, by OnShow or by Init. The prop test also depends on the saved
// player data, because the current chapter decides how a prop behaves.
class AnimComponentsTest : public PanelFixture {
protected:
    // Steps of exactly `seconds` each, so that thresholds fall between steps.
    void Step(double seconds, int n = 1) {
        for (int i = 0; i < n; ++i) world->Step(seconds);
    }
};

TEST_F(AnimComponentsTest, AOnceThroughSpriteAnimationShowsEachFrameThenHidesAndCallsBack) {
    engine::GameObject* object = engine::GameObject::Create("Sparkle");
    // Kept inactive until the frames and the callback are in place, because activation is what
    // starts the animation.
    object->SetActive(false);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    auto* anim = object->AddComponent<ui::UISpriteAnimation>();
    for (int i = 0; i < 4; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "frame" + std::to_string(i);
        anim->SpriteArray.push_back(sprite);
    }
    int calls = 0;
    anim->CallBackAction = [&] { ++calls; };
    object->SetActive(true);  // starts at frame 0
    std::vector<std::string> shown{renderer->sprite->name};
    // Stops as soon as the object hides; the limit of 8 steps keeps a broken animation from
    // looping forever.
    for (int i = 0; i < 8 && object->activeSelf(); ++i) {
        Step(0.03);
        // Records a name only when it changes, so a frame held over several steps is listed once
        // and a skipped frame would be missing from the list.
        if (shown.back() != renderer->sprite->name) shown.push_back(renderer->sprite->name);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"frame0", "frame1", "frame2", "frame3"}));
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(anim->isStatr);
}

TEST_F(AnimComponentsTest, ShowingANoteAgainRestartsItsFullTime) {
    engine::GameObject* note = engine::GameObject::Create("Note");
    auto* hide = note->AddComponent<ui::AutoHide>();
    hide->OnShow();
    Step(0.1, 8);
    hide->OnShow();
    // 1.6 s after the first OnShow but only 0.8 s after the second, so the note is visible only if
    // the time restarted. The 0.3 s that follow bring it to 1.1 s and past its end.
    Step(0.1, 8);
    EXPECT_TRUE(note->activeSelf());
    Step(0.1, 3);
    EXPECT_FALSE(note->activeSelf());
    hide->OnShow();
    hide->OnHide();
    EXPECT_FALSE(note->activeSelf());
}

TEST_F(AnimComponentsTest, ASplashShownDuringItsCountdownKeepsItsVisibilityButRestartsTheTime) {
    engine::GameObject* splash = engine::GameObject::Create("Splash");
    auto* hide = splash->AddComponent<ui::AutoHide_Alpha>();
    hide->OnShow();
    ASSERT_NE(splash->GetComponent<engine::CanvasGroup>(), nullptr);  // added for the alpha
    Step(1, 2);
    splash->SetActive(false);  // hidden by its panel while the countdown still runs
    hide->OnShow();
    // During a running countdown OnShow resets the time to 3 and the alpha to 1 but does not
    // activate the object. OnHide ends the countdown, and only then does OnShow activate it again.
    EXPECT_FALSE(splash->activeSelf());
    EXPECT_FLOAT_EQ(hide->curTime, 3);
    EXPECT_FLOAT_EQ(hide->alpha->alpha, 1);
    hide->OnHide();
    hide->OnShow();  // the countdown had ended: shown again
    EXPECT_TRUE(splash->activeSelf());
    Step(1, 2);
    EXPECT_TRUE(splash->activeSelf());
    Step(1, 1);
    EXPECT_FALSE(splash->activeSelf());
}

TEST_F(AnimComponentsTest, ClassroomPropsAnimateByChapter) {
    auto prop = [&](int chapter, int classroom) {
        save::PlayerDataMgr::g_playerData->curChapterID = chapter;
        // Indexing creates the chapter's record if there is none. The chapter and the clip are set
        // up before Init, which picks the behaviour.
        save::PlayerDataMgr::g_playerData->chapterDic[chapter];
        engine::GameObject* object = engine::GameObject::Create("Prop");
        auto idle = std::make_shared<engine::AnimationClip>();
        idle->name = "idle";
        idle->length = 1;
        auto* animation = object->AddComponent<engine::Animation>();
        animation->AddClip(idle);
        auto* weapon = object->AddComponent<ui::SpecWeaponAnima>();
        weapon->Init(classroom);
        return std::pair{weapon, animation};
    };
    // In chapter 2 the prop of classroom 5 has neither timer nor loop; in chapter 4 the same
    // classroom's prop loops.
    auto [quiet, quietClip] = prop(2, 5);
    EXPECT_FALSE(quiet->m_startAnimation);
    Step(1, 20);
    EXPECT_FALSE(quietClip->isPlaying());

    auto [looping, loopClip] = prop(4, 5);
    EXPECT_FALSE(looping->m_startAnimation);  // no timer: the clip loops by itself
    Step(1, 5);
    EXPECT_TRUE(loopClip->IsPlaying("idle"));
    EXPECT_EQ((*loopClip)["idle"]->wrapMode, engine::WrapMode::Loop);

    auto [timed, timedClip] = prop(1, 7);
    EXPECT_TRUE(timed->m_startAnimation);
    EXPECT_GE(timed->m_nextPlayTime, 8);
    EXPECT_LE(timed->m_nextPlayTime, 16);
    // 34 steps of 0.5 s are 17 s, more than the 16 s upper limit. How far the following wait has
    // run depends on the first one, hence the wider range from 0 below.
    Step(0.5, 34);  // past the longest first wait
    EXPECT_GE(timed->m_nextPlayTime, 0);
    EXPECT_LE(timed->m_nextPlayTime, 16);
}

TEST_F(AnimComponentsTest, AFloatingLightWithoutDirectionStaysBetweenItsTurningHeights) {
    engine::GameObject* light = engine::GameObject::Create("Light");
    light->transform().SetLocalPosition({0, 2.3f, 0});
    auto* anim = light->AddComponent<ui::LightAnim>();
    Step(0.1, 5);
    EXPECT_FLOAT_EQ(light->transform().localPosition().y, 2.3f);
    anim->moveFlag = 1;
    Step(0.1, 4);  // up past 2.5, then turning down
    EXPECT_EQ(anim->moveFlag, -1);
    Step(0.1, 20);
    EXPECT_GE(light->transform().localPosition().y, 2.1f);
    // Leaves 0.1 above the turning height of 2.5, since a step can carry the light past it before
    // the direction flips.
    EXPECT_LE(light->transform().localPosition().y, 2.6f);
}

}  // namespace
