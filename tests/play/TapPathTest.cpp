// The test player's finger goes through the screen: a button under a covering panel takes no tap, and a
// campus object off the screen is not tapped where it is not drawn.
#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "classrooms/ClassRoomUpgradePanel.h"
#include "core/GlobeFormat.h"
#include "engine/input/Physics.h"
#include "engine/input/TouchCamera.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "guidance/tutorial/PastOpening.h"
#include "play/player/PlayGame.h"
#include "save/PlayerDataMgr.h"
#include "ui/CoveringPanel.h"
#include "ui/HomePagePanel.h"
#include "ui/UIMgr.h"
#include "ui/UIPanelManager.h"

namespace {

bool onScreen(play::PlayGame& game, glm::vec2 at) {
    return at.x >= 0 && at.y >= 0 && at.x <= game.screen().x && at.y <= game.screen().y;
}

TEST(TapPath, ACoveredButtonAndAnObjectOffTheScreenAreNotPressed) {
    testutil::TempDir dir;
    play::PlayGame game(dir.path(), 10);
    ASSERT_TRUE(game.booted());
    engine::Random::InitState(20261231);
    ASSERT_TRUE(guidance::PastOpening(1));
    // The side guides are left done: the second classroom's comes up once the gold reaches its price and
    // holds the camera, and when that is depends on more than the seed (the sign-in answers on a thread of
    // its own, a loaded machine later).
    save::NoviceGuideSave& guide = save::PlayerDataMgr::g_playerData->NoviceGuide;
    guide.buideClassRoom = guide.RecruitStudent = guide.TechTree = guide.Promote = guide.vending =
        guide.office = true;
    {
        play::PlayGame::RealTime loading(game);
        for (int i = 0; i < 240 && game.scene() != "Capter_1"; ++i) game.Run(0.5);
    }
    ASSERT_EQ(game.scene(), "Capter_1");
    game.Run(20);  // the home page slides in
    play::CloseAllPanels(game);

    // A home-page button the finger reaches, then the cover a build's camera glide puts over the screen:
    // under it the same button is not pressed.
    auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>();
    ASSERT_TRUE(home);
    engine::Button* free = nullptr;
    for (engine::Button* b : home->gameObject().GetComponentsInChildren<engine::Button>()) {
        if (!b->IsInteractable()) continue;
        glm::vec2 c[4];
        auto* rect = b->gameObject().GetComponent<engine::RectTransform>();
        if (!rect) continue;
        rect->GetWorldCorners(c);
        const glm::vec2 at = (c[0] + c[2]) * 0.5f;
        engine::GameObject* top = onScreen(game, at) ? engine::EventSystem::Get().RaycastAll(at) : nullptr;
        if (top && top->transform().IsChildOf(b->transform())) free = b;
    }
    ASSERT_TRUE(free) << "no home-page button shows free";
    int clicks = 0;
    free->onClick.AddListener([&clicks] { ++clicks; });
    ui::UIMgr::ShowPanel<ui::CoveringPanel>();
    game.Frame();
    game.Frame();
    EXPECT_FALSE(game.Tap(free)) << free->gameObject().name();
    EXPECT_NE(game.miss().find("covered by"), std::string::npos) << game.miss();
    game.Run(1);
    EXPECT_EQ(clicks, 0) << "a tap went through the cover";
    ui::UIMgr::HideUI<ui::CoveringPanel>();
    game.Run(1);
    play::CloseAllPanels(game);

    // Classroom 1, dragged off the screen.
    engine::GameObject* room = nullptr;
    for (engine::BoxCollider* c : engine::FindObjectsOfType<engine::BoxCollider>())
        if (c->gameObject().activeInHierarchy() && c->gameObject().CompareTag("ClassRoom"))
            room = &c->gameObject();
    ASSERT_TRUE(room);
    auto* camera = engine::FindObjectOfType<engine::TouchCamera>();
    ASSERT_TRUE(camera);
    for (int i = 0; i < 40 && !camera->canMove(); ++i) game.Run(0.5);  // the lock after a panel lifts
    ASSERT_TRUE(camera->canMove());
    const glm::vec2 middle = game.screen() * 0.5f;
    for (int i = 0; i < 8 && onScreen(game, game.ScreenPointOf(*room)); ++i)
        game.Drag(middle, middle + glm::vec2(0, -0.35f * game.screen().y));
    ASSERT_FALSE(onScreen(game, game.ScreenPointOf(*room))) << "the camera did not pan";

    // A finger that may not pan does not reach it: nothing taps what the screen does not show.
    game.pans = false;
    EXPECT_FALSE(game.TapCampus(*room));
    EXPECT_NE(game.miss().find("not brought"), std::string::npos) << game.miss();
    game.Run(1);
    EXPECT_FALSE(ui::UIMgr::IsShowing<classrooms::ClassRoomUpgradePanel>())
        << "an object off the screen was tapped";
}

}  // namespace

namespace {

// A price is read off its label as the game writes it: the shown digits, never more than the price.
TEST(PriceLabel, ReadsWhatTheGameWrites) {
    for (long long price : {0LL, 7LL, 980LL, 1234LL, 99999LL, 100000LL, 123456LL, 1234567LL, 987654321LL,
                            2'620'000'000LL, 5'230'000'000'000LL}) {
        const std::string label = core::NumberExtension(core::BigInteger(price));
        core::BigInteger read;
        ASSERT_TRUE(play::ReadAmount(label, read)) << label;
        EXPECT_LE(read, core::BigInteger(price)) << label;
        EXPECT_GE(read * 100, core::BigInteger(price) * 99) << label;  // three kept digits
    }
    core::BigInteger read;
    EXPECT_TRUE(play::ReadAmount("<color=#ff0300>12.3K</color>", read));
    EXPECT_EQ(read, core::BigInteger(12300));
    for (const char* text : {"", "LV 12", "MAX", "12.3X", "1.5"})
        EXPECT_FALSE(play::ReadAmount(text, read)) << text;
}

}  // namespace
