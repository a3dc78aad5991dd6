// The global state object's life cycle, scene hook, preference and scene-object helpers, and the save's
// outside calls that land here.
#include "core/GlobeFunction.h"

#include "core/Analytics.h"
#include "core/AssetMgr.h"
#include "core/DelayTaskManager.h"
#include "core/GlobeFormat.h"
#include "core/GlobeMath.h"
#include "core/TimeHelp.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "save/PlayerDataMgr.h"

namespace core {

namespace {
// Both delays run in scaled game time, so they stretch while the idle slow-down is in force: at a
// scale of 0.01, five seconds take about 500 real ones.
constexpr float kDeviceReportDelay = 5;
constexpr float kRetentionCheckDelay = 10;

// A null reference is skipped, so callers need not check whether a prop was ever loaded.
void setActive(engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}
}  // namespace

// The lambdas capture nothing and reach static members only, so the save can call them whether or
// not an instance of this class exists. Calling this twice installs the same hooks again.
void GlobeFunction::WireSaveHooks() {
    save::PlayerDataHooks& h = save::PlayerDataMgr::Hooks();
    h.GameGoldChangeEvent = [](std::string_view text, const BigInteger& gold) {
        GameGoldChangeEvent.Invoke(text, gold);
    };
    h.GameStarChangeEvent = [] { GameStarChangeEvent.Invoke(); };
    h.GameStoneChangeEvent = [] { GameStoneChangeEvent.Invoke(); };
    // This target is a plain std::function, and calling an empty one throws, hence the test before
    // the call.
    h.AddMagicianExpEvent = [] {
        if (AddMagicianExpEvent) AddMagicianExpEvent();
    };
    // The flags are read when the save asks, not when the hook is wired, so later changes to them
    // are seen.
    h.GetOfflineReven = [] { return GetOfflineReven; };
    h.IsOpenOfflineUI = [] { return IsOpenOfflineUI; };
    h.GetPlayerPrefs_int = [](std::string_view key) { return GetPreference_int(key); };
    h.SetPlayerPrefs_int = [](std::string_view key, std::int32_t value) { SetPreference_int(key, value); };
    // This hook and the two analytics ones are filled only when still empty, so a replacement
    // installed earlier survives; the other hooks here are overwritten.
    if (!h.ResAvatar) h.ResAvatar = [] { save::PlayerDataMgr::ResAvatar(); };
    if (!h.SendEvent)
        h.SendEvent = [](std::string_view event, std::string_view key, std::string_view value) {
            Analytics::Send(event, key, value);
        };
    if (!h.LogActionEvent)
        h.LogActionEvent = [](std::string_view action, std::string_view label, std::string_view value) {
            Analytics::Action(action, label, value);
        };
    h.aiSpeedChangeEven = [](float speed) { aiSpeedChangeEven.Invoke(speed); };
    // The skill is computed before it is copied to the save, the same order as in ResFruitSkill;
    // swapped, the copy would hold the values from before the computation.
    h.ResyncFruit = [](save::TechTreeSave& fruit) {
        fruit.CompcutSkill();
        fruit.SynchronizeToSave();
    };
    if (WireFacilityHooks) WireFacilityHooks();
}

// Sets the run's clocks and the advert timer. It queues the device report but leaves the props and
// the scene hook to Init.
void GlobeFunction::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    const DateTime now = TimeHelp::GetNowTime();
    engine::log::Info("游戏开始的时间：{}", FormatDateTime(now));
    // Both clocks start equal, then part: UpdateLoseEveryMinute moves StartTime forward with each
    // loss window, while GameStarTime stays at the start of the run for the 30-minute check in
    // HandleUerTimeEvent.
    StartTime = now;
    GameStarTime = now;
    // 999 serves as "key absent". The key is written only after the report is sent, so a run that
    // ends within the delay leaves it absent and the next start tries again.
    if (engine::Prefs::GetInt(isAndoridDevice, 999) == 999) {
        // The action gets its own copy of the key, so it does not depend on this object when it
        // runs.
        const std::string key = isAndoridDevice;
        DelayTaskManager::Instance()->DelayToDo(kDeviceReportDelay, [key] {
            Analytics::Send("device_Android", "", "");
            engine::Prefs::SetInt(key, 1);
        });
    }
    // InterAds is static and outlives the instance, so it is put back together with the counter;
    // otherwise a new instance could start in the middle of an advert phase.
    CurInterstitialAdsDownTime = 0;
    InterAds = InterstitalAds::downTime;
}

// Loads the two props, hooks scene loads and queues the retention check. A prop that fails to load
// stays null, and its later uses here test for that.
void GlobeFunction::Init() {
    auto prop = [](const char* name) -> engine::GameObject* {
        engine::Transform* t = AssetMgr::Instance().LoadGameobj(name);
        if (!t) return nullptr;
        engine::DontDestroyOnLoad(&t->gameObject());
        return &t->gameObject();
    };
    Lightning = prop("lightning");
    BroadCast = prop("broadcast");
    setActive(Lightning, false);
    setActive(BroadCast, false);
    // A subscription id of 0 means "not subscribed", so a second Init does not add a second hook.
    if (engine::World* world = engine::World::Current(); world && !sceneLoadedSubscription_) {
        sceneLoadedSubscription_ =
            world->scenes().OnSceneLoaded([this](engine::Scene& scene) { OnSceneLoaded(scene.name()); });
        // At the first start the loading scene was loaded before this hook existed; its music starts here.
        const std::string& current = world->scenes().ActiveSceneName();
        // Only the music step of OnSceneLoaded is made up for; both props have just been hidden
        // above.
        if (current == "Loading" || current == "JumpScene") applyMusicSwitch();
    }
    // The action holds a plain pointer to this object, which must still exist when the delay ends.
    DelayTaskManager::Instance()->DelayToDo(kRetentionCheckDelay, [this] { HandleUserKeepEvent(); });
}

// The scene hook captures this object, so it has to go before the object does. The world may
// already be gone at shutdown, and then there is nothing left to unsubscribe from.
void GlobeFunction::OnDestroy() {
    if (sceneLoadedSubscription_)
        if (engine::World* world = engine::World::Current())
            world->scenes().Unsubscribe(sceneLoadedSubscription_);
    sceneLoadedSubscription_ = 0;
}

// Recomputes every tech-tree fruit and writes the result back to the save; without save data it
// does nothing.
void GlobeFunction::ResFruitSkill() {
    save::PlayerData* data = save::PlayerDataMgr::g_playerData.get();
    if (!data || data->TechTreeFruitDic.empty()) return;
    for (auto& [id, fruit] : data->TechTreeFruitDic) {
        fruit.CompcutSkill();
        fruit.SynchronizeToSave();
    }
}

// Music counts as on while no save data is loaded.
void GlobeFunction::applyMusicSwitch() {
    const bool musicOn = save::PlayerDataMgr::g_playerData
                             ? std::get<0>(save::PlayerDataMgr::g_playerData->GameSetting)
                             : true;
    if (MusicSwitch) MusicSwitch(musicOn);
}

// Clears the per-scene state, then sets up music or campaign props, reports a first visit to a
// chapter and places the props.
void GlobeFunction::OnSceneLoaded(const std::string& sceneName) {
    BubbleShowDict.clear();
    isLoadingEnter = false;
    if (sceneName == "Loading" || sceneName == "JumpScene") {
        applyMusicSwitch();
    } else {
        // Both props are hidden first; if a countdown is running, ChecActivityTimeDown shows the
        // lightning again at its next one-second step.
        setActive(Lightning, false);
        setActive(BroadCast, false);
        CheckActivityTimeDowm();
    }
    if (save::PlayerData* data = save::PlayerDataMgr::g_playerData.get()) {
        // std::get needs an index fixed at compile time, so the four flags are gathered as
        // pointers that the loop can index. Writing through them changes the save itself.
        bool* visited[4] = {&std::get<0>(data->ChapterUnlockTuple), &std::get<1>(data->ChapterUnlockTuple),
                            &std::get<2>(data->ChapterUnlockTuple), &std::get<3>(data->ChapterUnlockTuple)};
        for (int n = 1; n <= 4; ++n) {
            // With "Capter_2" and its flag still false, n = 2 sends "map_ 2" to both channels and
            // sets the flag, so that save does not report the chapter again. The scene name must
            // match this spelling exactly.
            if (sceneName != "Capter_" + std::to_string(n) || *visited[n - 1]) continue;
            const std::string value = "map_ " + std::to_string(n);
            Analytics::Send("other_map", "map_num", value);
            Analytics::Action("other_map", "map_num", value);
            *visited[n - 1] = true;
        }
    }
    static constexpr glm::vec3 kPropPlaces[4] = {
        {-3.5f, 2.5f, 8}, {-7, 2.5f, 10.5f}, {-8, 2.5f, 10}, {-8, 2.5f, 7.5f}};
    // The place follows the save's chapter id, not the scene name. Ids 1 to 4 index the table as 0
    // to 3; any other id leaves the props where they were.
    const int chapter = save::PlayerDataMgr::GetGameChaperId();
    if (chapter >= 1 && chapter <= 4) {
        for (engine::GameObject* prop : {Lightning.get(), BroadCast.get()})
            if (prop) prop->transform().SetPosition(kPropPlaces[chapter - 1]);
    } else if (chapter == 5) {
        engine::log::Error("新章节待处理");
    }
}

// A touch (or the mouse, touch 0 on the desktop) that went down in this frame.
static bool touchBegan() {
    const engine::Input& input = engine::Input::Get();
    for (int i = 0; i < input.TouchCount(); ++i)
        if (input.GetTouch(i).phase == engine::TouchPhase::Began) return true;
    return false;
}

// AnyInputDown, when set, replaces the touch test entirely, so Tick can be driven without real
// input.
void GlobeFunction::Update() {
    const bool input = AnyInputDown ? AnyInputDown() : touchBegan();
    Tick(float(engine::Time::deltaTime()), input);
}

// The session report comes at quit, when the time since GameStarTime covers the whole run.
void GlobeFunction::OnApplicationQuit() {
    engine::log::Info("Application Quit!!!");
    GameGoldChangeEvent.RemoveAllListeners();
    GameStarChangeEvent.RemoveAllListeners();
    GameStoneChangeEvent.RemoveAllListeners();
    HandleUerTimeEvent();
}

// An absent key reads as 0, the same as a stored 0; code that must tell them apart passes its own
// default, as Awake does with 999.
int GlobeFunction::GetPreference_int(std::string_view key) {
    return engine::Prefs::GetInt(key, 0);
}

void GlobeFunction::SetPreference_int(std::string_view key, int value) {
    engine::Prefs::SetInt(key, value);
}

// A null parent gives an empty optional, while a parent without children gives an empty vector, so
// the caller can tell the two apart. Only direct children are listed, in child order.
void GlobeFunction::GetChildPostion(const engine::Transform* parent,
                                    std::optional<std::vector<glm::vec3>>& out) {
    if (!parent) {
        out.reset();
        return;
    }
    out.emplace();
    for (int i = 0; i < parent->childCount(); ++i) out->push_back(parent->GetChild(i)->position());
}

void GlobeFunction::DestroyFirstChildIfExists(engine::Transform* t) {
    if (t && t->childCount() > 0) engine::Destroy(&t->GetChild(0)->gameObject());
}

// The core:: prefix matters here and in the wrappers below: without it the name would resolve to
// the member itself and the call would recurse without end.
std::string GlobeFunction::NumberExtension(const BigInteger& value) {
    return core::NumberExtension(value);
}
std::string GlobeFunction::NumberExtension(std::int64_t value) {
    return core::NumberExtension(value);
}
std::string GlobeFunction::ConvertTimeFormat(std::int64_t seconds) {
    return core::ConvertTimeFormat(seconds);
}
BigInteger GlobeFunction::Multiplication(const BigInteger& v, float f) {
    return core::Multiplication(v, f);
}
BigInteger GlobeFunction::DivisionMethod(const BigInteger& v, float f) {
    return core::DivisionMethod(v, f);
}
BigInteger GlobeFunction::AddOperation(const BigInteger& v, float f) {
    return core::AddOperation(v, f);
}

}  // namespace core
