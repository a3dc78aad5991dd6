// What the access point calls outside the save: global events, displays, sounds, analytics, preferences,
// the tutorial and the magician rules. Each subsystem fills in its own entries at start-up; an empty entry
// does nothing, so the save works (and is tested) alone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "save/SaveTypes.h"

namespace save {

struct HaveWizardGuideSave;
struct TechTreeSave;
struct PromoteSave;
struct LibraryRoomSave;
struct TrainingSave;

enum class AvatarType : std::int32_t { AP_Wizard = 0, AP_Teacher = 1, AP_Monster = 2, AP_TowerLayer = 3 };

// The arithmetic of an owned magician's record (levels, stats, combat power). The adventure subsystem
// provides it; without it a record is created bare and its stats stay as they are.
struct MagicianRules {
    // Builds the record of a newly gained magician; false when the magician table has no row for it.
    std::function<bool(std::int32_t id, HaveWizardGuideSave& out)> Create;
    std::function<void(HaveWizardGuideSave&, bool isInit)> UpgradeLevel;
    std::function<void(HaveWizardGuideSave&)> ComputeConbatPower;
    std::function<void(HaveWizardGuideSave&)> UpStartLevel;
    std::function<std::int32_t(const HaveWizardGuideSave&)> GetAttackMagic;
    std::function<std::int32_t(const HaveWizardGuideSave&)> GetDefenseMagic;
    std::function<std::int32_t(const HaveWizardGuideSave&)> GetLifeMagic;
    std::function<std::int32_t(const HaveWizardGuideSave&)> GetBlessingMagic;
    std::function<std::int32_t(const HaveWizardGuideSave&)> GetConbatPower;
};

struct PlayerDataHooks {
    // The game clock; a save and every stamp in it take their time from here.
    std::function<DateTime()> Now;

    // Global change events.
    std::function<void(std::string_view, const BigInteger&)> GameGoldChangeEvent;
    std::function<void()> GameStarChangeEvent;
    std::function<void()> GameStoneChangeEvent;
    std::function<void()> AddMagicianExpEvent;

    // Displays; each entry is skipped by its owner when the panel is not open.
    std::function<void()> RenewalText_Gold;
    std::function<void()> RenewalText_SchoolStar;
    std::function<void()> RenewalText_MagicStone;
    std::function<void()> PlaySchoolStorEff;
    std::function<void()> ComputeChangeNewScene;
    std::function<void()> ComputeTechTreeUp;
    // The star-up badge of one magician, or of all of them with -1.
    std::function<void(std::int32_t)> ComputeMagicianUpStar;

    std::function<void(std::string_view)> PlayMusicEff;
    std::function<void(GuideStep)> ComputeGuideCond;

    std::function<void(std::string_view event, std::string_view key, std::string_view value)> SendEvent;
    std::function<void(std::string_view action, std::string_view label, std::string_view value)>
        LogActionEvent;

    // Integer preference store; an absent key reads 0.
    std::function<std::int32_t(std::string_view)> GetPlayerPrefs_int;
    std::function<void(std::string_view, std::int32_t)> SetPlayerPrefs_int;

    // Gaining a magician.
    std::function<void(std::int32_t oldId, std::int32_t newId, std::int32_t place, bool fromPromotion)>
        PlayPromoteSkeleton;
    std::function<bool()> IsMagicianTowerPanelOpen;
    // Hands the animation manager the action to run once the promotion panel has closed.
    std::function<void(std::function<void()>)> SetAdventureUnlockAction;
    // The adventure-unlock card and the home page's tower button, run by that action.
    std::function<void()> ShowAdventureUnlock;
    std::function<void(AvatarType, std::int32_t id, std::int32_t count)> UnlockAvatar;
    std::function<void()> RecZeriviziRender;
    // Sum of `MagicValueBonus` over the course-skill bonuses of every chapter.
    std::function<std::int32_t()> CourseSkillMagicValueBonus;

    // Offline-revenue flags of the global state.
    std::function<bool()> GetOfflineReven;
    std::function<bool()> IsOpenOfflineUI;

    // Start-up repair: rebuild and re-sync one fruit's skills; rebuild the avatar records.
    std::function<void(TechTreeSave&)> ResyncFruit;
    std::function<void()> ResAvatar;

    // The device's language, for a new save: true when the plug-in reports "hi"; the system language
    // as an ISO 639 code with an optional region ("zh", "zh-Hant", "de-AT").
    std::function<bool()> IsIndiaLanguage;
    std::function<std::string()> SystemLanguage;

    // The fruit-skill bonus applied to a canteen meal's payment. Unset: no bonus.
    std::function<BigInteger(std::int32_t canTingID, const BigInteger& revenue)> FruitSkillCanTingRevenue;

    // The bonus calculator's figures behind the income per minute and the study roll. Unset: the room's
    // own figure (dormitory stay, classroom tuition, the stage's success rate).
    std::function<BigInteger(std::int32_t liveRoomID)> FruitSkillLiveRoomRevenue;
    std::function<BigInteger(std::int32_t buildIndex, std::int32_t classRoomID)> FruitSkillClassRoomRevenue;
    std::function<float(float rate, std::int32_t classRoomID, bool isLearned, std::int32_t shopRoomIndex)>
        FruitSkillGetStudyProb;
    // After a school-concept upgrade: whether every reception grade is reached, then the fully-upgraded
    // check.
    std::function<bool()> CheckReception;
    std::function<void()> CheckBuildRote;

    // Promotion stations: the recomputations after a stored upgrade level (fee count and experience; service
    // time and the manager's timer; places and the manager's maximum), the candidate re-choice after a stage
    // change, and the bonus calculator's effective chance (a fraction) of a base chance in percent.
    std::function<void(PromoteSave&)> PromoteFeeChanged;
    std::function<void(PromoteSave&)> PromoteTimeChanged;
    std::function<void(PromoteSave&)> PromotePlacesChanged;
    std::function<void(PromoteSave&)> SetPromoteMagician;
    std::function<float(std::int32_t magicianId, float prob)> FruitSkillGetPromoteProb;

    // ---- shops, skill totals and events ------------------------------------------------------------------
    // Whether every shop of the current chapter is fully upgraded. Unset: the completion check is skipped.
    std::function<bool()> CheckShopRoom;
    // The global student-speed event, with the new move-speed total in percent.
    std::function<void(float)> aiSpeedChangeEven;
    // A promotion station's experience per promotion after the experience total changed (with the
    // station's chapter); the training ground's award is `TrainingComputeExpAward` below.
    std::function<void(PromoteSave&, std::int32_t chapterID)> SetExp_Count;
    // The home page starts showing the chapter's special event.
    std::function<void(bool isGameBegin)> BeginSpecialEvent;

    MagicianRules magician;

    // ---- tower ranking, gems and weapons, library, exam room and achievements ---------------------------
    // The ranking robots of a new or robot-less ranking record (they live in the second save).
    std::function<void()> RobotMgr_OnInit;
    // The home page's magician badge after a new gem / a new weapon.
    std::function<void()> SetMagicianTipsObj;
    std::function<void()> SetMagicianTipsObj_weapon;
    // Library and exam-room figures recomputed from their stored levels.
    std::function<void(LibraryRoomSave&)> LibraryComputeIncome;
    std::function<void(LibraryRoomSave&)> LibraryComputeServerTime;
    std::function<void(TrainingSave&)> TrainingComputeCurseExamTime;
    std::function<void(TrainingSave&)> TrainingComputeInComeCount;
    std::function<void(TrainingSave&)> TrainingComputeExpAward;
    // Redraws one row of the achievement panel; skipped by its owner while the panel is not shown.
    std::function<void(std::int32_t index)> AchievementUpdateItem;
};

}  // namespace save
