// A new save and a newly entered chapter: the start values of the player data.
#include "save/PlayerData.h"

#include "core/Saturating.h"
#include "save/CheckPlayerDate.h"
#include "save/SaveTables.h"

namespace save {
namespace {

// The vending stand of a chapter: product 1001 at level 1 and the income of its first level.
VendingMachineSave newVendingMachine(const SaveTables& tables, std::int32_t chapterID) {
    VendingMachineSave s;
    s.Level = 1;
    s.propDic[1001] = ShopPropsSave(1001);
    // With no income in the tables, ShopIncome_new keeps its default and the stand still starts at
    // level 1.
    if (auto income = tables.VendingFirstIncome(chapterID)) s.ShopIncome_new = *income;
    return s;
}

AchievementSave newAchievement(const SaveTables& tables, const AchievementRow& row, std::int32_t position) {
    AchievementSave s;
    // Matches the dictionary key that AddMissingAchievements stores the record under: position 0
    // has index 1 and key 1.
    s.index = position + 1;
    s.achId = row.EAchievemID;
    // The length of the list decides its meaning: {30} is a target of 30, while {5, 30} is propId
    // 5 with a target of 30. Any other length leaves both fields at their defaults.
    if (row.Precondition.size() == 1) {
        s.maxCount = row.Precondition[0];
    } else if (row.Precondition.size() == 2) {
        s.propId = row.Precondition[0];
        s.maxCount = row.Precondition[1];
    }
    // Both arrays start as zeros and are sized from the chapter 2 tables, whichever chapter the
    // record goes into.
    s.classRoomId = Array<std::int32_t>(static_cast<std::size_t>(tables.ClassRoomStudyTimeCount(2)), 0);
    s.shopRoomID = Array<std::int32_t>(static_cast<std::size_t>(tables.ShopsCount(2)), 0);
    return s;
}

OfficeRoomSave openOffice() {
    OfficeRoomSave s;
    s.officeLevel = 1;
    s.roomState = RoomState::Open;
    return s;
}

}  // namespace

PlayerData PlayerData::New(const SaveTables& tables, DateTime now, std::string_view version,
                           std::int32_t language) {
    PlayerData p;
    p.QuillmereName = "";
    p.TowerLayer = 1;
    p.TowerUpCount = tables.CurrentTowerUpCount();
    p.playerOfflineTime = now;
    p.DialogueDisplay = true;
    p.GameSetting = {true, true, language};
    p.LotteryTimes = -1;

    p.gameVersion = std::string(version);
    p.NoviceGuide = NoviceGuideSave{};
    // Must be set before InitProb, which reads its stage row by curChapterID.
    p.curChapterID = 1;
    p.avatarId = 1;
    p.reviewSaveData = ReviewSaveData{};
    p.rankingTowerAds = RankingTowerAds{};
    p.magicStone = tables.InitJewel();
    p.holyWater = tables.InitholyWater();

    // Creates the entries that InitProb fills in further down; it skips ids that are not here yet,
    // so this loop has to come first.
    for (std::int32_t id : tables.WizardGuideIds())
        p.MagicianAdvanceProbDic[id] = MagicianPromoteProbSave(id);

    p.magicTreeSave.level = 1;
    p.magicTreeSave.LastFountainTime = now;
    p.fountainSave.roomState = RoomState::WaitOpen;
    p.fountainSave.level = 1;
    p.fountainSave.LastFountainTime = now;
    p.TechTreeLevel = 1;
    p.InitProb(tables);

    p.LotteryTime = now;
    p.AddChapter(1);
    p.InitChapterData(1, tables, now);
    return p;
}

void PlayerData::AddChapter(std::int32_t chapterID) {
    Chapter c;
    c.LotteryTimes = -1;
    // Assigns a whole record, so anything already stored under this id is lost.
    chapterDic[chapterID] = std::move(c);
}

void PlayerData::SetNewChapterData(std::int32_t chapterID, const SaveTables& tables, DateTime now) {
    curChapterID = chapterID;
    // Does not go through AddChapter: a missing record is created on access, and an existing one
    // keeps the fields that the start values do not touch.
    InitChapterData(chapterID, tables, now);
}

void PlayerData::InitProb(const SaveTables& tables) {
    auto row = tables.ClassRoomStage(curChapterID, 0);
    if (!row) return;
    // Ids and chances pair up by position and the shorter list sets the end: ids {3, 4, 5} with
    // chances {10, 20} update 3 and 4 only.
    for (std::size_t i = 0; i < row->MagicianPromoteID.size() && i < row->MagicianPromoteProb.size(); ++i) {
        auto it = MagicianAdvanceProbDic.find(row->MagicianPromoteID[i]);
        if (it != MagicianAdvanceProbDic.end()) it->second.prob = row->MagicianPromoteProb[i];
    }
}

void PlayerData::InitChapterData(std::int32_t chapterID, const SaveTables& tables, DateTime now) {
    // Creates the record when it is missing. The reference is used to the end of the method, so
    // nothing in between may add or remove chapters.
    Chapter& c = chapterDic[chapterID];
    if (auto map = tables.ChapterMap(chapterID - 1)) {
        c.new_gold = map->InitGold;
        c.schoolStar = map->InitSchoolStar;
    }
    c.curBuildComplete = false;
    c.offlineRevenueSave.LastOfflineTime = now;
    c.ClassRoomUpSpeed = false;
    c.VendingMachineSave = newVendingMachine(tables, chapterID);
    // Sets aside room only; the list itself stays as it was.
    c.highLevAIList.reserve(20);

    c.cashCheckSaveDic[1] = CashCheckSave::New();
    std::int32_t stars = 0;
    // Asks for classroom 1 whichever chapter is being filled, and gives 0 when the tables have no
    // such row.
    auto classroomStars = [&] { return tables.ClassRoomUnlockRoomAddStart(chapterID, 1).value_or(0); };
    switch (chapterID) {
        case 1:
            c.changeClothSaveDic[1] = ChangeClothSave::New();
            c.classRoomSaveDic[1] = ClassRoomSave(1, RoomState::Open);
            c.classRoomSaveDic[2] = ClassRoomSave(2, RoomState::WaitOpen);
            stars = classroomStars();
            break;
        // The braces are required: without them the later cases would jump past the initialisation
        // of dorm, which does not compile.
        case 2: {
            c.changeClothSaveDic[1] = ChangeClothSave::New();
            c.classRoomSaveDic[1] = ClassRoomSave(1, RoomState::WaitOpen);
            c.officeRoomSaveDic[1] = openOffice();
            c.cashCheckSaveDic[2] = CashCheckSave::New();
            LiveRoomSave dorm;
            dorm.roomState = RoomState::Open;
            dorm.liveRoomLevel = 1;
            dorm.unlockSitCount = 1;
            dorm.liveTimeLevel = 1;
            dorm.liveRoomItemDic[1] = LiveRoomItem{1};
            c.liveRoomSaveDic[1] = std::move(dorm);
            // Chapter 2 starts with an open dormitory, so its extra stars come from dormitory row
            // 1 instead of classroom 1.
            stars = tables.LiveRoomBase2UnlockStars(1).value_or(0);
            break;
        }
        case 3:
            c.changeClothSaveDic[1] = ChangeClothSave::New();
            c.classRoomSaveDic[1] = ClassRoomSave(1, RoomState::WaitOpen);
            stars = classroomStars();
            break;
        case 4: {
            c.classRoomSaveDic[1] = ClassRoomSave(1, RoomState::Open);
            c.classRoomSaveDic[2] = ClassRoomSave(2, RoomState::WaitOpen);
            ShopRoomSave shop;
            shop.shopIndex = 1;
            shop.shopRoomID = 1;
            shop.level = 0;
            shop.roomState = RoomState::WaitOpen;
            c.shopRoomSaveDic[1] = std::move(shop);
            c.officeRoomSaveDic[1] = openOffice();
            stars = classroomStars();
            break;
        }
        // Any other id gets just the values common to all chapters.
        default:
            break;
    }
    // Comes on top of the map row's stars: 10 from the map and 5 from the room give 15.
    if (stars != 0) c.schoolStar = core::AddSat(c.schoolStar, stars);

    c.LastWishTime = now;
    c.CurRevenuePerMinute_Gold = 1;
    // Covers the TouchAdType values 0 to 4; a value added beyond 4 gets no record until this bound
    // is raised.
    for (int t = 0; t <= 4; ++t) {
        auto type = static_cast<TouchAdType>(t);
        c.touchAdSave[type] = TouchAdSave::New(type, now);
    }
    // Replacing is on, so filling a chapter again resets progress for every achievement row.
    AddMissingAchievements(c, tables, true);
    c.recruitInfo = RecruitInfo{};
}

void AddMissingAchievements(Chapter& c, const SaveTables& tables, bool replace) {
    auto rows = tables.Achievements();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto p = static_cast<std::int32_t>(i);
        // Without replace only gaps are filled: with keys 1 and 2 saved and four rows in the
        // table, 3 and 4 are added and the progress in 1 and 2 is kept. Keys beyond the last row
        // are never removed.
        if (replace || !c.achievementProgerDic.contains(p + 1))
            c.achievementProgerDic[p + 1] = newAchievement(tables, rows[i], p);
    }
}

}  // namespace save
