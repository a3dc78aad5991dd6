// The single access point to the loaded save: loading, saving, currencies, tutorial progress and magicians.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/Random.h"
#include "save/PlayerData.h"
#include "save/PlayerDataHooks.h"
#include "save/SaveFile.h"
#include "save/SaveTables.h"
#include "save/records/AchievementKinds.h"
#include "save/records/SkillKinds.h"

// These rows stay outside `save` because a forward declaration inside the namespace would name a
// different type, such as `save::GemAttribute_Property`. A declaration is enough here, since the
// class hands the rows out by pointer; a source file that reads a field needs the full definition.
struct ClassRoomStage_PropertyBase;
struct ClassRoomBasic_PropertyBase;
struct FruitLevelData_PropertyBase;
struct GemAttribute_Property;
struct ShopPropsData_PropertyBase;
struct SpecShopPropsData_PropertyBase;
struct TeacherLevel_PropertyBase;
struct VendingPropsLevelData_PropertyBase;
struct weaponAttribute_Property;

namespace save {

// The room kinds that have a per-chapter limit.
enum class RoomType : std::int32_t { ClassRoom = 0, LiveRoom = 1, OfficeRoom = 2, ShopRoom = 3 };

// The data members are static, so an instance carries no state: creating a second object does not
// create a second save, and it would work on the same `g_playerData` and `g_playerSubData`.
// `InitPlayerData` is the one method that needs an object to be called on. Getters that return a
// plain pointer pass no ownership; a pointer into the save ends with the `PlayerData` it points
// into, so fetch it again after a load or a `Reset`.
class PlayerDataMgr {
public:
    // Set once at start-up before the load: the save folder, the tables, the outside hooks and the running
    // application's version. Tables and hooks may be replaced later (the tables load first in the game).
    static void Configure(SaveFolder folder, std::string appVersion);
    // The tables come in as a pointer to const, so nothing read through this class can alter a
    // table row. `LinkTables` covers the other direction, in which the tables read three values
    // out of the save.
    static void SetTables(const SaveTables* tables);
    static const SaveTables& Tables();
    // The reference is mutable, which is how a subsystem can fill in its own entries one by one
    // without replacing those of the others. Calling an empty `std::function` throws
    // `std::bad_function_call`, so the rule that an empty entry does nothing holds only where the
    // caller tests the entry first.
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
    // Whether the player must be told that the last load had to salvage the save (no copy was sound);
    // true once. The notice itself is the language row `kSalvagedNoticeRow` (sheet, row).
    static bool TakeSalvagedNotice();
    // `first` is 74, the sheet, and `second` is 8, the row. A `constexpr` static member is
    // implicitly inline, so unlike `g_playerData` it needs no definition in a source file.
    static constexpr std::pair<int, int> kSalvagedNoticeRow{74, 8};
    // Neither this call nor the two after it returns a result, so a caller cannot learn from the
    // call itself whether the write succeeded. Ask `IsSaveAllowed` first where the opening
    // tutorial may still be running; `SaveThroughOpening` is the call for that phase.
    static void SaveData();
    static void SaveBackUpData();
    static void SaveSubData();
    // Whether the current chapter's opening tutorial lets the game save.
    static bool IsSaveAllowed();
    // While it does not: keeps the first login time (and the time played) in the saved file, leaving the
    // rest as it was, so that the opening restarts whole.
    static void SaveThroughOpening();
    // Chapter and scene have no defaults here, unlike in many methods below, so the caller has to
    // name both for the stamp.
    static void SetOfflineTime(bool forceSave, std::int32_t chapterID, std::int32_t sceneID);
    // Stamps for the save should come from here and not from the system clock directly. The time
    // then follows the `Now` hook, and a test that sets the hook controls it.
    static DateTime Now();

    // ---- the frame and currencies ---------------------------------------------------------------------
    static std::int32_t GetGameChaperId();
    // The pointer is not const, so a caller can change the chapter's record in place. Such a
    // change is in memory until one of the save calls writes it out.
    static Chapter* GetChapter(std::int32_t chapterID);
    // The amount is returned by value: arithmetic on the result leaves the stored gold as it was,
    // and a change has to go through `SetGold`.
    static BigInteger GetGold(std::int32_t chapterID = -1);
    static void SetGold(const BigInteger& amount, std::int32_t chapterID = -1);
    static BigInteger GetTaskGold(std::int32_t chapterID = -1);
    // The value is a 64-bit integer while `GetTaskGold` returns a `BigInteger`. One call can
    // therefore carry at most 9,223,372,036,854,775,807, and a figure read back must not be
    // squeezed into 64 bits without a check.
    static void SetTaskGold(std::int64_t value, std::int32_t chapterID = -1);
    static std::int32_t GetSchoolStar(std::int32_t chapterID = -1);
    static void SetSchoolStar(std::int32_t amount, std::int32_t chapterID = -1);
    static std::int64_t GetMagicStone();
    // One call carries at most 2,147,483,647, although `GetMagicStone` returns 64 bits. Keep a
    // balance in `std::int64_t`; passing it through this parameter would narrow it.
    static void SetMagicStone(std::int32_t amount);
    static std::int32_t GetHolyWater();
    static void SetHolyWater(std::int32_t amount);
    static std::int32_t GetMagicFruit();
    static void SetMagicFruit(std::int32_t amount);
    static std::int32_t GetWizardChip();
    static void SetWizardChip(std::int32_t amount);
    // Both arguments are required here, whereas the room lists further down have defaults for
    // them.
    static Dict<std::int32_t, ShopRoomSave>* GetShopRoomDataList(std::int32_t chapterID,
                                                                 std::int32_t sceneID);
    static DateTime GetLastWishTime(std::int32_t chapterID = -1);
    // The argument is a chapter, not a time. The caller cannot choose the stamp, which by the
    // hooks' rule comes from the game clock.
    static void SetLastWishTime(std::int32_t chapterID = -1);
    static AllFruitSkillBonusCount* GetSkillBonusCount();

    // ---- tutorial progress ----------------------------------------------------------------------------
    static GuideStep GetNowGuidePro();
    static void SetNowGuidePro(GuideStep step);
    static NoviceGuideSave* GetNowGuideSave();

    // ---- magicians ------------------------------------------------------------------------------------
    static HaveWizardGuideSave* GetHaveWizardGuide(std::int32_t id);
    static Dict<std::int32_t, HaveWizardGuideSave>* GetHaveWizardGuideDic();
    // This total and the four after it have the same 32-bit width as the figure of a single record
    // in `MagicianRules`, so a sum over many magicians has no more headroom than one magician's
    // figure: 2,147,483,647.
    static std::int32_t GetAllMagicianAttackMagic();
    static std::int32_t GetAllMagicianDefenseMagic();
    static std::int32_t GetAllMagicianLifeMagic();
    static std::int32_t GetAllMagicianBlessingMagic();
    static std::int32_t GetAllMagicianConbatPower();
    // This method and `AddWizarGuide_toClassRoom` have the same three leading integers as the
    // private `addWizarGuide`, in the same order: old id, new id, place. All are `std::int32_t`,
    // so the compiler does not notice when two are exchanged.
    static void AddWizarGuide_toPromote(std::int32_t oldID, std::int32_t newId, std::int32_t promoteID);
    static void AddWizarGuide_toClassRoom(std::int32_t oldID, std::int32_t newId, std::int32_t roomID);
    static void AddMagicianTower(std::int32_t id);
    static void AddWuzarGuideExp(std::int32_t id);
    // The amount is the caller's here; `AddWuzarGuideExp` above takes the id alone.
    static void AddMagicianExp(std::int32_t id, std::int32_t exp);
    static bool AddMagicianExp_diff(std::int32_t id, std::int32_t exp, bool isInvoke);
    static void UpWuzarGuideStarLevel(std::int32_t id, std::int32_t chapterID);
    // The answer is a plain bool, so the caller learns yes or no for that id and level but does
    // not receive a table row.
    static bool GetMagicianLevelData(std::int32_t id, std::int32_t level);
    // The adventure map (1 to 4) of a magician id, 0 for none.
    static std::int32_t AdventureMapOf(std::int32_t magicianId);

    // ---- shops, special shop and vending stand ---------------------------------------------------------
    static ShopRoomSave* GetShopRoomData(std::int32_t buildIndex, std::int32_t chapterID = -1,
                                         std::int32_t chapterSceneID = 0);
    // Defaults fill in from the right, so a scene can be given only together with a chapter.
    // `IsShopRoomOpen(3, 1)` asks about chapter 1, scene 0; to name scene 1 and keep the default
    // chapter, write `IsShopRoomOpen(3, -1, 1)`. The same holds for the other methods ending in
    // these two parameters.
    static bool IsShopRoomOpen(std::int32_t buildIndex, std::int32_t chapterID = -1,
                               std::int32_t chapterSceneID = 0);
    static ShopRoomSave* GetWaitOpenShop(std::int32_t chapterID = -1, std::int32_t chapterSceneID = 0);
    static Dict<std::int32_t, ShopPropsSave>* GetShopPropDic(std::int32_t buildID,
                                                             std::int32_t chapterID = -1);
    static ShopPropsSave* GetShopPropSave(std::int32_t buildId, std::int32_t propid,
                                          std::int32_t chapterID = -1);
    // Goods of the special shop use the same record type as those of the ordinary shops. Nothing
    // in the type tells the two dictionaries apart, so keep track of which getter a pointer came
    // from.
    static Dict<std::int32_t, ShopPropsSave>* GetSpecShopPropDic(std::int32_t buildID,
                                                                 std::int32_t chapterID = -1);
    static ShopPropsSave* GetSpecShopPropSave(std::int32_t buildId, std::int32_t propid,
                                              std::int32_t chapterID = -1);
    // Level rows of the current chapter; level 0 (goods not bought yet) reads the level-1 row.
    static const ShopPropsData_PropertyBase* GetShopPropData_Property(std::int32_t id, std::int32_t lv);
    // The result is a row type of its own, unlike the shared save record, so a special-shop row
    // cannot be taken for an ordinary one. No chapter can be passed: pairing the row with goods
    // fetched for another chapter would mix two chapters' figures.
    static const SpecShopPropsData_PropertyBase* GetSpecShopPropData_Property(std::int32_t id,
                                                                              std::int32_t lv);
    static const VendingPropsLevelData_PropertyBase* GetVendingPropData_Property(std::int32_t id,
                                                                                 std::int32_t lv);
    static VendingMachineSave* GetVendingMachineData(std::int32_t chapterID = -1);
    // The upgrade methods of the shops take no target level and return nothing. To see what
    // changed, read the record again through `GetShopRoomData`.
    static void UpgradeShopSercice(std::int32_t shopIndex, std::int32_t chapterID = -1,
                                   std::int32_t chapterSceneID = 0);
    static void UpgradeShopClerk(std::int32_t shopIndex, std::int32_t chapterID = -1,
                                 std::int32_t chapterSceneID = 0);
    static void UpgradeSpecShopSercice(std::int32_t shopIndex, std::int32_t chapterID = -1,
                                       std::int32_t chapterSceneID = 0);
    static void UpgradeSpecShopClerk(std::int32_t shopIndex, std::int32_t chapterID = -1,
                                     std::int32_t chapterSceneID = 0);
    static void UnlockShopProp(std::int32_t buildId, std::int32_t propId, std::int32_t chapterID = -1,
                               std::int32_t chapterSceneID = 0);
    static void UnlockSpecShopProp(std::int32_t buildId, std::int32_t propId, std::int32_t chapterID = -1,
                                   std::int32_t chapterSceneID = 0);
    static void UpgradeShopProp(std::int32_t shopId, std::int32_t propId, std::int32_t chapterID = -1,
                                std::int32_t chapterSceneID = 0);
    static void UpgradeSpecShopProp(std::int32_t shopId, std::int32_t propId, std::int32_t chapterID = -1,
                                    std::int32_t chapterSceneID = 0);
    // Unlocks a product at level 1 (one more product on the stand) or raises it; `level` is not read.
    static void VendingPropUpAndUnlock(std::int32_t propID, std::int32_t level, std::int32_t chapterID = -1);
    // Drop any pointer to this shop's record or its goods before the call and look it up again
    // afterwards. There is no scene argument, although `GetShopRoomData` has one.
    static void DestroyShopRoom(std::int32_t buildIndex, std::int32_t chapterID = -1);
    static void SetShopRoomSavedRevenue(std::int32_t buildIndex, const BigInteger& count,
                                        std::int32_t chapterID = -1);

    // ---- skill totals, tech-tree fruits and teachers ----------------------------------------------------
    // The bonus calculator stores every total through these two.
    static void SetFruitSkillBonusValue(E_TreeFruitSkill type, float value, std::int32_t addTabId);
    // Teacher totals are addressed by chapter, fruit totals are not, as the two getters also show.
    // The value comes before `addTabId`; int and float convert into each other, so exchanged
    // arguments still compile and would store the wrong figure under the wrong source.
    static void SetTeacherSkillBonusValue(TeacherSkill type, float value, std::int32_t addTabId,
                                          std::int32_t chapterID = -1);
    static AllTeacherSkillBonusCount* GetTeacherSkillBonusCount(std::int32_t chapterID = -1);
    static float GetTeacherSkill_StudyProb(std::int32_t classRoomId, std::int32_t chapterID = -1);
    static float GetTeacherSkill_ClassFreeProb(std::int32_t classRoomId, std::int32_t chapterID = -1);
    static float GetTeacherSkill_ClassRoomStudyTimeProb(std::int32_t classRoomId,
                                                        std::int32_t chapterID = -1);
    static float GetTeacherSkill_PromoteTime(std::int32_t promoteId, std::int32_t chapterID = -1);
    static float GetTeacherSkill_ClassFreeGold(std::int32_t classRoomId, std::int32_t chapterID = -1);
    // Draws 0 to 100; at or under the stored chance the student pays `money` more.
    static bool GetTeacherSkill_learningSuccProbMoney(std::int32_t& money, std::int32_t chapterID = -1,
                                                      core::IRandom& random = core::Rand());
    // The per-source total of fruit skill 4 or 8.
    static float GetSkillBonusCount(E_TreeFruitSkill type, std::int32_t addTabId);
    static Dict<std::int32_t, TechTreeSave>* GetAllFruitDic();
    static TechTreeSave* GetFruitSave(std::int32_t fruitId);
    static TechTreeSave* GetFruitSave_toFruitID(std::int32_t fruitId);
    static std::int32_t GetTechTreeLevel();
    static void SetTechTreeLevel(std::int32_t level);
    // The record comes in by const reference, so the caller's object stays as it was. Work on the
    // stored fruit through `GetFruitSave`, not through the object passed in.
    static void AddFruit(const TechTreeSave& fruitSave);
    static void UpgradeFruit(std::int32_t fruitId);
    static void DestroyAllFruit();
    // The row is read-only table data, and a pointer can be null, so test it before reading, for
    // example when asking for the level after the highest one.
    static const FruitLevelData_PropertyBase* GetFruitLevelData(std::int32_t id, std::int32_t level);
    // One list of (source, amount) pairs per effect array: sources in the first half, amounts in the second;
    // a single value is an amount without source.
    static Array<List<FruitSikllEffect>> CompcutSkill(const std::vector<float>& skill1Effect,
                                                      const std::vector<float>& skill2Effect,
                                                      const std::vector<float>& skill3Effect);
    static Dict<std::int32_t, TeachersSave>* GeAllUnlockTeacherSave(std::int32_t chapterID = -1);
    static TeachersSave* GetUnlockTeacherSave(std::int32_t teacherId, std::int32_t chapterID = -1);
    static void SetTeacherToDic(std::int32_t teacherId, std::int32_t chapterID = -1);
    static void UpgradeTeacherLevel(std::int32_t teacherId, std::int32_t chapterID = -1);
    static void DestroyTeacher(std::int32_t teacherId, std::int32_t chapterID = -1);
    // `isFocused` stands before the chapter and must be given. An integer converts to bool, so
    // `BeFocusedToTeacher(5, 2)` means focused in the default chapter, not chapter 2.
    static void BeFocusedToTeacher(std::int32_t teacherID, bool isFocused, std::int32_t chapterID = -1);
    static const TeacherLevel_PropertyBase* GetTeacherLevData(std::int32_t teacherID, std::int32_t level);
    static const ClassRoomBasic_PropertyBase* GetTeacherClassRoonBasic(std::int32_t teacherID);

    // ---- special event, campus monsters, touch adverts -------------------------------------------------
    static SpecialEventSave* GetSpecialEventSave(std::int32_t chapterID = -1);
    // The default generator is looked up at every call that omits it. A test passes its own
    // `core::IRandom` to get a fixed roll, and then has to give the chapter as well.
    static void ChangeSpecialEvent(std::int32_t chapterID = -1, core::IRandom& random = core::Rand());
    // The event record is passed by reference and no chapter is named, so the caller picks the
    // record that is filled and must have a valid one.
    static void RandEventIdex(SpecialEventType type, SpecialEventSave& eventSave,
                              core::IRandom& random = core::Rand());
    // This getter takes a generator, so do not treat it as a pure read: a call may consume rolls
    // and shift the sequence that a test with a fixed generator expects.
    static List<SceneMonsterEvent>* GetScenEventSave(std::int32_t chapterID = -1,
                                                     core::IRandom& random = core::Rand());
    static void InitSceneEvent(std::int32_t chapterID = -1, core::IRandom& random = core::Rand());
    static Dict<TouchAdType, TouchAdSave>* GetAllTouchAdSaveList(std::int32_t chapterID = -1);
    // The flag comes first. `SetUpSpeedClassRoom(2)` compiles, but the 2 becomes `true` and the
    // chapter stays at its default.
    static void SetUpSpeedClassRoom(bool isUpspeed, std::int32_t chapterID = -1);
    static bool GetUpSpeedClassRoom(std::int32_t chapterID = -1);

    // ---- rooms: records, open counts, limits and shared room figures -----------------------------------
    static Dict<std::int32_t, ClassRoomSave>* GetClassRoomDataList(std::int32_t chaperID = -1,
                                                                   std::int32_t chapterSceneID = 0);
    // The key is the build index. `GetClassRoomData_ToRoomId` finds the same kind of record by
    // room id; both keys are plain integers, so passing one for the other compiles and addresses a
    // different room or none.
    static ClassRoomSave* GetClassRoomData(std::int32_t buildIndex, std::int32_t chaperID = -1,
                                           std::int32_t chapterSceneID = 0);
    static Dict<std::int32_t, CashCheckSave>* GetCashCheckDataDic(std::int32_t chaperID = -1);
    static List<CashCheckItemSave>* GetCashCheckDataList(std::int32_t cashCheckID,
                                                         std::int32_t chaperID = -1);
    static Dict<std::int32_t, ChangeClothSave>* GetChangeClothDataList(std::int32_t chaperID = -1,
                                                                       std::int32_t chapterSceneID = 0);
    static ChangeClothSave* GetChangeClothData(std::int32_t id, std::int32_t chaperID = -1,
                                               std::int32_t chapterSceneID = 0);
    static ClassRoomSave* GetClassRoomData_ToRoomId(std::int32_t roomID, std::int32_t chaperID = -1,
                                                    std::int32_t chapterSceneID = 0);
    static Dict<std::int32_t, LiveRoomSave>* GetLiveRoomDataList(std::int32_t chaperID = -1,
                                                                 std::int32_t chapterSceneID = 0);
    static LiveRoomSave* GetLiveRoomData(std::int32_t liveRoomID, std::int32_t chaperID = -1,
                                         std::int32_t chapterSceneID = 0);
    static Dict<std::int32_t, CanTingRoomSave>* GetCanTingRoomDataList(std::int32_t chaperID = -1,
                                                                       std::int32_t chapterSceneID = 0);
    // No scene can be given here, although `GetCanTingRoomDataList` accepts one. For a canteen in
    // a particular scene, go through that list.
    static CanTingRoomSave* GetCanTingRoomData(std::int32_t CanTingID, std::int32_t chaperID = -1);
    static Dict<std::int32_t, TrainingSave>* GetTraningRoomDataList(std::int32_t chaperID = -1);
    // The training ground is kept in a dictionary, yet this getter takes no room id, only a
    // chapter. `GetLibraryRoomData` has the same shape.
    static TrainingSave* GetTrainRoomData(std::int32_t chaperID = -1);
    static Dict<std::int32_t, SpecShopSave>* GetSpecShopRoomDataList(std::int32_t chaperID = -1);
    static Dict<std::int32_t, PromoteSave>* GetPromoteDataList(std::int32_t chaperID = -1,
                                                               std::int32_t chapterSceneID = 0);
    static PromoteSave* GetPromoteData(std::int32_t promoteID, std::int32_t chaperID = -1,
                                       std::int32_t chapterSceneID = 0);
    static Dict<std::int32_t, OfficeRoomSave>* GetOfficeRoomDataList(std::int32_t chaperID = -1,
                                                                     std::int32_t chapterSceneID = 0);
    static OfficeRoomSave* GetOfficeRoomData(std::int32_t officeRoomID, std::int32_t chaperID = -1,
                                             std::int32_t chapterSceneID = 0);
    static LibraryRoomSave* GetLibraryRoomData(std::int32_t chaperID = -1);
    // The fountain and the magic tree take no chapter, so a caller cannot address a separate one
    // for each chapter.
    static FountainSave* GetFountainSave();
    static MagicTreeSave* GetMagicTreeSave();

    // The unlock counts here and the open or data counts after them are separate questions with
    // the same signature. Check which one a condition needs, as the compiler accepts either.
    static std::int32_t GetLiveRoomUnlockCount(std::int32_t chapter = -1);
    static std::int32_t GetCanTingRoomUnlockCount(std::int32_t chapter = -1);
    static std::int32_t GetTrainRoomUnlockCount(std::int32_t chapter = -1);
    static std::int32_t GetShopRoomUnlockCount(std::int32_t chapter = -1);
    static std::int32_t GetSpecShopRoomUnlockCount(std::int32_t chapter = -1);
    static std::int32_t GetLiveRoomDataCount(std::int32_t chaperID = -1);
    static std::int32_t GetCanTingOpenCount(std::int32_t chaperID = -1);
    static std::int32_t GetTraningCount(std::int32_t chaperID = -1);
    static std::int32_t GetShopCount(std::int32_t chaperID = -1);
    static std::int32_t GetLibraryOpenCount(std::int32_t chaperID = -1);
    static std::int32_t GetClassRoomCount();
    static bool IsClassRoomOpened(std::int32_t buildIndex, std::int32_t chaperID = -1,
                                  std::int32_t chapterSceneID = 0);
    static bool IsLibraryRoomOpened(std::int32_t chaperID = -1);
    static bool CanTingRoomOpen(std::int32_t CanTingID, std::int32_t chaperID = -1);
    static bool IsPromoteOpen(std::int32_t promoteID, std::int32_t chaperID = -1);
    // The limit can be asked for the four values of `RoomType`. Canteens, training grounds and the
    // library have no value there, so this method cannot answer for them.
    static std::int32_t GetMaxRoomCount(RoomType type, std::int32_t chaperID = -1);

    static std::int32_t GetClassRoomStage(std::int32_t buildIndex);
    static std::int32_t GetLibraryRoomStage();
    // Both keys are needed, build index first and room id second. The result is a double, while
    // the sleep and canteen times below are floats, so storing it in a float loses precision.
    static double GetClassRoomStudyTime(std::int32_t buildIndex, std::int32_t roomID);
    static float GetLiveRoomSleepTime(std::int32_t roomID);
    static float GetCanTingSeverTime(std::int32_t canTingID);
    static BigInteger GetCanTingRevenue(std::int32_t canTingID);
    static BigInteger GetDormRevenue(std::int32_t dormID);
    static double GetCashierEffiency(std::int32_t cashCheckID, std::int32_t cashierID);
    static double GetLockerEffiency(std::int32_t lockerID);
    static float GetAIPatience();

    // ---- economy: tuition, study rolls, admissions, evaluations, income per minute, tasks, settings -----
    static const ClassRoomStage_PropertyBase* GetClassRoomStage_DataByIndex(std::int32_t classRoomID,
                                                                            std::int32_t classRoomLevl);
    static void AddLearningSuccessCount(std::int32_t buildID, std::int32_t chapterID = -1);
    static std::int32_t GetClassRoomUnlockCount(std::int32_t chapter = -1);
    static bool GetClassRoomSkillIsUnlock(std::int32_t skillID, std::int32_t chapterId = -1);
    static void ClassRoomSkillUnlock(std::int32_t skillID, std::int32_t chapterId = -1);
    // The base amount is not changed; the result is the return value, so a caller that ignores it
    // gets nothing from the call.
    static BigInteger GetCashCheckRevenue(const BigInteger& baseReven, std::int32_t chapterID = -1);
    static float GetMagicianAdvanProb(std::int32_t id);
    static Dict<std::int32_t, MagicianPromoteProbSave>* GetAllMagicianAdvanProbDic();
    static void SetClassRoomUpSetMagicianProb(std::int32_t classRoomID, std::int32_t classRoomStage);
    // This method and the next two receive a level from the caller, unlike the shop upgrades. A
    // station's fees, times and places are figures recomputed after a stored level, through the
    // `Promote...Changed` hooks, so writing a level into a record by hand leaves them stale.
    static void UpAdFeeSave(std::int32_t id, std::int32_t feeLv, std::int32_t chapterID = -1);
    static void UpAdTimeSave(std::int32_t id, std::int32_t timeLv, std::int32_t chapterID = -1);
    static void UpAdPeopleNumSave(std::int32_t id, std::int32_t lv, std::int32_t chapterID = -1);
    static BigInteger GetClassRoomTuition(std::int32_t classIndex, std::int32_t classRoomID);
    static std::int32_t GetStudyRate(std::int32_t buildIndex, std::int32_t classRoomID);
    // `GetStudyRate` gives a whole-number rate, and this method makes the roll. The room id,
    // `isLearned` and the shop index are also what `FruitSkillGetStudyProb` takes after the rate;
    // with that hook unset the stage's own success rate decides. Pass a generator to make the
    // outcome repeatable.
    static bool StudyRateOfSucc(std::int32_t buildIndex, std::int32_t classRoomID, bool isLearned,
                                std::int32_t shopRoomIndex, core::IRandom& random = core::Rand());
    static std::int32_t GetSchoolConceptGrade(std::int32_t chaperID = -1);
    // No grade is taken: `SetUpSchoolConceptGrade(2)` names chapter 2, not grade 2. After the
    // upgrade the reception check runs before the fully-upgraded check, as the hooks' comment sets
    // out.
    static void SetUpSchoolConceptGrade(std::int32_t chaperID = -1);
    static std::int64_t GetSchoolActivityCountDown(std::int32_t activityId, std::int32_t chaperID = -1);
    static void SetSchoolActivityCountDown(std::int32_t activityId, std::int64_t time,
                                           std::int32_t chaperID = -1);
    static float GetCollegeAdmissionsEfficiency(std::int32_t chaperID = -1);
    static List<EvaluationSystem>* GetEvaluaReserveList(std::int32_t chaperID = -1);
    static List<bool>* GetPlayerProseList(std::int32_t chaperID = -1);
    static List<EvaluationSystem>* GetEvaluaTionList(std::int32_t chaperID = -1);
    static List<Array<std::int32_t>>* GetPriseShowList(std::int32_t chaperID = -1);
    // Despite the plural in the name, the argument is a single evaluation, not a list to replace
    // the stored one.
    static void SetEvaluaTionList(const EvaluationSystem& evaluation, std::int32_t chaperID = -1);
    static bool GetDialogueDisplay();
    static void SetDialogueDisplay(bool display);
    static BigInteger GetTotalRevenue();
    // Gold per minute of the current chapter's campus; never below 1 (an empty campus reports 5000).
    static BigInteger CalculatingTuitionBenefits();
    static List<GameTask>* GetGameTaskList(std::int32_t chaperID = -1);
    // References to single tasks obtained through `GetGameTaskList` must not be used after this
    // call.
    static void ClearGameTaskList(std::int32_t chaperID = -1);
    static std::int32_t GetInprogressTaskID(std::int32_t chaperID = -1);
    static void SetInprogressTaskID(std::int32_t inProgressId, std::int32_t chaperID = -1);
    // The parts of the tuple have no names. Their types follow the parameters of `SetGameSetting`,
    // two bools and then an integer, so exchanging the two bools when unpacking goes unnoticed.
    static std::tuple<bool, bool, std::int32_t> GetGameSetting();
    // An optional keeps "not given" apart from `false` or 0. `SetGameSetting(std::nullopt, false,
    // std::nullopt)` supplies a value for sound alone, whereas passing `false` for music as well
    // would supply that too. There are no defaults, so write all three.
    static void SetGameSetting(std::optional<bool> music, std::optional<bool> sound,
                               std::optional<std::int32_t> language);
    // The number of flags is fixed by the type: a fifth would change this signature and every
    // place that unpacks the four.
    static std::tuple<bool, bool, bool, bool> GetChapterUnlockTuple();
    static void SetChapterUnlockData(std::int32_t chapterId);
    static void SetOperaTeacherNum();
    static void SetOperaBuffNum();
    static void SetWizardStarNum();
    static List<std::int32_t>* GetHighLevStudyIndexList(std::int32_t chaperID = -1);
    static std::int32_t GetClassRoomMaxUnlockIndex(std::int32_t chapter = -1);

    // ---- play clocks, lottery and daily records ---------------------------------------------------------
    static DateTime GetOfflineTime(std::int32_t chapterID = -1);
    static DateTime GetUserFirstLoginTime();
    // Unlike the stamps for wishes or the lottery, the moment is the caller's to give. It is also
    // the value that `SaveThroughOpening` preserves when the rest of the save is not written.
    static void SetUserFirstLoginTime(DateTime time);
    static std::int64_t GetUserOnlineTime();
    // The parameter has 32 bits while `GetUserOnlineTime` returns 64, so a stored total should not
    // be passed back through it without a range check.
    static void SetUserOnlineTime(std::int32_t time);
    // The lottery is the player's; the chapter arguments are not read.
    static DateTime GetLotteryTime(std::int32_t chapterID = -1);
    // This name differs by one letter from `SetLotteryTimes`. `SetLotteryTime(3)` compiles, takes
    // the 3 as a chapter and ignores it, so the count of draws is not what it sets.
    static void SetLotteryTime(std::int32_t chapterID = -1);
    static std::int32_t GetLotteryTimes(std::int32_t chapterID = -1);
    static void SetLotteryTimes(std::int32_t addTimes, std::int32_t chapterID = -1);
    static void ResetLotteryTimes(std::int32_t chapterID = -1);
    // The stored won-reward list (null without player data).
    static List<std::int32_t>* GetLotteryHasRewardList(std::int32_t chapterID = -1);
    static IllicitMarket* GetIllicitMarket();
    // The bool is reported apart from the figure, which the overload returning a float cannot do.
    // Give `prob` a starting value, and read it only after looking at the result.
    static bool GetDailyDicinationProb(DivinationType skillType, float& prob);
    static float GetDailyDicinationProb(DivinationType skillType);
    static std::int32_t GetAllChaperSchoolStar();

    // ---- tower progress, school name and avatars -----------------------------------------------------
    static std::int32_t GetTowerLayer();
    static std::int32_t GetPlayerFloos();
    static void SetTowerLayer(std::int32_t addCount);
    // Attempts left, reward attempts included.
    static std::int32_t GetTowerUpCount();
    // `GetTowerUpCount` reports ordinary and reward attempts in one number, so the flag is needed
    // to say which of the two the change belongs to.
    static void SetTowerUpCount(std::int32_t addCount, bool isReward);
    static std::tuple<DateTime, std::int64_t> GetTowerTime();
    static void SetTowerTime();
    // `GetTowerTime` returns a moment and a 64-bit number. This overload takes such a number from
    // the caller, while the one without arguments takes nothing, so dropping the argument picks a
    // different method without an error.
    static void SetTowerTime(std::int64_t timeDown);
    static AdventureSave* GetMagicianTowerSave(std::int32_t chapterID);
    static Dict<std::int32_t, AdventureSave>* GetAllMagicianTowerSave();
    static std::string GetSchoolName();
    static std::string GetPlayerName();
    // The view must stay valid for the length of the call and need not end in a null character.
    // Ask `RepetitionName` beforehand, since this method returns nothing that could report a taken
    // name.
    static void SetSchoolName(std::string_view name);
    // Whether the name is taken by one of the ranking robots.
    static bool RepetitionName(std::string_view name);
    static Dict<std::int32_t, ChooseAvatarSave>* GetAllChooseAvatarSaveDic();
    static ChooseAvatarSave* GetChooseAvatarSave(std::int32_t id);
    static std::int32_t GetPlayerAvatarID();
    // This is a fixed function, not the `ResAvatar` entry in `PlayerDataHooks`, which a subsystem
    // can set or leave empty.
    static void ResAvatar();
    // Every avatar's record from what the save holds now: the defaults, the magicians, teachers, monsters
    // and tower floors it has.
    static void RebuildAvatarRecords();

    // ---- gems and weapons -------------------------------------------------------------------------------
    static List<GemSave>* GetGemSave();
    static bool GetUnlockGemCon();
    static std::int32_t GetGemWarehouseCount();
    static bool IsCanGetGem();
    // Nothing is returned, so a full warehouse cannot be seen from the call; ask `IsCanGetGem`
    // before it.
    static void AddGem(std::int32_t id, std::int32_t level);
    static void UpgradeGem(std::int32_t index);
    // The item's index comes first and the magician's id second, both plain integers. `UnloadGem`
    // goes by the magician instead.
    static void SetEquippedMagicianWithGem(std::int32_t index, std::int32_t magicianID);
    static void UnloadGem(std::int32_t magicianID);
    // A magician refers to a worn item by its position in the list, so taking out an element moves
    // those behind it. With positions 0 to 3, removing 1 turns 2 into 1 and 3 into 2, and the
    // positions held by magicians have to follow or they point at another gem.
    static void FenJieGem(std::int32_t index, bool doubleFenJie);
    static void UnlockGemWarehouseCount();
    static const GemAttribute_Property* GetGemLevelProper(std::int32_t id, std::int32_t level);
    // Weapons use the `GemSave` record too, so the gem and weapon lists have the same type. An
    // index from one list must not be used with the methods of the other.
    static List<GemSave>* GetWeaponSave();
    static bool GetUnlockWeapon();
    static std::int32_t GetWeaponWarehouseCount();
    static bool IsCanGetWeapon();
    static void AddWeapon(std::int32_t id, std::int32_t level);
    static void UpgradeWeapon(std::int32_t index);
    static void SetEquippedMagicianWithWeapon(std::int32_t index, std::int32_t magicianID);
    static void UnloadWeapon(std::int32_t magicianID);
    static void FenJieWeapon(std::int32_t index, bool doubleFenJie);
    static void UnlockWeaponWarehouseCount();
    static const weaponAttribute_Property* GetWeaponLevelProper(std::int32_t id, std::int32_t level);
    // The item a magician wears, null for none; a position outside the list counts as none and is logged.
    static GemSave* GetWornGem(const HaveWizardGuideSave& magician);
    static GemSave* GetWornWeapon(const HaveWizardGuideSave& magician);

    // ---- library, exam room, fountain, magic tree and achievements ---------------------------------------
    static Dict<std::int32_t, LibraryRoomSave>* GetLibraryRoomDataList(std::int32_t chaperID = -1);
    // True when the stage rose with the level.
    static bool UnlockOrUpGradeLibraryProp(std::int32_t index, std::int32_t chapterID = -1);
    // This method and the seat upgrade return nothing, whereas `UnlockOrUpGradeLibraryProp`
    // reports a risen stage. The library's service time is derived from its stored level through
    // `LibraryComputeServerTime`, so a level changed elsewhere needs that recomputation as well.
    static void UpGradeLibraryServerTime(std::int32_t index, std::int32_t chapterID = -1);
    static void UpGradeLibrarySeatCount(std::int32_t index, std::int32_t chapterID = -1);
    // Exam time and income are derived from their levels by two separate hooks,
    // `TrainingComputeCurseExamTime` and `TrainingComputeInComeCount`, so a new level takes effect
    // once the matching one has run.
    static void GUpExamRoomTimeLevel(std::int32_t buildID, std::int32_t chapterID = -1);
    static void GUpExamRoomIncomeLevel(std::int32_t buildID, std::int32_t chapterID = -1);
    static std::int32_t GetFountainLevel();
    static void SetFountainLevel(std::int32_t level);
    static DateTime GetLastFountainTime();
    static void SetLastFountainTime();
    static DateTime GetMagicTreeTime();
    static void SetLastMagicTreeTime();
    static void SetMagicTreeLevel(std::int32_t level);
    static Dict<std::int32_t, AchievementSave>* GetAchievementDic(std::int32_t chapterID = -1);
    static void SetAchievementToValue(std::int32_t index, std::int32_t value, std::int32_t chapterID = -1);
    static void AddAchievementCount(std::int32_t index, std::int32_t add, std::int32_t chapterID = -1);
    // The second argument is a chapter, not a count: `AddAchievementCount_One(4, 2)` refers to
    // achievement 4 in chapter 2. Use `AddAchievementCount(4, 2)` to give an amount.
    static void AddAchievementCount_One(std::int32_t index, std::int32_t chapterID = -1);
    // The key is an `EAchievemId` instead of an integer index, and the number is declared as an
    // addition in spite of the `Set` in the name.
    static void SetAchievemenyCount_ToEnum(EAchievemId id, std::int32_t add, std::int32_t chapterID = -1);
    static void InFormUIPanel(std::int32_t index);
    static bool GetBuildComplete(std::int32_t chapterID = -1);
    // There is no flag to pass. `SetBuildComplete(false)` would compile and mean chapter 0, not
    // "incomplete".
    static void SetBuildComplete(std::int32_t chapterID = -1);

    // Index 1 to 15 into the language list, from the device.
    static std::int32_t GetDefauleLaugaueIndex();

    // Index 0 holds -1 and the ascending positive amounts sit at 1 to 7: index 1 gives 100, index
    // 7 gives 30000. Valid indexes end at 7, and `operator[]` does not check them. A loop that
    // sums or looks for a minimum has to start at 1, or the -1 is counted.
    static constexpr std::array<std::int32_t, 8> jewelArr{-1, 100, 500, 1000, 2000, 5000, 10000, 30000};
    // This owns the loaded save; assigning a new object or resetting it destroys the old one and
    // everything inside it. It can be null, so code that reaches for it directly has to test it
    // first.
    static std::unique_ptr<PlayerData> g_playerData;
    // The second save has its own owner and its own write, `SaveSubData`. It holds the ranking
    // robots, so a change to them is not covered by thinking of `g_playerData` alone.
    static std::unique_ptr<PlayerSubData> g_playerSubData;

private:
    // Returning a reference lets the same flag be raised by the load and cleared when
    // `TakeSalvagedNotice` reads it, which is what makes the notice appear once.
    static bool& salvagedNotice();
    // The four parameters match those of the `PlayPromoteSkeleton` hook, in type and order.
    // `fromPromotion` tells whether `place` came from a promotion station or a classroom, since
    // the number alone does not.
    static void addWizarGuide(std::int32_t oldID, std::int32_t newId, std::int32_t place, bool fromPromotion);
    // The action handed over through `SetAdventureUnlockAction` runs later, once the promotion
    // panel has closed. It must not capture references to local variables, which are gone by then.
    static void giveAdventureUnlockAction();
};

// The version stamp of a loaded save.
struct DiffGameVersion {
    // The save is passed in by reference instead of being taken from `g_playerData`, so the caller
    // can stamp a save that is not installed yet, and must have one to pass.
    static void HandleDiffGameVersion(PlayerData& playerData);
    // Compare versions by this number and not as text: as strings, "1.10" sorts before "1.9".
    static std::int32_t GetVersionCode(std::string_view gameVersion);
};

// The .NET tick count of a moment of the system clock (100 ns since 0001-01-01).
DateTime DateTimeFromUnixMicros(std::int64_t micros);
// Whole seconds between two date-times, absolute, capped at `maxSecond`.
std::int32_t DiffSecondByTwoDateTime(DateTime a, DateTime b, std::int32_t maxSecond);

}  // namespace save
