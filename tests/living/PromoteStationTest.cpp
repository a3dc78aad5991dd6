// The promotion stations' models as the game loads them: chapter 3's second station carries the "idle"
// clip it plays over its countdown, and only plays it when asked; the station panel's magician pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../core/GameRun.h"
#include "core/AssetMgr.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "living/AdvancePanel.h"
#include "living/AdvanceViews.h"
#include "living/PromoteMgr.h"
#include "save/PlayerDataMgr.h"
#include "ui/UIMgr.h"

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

// The station panel as the player opens it: an intermediate station's cards show their magicians' card and
// flag pictures (a magician without a chance its grey portrait), an owned magician's stars take their tier
// picture, and the chance list's entries their portraits, greyed while not owned.
TEST(PromoteStation, ThePanelShowsTheMagiciansPictures) {
    using save::PlayerDataMgr;
    testutil::TempDir dir;
    testutil::GameRun::Options options;
    options.afterStartUp = [] { PlayerDataMgr::SetNowGuidePro(save::GuideStep::Guide_ContinOver); };
    auto run = std::make_unique<testutil::GameRun>(dir, options);
    ASSERT_TRUE(run->RunUntilScene("Capter_1"));
    living::PromoteMgr::CheckUnlockPromote(4);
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
    engine::Transform* card1 = panel->transform().FindDeep("Card_1");
    ASSERT_NE(card1, nullptr);
    for (const char* part : {"CarBg_img", "FlagBg_img"}) {
        auto* img = card1->FindDeep(part)->gameObject().GetComponent<engine::Image>();
        ASSERT_NE(img, nullptr);
        EXPECT_NE(img->sprite, nullptr) << part;
    }
    ASSERT_NE(image("C1Star0"), nullptr);
    EXPECT_NE(image("C1Star0")->sprite, nullptr) << "the owned magician's star tier";
    EXPECT_TRUE(image("C1Star0")->gameObject().activeSelf());
    EXPECT_FALSE(image("C1Star1")->gameObject().activeSelf()) << "star level 4 lights one star";
    ASSERT_NE(image("GrayIcon2"), nullptr);
    EXPECT_TRUE(image("GrayIcon2")->gameObject().activeSelf());
    EXPECT_NE(image("GrayIcon2")->sprite, nullptr) << "a magician without a chance shows its grey portrait";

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
        EXPECT_NE(icon->sprite, nullptr);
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

TEST(PromoteStation, ACardsFlagIsNamedAfterTheSecondPieceOfItsBackground) {
    EXPECT_EQ(living::Intermediate_Item::FlagSprite("card_bg_3"), "cardflagbg_bg");
    EXPECT_EQ(living::Intermediate_Item::FlagSprite("card_gold"), "cardflagbg_gold");
    EXPECT_EQ(living::Intermediate_Item::FlagSprite("plain"), "cardflagbg_");
}

}  // namespace
