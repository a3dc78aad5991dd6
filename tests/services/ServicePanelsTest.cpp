// The reception, changing-room and canteen panels: their figures (throughput, grade coefficients, star
// gates, the canteen's time marks) and, on the chapter-1 campus, opening by tap, buying and what the
// scene shows once they close.
#include <gtest/gtest.h>

#include <memory>

#include <fmt/format.h>

#include "ServiceCampus.h"
#include "core/AssetMgr.h"
#include "engine/input/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "services/CanTingMgr.h"
#include "services/CanTingPanel.h"
#include "services/CashCheckMgr.h"
#include "services/CashCheckPanel.h"
#include "services/CashCheckQueueLine.h"
#include "services/ChangeClothMgr.h"
#include "services/LockerRoom.h"
#include "services/ServicePanelMath.h"
#include "tables/TableFamilies.h"
#include "ui/UIMgr.h"
#include "world/AIGenerator.h"
#include "world/RaycastMgr.h"
#include "world/TagType.h"

namespace {

using save::PlayerDataMgr;
using namespace services;
using servicetest::PastTheOpening;
using servicetest::SettleWithoutNewcomers;
using servicetest::ToChapter;
using testutil::GameRun;

// The rate is built on the mean time: 60 / mean x lines. For 10, 10 and 5 the mean is 25 / 3,
// which gives 21.6, whereas adding the rates of the single lines would give 24. An empty list or
// times that are all zero give 0 instead of a division by zero.
TEST(ServicePanelFigures, ThroughputPerMinute) {
    struct Case {
        std::vector<double> times;
        std::string expected;
    };
    for (const Case& c :
         {Case{{10, 10, 10, 10}, "24/m"}, Case{{2.5}, "24/m"}, Case{{10, 10, 5}, "21.6/m"},
          Case{{5, 5, 10}, "27/m"}, Case{{10, 10, 10, 10, 10}, "30/m"}, Case{{}, "0/m"}, Case{{0, 0}, "0/m"}})
        EXPECT_EQ(Throughput(c.times, static_cast<int>(c.times.size())), c.expected);
}

// A threshold belongs to the grade it starts: level 9 still has 1, level 10 has 1.5, 29 keeps it,
// and 35 is past the second threshold and has 2. Without any lists the coefficient is 1.
TEST(ServicePanelFigures, GradeCoefficientsAndCosts) {
    const std::optional<std::vector<int>> thresholds = std::vector<int>{10, 30};
    const std::optional<std::vector<float>> coeffs = std::vector<float>{1.5f, 2.0f};
    struct Case {
        int level;
        float g;
    };
    for (const Case& c : {Case{9, 1}, Case{10, 1.5f}, Case{29, 1.5f}, Case{35, 2}})
        EXPECT_FLOAT_EQ(GradeCoefficient(thresholds, coeffs, c.level), c.g) << c.level;
    EXPECT_FLOAT_EQ(GradeCoefficient(std::nullopt, std::nullopt, 40), 1);
    // The cost is (basic + increase x (level - 1)) x coefficient x (level + 1) x rate. Level 19
    // gives 280 x 1 x 20 x 0.5 = 2800, and level 20 gives 290 x 3 x 21 x 0.5 = 9135. The expected
    // value is written as x 21 / 2 to stay in whole numbers.
    LineCosts line;
    line.basic = 100;
    line.increase = 10;
    line.rate = 0.5f;
    // Level 19 without a coefficient, level 20 at three times: [20] with [3].
    EXPECT_EQ(LineUpgradeCost(line, 19, GradeCoefficient(std::vector<int>{20}, std::vector<float>{3}, 19)),
              280 * 10);
    EXPECT_EQ(LineUpgradeCost(line, 20, GradeCoefficient(std::vector<int>{20}, std::vector<float>{3}, 20)),
              save::BigInteger(290 * 3) * 21 / 2);
}

// The stars are asked for at the last level before each ten: 9, 19 and 29 use stage1, stage2 and
// stage3. Level 8 needs none, and neither do 39 and 49, as there is no fourth gate.
TEST(ServicePanelFigures, StarGatesAtNineNineteenAndTwentyNine) {
    LineCosts line;
    line.stage1 = 30;
    line.stage2 = 40;
    line.stage3 = 50;
    struct Case {
        int level, need;
    };
    for (const Case& c : {Case{8, 0}, Case{9, 30}, Case{19, 40}, Case{29, 50}, Case{39, 0}, Case{49, 0}})
        EXPECT_EQ(LineStarNeed(line, c.level), c.need) << c.level;
}

TEST(ServicePanelFigures, CanteenTimeBarAndQuarterMarks) {
    // 20 s down by 1 s to a floor of 5 s: the bar is 16 levels long, a quarter every 4 levels.
    const int m = CanTingTimeBarLength(20, 1, 5);
    // From 20 s to 5 s takes 15 steps of 1 s, and the starting level counts as well: 15 + 1 = 16.
    EXPECT_EQ(m, 16);
    // The result is the index of the quarter that this very level reaches, counted from 0: level 4
    // gives 0, 8 gives 1 and 16 gives 3. A level between two marks gives -1.
    EXPECT_EQ(CanTingQuarterReached(4, m), 0);
    EXPECT_EQ(CanTingQuarterReached(5, m), -1);
    EXPECT_EQ(CanTingQuarterReached(8, m), 1);
    EXPECT_EQ(CanTingQuarterReached(16, m), 3);
    EXPECT_EQ(CanTingQuarterReached(17, m), 3) << "paid again from M on";
    // Unlike the call above, this tells which marks have been passed so far. Level 5 is beyond the
    // first mark at 4 but short of the second at 8, so only the first is lit.
    EXPECT_EQ(TimeTrackMarks(5, m), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(CanTingTimeBarLength(20, 0, 5), 0) << "a track that never reaches its floor";
}

// The canteen's seat cells: four two-unit desks (half, then full) outside chapter 3, six single cells in it.
TEST(ServicePanelFigures, SeatCellsByChapterAndUnits) {
    using T = CanTingPanel::E_SeatType;
    const T n = T::SeaType_None, h = T::SeaType_Half, a = T::SeaType_All;
    // Outside chapter 3 the units first give every desk a half and only then fill the desks up.
    // Three units make three halves; six make four halves, of which the first two become full. In
    // chapter 3 one unit takes one cell, so four units leave two of the six cells empty.
    EXPECT_EQ(CanTingPanel::SeatCells(1, 0), (std::vector<T>{n, n, n, n}));
    EXPECT_EQ(CanTingPanel::SeatCells(1, 3), (std::vector<T>{h, h, h, n}));
    EXPECT_EQ(CanTingPanel::SeatCells(1, 6), (std::vector<T>{a, a, h, h}));
    EXPECT_EQ(CanTingPanel::SeatCells(2, 9), (std::vector<T>{a, a, a, a})) << "units beyond 8 set nothing";
    EXPECT_EQ(CanTingPanel::SeatCells(3, 4), (std::vector<T>{h, h, h, h, n, n}));
}

// Which reception picture each desk shows by chapter.
TEST(ServicePanelFigures, DeskPictures) {
    const std::pair<std::pair<int, int>, const char*> cases[] = {
        {{1, 1}, "sign_icon1"}, {{1, 2}, "sign_icon4"}, {{1, 3}, "sign_icon8"}, {{2, 2}, "sign_icon1"},
        {{3, 2}, "sign_icon7"}, {{3, 3}, ""},           {{4, 1}, "sign_icon1"}};
    for (const auto& [at, icon] : cases)
        EXPECT_EQ(CashCheckPanel::SignIcon(at.first, at.second), icon) << at.first << "/" << at.second;
}

// The campus for the panel tests. Gold and stars are so plentiful that neither a price nor a star
// gate gets in the way, so a purchase that is refused must have been refused for another reason.
class ServicePanels : public ::testing::Test {
protected:
    void SetUp() override {
        run = std::make_unique<GameRun>(dir, PastTheOpening());
        ASSERT_NO_FATAL_FAILURE(ToChapter(*run, 1));
        SettleWithoutNewcomers(*run);
        // The one is made a BigInteger before the shift, since shifting a plain int by 80 would be
        // undefined.
        PlayerDataMgr::SetGold(save::BigInteger(1) << 80, -1);
        PlayerDataMgr::SetSchoolStar(10000, -1);
    }
    // Does not cast a ray: it finds the object by its path and calls the action registered for the
    // tag, using the tag's number as the index. The half second afterwards gives the panel time to
    // open.
    void Tap(world::TagType tag, const char* objectPath) {
        engine::GameObject* hit = engine::FindObject(objectPath, true);
        ASSERT_NE(hit, nullptr) << objectPath;
        world::RaycastMgr::TagActions()[static_cast<std::size_t>(tag)](*hit);
        run->Run(0.5);
    }
    // Builds the canteen and opens its panel.
    CanTingPanel* CanteenPanel() {
        // The canteen has to be unlocked and built before its panel is shown. The short run in
        // between lets the new room settle in the scene.
        CanTingMgr::CheckUnlockCanTingRoom(5);
        CanTingMgr::UnLockCanTing();
        run->Run(0.2);
        ui::UIMgr::ShowPanel<CanTingPanel>();
        run->Run(0.5);
        return ui::UIMgr::GetUI<CanTingPanel>();
    }
    testutil::TempDir dir;
    std::unique_ptr<GameRun> run;
};

TEST_F(ServicePanels, TheDeskPanelOpensByTapAndItsNewLineTakesStudentsOnlyAfterTheClose) {
    Tap(world::TagType::CashCheck, "HallBuilding/Desk_1");
    ASSERT_TRUE(ui::UIMgr::IsShowing<CashCheckPanel>());
    auto* panel = ui::UIMgr::GetUI<CashCheckPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->rows.size(), 2u) << "one line and the row that opens the next";
    CashCheckBase* desk = CashCheckMgr::Instance()->GetCashCheck(1);
    // Row 0 is the existing line and row 1 the one that opens the next. The purchase reaches the
    // save at once, so it holds 2 lines while the desk still works with 1, and the panel grows to
    // two lines plus a new opening row.
    ASSERT_TRUE(panel->Buy(*panel->RowAt(1)));
    EXPECT_EQ(PlayerDataMgr::GetCashCheckDataList(1, -1)->size(), 2u);
    EXPECT_EQ(desk->cashCheckCount, 1);
    EXPECT_EQ(panel->rows.size(), 3u);
    // An upgrade acts at once.
    ASSERT_TRUE(panel->Buy(*panel->RowAt(0)));
    EXPECT_EQ(PlayerDataMgr::GetCashCheckDataList(1, -1)->front().serverTimeLev, 2);
    panel->Close();
    // The new line is applied as part of the close, so the game has to run on before the desk is
    // checked.
    run->Run(5);
    EXPECT_FALSE(ui::UIMgr::IsShowing<CashCheckPanel>());
    EXPECT_EQ(desk->cashCheckCount, 2);
}

// A tap straight down on the second desk's place finds a desk to open only once that desk is bought.
TEST_F(ServicePanels, TheSecondDeskTakesTapsOnlyOnceItOpens) {
    // The object is looked up with inactive ones included, because its place must be known before
    // the desk has been bought.
    engine::GameObject* tap = engine::FindObject("ground/DaTingOther/SecondCashCheckOther", true);
    ASSERT_NE(tap, nullptr);
    // The ray starts 30 units above the place and reaches 100 down, so it passes right through the
    // place and 70 units beyond.
    const glm::vec3 above = tap->transform().position() + glm::vec3(0, 30, 0);
    // Tells three outcomes apart: 0 when the ray meets nothing to tap, -1 when it meets something
    // that carries no desk id, and otherwise the id. The first check therefore proves that nothing
    // is hit, not merely that the wrong desk is.
    auto deskUnderTap = [&]() -> int {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast({above, {0, -1, 0}}, hit, 100, "CashCheck")) return 0;
        auto* band = hit.gameObject()->GetComponent<CashCheckBandID>();
        return band ? band->CashCheckID : -1;
    };
    ASSERT_FALSE(PlayerDataMgr::GetCashCheckDataDic(-1)->contains(2));
    EXPECT_EQ(deskUnderTap(), 0) << "a tap before the desk opens would show an empty panel";
    CashCheckMgr::Instance()->CheckUnLockCashCheck2(4);
    run->Run(0.2);
    EXPECT_EQ(deskUnderTap(), 2);
}

// A line's row shows its queue under a meter: green while fewer than four wait, red from the fourth on.
TEST_F(ServicePanels, TheQueueMeterTurnsRedAtTheFourthWaitingStudent) {
    Tap(world::TagType::CashCheck, "HallBuilding/Desk_1");
    auto* panel = ui::UIMgr::GetUI<CashCheckPanel>();
    ASSERT_NE(panel, nullptr);
    CashCheckQueueLine* line = CashCheckMgr::GetQueueLine(1, 0);
    ASSERT_NE(line, nullptr);
    engine::Transform* meter = panel->rows.at(0)->transform().Find("Program_Img");
    ASSERT_NE(meter, nullptr);
    // Looks the text up again on each call, so it reads what the row shows after the latest
    // refresh.
    auto count = [&] {
        return panel->rows.at(0)
            ->transform()
            .Find("UnlockCount_Text")
            ->gameObject()
            .GetComponent<engine::Text>()
            ->text();
    };
    auto green = [&] { return meter->Find("Programgreen_Img")->gameObject().activeSelf(); };
    // Each refresh (the panel makes one a second) reads the line as it stands; the line moves on between.
    panel->Refresh();
    EXPECT_TRUE(meter->gameObject().activeSelf());
    EXPECT_EQ(count(), std::to_string(line->GetQueueCount()));
    EXPECT_EQ(green(), line->GetQueueCount() < 4);
    // Students may already stand in the line, so it is filled up to four rather than by four. The
    // limit of eight attempts keeps a line that refuses students from holding the loop for ever.
    for (int i = 0; i < 8 && line->GetQueueCount() < 4; ++i) line->AddAiToQueue(*servicetest::NewStudent());
    ASSERT_GE(line->GetQueueCount(), 4);
    panel->Refresh();
    EXPECT_EQ(count(), std::to_string(line->GetQueueCount()));
    EXPECT_FALSE(green());
    EXPECT_FALSE(panel->rows.at(1)->transform().Find("Program_Img")->gameObject().activeSelf())
        << "the row that opens a line has no queue";
}

TEST_F(ServicePanels, ALineAtTheTopLevelOffersNoUpgradeAndAStaleRowChargesNothing) {
    auto& line = PlayerDataMgr::GetCashCheckDataList(1, -1)->front();
    auto data = std::make_shared<CashCheckPanelData>();
    ui::UIMgr::ShowPanel<CashCheckPanel>(data);
    run->Run(0.5);
    auto* panel = ui::UIMgr::GetUI<CashCheckPanel>();
    ASSERT_NE(panel, nullptr);
    // A copy of the row as it was while an upgrade was still on offer. The level is then raised in
    // the save without a refresh, so Buy has to check the current level and not rely on what the
    // row says.
    const ServicePanel::RowInfo stale = *panel->RowAt(0);
    line.serverTimeLev = 50;
    const save::BigInteger gold = PlayerDataMgr::GetGold(-1);
    EXPECT_FALSE(panel->Buy(stale));
    EXPECT_EQ(PlayerDataMgr::GetGold(-1), gold);
    // The row learns of the new level only through a refresh, and then reports that it is at the
    // top.
    panel->Refresh();
    EXPECT_TRUE(panel->RowAt(0)->maxed);
}

TEST_F(ServicePanels, TheChangingPanelBuysALineThatItsBoothShowsAfterTheClose) {
    Tap(world::TagType::ChangeCloth, "LocalMgr/ChangeCloth/ChangeCloth_1/Model/ChangeClothRoom");
    auto* panel = ui::UIMgr::GetUI<LockerRoom>();
    ASSERT_TRUE(panel && ui::UIMgr::IsShowing<LockerRoom>());
    ASSERT_EQ(panel->rows.size(), 2u);
    ASSERT_TRUE(panel->Buy(*panel->RowAt(1)));
    ChangeCloth* room = ChangeClothMgr::Instance()->GetChangeCloth(1);
    // The second line is already paid for, but the room keeps to one open line until the panel has
    // closed. Afterwards the count is 2 and index 1 of the booth objects is filled.
    EXPECT_EQ(room->m_unlockLineCount, 1);
    panel->Close();
    run->Run(5);
    EXPECT_EQ(room->m_unlockLineCount, 2);
    EXPECT_TRUE(room->changeClothObjDic[1]);
}

// The pictures are packed where the panels look for them: the desk's sign, every food of the canteen and
// every goods of the shops; the panel shows its desk's picture and its food rows theirs.
TEST_F(ServicePanels, PanelsShowTheirDrawnIcons) {
    core::AssetMgr& assets = core::AssetMgr::Instance();
    // Goes through the food tables of chapters 1 to 3 and, below, the goods tables of chapters 2
    // to 4. Rows without an icon are passed over, so only pictures that a table names have to
    // exist.
    for (int c = 1; c <= 3; ++c)
        for (const auto& row : CanTingPropsData_DataBase::GetArray(0, c))
            if (row.Icon) {
                EXPECT_NE(assets.LoadTexture("canting", *row.Icon), nullptr) << *row.Icon;
            }
    for (int c = 2; c <= 4; ++c)
        for (const auto& row : ShopPropsData_DataBase::GetArray(0, c))
            if (row.Icon) {
                EXPECT_NE(assets.LoadTexture("shopicon", *row.Icon), nullptr) << *row.Icon;
            }

    Tap(world::TagType::CashCheck, "HallBuilding/Desk_1");
    auto* desk = ui::UIMgr::GetUI<CashCheckPanel>();
    ASSERT_NE(desk, nullptr);
    ASSERT_NE(desk->Icon_Img, nullptr);
    EXPECT_TRUE(desk->Icon_Img->gameObject().activeSelf());
    EXPECT_NE(desk->Icon_Img->sprite, nullptr);
    // The first panel is closed and given time to go before the canteen is built and its own panel
    // opened.
    desk->Close();
    run->Run(1);

    CanTingMgr::CheckUnlockCanTingRoom(5);
    CanTingMgr::UnLockCanTing();
    run->Run(0.2);
    ui::UIMgr::ShowPanel<CanTingPanel>();
    run->Run(0.5);
    auto* canteen = ui::UIMgr::GetUI<CanTingPanel>();
    ASSERT_NE(canteen, nullptr);
    engine::Transform* food = canteen->rows.front()->transform().Find("Icon_Img");
    ASSERT_NE(food, nullptr);
    EXPECT_TRUE(food->gameObject().activeSelf()) << "the first food shows its picture";
    // The food rows come first, followed by the seat row and, at the very end, the service-time
    // row. That makes the seat row the last but one, however many foods there are.
    engine::Transform* seatRow = canteen->rows[canteen->rows.size() - 2]->transform().Find("Icon_Img");
    EXPECT_FALSE(seatRow->gameObject().activeSelf()) << "the seat row has none";
}

TEST_F(ServicePanels, ASeatBoughtOnTheCanteenPanelShowsOnCloseAndAnotherPanelClosingItLetsStudentsIn) {
    CanTingPanel* panel = CanteenPanel();
    ASSERT_NE(panel, nullptr);
    const int seatRow = static_cast<int>(panel->rows.size()) - 2;
    ASSERT_TRUE(panel->Buy(*panel->RowAt(seatRow)));
    // Buying a seat stops admission to the canteen while the panel is open. The next steps show
    // that it must come back when the panel goes.
    EXPECT_FALSE(CanTingMgr::canMoveInCanTing);
    EXPECT_EQ(CanTingMgr::Instance()->m_MaxAiCount, 4);
    // Closed from elsewhere: admission comes back all the same.
    ui::UIMgr::HideUI<CanTingPanel>();
    run->Run(1);
    EXPECT_TRUE(CanTingMgr::canMoveInCanTing);
    // Opened again and closed by its button: the second desk appears.
    ui::UIMgr::ShowPanel<CanTingPanel>();
    run->Run(0.5);
    ui::UIMgr::GetUI<CanTingPanel>()->Close();
    run->Run(5);
    // Nothing was bought on the second opening, so the second desk is the one paid for earlier,
    // now set up by the regular close.
    EXPECT_EQ(CanTingMgr::Instance()->m_canTingRoomViewBind->PlacedDeskCount(), 2);
}

// The service-time track of 26 levels (16 s down by 0.4 s to 6 s): a mark lights as the level passes each
// quarter, and only the upgrade that reaches a mark flashes the track's end and pays the mark's stars.
TEST_F(ServicePanels, TheCanteensTimeTrackLightsAMarkAtEachQuarterAndPaysItsStarsOnce) {
    CanTingPanel* panel = CanteenPanel();
    ASSERT_NE(panel, nullptr);
    // A name that is not found records a failure and counts as not shown, so the test goes on
    // without using a null pointer.
    auto shown = [&](const std::string& name) {
        engine::Transform* t = panel->transform().FindDeep(name);
        EXPECT_NE(t, nullptr) << name;
        return t && t->gameObject().activeSelf();
    };
    // Counts the lit ones among the four mark icons, numbered 0 to 3; each visible icon adds one.
    auto lit = [&] {
        int n = 0;
        for (int k = 0; k < 4; ++k) n += shown(fmt::format("TimeIconDi_{}", k));
        return n;
    };
    save::CanTingRoomSave* record = PlayerDataMgr::GetCanTingRoomData(1, -1);
    ASSERT_NE(record, nullptr);
    // Below the chapter's star cap, so that a mark's stars count.
    PlayerDataMgr::SetSchoolStar(100 - PlayerDataMgr::GetSchoolStar(-1), -1);
    EXPECT_EQ(lit(), 0);
    // The first quarter of 26 levels lies at 6.5, so level 6 must not light a mark yet.
    record->canTingTimeLevel = 6;
    panel->Refresh();
    EXPECT_EQ(lit(), 0);
    EXPECT_FALSE(shown("StudyTimeSplash"));
    const int timeRow = static_cast<int>(panel->rows.size()) - 1;
    const int markStars = CanTingBase_DataBase::GetPropertyByID(1, 1)->UpTimeAddStar;
    struct Step {
        int from, lit, stars;
    };
    // 6 → 7 passes the first quarter (6.5); 7 → 8 none; 25 → 26 the top, all four.
    for (const Step& step : {Step{6, 1, markStars}, Step{7, 1, 0}, Step{25, 4, markStars}}) {
        // The level is written to the save and the panel refreshed, so each purchase below is a
        // single upgrade from exactly this level.
        record->canTingTimeLevel = step.from;
        panel->Refresh();
        // Read after the refresh and right before the purchase, so the difference is what this one
        // upgrade paid.
        const int stars = PlayerDataMgr::GetSchoolStar(-1);
        ASSERT_TRUE(panel->Buy(*panel->RowAt(timeRow))) << step.from;
        EXPECT_EQ(record->canTingTimeLevel, step.from + 1);
        EXPECT_EQ(lit(), step.lit) << step.from;
        EXPECT_TRUE(shown("StudyTimeSplash")) << step.from;
        EXPECT_EQ(PlayerDataMgr::GetSchoolStar(-1), stars + step.stars) << step.from;
        // The mark is still lit at this point. Refreshing again shows that the stars belong to the
        // purchase and not to drawing a lit mark.
        panel->Refresh();
        EXPECT_EQ(PlayerDataMgr::GetSchoolStar(-1), stars + step.stars) << "a refresh pays nothing";
    }
    // The last step left the level at 26, where the time is 16 - 25 x 0.4 = 6 s and cannot go any
    // lower.
    EXPECT_FALSE(panel->Buy(*panel->RowAt(timeRow))) << "the service time is at its floor";
    // Level 20 has passed the marks at 6.5, 13 and 19.5 but not the last one at 26, so three are
    // lit.
    record->canTingTimeLevel = 20;
    panel->Refresh();
    EXPECT_EQ(lit(), 3);
}

}  // namespace
