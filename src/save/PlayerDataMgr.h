// The single access point to the loaded save: loading, saving, currencies, tutorial progress and magicians.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "save/PlayerData.h"
#include "save/PlayerDataHooks.h"
#include "save/SaveFile.h"
#include "save/SaveTables.h"

namespace save {

class PlayerDataMgr {
public:
    // Set once at start-up before the load: the save folder, the tables, the outside hooks and the running
    // application's version. Tables and hooks may be replaced later (the tables load first in the game).
    static void Configure(SaveFolder folder, std::string appVersion);
    static void SetTables(const SaveTables* tables);
    static const SaveTables& Tables();
    static PlayerDataHooks& Hooks();
    static const SaveFolder& Folder();
    static const std::string& AppVersion();
    // Drops the loaded save and every setting (tests).
    static void Reset();

    // ---- loading and saving ---------------------------------------------------------------------------
    // The start-up load: temporary copies, main file, backup, else a new save.
    void InitPlayerData();
    // Lets the tables read the current chapter, the language setting and the offline flag of the save.
    static void LinkTables();
    static void SaveData();
    static void SaveBackUpData();
    static void SaveSubData();
    // Whether the current chapter's opening tutorial lets the game save.
    static bool IsSaveAllowed();
    static void SetOfflineTime(bool forceSave, std::int32_t chapterID, std::int32_t sceneID);
    static DateTime Now();

    // ---- the frame and currencies ---------------------------------------------------------------------
    static std::int32_t GetGameChaperId();
    static Chapter* GetChapter(std::int32_t chapterID);
    static BigInteger GetGold(std::int32_t chapterID = -1);
    static void SetGold(const BigInteger& amount, std::int32_t chapterID = -1);
    static BigInteger GetTaskGold(std::int32_t chapterID = -1);
    static void SetTaskGold(std::int64_t value, std::int32_t chapterID = -1);
    static std::int32_t GetSchoolStar(std::int32_t chapterID = -1);
    static void SetSchoolStar(std::int32_t amount, std::int32_t chapterID = -1);
    static std::int64_t GetMagicStone();
    static void SetMagicStone(std::int32_t amount);
    static std::int32_t GetHolyWater();
    static void SetHolyWater(std::int32_t amount);
    static std::int32_t GetMagicFruit();
    static void SetMagicFruit(std::int32_t amount);
    static std::int32_t GetWizardChip();
    static void SetWizardChip(std::int32_t amount);
    static Dict<std::int32_t, ShopRoomSave>* GetShopRoomDataList(std::int32_t chapterID,
                                                                 std::int32_t sceneID);
    static DateTime GetLastWishTime(std::int32_t chapterID = -1);
    static void SetLastWishTime(std::int32_t chapterID = -1);
    static AllFruitSkillBonusCount* GetSkillBonusCount();

    // ---- tutorial progress ----------------------------------------------------------------------------
    static GuideStep GetNowGuidePro();
    static void SetNowGuidePro(GuideStep step);
    static NoviceGuideSave* GetNowGuideSave();

    // ---- magicians ------------------------------------------------------------------------------------
    static HaveWizardGuideSave* GetHaveWizardGuide(std::int32_t id);
    static Dict<std::int32_t, HaveWizardGuideSave>* GetHaveWizardGuideDic();
    static std::int32_t GetAllMagicianAttackMagic();
    static std::int32_t GetAllMagicianDefenseMagic();
    static std::int32_t GetAllMagicianLifeMagic();
    static std::int32_t GetAllMagicianBlessingMagic();
    static std::int32_t GetAllMagicianConbatPower();
    static void AddWizarGuide_toPromote(std::int32_t oldID, std::int32_t newId, std::int32_t promoteID);
    static void AddWizarGuide_toClassRoom(std::int32_t oldID, std::int32_t newId, std::int32_t roomID);
    static void AddMagicianTower(std::int32_t id);
    static void AddWuzarGuideExp(std::int32_t id);
    static void AddMagicianExp(std::int32_t id, std::int32_t exp);
    static bool AddMagicianExp_diff(std::int32_t id, std::int32_t exp, bool isInvoke);
    static void UpWuzarGuideStarLevel(std::int32_t id, std::int32_t chapterID);
    static bool GetMagicianLevelData(std::int32_t id, std::int32_t level);
    // The adventure map (1 to 4) of a magician id, 0 for none.
    static std::int32_t AdventureMapOf(std::int32_t magicianId);

    // Index 1 to 15 into the language list, from the device.
    static std::int32_t GetDefauleLaugaueIndex();

    static constexpr std::array<std::int32_t, 8> jewelArr{-1, 100, 500, 1000, 2000, 5000, 10000, 30000};
    static std::unique_ptr<PlayerData> g_playerData;
    static std::unique_ptr<PlayerSubData> g_playerSubData;

private:
    static void addWizarGuide(std::int32_t oldID, std::int32_t newId, std::int32_t place, bool fromPromotion);
    static void giveAdventureUnlockAction();
};

// The version stamp of a loaded save.
struct DiffGameVersion {
    static void HandleDiffGameVersion(PlayerData& playerData);
    static std::int32_t GetVersionCode(std::string_view gameVersion);
};

// The .NET tick count of a moment of the system clock (100 ns since 0001-01-01).
DateTime DateTimeFromUnixMicros(std::int64_t micros);
// Whole seconds between two date-times, absolute, capped at `maxSecond`.
std::int32_t DiffSecondByTwoDateTime(DateTime a, DateTime b, std::int32_t maxSecond);

}  // namespace save
