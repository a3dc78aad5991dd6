// The promotion stations' models as the game loads them: chapter 3's second station carries the "idle"
// clip it plays over its countdown, and only plays it when asked; the station panel's magician pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../core/GameRun.h"
#include "core/AssetMgr.h"
#include "engine/anim/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "living/AdvancePanel.h"
#include "living/AdvanceViews.h"
#include "living/Advance_Upgrade.h"
#include "living/PromoteMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/UIMgr.h"
#include "ui/UpgradeEff.h"

namespace {

TEST(PromoteStation, ChapterThreeSecondStationSwaysOnlyWhileItPromotes) {
    testutil::TempDir dir;
    auto run = std::make_unique<testutil::GameRun>(dir);
    ASSERT_TRUE(run->RunUntilScene("Capter_1"));
    for (int level = 1; level <= 5; ++level) {
        const std::string name = "Promote_2_" + std::to_string(level) + "_Chapter3";
        engine::Transform* station = core::AssetMgr::Instance().LoadGameobj(name);
        ASSERT_NE(station, nullptr) << name;
        auto* anim = station->gameObject().GetComponentInChildren<engine::Animation>(true);
        ASSERT_NE(anim, nullptr) << name;
        run->Frame();
        EXPECT_FALSE(anim->isPlaying()) << name << " waits for its countdown";
        EXPECT_TRUE(anim->Play("idle")) << name;
        EXPECT_TRUE(anim->IsPlaying("idle")) << name;
    }
}

}  // namespace

namespace {

// Chapter 1 past its opening, with its first station built.
void StartChapterOneWithAStation(testutil::TempDir& dir, std::unique_ptr<testutil::GameRun>& run) {
    testutil::GameRun::Options options;
    options.afterStartUp = [] { save::PlayerDataMgr::SetNowGuidePro(save::GuideStep::Guide_ContinOver); };
    run = std::make_unique<testutil::GameRun>(dir, options);
    ASSERT_TRUE(run->RunUntilScene("Capter_1"));
    living::PromoteMgr::CheckUnlockPromote(4);
}

// The station panel as the player opens it: an intermediate station's cards show their magicians' card and
// flag pictures (a magician without a chance its grey portrait), an owned magician's stars take their tier
// picture, and the chance list's entries their portraits, greyed while not owned.
TEST(PromoteStation, ThePanelShowsTheMagiciansPictures) {
    using save::PlayerDataMgr;
    testutil::TempDir dir;
    std::unique_ptr<testutil::GameRun> run;
    ASSERT_NO_FATAL_FAILURE(StartChapterOneWithAStation(dir, run));
    living::PromoteMgr::CheckUnlockPromote(7);
    ASSERT_NE(PlayerDataMgr::GetPromoteData(2), nullptr);
    for (int id = 10001; id <= 10017; ++id) PlayerDataMgr::g_playerData->MagicianAdvanceProbDic[id].id = id;
    PlayerDataMgr::g_playerData->MagicianAdvanceProbDic[10005].prob = 40;
    PlayerDataMgr::g_playerData->MagicianAdvanceProbDic[10006].prob = 0;
    save::HaveWizardGuideSave& owned = (*PlayerDataMgr::GetHaveWizardGuideDic())[10005];
    owned.id = 10005;
    owned.level = 3;
    owned.StarLevel = 4;
    run->Run(0.5);

    auto data = std::make_shared<living::AdvancePanelData>();
    data->_promoteID = 2;
    ui::UIMgr::ShowPanel<living::AdvancePanel>(data);
    run->Run(0.5);
    auto* panel = ui::UIMgr::GetUI<living::AdvancePanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->CurLevel, save::AdvanceLevel::AL_Intermediate);
    auto image = [&](const std::string& name) {
        engine::Transform* t = panel->transform().FindDeep(name);
        return t ? t->gameObject().GetComponent<engine::Image>() : nullptr;
    };
    // The cards' faces, backs and flags are drawn pictures of the atlases, named as the table names them.
    auto drawn = [](engine::Image* img) {
        return img && !img->Icon().empty() && engine::ResolveSprite(img->Icon());
    };
    engine::Transform* card1 = panel->transform().FindDeep("Card_1");
    ASSERT_NE(card1, nullptr);
    for (const char* part : {"CarBg_img", "FlagBg_img"}) {
        auto* img = card1->FindDeep(part)->gameObject().GetComponent<engine::Image>();
        ASSERT_NE(img, nullptr);
        EXPECT_TRUE(drawn(img)) << part << " " << img->Icon();
    }
    EXPECT_EQ(card1->FindDeep("FlagBg_img")->gameObject().GetComponent<engine::Image>()->Icon(),
              "cardflagbg_bg");
    // The cards stand their magicians at 0.55, from the card's top edge.
    engine::Transform* figure = card1->FindDeep("CardSkeleton1");
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition(),
              glm::vec2(0, -145));
    EXPECT_FLOAT_EQ(figure->localScale().x, 0.55f);
    ASSERT_NE(image("C1Star0"), nullptr);
    EXPECT_NE(image("C1Star0")->sprite, nullptr) << "the owned magician's star tier";
    EXPECT_TRUE(image("C1Star0")->gameObject().activeSelf());
    EXPECT_FALSE(image("C1Star1")->gameObject().activeSelf()) << "star level 4 lights one star";
    ASSERT_NE(image("GrayIcon2"), nullptr);
    EXPECT_TRUE(image("GrayIcon2")->gameObject().activeSelf());
    EXPECT_TRUE(drawn(image("GrayIcon2"))) << "a magician without a chance shows its grey portrait";

    panel->OpenProbList();
    run->Frame();
    engine::Transform* content = panel->transform().FindDeep("ProbContent");
    ASSERT_NE(content, nullptr);
    int shown = 0;
    for (int k = 0; k < content->childCount(); ++k) {
        engine::Transform* entry = content->GetChild(k);
        if (!entry->gameObject().activeSelf()) continue;
        ++shown;
        auto* icon = entry->FindDeep("_Icon")->gameObject().GetComponent<engine::Image>();
        EXPECT_TRUE(drawn(icon)) << icon->Icon();
        EXPECT_FALSE(entry->FindDeep("Figure")->gameObject().activeSelf())
            << "the portrait replaces the stand-in";
        EXPECT_TRUE(drawn(entry->FindDeep("_bg")->gameObject().GetComponent<engine::Image>()));
    }
    EXPECT_EQ(shown, 4) << "chapter 1 lists 10003, 10005, 10006 and 10009";
    EXPECT_TRUE(content->GetChild(1)->FindDeep("GrayBG")->gameObject().activeSelf() == false)
        << "the owned magician with a chance leads the list";
    panel->Close();
    run->Run(0.5);
    EXPECT_FALSE(ui::UIMgr::IsShowing<living::AdvancePanel>());
    EXPECT_FALSE(core::AssetMgr::Instance().ReferenceCount("wizardstaricon")) << "released at the hide";

    // A second hide finds the star bundle already released: nothing to do, and nothing to complain of.
    panel->OnHide();
    EXPECT_FALSE(run->log().HasError("找不到ab包:wizardstaricon的缓存"));
}

// The upgrade rows as the open panel shows them: a row at its top level shows the tick and no button while
// the others still sell; a price of exactly the gold shows the live button, and its tap buys. Closing after
// a time upgrade alone drops the pending descriptor; two place upgrades leave one descriptor of the old
// places + 2 to play.
TEST(PromoteStation, TheUpgradeRowsAndWhatTheCloseSends) {
    using save::PlayerDataMgr;
    testutil::TempDir dir;
    std::unique_ptr<testutil::GameRun> run;
    ASSERT_NO_FATAL_FAILURE(StartChapterOneWithAStation(dir, run));
    save::PromoteSave& s = *PlayerDataMgr::GetPromoteData(1);
    const AdcancerUpMsg_PropertyBase* up = AdcancerUpMsg_DataBase::GetPropertyByIndex(0, -1);
    ASSERT_NE(up, nullptr);
    s.Fee_lv = up->MaxFeeLv;
    PlayerDataMgr::SetGold(s.ServiceUp_Gold_new - PlayerDataMgr::GetGold(-1), -1);
    auto data = std::make_shared<living::AdvancePanelData>();
    data->_promoteID = 1;
    ui::UIMgr::ShowPanel<living::AdvancePanel>(data);
    run->Run(0.5);
    auto* panel = ui::UIMgr::GetUI<living::AdvancePanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->advance_Upgrade, nullptr);
    auto shown = [&](const std::string& path) {
        engine::Transform* t = panel->transform().FindDeep("Advance_Upgrade")->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t && t->gameObject().activeSelf();
    };
    EXPECT_TRUE(shown("Fee_Item/Tick_btn"));
    EXPECT_FALSE(shown("Fee_Item/Updrage_btn"));
    EXPECT_FALSE(shown("Fee_Item/Gray_btn"));
    EXPECT_TRUE(shown("Time_Item/Updrage_btn")) << "a price of exactly the gold";
    EXPECT_FALSE(shown("Time_Item/Tick_btn"));
    EXPECT_EQ(shown("People_Item/Updrage_btn"), s.RecruitUp_Gold_new <= PlayerDataMgr::GetGold(-1));
    EXPECT_NE(shown("People_Item/Gray_btn"), shown("People_Item/Updrage_btn"));

    ui::EffectMgr* effects = ui::EffectMgr::Instance();
    ASSERT_NE(effects, nullptr);
    // The row's own button buys, as a tap on it does.
    engine::Transform* time = panel->transform().FindDeep("Advance_Upgrade")->Find("Time_Item/Updrage_btn");
    ASSERT_NE(time, nullptr);
    auto* button = time->gameObject().GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    const int timeLevel = s.Service_lv;
    button->Press();
    EXPECT_EQ(s.Service_lv, timeLevel + 1) << "the time row's button buys its upgrade";
    EXPECT_EQ(PlayerDataMgr::GetGold(-1), 0);
    panel->Close();
    run->Run(0.5);
    EXPECT_TRUE(effects->upgradeEff.empty()) << "a time upgrade changes nothing on the campus";

    if (up->ClerkMaxLv < s.Recruit_lv + 2) GTEST_SKIP() << "the table sells fewer than two places";
    const int places = s.Recruit_Count;
    ui::UIMgr::ShowPanel<living::AdvancePanel>(data);
    run->Run(0.5);
    PlayerDataMgr::SetGold(save::BigInteger(1) << 60, -1);
    EXPECT_TRUE(panel->advance_Upgrade->upPeopleNum());
    EXPECT_TRUE(panel->advance_Upgrade->upPeopleNum());
    ASSERT_TRUE(effects->upgradeEff.contains(0));
    EXPECT_EQ(effects->upgradeEff[0]->oldLevel, places);
    EXPECT_EQ(effects->upgradeEff[0]->newLevel, places + 2);
    EXPECT_EQ(effects->upgradeEff[0]->buildId, 1);
    panel->Close();
    EXPECT_EQ(effects->upgradeEff.size(), 1u) << "one sequence to play";
}

TEST(PromoteStation, ACardsFlagIsNamedAfterTheSecondPieceOfItsBackground) {
    // The chapter-3 figures stand higher in their cards.
    for (auto [id, y] :
         {std::pair{10012, -117.0f}, {10014, -117.0f}, {10011, -145.0f}, {10005, -145.0f}, {10015, -145.0f}})
        EXPECT_EQ(living::Intermediate_Item::SkeletonPosition(id).y, y) << id;
    EXPECT_EQ(living::Intermediate_Item::FlagSprite("card_bg_3"), "cardflagbg_bg");
    EXPECT_EQ(living::Intermediate_Item::FlagSprite("card_gold"), "cardflagbg_gold");
    EXPECT_EQ(living::Intermediate_Item::FlagSprite("plain"), "cardflagbg_");
}

}  // namespace
