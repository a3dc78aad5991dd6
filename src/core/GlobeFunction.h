// The global state object: the global change events, the process-wide flags, the run's counters, the
// scene hook, the global per-frame tick with idle detection, and the shared formats.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "core/BigInt.h"
#include "core/DateTime.h"
#include "core/GameEvent.h"
#include "core/SchoolRates.h"
#include "core/Singleton.h"

namespace core {

enum class InterstitalAds { downTime = 0, prepare = 1, playing = 2 };
enum class RevieCheckType { CanTing = 1, Class = 2, CrawlTower = 3, Guide = 4, Explore = 5, WazidLevUp = 6 };

using GameGoldChange = GameEvent<std::string_view, const BigInteger&>;
using AISpeedChange = GameEvent<float>;
using PlayLightAnimEvent = GameEvent<bool>;

class GlobeFunction : public Singleton<GlobeFunction> {
public:
    static constexpr double kLoseWindow = 300;       // seconds of the student-loss window
    static constexpr double kBroadcastInterval = 5;  // seconds between broadcast checks
    static constexpr float kMakeFullOffer = 120;     // seconds a top-up button stays on offer
    static constexpr double kHangUpTimeScale = 0.01;

    // ---- process-wide --------------------------------------------------------------------------------
    static inline bool isBeginMakeFull = false;
    // The object of the top-up button on offer (the button itself is an interface component).
    static inline engine::Ref<engine::GameObject> beginMakeFull_btn;
    static inline bool IsOpenOfflineUI = true;
    static inline bool GetOfflineReven = true;
    static inline std::function<void()> AddMagicianExpEvent;
    // The chapter-4 magician list of the run (wizardIDArray_Chpater4 and its length).
    static inline Chapter4Wizards chapter4Wizards;
    static inline GameGoldChange GameGoldChangeEvent;
    static inline GameEvent<> GameStarChangeEvent;
    static inline GameEvent<> GameStoneChangeEvent;
    static inline AISpeedChange aiSpeedChangeEven;
    static inline bool isOpenHangPanel = false;
    static inline InterstitalAds InterAds = InterstitalAds::downTime;
    static inline DateTime NowTime;

    // Routes the save's outside calls (events, the clock, the offline flags, preferences) here.
    static void WireSaveHooks();

    // ---- the instance --------------------------------------------------------------------------------
    float PercentageAllocation[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    std::int64_t AllOfStudentInLine = 0;
    std::int64_t ALLossStudent = 0;
    std::int64_t ALLEnrollStudent = 0;
    DateTime StartTime;
    DateTime GameStarTime;
    bool isTimeDowning = false;
    int CurrentActivituId = 0;
    engine::Ref<engine::GameObject> BroadCast;
    engine::Ref<engine::GameObject> Lightning;
    std::map<int, bool> BubbleShowDict;  // by E_BubbleSituation
    bool isEnterGame = false;
    bool isLoadingEnter = false;
    bool ShowReview = true;
    std::string isAndoridDevice = "isAndoridDevice";
    std::string numStr;
    PlayLightAnimEvent PlayLightningAnim;
    float activityTime = 0;
    float timeInterval = 0;
    float HangUpTime = 0;
    float MakeFullDownTime = kMakeFullOffer;
    float CurInterstitialAdsDownTime = 0;
    bool hasIllicitMarket = false;  // the black-market record was fetched
    DateTime nowTime;
    bool illicitMarketTips = false;
    float loseTime = 0;

    void Init();
    void ResFruitSkill();
    // The hook run on every scene load, after the game manager's and the panel framework's.
    void OnSceneLoaded(const std::string& sceneName);

    // ---- the tick (every frame) ----------------------------------------------------------------------
    void Tick(float deltaTime, bool anyInputDown);
    void CheckActivityTimeDowm();
    void ChecActivityTimeDown(float deltaTime);
    void UpdateLoseEveryMinute(float deltaTime);
    void PlayBroadCastAnim();
    void PlayAdsOver();
    void SetIllicitMarketBool() { illicitMarketTips = false; }
    void HandleUserKeepEvent();
    void HandleUerTimeEvent();

    // ---- counters ------------------------------------------------------------------------------------
    void ModifyAllOfStudentInLine(int delta) { AllOfStudentInLine += delta; }
    std::int64_t GetAllOfStudentInLine() const { return AllOfStudentInLine; }
    void ModifyALLossStudent(int delta) { ALLossStudent += delta; }
    std::int64_t GetALLossStudent() const { return ALLossStudent; }
    void ModifyALLEnrollStudent(int delta) { ALLEnrollStudent += delta; }
    std::int64_t GetALLEnrollStudent() const { return ALLEnrollStudent; }

    // ---- preferences and scene objects ---------------------------------------------------------------
    static int GetPreference_int(std::string_view key);
    static void SetPreference_int(std::string_view key, int value);
    static void GetChildPostion(const engine::Transform* parent, std::optional<std::vector<glm::vec3>>& out);
    static void DestroyFirstChildIfExists(engine::Transform* t);
    void CheckReview(RevieCheckType, int) {}

    // ---- formats and fixed point (shared helpers) ----------------------------------------------------
    static std::string NumberExtension(const BigInteger& value);
    static std::string NumberExtension(std::int64_t value);
    static std::string ConvertTimeFormat(std::int64_t seconds);
    static BigInteger Multiplication(const BigInteger& v, float f);
    static BigInteger DivisionMethod(const BigInteger& v, float f);
    static BigInteger AddOperation(const BigInteger& v, float f);

    // ---- student-flow rates and advert rewards -------------------------------------------------------
    float CalculateStudentsPerMinute();
    // Students per minute that reception desk 1 can serve (its first three lines); the flag is unused.
    double CalculateStudentsPerMinute(bool isPredict);
    double GetStudentConmeInterval();
    float GetCollegeApplauseRate();
    // Gold raised by the school's stars over the chapter's advert-revenue pairs.
    BigInteger GetAdsRevene(const BigInteger& gold);
    // Course-skill bonuses of the current chapter, summed for one magician, and over every chapter.
    static std::vector<CourseSkillBonus> GetSkillCourseBonus();
    static CourseSkillBonus GetSkillCourseBonus(int magicianId);
    static std::vector<CourseSkillBonus> GetAllChpaterSkillCourseBonus();
    static CourseSkillBonus GetAllChaperSkillCourseBonus(int magicianId);
    // Promotion chance added by the open magic relics of every chapter for one magician.
    static float GetClassroomRelicWizardAddProb(int magicianId);
    static void AddwizardIDtOArray(int classroomID);
    static int GetWizardID_Chapter4();
    // The facing of a stand number: 1 to 4 as they are (Up, Down, Left, Right), anything else Up.
    static int GetAiDir(int n);

    // What the layers above do at the global state's moments; each may stay empty. The facilities' save
    // hooks (wired with the save's), the music switch, the black market's tip, the end of a campaign.
    static inline std::function<void()> WireFacilityHooks;
    static inline std::function<void(bool musicOn)> MusicSwitch;
    static inline std::function<void()> IllicitMarketTipsShown;
    static inline std::function<void()> CampaignEnded;

    // Where the tick reads input and idle settings; tests replace it.
    static inline std::function<bool()> AnyInputDown;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    int sceneLoadedSubscription_ = 0;
    // The stored music switch, which (re)starts the chapter's track while music is on.
    static void applyMusicSwitch();
};

}  // namespace core
