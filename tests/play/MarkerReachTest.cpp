// Every build marker a chapter shows takes a finger's tap once the camera is dragged to it: no building that
// stands by then hides it from the camera's ray, whichever count of classrooms is open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include <fmt/format.h>

#include "TempDir.h"
#include "engine/input/Physics.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Selectable.h"
#include "guidance/tutorial/NoviceGuidePanel.h"
#include "play/player/PlayGame.h"
#include "save/PlayerDataMgr.h"
#include "ui/HomePagePanel.h"
#include "ui/UIMgr.h"
#include "ui/UIPanelManager.h"
#include "world/TagType.h"
#include "world/WaitOpen.h"

namespace {

class MarkerReach : public testing::TestWithParam<int> {};

TEST_P(MarkerReach, EveryBuildMarkerTakesATapWhateverStandsBeforeIt) {
    const int chapter = GetParam();
    int checked = 0;
    // From the chapter as it is entered (chapter 3's first classroom is a free marker) to its last plot.
    for (int rooms = 0;; ++rooms) {
        testutil::TempDir dir;
        // The save as play leaves it with `rooms` classrooms built; past the chapter's last the tool refuses.
        const std::string make = fmt::format(
            "{} save new {} {}/content/tables --past-opening --chapter {}{} > /dev/null 2>&1", QM_TOOL,
            dir.path().string(), QM_SOURCE_DIR, chapter, rooms ? fmt::format(" --rooms {}", rooms) : "");
        if (std::system(make.c_str()) != 0) {
            EXPECT_GT(rooms, 2) << "chapter " << chapter << ": no save with " << rooms << " classrooms";
            break;
        }
        engine::Random::InitState(20261231);
        play::PlayGame game(dir.path(), 10);
        ASSERT_TRUE(game.booted());
        // The side guides (chapter 2's shop, the office, ...) are left done: a guide holds the screen until
        // it is followed, and what it builds is not what this looks at.
        save::NoviceGuideSave& guide = save::PlayerDataMgr::g_playerData->NoviceGuide;
        guide.buideClassRoom = guide.RecruitStudent = guide.TechTree = guide.Promote = guide.vending =
            guide.office = guide.Chaper2_BuildShop = guide.Chaper4_Teacher = true;
        {
            play::PlayGame::RealTime loading(game);
            for (int i = 0; i < 240 && game.scene() != fmt::format("Capter_{}", chapter); ++i) game.Run(0.5);
        }
        ASSERT_EQ(game.scene(), fmt::format("Capter_{}", chapter));
        game.Run(20);  // the entry's glide and the home page
        ASSERT_FALSE(ui::UIMgr::IsShowing<guidance::NoviceGuidePanel>())
            << "chapter " << chapter << " with " << rooms << " classrooms: a guide holds the screen";
        play::CloseAllPanels(game);

        for (world::WaitOpen* marker : engine::FindObjectsOfType<world::WaitOpen>()) {
            if (!marker->gameObject().activeInHierarchy() ||
                marker->shownSign() == world::WaitOpen::Sign::None)
                continue;
            engine::GameObject* hit = nullptr;
            for (engine::BoxCollider* c : marker->gameObject().GetComponentsInChildren<engine::BoxCollider>())
                if (c->enabled() && c->gameObject().CompareTag("WaitOpen")) hit = &c->gameObject();
            if (!hit) continue;
            ++checked;
            glm::vec2 at;
            EXPECT_TRUE(game.Reach(*hit, at))
                << "chapter " << chapter << " with " << rooms << " classrooms: the marker of "
                << world::TagName(marker->m_tagType) << " " << marker->m_buildIndex << ": " << game.miss();
        }
    }
    EXPECT_GT(checked, 0) << "chapter " << chapter << " showed no build marker";
    std::cout << "chapter " << chapter << ": " << checked << " build markers reached\n";
}

INSTANTIATE_TEST_SUITE_P(Chapters, MarkerReach, testing::Values(1, 2, 3, 4),
                         [](const testing::TestParamInfo<int>& info) {
                             return fmt::format("Chapter{}", info.param);
                         });

}  // namespace
