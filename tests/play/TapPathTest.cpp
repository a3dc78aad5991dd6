// The test player's finger goes through the screen: a button under a covering panel takes no tap, and a
// campus object off the screen is not tapped unless the camera can be dragged to bring it into view.
#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "classrooms/ClassRoomUpgradePanel.h"
#include "classrooms/ReceptionPanel.h"
#include "engine/input/Physics.h"
#include "engine/input/TouchCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "guidance/tutorial/PastOpening.h"
#include "play/player/PlayGame.h"
#include "progression/MapExplorationPanel.h"
#include "ui/HomePagePanel.h"
#include "ui/UIMgr.h"

namespace {

bool onScreen(play::PlayGame& game, glm::vec2 at) {
    return at.x >= 0 && at.y >= 0 && at.x <= game.screen().x && at.y <= game.screen().y;
}

TEST(TapPath, ACoveredButtonAndAnObjectOffTheScreenAreNotPressed) {
    testutil::TempDir dir;
    play::PlayGame game(dir.path(), 10);
    ASSERT_TRUE(game.booted());
    ASSERT_TRUE(guidance::PastOpening(1));
    {
        play::PlayGame::RealTime loading(game);
        for (int i = 0; i < 240 && game.scene() != "Capter_1"; ++i) game.Run(0.5);
    }
    ASSERT_EQ(game.scene(), "Capter_1");
    game.Run(2);

    // The reception panel opens from the home page and covers it: the map button under it is not pressed.
    auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>();
    ASSERT_TRUE(home && home->forms_btn && home->Map_btn);
    ASSERT_TRUE(game.Tap(home->forms_btn)) << game.miss();
    game.Run(1);
    ASSERT_TRUE(ui::UIMgr::IsShowing<classrooms::ReceptionPanel>());
    EXPECT_FALSE(game.Tap(home->Map_btn));
    EXPECT_NE(game.miss().find("covered by"), std::string::npos) << game.miss();
    game.Run(1);
    EXPECT_FALSE(ui::UIMgr::IsShowing<progression::MapExplorationPanel>()) << "a tap went through the panel";
    ui::UIMgr::HideUI<classrooms::ReceptionPanel>();
    game.Run(1);

    // Classroom 1, dragged off the screen.
    engine::GameObject* room = nullptr;
    for (engine::BoxCollider* c : engine::FindObjectsOfType<engine::BoxCollider>())
        if (c->gameObject().activeInHierarchy() && c->gameObject().CompareTag("ClassRoom")) room = &c->gameObject();
    ASSERT_TRUE(room);
    auto* camera = engine::FindObjectOfType<engine::TouchCamera>();
    ASSERT_TRUE(camera && camera->canMove());
    const glm::vec2 middle = game.screen() * 0.5f;
    for (int i = 0; i < 8 && onScreen(game, game.ScreenPointOf(*room)); ++i)
        game.Drag(middle, middle + glm::vec2(0, -0.35f * game.screen().y));
    ASSERT_FALSE(onScreen(game, game.ScreenPointOf(*room))) << "the camera did not pan";

    // With the camera held, no tap reaches it.
    camera->SetCanMove(false);
    EXPECT_FALSE(game.TapCampus(*room));
    EXPECT_NE(game.miss().find("not brought"), std::string::npos) << game.miss();
    game.Run(1);
    EXPECT_FALSE(ui::UIMgr::IsShowing<classrooms::ClassRoomUpgradePanel>()) << "an object off the screen was tapped";

    // Free to pan, the finger drags it into view and taps it where it shows.
    camera->SetCanMove(true);
    EXPECT_TRUE(game.TapCampus(*room)) << game.miss();
    EXPECT_TRUE(onScreen(game, game.ScreenPointOf(*room)));
    game.Run(1);
    EXPECT_TRUE(ui::UIMgr::IsShowing<classrooms::ClassRoomUpgradePanel>());
}

}  // namespace
