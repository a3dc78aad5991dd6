// The chapter map: card states by ownership and stars, the idle timer, and opening a new chapter for real.
#include <gtest/gtest.h>

#include "core/GameRun.h"
#include "core/TimeHelp.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/ChapterItem.h"
#include "progression/MapAchievementPanel.h"
#include "progression/MapExplorationPanel.h"
#include "progression/RewardsRegistry.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/HomePagePanel.h"
#include "ui/PanelFixture.h"

namespace {

using progression::MapExplorationPanel;
using progression::MapUIPanelItem;
using save::PlayerDataMgr;

// Drives the chapter map through its real panel and reads back which parts of a card are active.
// The fixture swaps the global chapter table for four rows; its helper sets the stars, shows the
// panel, waits for the refill and hands back one card, or null when the map did not fill. The
// timer test calls the formatter alone. The last test leaves the fixture aside and plays the whole
// path from start-up over the home page and the map to the new scene. A null widget counts as not
// shown.
bool shown(engine::Button* b) {
    return b && b->gameObject().activeSelf();
}
bool shown(engine::GameObject* o) {
    return o && o->activeSelf();
}

// Chapters needing 0, 100, 200 and 300 stars; the save owns chapters 1 and 2 and plays chapter 1.
class ChapterMap : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        progression::RegisterRewardComponents();
        // The table is global, so rows and count are copied here and put back in TearDown. The
        // count is a separate variable and has to be changed along with the rows.
        saved = ChapterMap_Data::DataArray;
        savedLength = ChapterMap_Data::ArrayLenth;
        ChapterMap_Data::DataArray.clear();
        for (int i = 0; i < 4; ++i) {
            ChapterMap_Property row;
            row.ID = i + 1;
            // Chapter 3 (i = 2) gets a demand of 200, the boundary that the 200 and 199 star cases
            // test.
            row.CoudStar = 100 * i;
            ChapterMap_Data::DataArray.push_back(row);
        }
        ChapterMap_Data::ArrayLenth = 4;
        auto& data = *PlayerDataMgr::g_playerData;
        data.curChapterID = 1;
        // The bare operator[] is enough to create the record, and having a record is what makes
        // chapter 2 owned.
        data.chapterDic[2];
    }
    void TearDown() override {
        // Undone before the base tear-down, the reverse of the order in SetUp.
        ChapterMap_Data::DataArray = saved;
        ChapterMap_Data::ArrayLenth = savedLength;
        PanelFixture::TearDown();
    }
    // Chapter 1 gets `first` stars, chapter 2 none.
    MapUIPanelItem* CardsWithStars(int first, int index) {
        // SetSchoolStar takes a change, not a total. With 200 stars held and `first` at 199 this
        // passes -1.
        PlayerDataMgr::SetSchoolStar(first - PlayerDataMgr::GetSchoolStar(1), 1);
        ui::UIMgr::ShowPanel<MapExplorationPanel>();
        // The wait matters on a second call within one test, when the map is already open and its
        // cards may still show the earlier stars.
        Frames(50);  // an open map refills its cards once a second
        auto* panel = ui::UIMgr::GetUI<MapExplorationPanel>();
        // Anything but one card per table row yields null, so callers assert on the result before
        // using it. The index is zero-based: 2 is chapter 3.
        if (!panel || !panel->content || panel->content->childCount() != 4) return nullptr;
        return panel->content->GetChild(index)->gameObject().GetComponent<MapUIPanelItem>();
    }
    std::vector<ChapterMap_Property> saved;
    int savedLength = 0;
};

TEST_F(ChapterMap, TheCurrentChapterShowsOnlyTheMarkerAndAnOwnedOneTheEnterButtonAndTimer) {
    MapUIPanelItem* current = CardsWithStars(0, 0);
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(shown(current->posIcon));
    // One check covers all three buttons: it fails as soon as any of them is active.
    EXPECT_FALSE(shown(current->green_Btn) || shown(current->gray_Btn) || shown(current->orange_Btn));
    MapUIPanelItem* other = CardsWithStars(0, 1);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(shown(other->posIcon));
    EXPECT_TRUE(shown(other->green_Btn));
    // Looks at the object that holds the timer text, not at the text itself.
    EXPECT_TRUE(other->downTime_text->transform().parent()->gameObject().activeSelf());
}

TEST_F(ChapterMap, AChapterOpensAtExactlyItsStarDemand) {
    struct Case {
        int stars;
        bool openable;
    };
    // The save persists between the two passes, so the second one also shows an openable card
    // going back to locked when a star is lost.
    for (Case c : {Case{200, true}, Case{199, false}}) {
        SCOPED_TRACE(c.stars);
        MapUIPanelItem* card = CardsWithStars(c.stars, 2);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(shown(card->orange_Btn), c.openable);
        EXPECT_EQ(shown(card->gray_Btn), !c.openable);
        EXPECT_EQ(shown(card->ShadeObj), !c.openable);
        EXPECT_FALSE(shown(card->green_Btn));
        // The card shows its own chapter's stars. The 200 or 199 belong to chapter 1, so chapter 3
        // stays at 0.
        EXPECT_EQ(card->SchoolStar_text->text(), "0");
    }
}

TEST_F(ChapterMap, ACardOpensItsChaptersCompletionView) {
    MapUIPanelItem* card = CardsWithStars(0, 2);  // chapter 3, not in the save
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->Achievement_btn, nullptr);
    card->Achievement_btn->Press();
    auto* panel = ui::UIMgr::GetUI<MapExplorationPanel>();
    ASSERT_TRUE(panel && panel->AchievementPanel_obj && panel->AchievementPanel_obj->activeSelf());
    ASSERT_NE(panel->mapAchievementPanel, nullptr);
    EXPECT_EQ(panel->mapAchievementPanel->rote_text->text(), "0%");
    // Only that chapter's icon shows, and it is inert until the chapter is built out.
    ASSERT_EQ(panel->mapAchievementPanel->MapIconList.size(), 4u);
    EXPECT_TRUE(panel->mapAchievementPanel->MapIconList[2]->gameObject().activeSelf());
    EXPECT_FALSE(panel->mapAchievementPanel->MapIconList[0]->gameObject().activeSelf());
    EXPECT_FALSE(panel->mapAchievementPanel->MapIconList[2]->interactable);
}

TEST(ChapterMapTimer, IdleTimeIsWrittenAsHoursMinutesSeconds) {
    EXPECT_EQ(MapUIPanelItem::GetOfflinrTimeText(0), "00:00:00");
    EXPECT_EQ(MapUIPanelItem::GetOfflinrTimeText(-5), "00:00:00");
    // 3661 is 3600 + 60 + 1: one hour, one minute, one second.
    EXPECT_EQ(MapUIPanelItem::GetOfflinrTimeText(3661), "01:01:01");
    // Hours neither wrap into days nor stop at two digits: 360000 / 3600 = 100.
    EXPECT_EQ(MapUIPanelItem::GetOfflinrTimeText(360000), "100:00:00");
}

// The home page's map button, a card's open button, and the new chapter's scene with its own record.
TEST(ChapterMapGame, OpeningANewChapterFromTheMapLoadsIt) {
    // Declared before the run so that it is destroyed after it; the directory outlasts the game
    // that uses it.
    testutil::TempDir dir;
    testutil::GameRun::Options o;
    o.afterStartUp = [] {
        save::PlayerDataMgr::g_playerData->NoviceGuide.GuideProgres = save::GuideStep::Guide_Null;
    };
    testutil::GameRun run(dir, o);
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    run.Run(1);
    const ChapterMap_Property* second = ChapterMap_DataBase::GetPropertyByIndex(1);
    ASSERT_NE(second, nullptr);
    // Raises chapter 1 to exactly the second chapter's demand, the lowest count at which its card
    // can be opened.
    PlayerDataMgr::SetSchoolStar(second->CoudStar - PlayerDataMgr::GetSchoolStar(1), 1);
    auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>();
    ASSERT_TRUE(home && home->Map_btn);
    home->Map_btn->Press();
    run.Run(1);
    auto* panel = ui::UIMgr::GetUI<MapExplorationPanel>();
    ASSERT_TRUE(panel && panel->content && panel->content->childCount() >= 2);
    auto* card = panel->content->GetChild(1)->gameObject().GetComponent<MapUIPanelItem>();
    ASSERT_TRUE(card && shown(card->orange_Btn));
    card->orange_Btn->Press();
    // The transition scene names the chapter being loaded and fills its bar.
    ASSERT_TRUE(run.RunUntilScene("JumpScene", 10));
    run.Frame();
    auto* item = progression::ChapterItem::Find();
    ASSERT_TRUE(item && item->MapName_Text);
    // Compares pointers: the item must refer to the table's own row, not to an equal copy.
    EXPECT_EQ(item->mapData, second);
    EXPECT_EQ(item->MapName_Text->text(), LanguageMgr::GetTranstion(second->MapName));
    ASSERT_TRUE(run.RunUntilScene("Capter_2", 60));
    EXPECT_EQ(PlayerDataMgr::GetGameChaperId(), 2);
    // Asked with contains, because operator[] would create the record and the check could not
    // fail.
    EXPECT_TRUE(run.data().chapterDic.contains(2));
}

}  // namespace
