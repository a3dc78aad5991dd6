// The saved object graph: the player's data with one chapter record per campus, and the ranking robots.
#pragma once

#include "save/SaveTypes.h"
#include "save/records/AdventureRecords.h"
#include "save/records/ClassroomRecords.h"
#include "save/records/GuidanceRecords.h"
#include "save/records/LivingRecords.h"
#include "save/records/ProgressionRecords.h"
#include "save/records/ServiceRecords.h"

namespace save {

// Holds the state that is written to disk: one record for the player, one per campus chapter
// inside it, and a separate root for the ranking robots. Each record lists its fields in Visit,
// and a visitor passed there reaches them by name and by reference, so the same list serves
// reading, checking and changing. The player's chapter dictionary is the link between the levels,
// and curChapterID is expected to name a record in it. PlayerData::New builds a complete save,
// while default construction gives bare field defaults and no chapters.
class SaveTables;

// Everything of one campus chapter.
struct Chapter {
    // The plus sign is how .NET writes a nested type: the name puts Chapter inside PlayerData,
    // although the struct here stands on its own.
    static constexpr ClassName kSerialClass{"Veltrum.PlayerData+Chapter", kLibrary};
    std::int32_t schoolStar = 0;
    SpecialEventSave SceneEventSave;
    // A new chapter's starting gold goes into new_gold, not here, so this 64-bit field stays 0 at
    // the start.
    std::int64_t gold = 0;
    BigInteger new_gold = 0;
    std::int64_t taskGold = 0;
    BigInteger new_taskGold = 0;
    bool ClassRoomUpSpeed = false;
    AllTeacherSkillBonusCount TeacherskillBonusCount;
    SpecialEventSave specialEventSave;
    List<SceneMonsterEvent> NewSceneEventSaveList;
    // Keyed by the enum, not by a number counted from 1; a new chapter gets records for the values
    // 0 to 4.
    Dict<TouchAdType, TouchAdSave> touchAdSave;
    Dict<std::int32_t, CashCheckSave> cashCheckSaveDic;
    Dict<std::int32_t, ChangeClothSave> changeClothSaveDic;
    // Keys run from 1 to the classroom count in the chapter's table. The load checks report keys
    // outside that range, and the salvage erases them.
    Dict<std::int32_t, ClassRoomSave> classRoomSaveDic;
    Dict<std::int32_t, PromoteSave> promoteSaveDic;
    Dict<std::int32_t, OfficeRoomSave> officeRoomSaveDic;
    Dict<std::int32_t, LibraryRoomSave> libraryRoomSaveDic;
    Dict<std::int32_t, LiveRoomSave> liveRoomSaveDic;
    // Only chapters 2 and 4 have their shop keys checked at load; in the others any key passes.
    Dict<std::int32_t, ShopRoomSave> shopRoomSaveDic;
    Dict<std::int32_t, CanTingRoomSave> cantingRoomSaveDic;
    Dict<std::int32_t, TrainingSave> trainRoomSaveDic;
    Dict<std::int32_t, SpecShopSave> specShopRoomSaveDic;
    List<std::int32_t> highLevAIList;
    // The key is the achievement's row position in the table plus one, not the achievement's own
    // id, which is held in achId.
    Dict<std::int32_t, AchievementSave> achievementProgerDic;
    std::int32_t CurRevenuePerMinute_Gold = 0;
    // Set to the current time when the chapter is filled. Like every date in the save it is
    // subject to the load's upper bound.
    DateTime LastWishTime;
    OfflineRevenueSave offlineRevenueSave;
    ::save::VendingMachineSave VendingMachineSave;
    RecruitInfo recruitInfo;
    List<EvaluationSystem> EvaluaReserveList;
    List<bool> PlayerPriseList;
    List<EvaluationSystem> EvaluaList;
    List<Array<std::int32_t>> PriseShowList;
    // Can be absent altogether, which is a different state from a list with no tasks in it.
    Nullable<List<GameTask>> GameTaskList;
    std::int32_t InprogressTaskId = 0;
    DateTime LotteryTime;
    // Starts at -1, so 0 must not be taken for the untouched state. AddChapter sets the same value
    // again.
    std::int32_t LotteryTimes = -1;
    Nullable<List<std::int32_t>> LotteryHasRewardList;
    bool curBuildComplete = false;
    Dict<std::int32_t, bool> classRoomSkillUnlock;

    std::int32_t SchoolStar() const { return schoolStar; }
    // The test only avoids a needless write; the stored result is the same as with a plain
    // assignment.
    void SetSchoolStar(std::int32_t value) {
        if (schoolStar != value) schoolStar = value;
    }

    // Compares every member, so a new field takes part without any edit here, unlike in Visit
    // below.
    bool operator==(const Chapter&) const = default;
    // Hands over each field under its name, by reference, so a visitor may change it in place; the
    // salvage moves late dates this way. A field missing from this list is invisible to every
    // visitor: a date left out would escape the load checks. New members therefore have to be
    // added here as well.
    template <class V>
    void Visit(V& v) {
        v("schoolStar", schoolStar);
        v("SceneEventSave", SceneEventSave);
        v("gold", gold);
        v("new_gold", new_gold);
        v("taskGold", taskGold);
        v("new_taskGold", new_taskGold);
        v("ClassRoomUpSpeed", ClassRoomUpSpeed);
        v("TeacherskillBonusCount", TeacherskillBonusCount);
        v("specialEventSave", specialEventSave);
        v("NewSceneEventSaveList", NewSceneEventSaveList);
        v("touchAdSave", touchAdSave);
        v("cashCheckSaveDic", cashCheckSaveDic);
        v("changeClothSaveDic", changeClothSaveDic);
        v("classRoomSaveDic", classRoomSaveDic);
        v("promoteSaveDic", promoteSaveDic);
        v("officeRoomSaveDic", officeRoomSaveDic);
        v("libraryRoomSaveDic", libraryRoomSaveDic);
        v("liveRoomSaveDic", liveRoomSaveDic);
        v("shopRoomSaveDic", shopRoomSaveDic);
        v("cantingRoomSaveDic", cantingRoomSaveDic);
        v("trainRoomSaveDic", trainRoomSaveDic);
        v("specShopRoomSaveDic", specShopRoomSaveDic);
        v("highLevAIList", highLevAIList);
        v("achievementProgerDic", achievementProgerDic);
        v("CurRevenuePerMinute_Gold", CurRevenuePerMinute_Gold);
        v("LastWishTime", LastWishTime);
        v("offlineRevenueSave", offlineRevenueSave);
        v("VendingMachineSave", VendingMachineSave);
        v("recruitInfo", recruitInfo);
        v("EvaluaReserveList", EvaluaReserveList);
        v("PlayerPriseList", PlayerPriseList);
        v("EvaluaList", EvaluaList);
        v("PriseShowList", PriseShowList);
        v("GameTaskList", GameTaskList);
        v("InprogressTaskId", InprogressTaskId);
        v("LotteryTime", LotteryTime);
        v("LotteryTimes", LotteryTimes);
        v("LotteryHasRewardList", LotteryHasRewardList);
        v("curBuildComplete", curBuildComplete);
        v("classRoomSkillUnlock", classRoomSkillUnlock);
    }
};

// The player's whole state. The currencies here are shared by every chapter.
struct PlayerData {
    static constexpr ClassName kSerialClass{"Veltrum.PlayerData", kLibrary};
    bool retainOfflinepRatio_240 = false;
    std::string QuillmereName;
    std::int32_t TowerUpCount = 0;
    std::int32_t RewardAddTowerUpCount = 0;
    std::int32_t TowerLayer = 1;
    // PlayerData::New does not set this, so a new save starts without it.
    Nullable<std::tuple<DateTime, std::int64_t>> TowerTime;
    DateTime playerOfflineTime;
    std::string gameVersion;
    // Has to lie between 1 and kLastChapter and to have a record in chapterDic. A save that breaks
    // either rule is reported at load, and the salvage picks a chapter or creates the record.
    std::int32_t curChapterID = 1;
    NoviceGuideSave NoviceGuide;
    // Held once for the player, so moving to another chapter leaves it unchanged; chapter gold is
    // kept in each Chapter instead.
    std::int64_t magicStone = 0;
    std::int32_t holyWater = 0;
    std::int32_t MagicFruit = 0;
    std::int32_t TechTreeLevel = 1;
    std::int32_t WizardChip = 0;
    MagicTreeSave magicTreeSave;
    FountainSave fountainSave;
    Dict<std::int32_t, TechTreeSave> TechTreeFruitDic;
    AllFruitSkillBonusCount skillBonusCount;
    Nullable<Dict<std::int32_t, MagicianTowerSave>> MagicianTowerSaveDic;
    Dict<std::int32_t, AdventureSave> WizardAdventureSaveDic;
    Ref<WizardTower_RankingSave> wizardTower_RankingSave;
    ReviewSaveData reviewSaveData;
    std::int32_t trainingCount = 0;
    RankingTowerAds rankingTowerAds;
    Ref<DivinationSave> dailyDivinationSave;
    List<GemSave> gemSaveList;
    std::int32_t GemWarehouseCount = 0;
    // Weapons are stored with the same record type as gems, so a change to GemSave affects both
    // lists.
    List<GemSave> weaponSaveList;
    std::int32_t weaponWarehouseCount = 0;
    // The type is written with its full path because the member has the same name and would
    // otherwise hide it inside the struct.
    Ref<::save::IllicitMarket> IllicitMarket;
    bool DialogueDisplay = true;
    // PlayerData::New replaces the third value with the language index it is given; the 2 here
    // lasts only in a record that was not built that way.
    std::tuple<bool, bool, std::int32_t> GameSetting{true, true, 2};
    // Keys are chapter numbers from 1 to kLastChapter. A new save holds chapter 1 alone, and the
    // salvage drops any key outside the range.
    Dict<std::int32_t, Chapter> chapterDic;
    Dict<std::int32_t, HaveWizardGuideSave> haveWizardGuideDic;
    Dict<std::int32_t, ChooseAvatarSave> chooseAvatarSaveDic;
    std::int32_t avatarId = 1;
    // Its ids come from the wizard guide table when the save is created. InitProb changes chances
    // of ids already present and never adds one.
    Dict<std::int32_t, MagicianPromoteProbSave> MagicianAdvanceProbDic;
    std::int32_t WatchAdCount = 0;
    std::int32_t UnlockOrUpgradeTeacherNum = 0;
    std::int32_t UnlockOrUpgradeBuffNum = 0;
    std::int32_t WizardStarNum = 0;
    std::tuple<bool, bool, bool, bool> ChapterUnlockTuple{false, false, false, false};
    bool OnlineGameTime_5min = false;
    bool OnlineGameTime_10min = false;
    bool OnlineGameTime_20min = false;
    bool OnlineGameTime_30min = false;
    bool OnlineGameTime_40min = false;
    bool OnlineGameTime_50min = false;
    bool OnlineGameTime_60min = false;
    std::int32_t makeFullCount = 0;
    DateTime makeFullTime;
    DateTime LotteryTime;
    // Separate from the field of the same name in each Chapter; both start at -1, and setting one
    // leaves the other alone.
    std::int32_t LotteryTimes = -1;
    // Always present here, whereas the chapter's list of the same name may be absent.
    List<std::int32_t> LotteryHasRewardList;
    DateTime UserFirstLoginTime;
    std::int64_t UserOnlineTime = 0;
    std::int64_t TrainUserJewel = 0;

    // A complete new save: tuning values and tables from `tables`, clocks at `now`.
    static PlayerData New(const SaveTables& tables, DateTime now, std::string_view version,
                          std::int32_t language);
    // An empty chapter record under `chapterID`; the caller checks that the id is free.
    void AddChapter(std::int32_t chapterID);
    // Makes the chapter current and fills it with its start values.
    void SetNewChapterData(std::int32_t chapterID, const SaveTables& tables, DateTime now);
    // Leaves curChapterID alone, which is why New and SalvageSave set it themselves before calling
    // this. On a record already in use it resets the start fields and the rooms a new chapter
    // begins with, but leaves rooms under other keys in place; call AddChapter first for a truly
    // empty start.
    void InitChapterData(std::int32_t chapterID, const SaveTables& tables, DateTime now);
    // Seeds the promotion chances from stage row 0 of the chapter-1 classrooms.
    void InitProb(const SaveTables& tables);

    bool operator==(const PlayerData&) const = default;
    // Same contract as in Chapter: names and members are paired by hand, and a member that is not
    // listed is not visited. The whole save is reached from here, as a walker that enters
    // chapterDic goes on into each chapter's own Visit.
    template <class V>
    void Visit(V& v) {
        v("retainOfflinepRatio_240", retainOfflinepRatio_240);
        v("QuillmereName", QuillmereName);
        v("TowerUpCount", TowerUpCount);
        v("RewardAddTowerUpCount", RewardAddTowerUpCount);
        v("TowerLayer", TowerLayer);
        // The date sits inside an optional pair, so a visitor looking for dates has to open both
        // layers to find it.
        v("TowerTime", TowerTime);
        v("playerOfflineTime", playerOfflineTime);
        v("gameVersion", gameVersion);
        v("curChapterID", curChapterID);
        v("NoviceGuide", NoviceGuide);
        v("magicStone", magicStone);
        v("holyWater", holyWater);
        v("MagicFruit", MagicFruit);
        v("TechTreeLevel", TechTreeLevel);
        v("WizardChip", WizardChip);
        v("magicTreeSave", magicTreeSave);
        v("fountainSave", fountainSave);
        v("TechTreeFruitDic", TechTreeFruitDic);
        v("skillBonusCount", skillBonusCount);
        v("MagicianTowerSaveDic", MagicianTowerSaveDic);
        v("WizardAdventureSaveDic", WizardAdventureSaveDic);
        v("wizardTower_RankingSave", wizardTower_RankingSave);
        v("reviewSaveData", reviewSaveData);
        v("trainingCount", trainingCount);
        v("rankingTowerAds", rankingTowerAds);
        v("dailyDivinationSave", dailyDivinationSave);
        v("gemSaveList", gemSaveList);
        v("GemWarehouseCount", GemWarehouseCount);
        v("weaponSaveList", weaponSaveList);
        v("weaponWarehouseCount", weaponWarehouseCount);
        v("IllicitMarket", IllicitMarket);
        v("DialogueDisplay", DialogueDisplay);
        v("GameSetting", GameSetting);
        // For the load checks' walker only the values are entered; the chapter numbers themselves
        // are tested separately.
        v("chapterDic", chapterDic);
        v("haveWizardGuideDic", haveWizardGuideDic);
        v("chooseAvatarSaveDic", chooseAvatarSaveDic);
        v("avatarId", avatarId);
        v("MagicianAdvanceProbDic", MagicianAdvanceProbDic);
        v("WatchAdCount", WatchAdCount);
        v("UnlockOrUpgradeTeacherNum", UnlockOrUpgradeTeacherNum);
        v("UnlockOrUpgradeBuffNum", UnlockOrUpgradeBuffNum);
        v("WizardStarNum", WizardStarNum);
        v("ChapterUnlockTuple", ChapterUnlockTuple);
        v("OnlineGameTime_5min", OnlineGameTime_5min);
        v("OnlineGameTime_10min", OnlineGameTime_10min);
        v("OnlineGameTime_20min", OnlineGameTime_20min);
        v("OnlineGameTime_30min", OnlineGameTime_30min);
        v("OnlineGameTime_40min", OnlineGameTime_40min);
        v("OnlineGameTime_50min", OnlineGameTime_50min);
        v("OnlineGameTime_60min", OnlineGameTime_60min);
        v("makeFullCount", makeFullCount);
        v("makeFullTime", makeFullTime);
        v("LotteryTime", LotteryTime);
        v("LotteryTimes", LotteryTimes);
        v("LotteryHasRewardList", LotteryHasRewardList);
        v("UserFirstLoginTime", UserFirstLoginTime);
        v("UserOnlineTime", UserOnlineTime);
        v("TrainUserJewel", TrainUserJewel);
    }
};

// The second saved root: the ranking robots only.
struct PlayerSubData {
    // A root of its own: PlayerData holds no reference to it.
    static constexpr ClassName kSerialClass{"Veltrum.PlayerSubData", kLibrary};
    List<RankingRobotData> robotList;

    bool operator==(const PlayerSubData&) const = default;
    // ForEachDateTime accepts a PlayerData, so the load's date checks do not extend to the robots
    // listed here.
    template <class V>
    void Visit(V& v) {
        v("robotList", robotList);
    }
};

}  // namespace save
