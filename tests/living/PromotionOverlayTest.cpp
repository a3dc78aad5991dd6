// The promotion results shown one after another: none lost while the overlay waits for the screen to
// clear, and the action after the last close.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "living/PromoteRegistry.h"
#include "living/PromoteUpSkeletonPanel.h"
#include "living/UISkeletonAnimaMgr.h"
#include "save/PlayerDataMgr.h"
#include "save/ShippedTables.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/CoveringPanel.h"
#include "ui/GameSettingPanel.h"
#include "ui/HeadPanel.h"
#include "ui/PanelFixture.h"
#include "ui/UIMgr.h"
#include "world/CameraExcursion.h"

namespace {

using living::PromoteUpSkeletonPanel;

class PromotionOverlayTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        living::RegisterPromoteComponents();
        skeletons = living::UISkeletonAnimaMgr::Instance();
        ASSERT_NE(skeletons, nullptr);
        ui::UIMgr::ShowPanel<ui::HeadPanel>();  // the campus screen: only the top bar is up
    }
    PromoteUpSkeletonPanel* Overlay() const { return ui::UIMgr::GetUI<PromoteUpSkeletonPanel>(); }
    bool OverlayShowing() const { return ui::UIMgr::IsShowing<PromoteUpSkeletonPanel>(); }
    // The player closes the result on screen, once its cover (the camera's glide) has gone.
    void Close() {
        ASSERT_TRUE(OverlayShowing());
        Frames(int(1.1 * 45));
        Overlay()->CloseBG_Btn->Press();
    }
    size_t Queued() const { return skeletons->promoteUpID->size(); }
    living::UISkeletonAnimaMgr* skeletons = nullptr;
};

TEST_F(PromotionOverlayTest, ResultsPromotedWhileTheOverlayShowsPlayInTurn) {
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<world::CameraExcursion>();
    skeletons->PlayPromoteSkeleton(10000, 10001, 1, true);
    ASSERT_TRUE(OverlayShowing());
    EXPECT_EQ(Overlay()->shownNewID, 10001);
    EXPECT_GT(camera->openCameraDowdtime, 0);  // no dragging while a result shows
    skeletons->PlayPromoteSkeleton(10000, 10002, 2, false);
    skeletons->PlayPromoteSkeleton(10001, 10003, 1, true);
    EXPECT_EQ(Overlay()->shownNewID, 10001);  // the one on screen stays until it is closed
    EXPECT_EQ(Queued(), 3u);
    Close();
    EXPECT_EQ(Overlay()->shownNewID, 10002);
    Close();
    EXPECT_EQ(Overlay()->shownNewID, 10003);
    Close();
    EXPECT_FALSE(OverlayShowing());
    EXPECT_EQ(Queued(), 0u);
    EXPECT_EQ(camera->openCameraDowdtime, 0);
    // A later promotion starts a fresh queue.
    skeletons->PlayPromoteSkeleton(10002, 10004, 3, true);
    EXPECT_TRUE(OverlayShowing());
    EXPECT_EQ(Overlay()->shownNewID, 10004);
    EXPECT_EQ(Queued(), 1u);
}

TEST_F(PromotionOverlayTest, AChangedStudentPromotedShowsTheStudentsFigure) {
    testutil::LogCapture log;
    save::test::LoadShippedTables();  // the figures' rows
    for (int changed : {10021, 10031}) {
        SCOPED_TRACE(changed);
        skeletons->PlayPromoteSkeleton(changed, 10006, 1, true);
        ASSERT_TRUE(OverlayShowing());
        // The robe changes nothing of who it is: the card first loads the student's own figure (10000's
        // skeleton, not one of the changed id), then the new magician's.
        const auto* student = WizardGuide_DataBase::GetPropertyByID(10000);
        const auto* promoted = WizardGuide_DataBase::GetPropertyByID(10006);
        ASSERT_TRUE(student && student->skeletonNaem && promoted && promoted->skeletonNaem);
        EXPECT_EQ(Overlay()->unloadName,
                  (std::vector<std::string>{*student->skeletonNaem, *promoted->skeletonNaem}));
        EXPECT_EQ(Overlay()->shownFigureID, 10006);
        EXPECT_EQ(Overlay()->shownNewID, 10006);
        Close();
        Frames(3 * 45);
    }
    EXPECT_FALSE(log.HasError("DataArray中没有该ID：10021"));
    EXPECT_FALSE(log.HasError("DataArray中没有该ID：10031"));
}

// The heading is the language's "Promotion!" text.
TEST_F(PromotionOverlayTest, TheCardTitleComesFromTheLanguage) {
    std::ifstream in(QM_SOURCE_DIR "/content/languages/FR.txt", std::ios::binary);
    std::string french((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(LanguageMgr::InitLanguagText(french));
    skeletons->PlayPromoteSkeleton(10000, 10001, 1, true);
    ASSERT_TRUE(OverlayShowing());
    engine::Transform* title = Overlay()->transform().FindDeep("Head_Text");
    ASSERT_NE(title, nullptr);
    auto* text = title->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), LanguageMgr::GetTranstion(56, 4));
    EXPECT_EQ(text->text(), "Promu !");
    LanguageMgr::_languageData.LanguageArray.clear();
}

TEST_F(PromotionOverlayTest, ResultsWaitingForAFacilityPanelAreAllKept) {
    ui::UIMgr::ShowPanel<ui::GameSettingPanel>();  // a panel the overlay may not cover
    skeletons->PlayPromoteSkeleton(10000, 10001, 1, true);
    skeletons->PlayPromoteSkeleton(10000, 10002, 4, false);  // the first is still waiting: it stays queued
    EXPECT_FALSE(OverlayShowing());
    EXPECT_EQ(Queued(), 2u);
    ui::UIMgr::HideUI<ui::GameSettingPanel>();
    ASSERT_TRUE(OverlayShowing());
    EXPECT_EQ(Overlay()->shownNewID, 10001);
    Close();
    EXPECT_EQ(Overlay()->shownNewID, 10002);
    Close();
    EXPECT_FALSE(OverlayShowing());
}

TEST_F(PromotionOverlayTest, AMagicianGainedAtTheAccessPointQueuesItsResult) {
    save::PlayerDataMgr::AddWizarGuide_toPromote(10000, 10001, 2);
    save::PlayerDataMgr::AddWizarGuide_toClassRoom(10000, 10002, 5);
    ASSERT_EQ(Queued(), 2u);
    const living::PromoteUpgradetID& first = skeletons->promoteUpID->front();
    const living::PromoteUpgradetID& second = skeletons->promoteUpID->back();
    EXPECT_EQ(std::tie(first.oldMaigicanID, first.newMaigicanID, first.promoteID, first.isPromote),
              std::make_tuple(10000, 10001, 2, true));
    EXPECT_EQ(std::tie(second.newMaigicanID, second.promoteID, second.isPromote),
              std::make_tuple(10002, 5, false));
    // Owning it already: no second result.
    save::PlayerDataMgr::AddWizarGuide_toPromote(10000, 10001, 2);
    EXPECT_EQ(Queued(), 2u);
}

TEST_F(PromotionOverlayTest, TheActionFollowsTwoSecondsAfterTheLastCloseBehindTheCover) {
    int ran = 0;
    skeletons->PlayPromoteSkeleton(10004, 10005, 1, true);
    skeletons->SetAction([&] {
        ++ran;
        EXPECT_TRUE(ui::UIMgr::IsShowing<ui::CoveringPanel>());
    });
    skeletons->PlayPromoteSkeleton(10004, 10006, 1, true);
    Close();
    Frames(int(1.1 * 45));                                    // the next result's own cover has gone
    EXPECT_FALSE(ui::UIMgr::IsShowing<ui::CoveringPanel>());  // not before the last result
    Close();
    EXPECT_TRUE(ui::UIMgr::IsShowing<ui::CoveringPanel>());
    Frames(int(1.9 * 45));
    EXPECT_EQ(ran, 0);
    Frames(10);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(ui::UIMgr::IsShowing<ui::CoveringPanel>());
    EXPECT_FALSE(skeletons->UnlockTowerBtn);
    // Forgotten: the next overlay closes without it.
    skeletons->PlayPromoteSkeleton(10005, 10007, 1, true);
    Close();
    Frames(3 * 45);
    EXPECT_EQ(ran, 1);
}

}  // namespace
