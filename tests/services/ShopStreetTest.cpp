// The shop street on the chapter-2 campus: a shop built on its slot, shoppers walking the street in slot
// order, browsing, paying into the gold bubble, and a tap collecting it; the vending stand's minute timer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ServiceCampus.h"
#include "classrooms/ClassRoomMgr.h"
#include "composition/GameMgr.h"
#include "composition/PanelPreview.h"
#include "core/GlobeFunction.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "services/ReceiveVendingMachineUI.h"
#include "services/ShopBuildPanel.h"
#include "services/ShopRoomGoldUIMgr.h"
#include "services/ShopRoomMgr.h"
#include "services/ShopRoomTypePoint.h"
#include "services/ShopRoomViewBind.h"
#include "services/ShopUpgradePanel.h"
#include "services/SpecShopMgr.h"
#include "services/SpecShopUpgradePanel.h"
#include "services/VendingMachinePanel.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/UIMgr.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/LocalMgr.h"
#include "world/RaycastMgr.h"
#include "world/WaitOpen.h"

namespace {

using save::PlayerDataMgr;
using save::RoomState;
using services::ShopRoomMgr;
using servicetest::PastTheOpening;
using servicetest::ToChapter;
using testutil::GameRun;
using world::AILogic;

// Into chapter 2 with its street set up as the scene has it.
void ToChapter2(GameRun& run) {
    // An ASSERT leaves just the function it stands in, so a fatal failure inside ToChapter has to
    // be caught here, or the steps below would run on a campus that never reached chapter 2.
    ASSERT_NO_FATAL_FAILURE(ToChapter(run, 2));
    run.Run(0.5);
    // Classroom 1 opens as the player builds it, which lays out the street's first slot.
    if (!PlayerDataMgr::IsClassRoomOpened(1))
        classrooms::ClassRoomMgr::Instance()->UnLockClassRoom(
            1, classrooms::ClassRoomMgr::PlotFirstClassRoomID(1));
    run.Run(0.5);
}

// What the build panel does for a kind on a slot, gold aside.
void Build(int slot, int kind) {
    // The order matters: the unlock opens the slot's record, the first goods goes into it, and the
    // rendering gets the record last, when both changes are in.
    ShopRoomMgr::UnlockShopRoom(slot, kind);
    ShopRoomMgr::AddFirstGoods(slot, kind);
    ShopRoomMgr::RenderOpenShopRoom(slot, PlayerDataMgr::GetShopRoomData(slot));
}

AILogic* Shopper() {
    AILogic* ai = world::AIGenerator::Instance()->GeneraOneAI(world::AiInitMoveTaget::None, 1,
                                                              world::FakeAi_ModelID::FakeData_Shop);
    // Clearing the actions leaves the student with nothing of its own to do, so the move a test
    // gives it next is the one it follows. A null from GeneraOneAI is passed on to the caller.
    if (ai) ai->ClearAllAiActions();
    return ai;
}

TEST(ShopStreet, AShopBuiltOnSlotOneTakesShoppersWhoPayIntoItsBubbleUntilATapCollectsIt) {
    testutil::TempDir dir;
    GameRun run(dir, PastTheOpening());
    ToChapter2(run);
    // This points at the live list, so the checks after Build see the new states without fetching
    // it again.
    auto* shops = PlayerDataMgr::GetShopRoomDataList(-1, 0);
    ASSERT_TRUE(shops && shops->contains(1)) << "classroom 1 is open: slot 1 waits for its build";
    EXPECT_EQ(shops->at(1).roomState, RoomState::WaitOpen);
    EXPECT_EQ(shops->at(1).shopRoomID, 1);

    Build(1, 1);
    // Held by reference, so ShopSavedIncome_new is read afresh after the sale and again after the
    // tap.
    const save::ShopRoomSave& shop = shops->at(1);
    EXPECT_EQ(shop.roomState, RoomState::Open);
    ASSERT_EQ(shop.propDic.size(), 1u);
    EXPECT_GT(shop.ShopIncome_new, 0);
    ASSERT_TRUE(shops->contains(2)) << "the next slot waits";
    EXPECT_EQ(shops->at(2).roomState, RoomState::WaitOpen);
    services::ShopRoom* room = ShopRoomMgr::GetShopRoom(1);
    ASSERT_TRUE(room);
    EXPECT_TRUE(room->m_opened);
    // Goods 1 at level 1: its level-1 stand group of two places.
    EXPECT_EQ(room->m_maxAiCouunt, 2);
    services::ShopRoomTypePoint* point = services::ShopRoomPathMgr::GetShopRoomTypePoint(1, 1);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->GetStandPosCount(), 1);

    AILogic* ai = Shopper();
    ASSERT_TRUE(ai);
    ShopRoomMgr::MoveToShop(ai);
    services::ShopRoomGoldClickUI* bubble = services::ShopRoomGoldUIMgr::Get(1);
    ASSERT_TRUE(bubble);
    bool entered = false;
    run.Run(120, [&] {
        // The flag is latched, because isInShop may be false again by the time the gold arrives
        // and ends the run.
        entered = entered || ai->isInShop;
        return bubble->CurGoldCount > 0;
    });
    EXPECT_TRUE(entered) << "the shopper never browsed";
    ASSERT_GT(bubble->CurGoldCount, 0) << "no sale reached the bubble";
    // The held gold stands both on the bubble and in the save record. The two must agree, as the
    // record is what carries the amount through a reload.
    EXPECT_EQ(shop.ShopSavedIncome_new, bubble->CurGoldCount);
    EXPECT_TRUE(bubble->gameObject().activeSelf());
    // A copy, because ReceiveGold empties the bubble before the amount is compared.
    const core::BigInteger held = bubble->CurGoldCount;
    // The lessons of classroom 1 pay gold meanwhile; the sale itself does not.
    const core::BigInteger before = PlayerDataMgr::GetGold(-1);
    // No frame runs between reading the purse and this call, so no lesson income slips in and the
    // gain must be exactly the held amount.
    services::ShopRoomGoldUIMgr::ReceiveGold(bubble);
    EXPECT_EQ(PlayerDataMgr::GetGold(-1), before + held);
    EXPECT_EQ(shop.ShopSavedIncome_new, 0);
    EXPECT_FALSE(bubble->gameObject().activeSelf());

    // The save is copied out only when QM_KEEP_SHOP_DATA is set, and its value is the target
    // directory. The flush comes before the copy, since files still being written by the save
    // thread could otherwise be copied half done.
    if (const char* keep = std::getenv("QM_KEEP_SHOP_DATA")) {
        PlayerDataMgr::SaveData();
        save::SaveFileByThread::Flush();
        std::filesystem::copy(
            dir.path(), keep,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    // The student walks on along the street and, past the last record, leaves it.
    run.Run(60, [&] { return !ai->m_isInit; });
    // Slot 1 is the only open shop, so an index of 2 or more shows that the student went on to a
    // later record before it left.
    EXPECT_GE(ai->targetShopIndex, 2);
    // A logged error fails the test unless its text holds one of the three fragments below.
    // ADD_FAILURE does not stop the loop, so all the others are reported together.
    for (const std::string& e : run.log().Errors())
        if (e.find("数据成功") == std::string::npos && e.find("插屏") == std::string::npos &&
            e.find("ground") == std::string::npos)
            ADD_FAILURE() << e;
}

TEST(ShopStreet, SlotsOneAndThreeOpenAndTwoWaitingAreVisitedInOrder) {
    testutil::TempDir dir;
    GameRun run(dir, PastTheOpening());
    ToChapter2(run);
    // Building slot 1 leaves slot 2 waiting by itself, while the record of slot 3 is put in by
    // hand before its build. The street is then open, waiting, open.
    Build(1, 1);
    auto* shops = PlayerDataMgr::GetShopRoomDataList(-1, 0);
    (*shops)[3] = ShopRoomMgr::GetNewWaitOpenShopRoom(3, 3);
    Build(3, 3);
    ASSERT_EQ(shops->at(2).roomState, RoomState::WaitOpen);
    AILogic* ai = Shopper();
    ASSERT_TRUE(ai);
    ShopRoomMgr::MoveToShop(ai);
    std::vector<int> visited;
    run.Run(240, [&] {
        // The condition is asked many times during one visit, so an index is noted only when it
        // differs from the last one noted. A long stay in slot 1 adds a single 1, then slot 3 adds
        // a 3; a stop at the waiting slot 2 would show up between them.
        if (ai->isInShop && (visited.empty() || visited.back() != ai->targetShopIndex))
            visited.push_back(ai->targetShopIndex);
        return !ai->m_isInit;
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 3}));
    // Browsing alone does not fill a bubble, so these two checks show that the one student also
    // paid at both shops.
    EXPECT_GT(services::ShopRoomGoldUIMgr::Get(1)->CurGoldCount, 0);
    EXPECT_GT(services::ShopRoomGoldUIMgr::Get(3)->CurGoldCount, 0);
}

TEST(ShopStreet, TheVendingStandSellsStrictlyPastEachMinuteUpToItsCap) {
    testutil::TempDir dir;
    GameRun run(dir, PastTheOpening());
    ToChapter2(run);
    services::ShopRoomGoldClickUI* bubble =
        services::ShopRoomGoldUIMgr::Get(services::ShopIndexKey::ID_Vending);
    ASSERT_TRUE(bubble) << "chapter 2 shows the vending stand's bubble at its first check";
    // Collects whatever the first check already put into the bubble, so that the counting below
    // starts from 0.
    services::ShopRoomGoldUIMgr::ReceiveGold(bubble);
    // A timer of the test's own, moved on by hand with no frames between. 59.9 sells nothing; 59.9
    // + 0.1001 = 60.0001 is past the minute and sells once.
    services::ReceiveVendingMachineUI timer;
    timer.OnBegin();
    timer.Tick(59.9f);
    EXPECT_EQ(bubble->CurGoldCount, 0);
    timer.Tick(0.1001f);
    const core::BigInteger sale = bubble->CurGoldCount;
    EXPECT_GT(sale, 0);
    // The 0.0001 left over is dropped, not carried on, so each tick of 60.01 below counts as one
    // minute by itself.
    EXPECT_FLOAT_EQ(timer.curTime, 0);
    // The 400 ticks have to outnumber VendingMachineMaxTime for the cap to be reached. The total
    // then stays at one sale times that number, on the bubble and in the save alike.
    for (int i = 0; i < 400; ++i) timer.Tick(60.01f);
    const core::BigInteger cap =
        core::GlobeFunction::Multiplication(sale, AppConst_Data::DataArray.VendingMachineMaxTime);
    EXPECT_EQ(bubble->CurGoldCount, cap);
    EXPECT_EQ(PlayerDataMgr::GetVendingMachineData()->ShopSavedIncome_new, cap);
}

}  // namespace

namespace {

TEST(ShopStreet, GoodsUpgradedInThePanelShowOnTheStandsWhenItCloses) {
    testutil::TempDir dir;
    GameRun run(dir, PastTheOpening());
    ToChapter2(run);
    Build(1, 1);
    services::ShopRoom* room = ShopRoomMgr::GetShopRoom(1);
    ASSERT_TRUE(room);
    // The starting capacity is measured instead of written in, so the test asks just for the one
    // place that level 4 adds.
    const int before = room->m_maxAiCouunt;
    // Gold and stars are set high so that neither the price nor a star requirement stops the
    // upgrades, and the level rules alone are seen.
    PlayerDataMgr::SetGold(core::BigInteger(1000000000), -1);
    PlayerDataMgr::SetSchoolStar(1000, -1);
    services::ShopUpgradePanel::Show(1);
    run.Frame();
    services::ShopUpgradePanel* panel = ui::UIMgr::GetUI<services::ShopUpgradePanel>();
    ASSERT_TRUE(panel && panel->propDataPanel);
    ASSERT_EQ(panel->propItemsList.size(), 10u) << "ten goods tabs";
    // Goods 1 from level 1 to 4: its level-4 stand group comes with the close.
    for (int i = 0; i < 3; ++i) panel->propDataPanel->UpgradeOrUnlock();
    // The save is keyed by goods id, not by tab position, so the id is taken from the first tab.
    // Three presses from level 1 give 1 + 3 = 4.
    const int id = panel->propItemsList.front()->propid;
    EXPECT_EQ(PlayerDataMgr::GetShopPropSave(1, id)->level, 4);
    EXPECT_EQ(room->m_maxAiCouunt, before) << "nothing changes on the campus while the panel is open";
    panel->Close();
    // The stands are looked at after the campus has run on for a while, as the change need not be
    // complete when Close returns.
    run.Run(8);
    EXPECT_EQ(room->m_maxAiCouunt, before + 1);
    // The level is checked again at the tap: the maximum is never passed, however often it is pressed.
    services::ShopUpgradePanel::Show(1);
    run.Frame();
    // Without a limit, 12 presses would take level 4 to 16; the save must stand at the table's
    // MaxLevel instead.
    for (int i = 0; i < 12; ++i) panel->propDataPanel->UpgradeOrUnlock();
    const auto* max = ShopProps_DataBase::GetPropertyByID(id, 2);
    ASSERT_TRUE(max);
    EXPECT_EQ(PlayerDataMgr::GetShopPropSave(1, id)->level, max->MaxLevel);
}

// Each upgrade item carries its own heading and line: "Service" over the service time and its button,
// "Clerk" over the checkout time and its, each heading's box inside its own item's card.
void ExpectHeadingsOnTheirItems(engine::Component& panel) {
    struct Case {
        const char* item;
        int heading, line;  // rows of sheet 21
    };
    for (const Case& c : {Case{"_ServiceItem", 5, 7}, Case{"_ClerkItem", 4, 6}}) {
        SCOPED_TRACE(c.item);
        engine::Transform* item = panel.transform().FindDeep(c.item);
        ASSERT_TRUE(item);
        bool headed = false, lined = false;
        // A lambda cannot name itself, so it gets itself as its first argument and hands that on.
        // This walks the item's whole subtree, which makes the test independent of how deep the
        // texts lie.
        auto visit = [&](auto&& self, engine::Transform* t) -> void {
            if (auto* text = t->gameObject().GetComponent<engine::Text>()) {
                // The flags are or-ed because heading and line are separate texts: one match
                // anywhere below the item is enough, and a later text that does not match must not
                // undo it.
                headed |= text->text() == LanguageMgr::GetTranstion(21, c.heading);
                lined |= text->text() == LanguageMgr::GetTranstion(21, c.line);
            }
            for (int i = 0; i < t->childCount(); ++i) self(self, t->GetChild(i));
        };
        visit(visit, item);
        EXPECT_TRUE(headed) << "the heading stands on the other item";
        EXPECT_TRUE(lined);
        EXPECT_TRUE(item->FindDeep("Time_Text"));
    }
}

// The preview of the shop panel shows a shop, as a tap on it does: the first open one, with its name
// and goods; with none open it shows nothing rather than an empty card.
TEST(ShopStreet, ThePreviewOpensTheFirstOpenShopAsItsTapDoes) {
    testutil::TempDir dir;
    GameRun run(dir, PastTheOpening());
    ToChapter2(run);
    ui::PanelPreview::Open("ShopUpgradePanel");
    run.Frame();
    EXPECT_FALSE(ui::UIMgr::IsShowing<services::ShopUpgradePanel>()) << "no shop is open yet";
    Build(1, 1);
    ui::PanelPreview::Open("ShopUpgradePanel");
    run.Frame();
    auto* panel = ui::UIMgr::GetUI<services::ShopUpgradePanel>();
    ASSERT_TRUE(panel && ui::UIMgr::IsShowing<services::ShopUpgradePanel>());
    EXPECT_EQ(panel->slot(), 1);
    // The first shop row of chapter 2 serves as the expected kind, the same one that was built on
    // slot 1.
    const auto* kind = Shops_DataBase::GetPropertyByIndex(0, 2);
    ASSERT_TRUE(kind);
    // The title is looked up once and kept, because the second showing below uses the same panel
    // object; the same pointer then shows what the tap wrote.
    auto* title = panel->transform().FindDeep("Title_Text")->gameObject().GetComponent<engine::Text>();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), LanguageMgr::GetTranstion(kind->ShopName));
    EXPECT_EQ(panel->propItemsList.size(), 10u);
    ExpectHeadingsOnTheirItems(*panel);
    // A tap on the shop itself shows the same.
    ui::UIMgr::HideUI<services::ShopUpgradePanel>();
    run.Run(1);
    // The panel must really be gone here, or the check after the tap would pass on the one left
    // from the preview.
    ASSERT_FALSE(ui::UIMgr::IsShowing<services::ShopUpgradePanel>());
    services::ShopRoom* room = ShopRoomMgr::GetShopRoom(1);
    ASSERT_TRUE(room && room->m_shopRoomViewBind);
    // The action registered for the ShopRoom tag gets the shop's view object, as if a ray had hit
    // it. This tests the way from a hit object to its slot without casting a ray.
    world::RaycastMgr::TagActions()[static_cast<std::size_t>(world::TagType::ShopRoom)](
        room->m_shopRoomViewBind->gameObject());
    run.Frame();
    ASSERT_TRUE(ui::UIMgr::IsShowing<services::ShopUpgradePanel>());
    EXPECT_EQ(panel->slot(), 1);
    EXPECT_EQ(title->text(), LanguageMgr::GetTranstion(kind->ShopName));
}

}  // namespace

namespace {

// Three shoppers sent straight to slot 1's checkout; they stand in its line until served.
std::vector<AILogic*> FillCheckout(GameRun& run, services::ShopRoomTypePoint* point, int count) {
    std::vector<AILogic*> out;
    services::ShopRoom* room = ShopRoomMgr::GetShopRoom(1);
    for (int i = 0; i < count; ++i) {
        AILogic* ai = Shopper();
        // The shopper is put at the first stand, marked as browsing shop 1 and entered in the
        // room's list by hand. Queueing thus starts from the state of a shopper who walked in,
        // without the wait for the walk.
        ai->TeleporToTarget(point->stands.Nodes().front()->Pos);
        ai->targetShopIndex = 1;
        ai->isInShop = true;
        room->AddAiToList(ai);
        point->MoveToQueueLine(ai);
        out.push_back(ai);
        // The pause gives each shopper time to set off for the line before the next one is sent,
        // so that they join in the order they were made.
        run.Run(1.5);
    }
    return out;
}

TEST(ShopStreet, AFourthShopperFindsTheCheckoutFullAndADemolitionSendsTheLineOutUnpaid) {
    testutil::TempDir dir;
    GameRun run(dir, PastTheOpening());
    ToChapter2(run);
    Build(1, 1);
    // A long checkout, so that nobody is served while the line fills.
    PlayerDataMgr::GetShopRoomData(1)->clerkTime = 600;
    services::ShopRoomTypePoint* point = services::ShopRoomPathMgr::GetShopRoomTypePoint(1, 1);
    ASSERT_TRUE(point && point->shopQueueLine);
    std::vector<AILogic*> line = FillCheckout(run, point, 3);
    // Gives the last of the three time to reach its place. The head is still at its long checkout,
    // so the line does not shrink meanwhile.
    run.Run(4);
    EXPECT_EQ(point->shopQueueLine->GetQueueCount(), 3);
    EXPECT_TRUE(line.front()->m_shopStartCD) << "the head is served";
    // The fourth is sent just as the first three were, yet the count stays at 3 and the line does
    // not hold it, so three is this line's capacity.
    AILogic* fourth = FillCheckout(run, point, 1).front();
    run.Run(4);
    EXPECT_EQ(point->shopQueueLine->GetQueueCount(), 3);
    EXPECT_FALSE(point->shopQueueLine->IsInLine(*fourth));

    services::ShopRoomGoldClickUI* bubble = services::ShopRoomGoldUIMgr::Get(1);
    // The amount before the demolition. A checkout that went on running would raise the bubble
    // above it during the wait further down.
    const core::BigInteger held = bubble->CurGoldCount;
    // The line and the checkout flags are cleared inside this call, as no frame runs before they
    // are checked. The slot's record is not removed: it stays, marked Destroyed and with kind 0.
    PlayerDataMgr::DestroyShopRoom(1);
    EXPECT_EQ(point->shopQueueLine->GetQueueCount(), 0);
    EXPECT_EQ(PlayerDataMgr::GetShopRoomData(1)->roomState, RoomState::Destroyed);
    EXPECT_EQ(PlayerDataMgr::GetShopRoomData(1)->shopRoomID, 0);
    for (AILogic* ai : line) EXPECT_FALSE(ai->m_shopStartCD);
    run.Run(5);
    EXPECT_EQ(bubble->CurGoldCount, held) << "nobody of the line paid";
    // The first child of the anchor is what stands on the slot, so a WaitOpen component on it
    // tells the marker from a shop's view.
    engine::Transform* anchor = world::LocalMgr::Instance()->GetShopRoomViewParentTrans(1, 0);
    ASSERT_TRUE(anchor && anchor->childCount() > 0);
    EXPECT_TRUE(anchor->GetChild(0)->gameObject().GetComponent<world::WaitOpen>())
        << "the build marker is back";
}

TEST(ShopStreet, BubbleAmountsGoodsAndLevelsSurviveAReload) {
    testutil::TempDir dir;
    core::BigInteger stored = 0;
    {
        // The first run has a block of its own, so it is gone before the second one starts on the
        // same directory. The second then has the written save to go by.
        GameRun run(dir, PastTheOpening());
        ToChapter2(run);
        Build(1, 1);
        const int id = PlayerDataMgr::GetShopRoomData(1)->propDic.begin()->first;
        PlayerDataMgr::UpgradeShopProp(1, id);
        services::ShopRoomGoldUIMgr::Get(1)->AddGold(12345, services::ShopType::Ty_Shop);
        // Read back from the record instead of taken as 12345, so the comparison also holds if the
        // bubble already had gold in it.
        stored = PlayerDataMgr::GetShopRoomData(1)->ShopSavedIncome_new;
        PlayerDataMgr::SaveData();
    }
    // Nothing moves this run to chapter 2 by hand: the saved progress itself has to lead to the
    // scene.
    GameRun run(dir, PastTheOpening());
    ASSERT_TRUE(run.RunUntilScene("Capter_2"));
    run.Run(0.5);
    const save::ShopRoomSave* shop = PlayerDataMgr::GetShopRoomData(1);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->roomState, RoomState::Open);
    EXPECT_EQ(shop->ShopSavedIncome_new, stored);
    // One upgrade on top of the first level: 1 + 1 = 2.
    EXPECT_EQ(shop->propDic.begin()->second.level, 2);
    services::ShopRoomGoldClickUI* bubble = services::ShopRoomGoldUIMgr::Get(1);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->CurGoldCount, stored);
    EXPECT_TRUE(bubble->gameObject().activeSelf());
    EXPECT_EQ(ShopRoomMgr::GetShopRoom(1)->m_maxAiCouunt, 2) << "goods 1 at level 2: its level-1 group";
}

}  // namespace

namespace {

TEST(SpecialShop, ClosedItTurnsStudentsAwayOpenItTakesThemAndSendsThemBackToTheirClassroom) {
    testutil::TempDir dir;
    GameRun run(dir, PastTheOpening());
    ToChapter2(run);
    // Classroom 3 is tried first, while there is no record yet, so a null record afterwards shows
    // that the call laid out nothing.
    services::SpecShopMgr::CheckUnlockSpecShopRoom(3);
    EXPECT_FALSE(services::SpecShopMgr::Record()) << "only classroom 4 lays out the special shop";
    services::SpecShopMgr::CheckUnlockSpecShopRoom(4);
    save::SpecShopSave* record = services::SpecShopMgr::Record();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->roomState, RoomState::WaitOpen);
    EXPECT_TRUE(services::SpecShopMgr::m_isSpecShopShowInScene);
    services::SpecShopMgr* mgr = services::SpecShopMgr::Instance();
    ASSERT_TRUE(mgr);

    // Waiting to be built: the student is turned away and leaves by way of classroom 4.
    AILogic* early = Shopper();
    services::SpecShopMgr::MoveIn(early);
    bool browsed = false;
    // Returning false each time makes the run last its full span, which is needed to show that
    // something does not happen. The flag catches even a short browse in between.
    run.Run(30, [&] {
        browsed = browsed || early->m_startSpecShoping;
        return false;
    });
    EXPECT_FALSE(browsed) << "a closed special shop lets nobody in";
    EXPECT_TRUE(mgr->inRoomAiList.empty());

    // The record fetched while the shop was waiting is the one that opens, so the same pointer
    // serves to the end of the test.
    services::SpecShopMgr::UnlockSpecShopRoom();
    EXPECT_EQ(record->roomState, RoomState::Open);
    EXPECT_TRUE(mgr->m_isSpecShopOpen);
    EXPECT_EQ(mgr->m_maxAiCount, 2) << "one goods: its level-1 group";
    std::vector<int> sentTo;
    // The hook notes which classroom a student is sent to and then sends it off the campus, so the
    // way back is seen without a lesson having to take place.
    classrooms::ClassRoomMgr::moveToClassRoomHook = [&](int index, AILogic* ai) {
        sentTo.push_back(index);
        ai->MoveToDestroyPos_1();
    };
    AILogic* ai = Shopper();
    // The classroom to return to is set on the student before it goes in; this 2 is the one value
    // expected in sentTo.
    ai->SetStudyClassIndex(2);
    ai->traingStep = 0;
    services::SpecShopMgr::MoveIn(ai);
    services::ShopRoomGoldClickUI* bubble =
        services::ShopRoomGoldUIMgr::Get(services::ShopIndexKey::Ty_SpecShop);
    ASSERT_TRUE(bubble);
    run.Run(120, [&] { return !sentTo.empty(); });
    // The hook is static and holds a reference to the local sentTo, so leaving it set would let a
    // later call write into a vector that is gone.
    classrooms::ClassRoomMgr::moveToClassRoomHook = nullptr;
    EXPECT_EQ(sentTo, std::vector<int>{2});
    EXPECT_GT(bubble->CurGoldCount, 0);
    EXPECT_EQ(record->ShopSavedIncome_new, bubble->CurGoldCount);
}

}  // namespace

namespace {

TEST(VendingMachine, ProductsUnlockInIdOrderAndTheExpansionWaitsForFive) {
    testutil::TempDir dir;
    GameRun run(dir, PastTheOpening());
    ToChapter2(run);
    PlayerDataMgr::SetGold(core::BigInteger(1000000000), -1);
    PlayerDataMgr::SetSchoolStar(1000, -1);
    PlayerDataMgr::SetMagicStone(100000);
    services::VendingMachinePanel::Show();
    run.Frame();
    auto* panel = ui::UIMgr::GetUI<services::VendingMachinePanel>();
    ASSERT_TRUE(panel && panel->vendingPropMsg);
    ASSERT_EQ(panel->itemList.size(), 10u);
    EXPECT_TRUE(panel->itemList[1]->canUnlock) << "1002 follows 1001";
    EXPECT_FALSE(panel->itemList[2]->choosable) << "1003 waits for 1002";
    // The record is watched live through the pointer, while income and stars are copies from
    // before the unlock to compare with.
    const save::VendingMachineSave* v = PlayerDataMgr::GetVendingMachineData();
    const core::BigInteger income = v->ShopIncome_new;
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    // OnBegin chooses the product and ItemUnlock acts on it. The tab of 1003 is passed by here, so
    // the order of ids has to be checked in the unlock itself and not just by the tab.
    panel->vendingPropMsg->OnBegin(1003);
    panel->vendingPropMsg->ItemUnlock();
    EXPECT_FALSE(v->propDic.contains(1003)) << "out of order";
    panel->vendingPropMsg->OnBegin(1002);
    panel->vendingPropMsg->ItemUnlock();
    ASSERT_TRUE(v->propDic.contains(1002));
    EXPECT_GT(v->ShopIncome_new, income);
    EXPECT_EQ(PlayerDataMgr::GetSchoolStar(-1),
              stars + VendingMachine_DataBase::GetPropertyByIndex(0, 2)->UnlockPropAddStar);
    // Taken before the expansion is tried, as a refused expansion must cost nothing and the
    // accepted one later must lower this amount.
    const std::int64_t jewels = PlayerDataMgr::GetMagicStone();
    panel->VendingMachineUpgrade();
    EXPECT_FALSE(v->isUpgrade) << "two products: no expansion yet";
    EXPECT_EQ(PlayerDataMgr::GetMagicStone(), jewels);
    // Unlocked in id order, these three bring the count from two to five, the number the expansion
    // waits for.
    for (int id : {1003, 1004, 1005}) {
        panel->vendingPropMsg->OnBegin(id);
        panel->vendingPropMsg->ItemUnlock();
    }
    // itemList counts from 0, so index 5 is the sixth slot. Even with the five before it unlocked,
    // it stays closed until the expansion.
    EXPECT_FALSE(panel->itemList[5]->choosable) << "slot 6 waits for the expansion";
    panel->VendingMachineUpgrade();
    EXPECT_TRUE(v->isUpgrade);
    EXPECT_LT(PlayerDataMgr::GetMagicStone(), jewels);
    EXPECT_TRUE(panel->itemList[5]->choosable);
    // An upgrade is re-checked at the tap: pressing past the maximum leaves the product there.
    panel->vendingPropMsg->OnBegin(1001);
    // Without a limit, 15 presses would take the product to level 16 or more.
    for (int i = 0; i < 15; ++i) panel->vendingPropMsg->ItemUpgrade();
    EXPECT_EQ(v->propDic.at(1001).level, VendingPropsUnlock_DataBase::GetPropertyByID(1001, 2)->MaxLevel);
}

}  // namespace

namespace {

TEST(ShopStreet, ChapterFourBuildsItsSlotsKindFromTheMarkerAndSendsShoppersOffAfterwards) {
    testutil::TempDir dir;
    GameRun run(dir, PastTheOpening());
    ASSERT_NO_FATAL_FAILURE(ToChapter(run, 4));
    run.Run(0.5);
    auto* shops = PlayerDataMgr::GetShopRoomDataList(-1, 0);
    ASSERT_TRUE(shops && shops->contains(1));
    ASSERT_EQ(shops->at(1).roomState, RoomState::WaitOpen);
    engine::Transform* anchor = world::LocalMgr::Instance()->GetShopRoomViewParentTrans(1, 0);
    ASSERT_TRUE(anchor && anchor->childCount() > 0);
    auto* marker = anchor->GetChild(0)->gameObject().GetComponent<world::WaitOpen>();
    ASSERT_TRUE(marker);
    PlayerDataMgr::SetGold(core::BigInteger(1000000000), -1);
    // Read right before the build, with no frame until the price is checked, so the difference is
    // BuildGold alone.
    const core::BigInteger gold = PlayerDataMgr::GetGold(-1);
    // In chapter 4 this one call on the marker does the whole build: the slot opens, takes its
    // kind and its first goods, and the price is paid.
    marker->ShowSceneBuild();
    EXPECT_EQ(shops->at(1).roomState, RoomState::Open);
    EXPECT_EQ(shops->at(1).shopRoomID, 1) << "the slot's own kind";
    EXPECT_EQ(shops->at(1).propDic.size(), 1u);
    EXPECT_EQ(PlayerDataMgr::GetGold(-1),
              gold - core::BigInteger(Shops_DataBase::GetPropertyByID(1, 4)->BuildGold));
    // In chapter 2 the same build brings a waiting record for slot 2.
    EXPECT_FALSE(shops->contains(2)) << "chapter 4 adds no slot on a build";
    // The record is Open at once, but the room takes shoppers only when m_opened is set, so the
    // building gets time to finish.
    run.Run(8);
    services::ShopRoom* room = ShopRoomMgr::GetShopRoom(1);
    ASSERT_TRUE(room && room->m_opened);
    AILogic* ai = Shopper();
    // The shopper is sent to one given slot here, not along the street from slot to slot.
    ShopRoomMgr::MoveToShop_Chapter4(ai, 1);
    bool browsed = false;
    run.Run(120, [&] {
        browsed = browsed || ai->isInShop;
        return services::ShopRoomGoldUIMgr::Get(1)->CurGoldCount > 0;
    });
    EXPECT_TRUE(browsed);
    EXPECT_GT(services::ShopRoomGoldUIMgr::Get(1)->CurGoldCount, 0);
    run.Run(240, [&] { return !ai->m_isInit; });
    // If the student is still about, the text tells where it stopped, whether it counts as
    // browsing and how many the room still holds, which shows at which step it got stuck.
    EXPECT_FALSE(ai->m_isInit) << "a chapter-4 shopper leaves the campus after its shop; still at "
                               << ai->transform().position().x << ", " << ai->transform().position().z
                               << " in shop " << ai->isInShop << " list " << room->m_curAiCount;
}

}  // namespace

namespace {

TEST(SpecialShop, AGoodsUnlockedInItsPanelAddsStarsAndItsStandsWhenThePanelCloses) {
    testutil::TempDir dir;
    GameRun run(dir, PastTheOpening());
    ToChapter2(run);
    services::SpecShopMgr::CheckUnlockSpecShopRoom(4);
    services::SpecShopMgr::UnlockSpecShopRoom();
    services::SpecShopMgr* mgr = services::SpecShopMgr::Instance();
    ASSERT_TRUE(mgr && mgr->m_isSpecShopOpen);
    // The capacity with the first goods alone, to set the new stands apart from those already
    // there.
    const int capacity = mgr->m_maxAiCount;
    PlayerDataMgr::SetGold(core::BigInteger(1000000000), -1);
    PlayerDataMgr::SetSchoolStar(1000, -1);
    services::SpecShopUpgradePanel::Show();
    run.Frame();
    auto* panel = ui::UIMgr::GetUI<services::SpecShopUpgradePanel>();
    ASSERT_TRUE(panel && panel->propDataPanel);
    ASSERT_EQ(panel->propItemsList.size(), 10u);
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    // Choosing the second tab puts its goods into the detail, and UpgradeOrUnlock acts on whatever
    // goods the detail holds. This one is not owned yet, so the press unlocks it.
    panel->propItemsList[1]->RenderDatePanel();
    panel->propDataPanel->UpgradeOrUnlock();
    save::SpecShopSave* record = services::SpecShopMgr::Record();
    EXPECT_EQ(record->propDic.size(), 2u);
    EXPECT_EQ(record->level, 1) << "a goods unlock leaves the special shop's level";
    EXPECT_EQ(PlayerDataMgr::GetSchoolStar(-1),
              stars + SpecShops_DataBase::GetPropertyByIndex(0, 2)->UnlockGodAddStar);
    // The record already holds two goods while the campus keeps its old capacity: the stands wait
    // for the panel to close.
    EXPECT_EQ(mgr->m_maxAiCount, capacity);
    panel->Close();
    run.Run(8);
    EXPECT_EQ(mgr->m_maxAiCount, capacity + 2) << "the new goods' level-1 group";
}

}  // namespace

namespace {

// The tabs after the first are cloned from it when a panel opens: a tap on each must show its own goods.
template <class Panel>
void ExpectEveryTabShowsItsOwnGoods(GameRun& run) {
    // One frame lets the panel the caller asked for come up before it is fetched.
    run.Frame();
    auto* panel = ui::UIMgr::GetUI<Panel>();
    ASSERT_TRUE(panel && panel->propDataPanel);
    ASSERT_GE(panel->propItemsList.size(), 3u);
    // Goods 1 and 2 bought, so that tabs 2 and 3 can be chosen.
    panel->propDataPanel->UpgradeOrUnlock();
    panel->propItemsList[1]->RenderDatePanel();
    panel->propDataPanel->UpgradeOrUnlock();
    // The tabs are tapped from third to first. Tab 2 was chosen last, so each tap has to change
    // the detail; one that did nothing would leave the goods from before and fail.
    for (std::size_t i : {2u, 1u, 0u}) {
        auto* tab = panel->propItemsList[i];
        // Unlike the direct RenderDatePanel call above, this presses the tab's real button, so it
        // tests the handler that belongs to a cloned tab.
        engine::Button* b = tab->button("Msg_Btn");
        ASSERT_TRUE(b);
        b->Press();
        ASSERT_TRUE(panel->propDataPanel->propData);
        EXPECT_EQ(panel->propDataPanel->propData->PropId, tab->propid) << "tab " << i + 1;
        // With its picture beside the name.
        engine::Transform* icon = panel->propDataPanel->transform().Find("Icon_img");
        ASSERT_TRUE(icon);
        EXPECT_TRUE(icon->gameObject().activeSelf()) << "tab " << i + 1;
        EXPECT_NE(icon->gameObject().template GetComponent<engine::Image>()->sprite, nullptr)
            << "tab " << i + 1;
    }
}

TEST(ShopPanels, ATapOnAGoodsTabShowsThatGoodsInTheDetail) {
    testutil::TempDir dir;
    GameRun run(dir, PastTheOpening());
    ToChapter2(run);
    Build(1, 1);
    // The layout comes before the unlock, because it makes the waiting record that the unlock
    // opens.
    services::SpecShopMgr::CheckUnlockSpecShopRoom(4);
    services::SpecShopMgr::UnlockSpecShopRoom();
    PlayerDataMgr::SetGold(core::BigInteger(1000000000), -1);
    PlayerDataMgr::SetSchoolStar(1000, -1);
    services::ShopUpgradePanel::Show(1);
    ExpectEveryTabShowsItsOwnGoods<services::ShopUpgradePanel>(run);
    ui::UIMgr::GetUI<services::ShopUpgradePanel>()->Close();
    run.Run(2);
    services::SpecShopUpgradePanel::Show();
    ExpectEveryTabShowsItsOwnGoods<services::SpecShopUpgradePanel>(run);
}

TEST(ShopPanels, EachCardOfTheBuildPanelBuildsItsOwnKind) {
    testutil::TempDir dir;
    GameRun run(dir, PastTheOpening());
    ToChapter2(run);
    // Building slot 1 leaves slot 2 waiting, which is the slot the panel is shown for.
    Build(1, 1);
    // The index operator adds a missing guide, and its id is then filled in. With these three
    // owned, the second card's condition can be met, which is asserted before the press.
    for (int id : {10006, 10007, 10008}) (*PlayerDataMgr::GetHaveWizardGuideDic())[id].id = id;
    PlayerDataMgr::SetGold(core::BigInteger(1000000000), -1);
    services::ShopBuildPanel::Show(2, nullptr);
    run.Frame();
    auto* panel = ui::UIMgr::GetUI<services::ShopBuildPanel>();
    ASSERT_TRUE(panel);
    ASSERT_GE(panel->itemList.size(), 2u);
    // The second card is used because a button tied to the first card would build the wrong kind;
    // the last check compares the slot's kind with this card's own ID.
    services::ShopItem* second = panel->itemList[1];
    ASSERT_TRUE(second->conditionMet && !second->built);
    // A missing button gives null here, so the assert below reports it and the test does not crash
    // on the lookup.
    engine::GameObject* green = second->transform().FindDeep("Green_Btn")
                                    ? &second->transform().FindDeep("Green_Btn")->gameObject()
                                    : nullptr;
    ASSERT_TRUE(green && green->GetComponent<engine::Button>());
    green->GetComponent<engine::Button>()->Press();
    const save::ShopRoomSave* shop = PlayerDataMgr::GetShopRoomData(2);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->roomState, RoomState::Open);
    EXPECT_EQ(shop->shopRoomID, second->shopSave->ID);
}

}  // namespace
