// The cheat panel's log view, its toggle and its cheats.
#include "platform/DebugTools.h"

#include <algorithm>
#include <charconv>

#include "core/DelayTaskManager.h"
#include "core/Random.h"
#include "core/SceneFlow.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsHooks.h"
#include "platform/DebugMgr.h"
#include "platform/DebugUnlock.h"
#include "platform/ServiceStubs.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/UIMgr.h"

namespace platform {

using save::PlayerDataMgr;

// Binds the panel's children to the cheats, the task jump and the service tests, and keeps a
// trimmed text of the log for display. Init looks the parts up by path and must run only once, as
// a second call would add the listeners again; an absent part is skipped. Log lines go into two
// strings under logMutex_: one with separators, which show where the oldest message ends, and one
// for display, which Update copies into the text each frame. The numbered cheats change the save
// through PlayerDataMgr or directly, and do nothing while no save is loaded.
void DebugTools::Init() {
    logHook_ = LogHookGuard<DebugTools>::Attach(hookGuard_, this);
    debugPanelTrans = transform().Find("DebugPanel");
    if (debugPanelTrans) {
        // Children without a Button are skipped, so cheat numbers follow the order of the buttons,
        // not of the children. In the Extra and Tests rows the child's position picks the
        // operation, so a child without a Button leaves its operation out.
        if (engine::Transform* btns = debugPanelTrans->Find("ScrollView/Viewport/Btns"))
            for (int i = 0; i < btns->childCount(); ++i)
                if (auto* b = btns->GetChild(i)->gameObject().GetComponent<engine::Button>())
                    toolsBtnArray.push_back(b);
        if (engine::Transform* t = debugPanelTrans->Find("ScRect/LogText"))
            logText = t->gameObject().GetComponent<engine::Text>();
        if (engine::Transform* t = debugPanelTrans->FindDeep("TaskDebugTools"))
            TaskDebugTools = t->gameObject().GetComponent<engine::InputField>();
        // The operations no cheat button calls sit in a row of their own.
        if (engine::Transform* extra = debugPanelTrans->Find("Extra")) {
            const std::vector<std::function<void()>> ops{[this] { unlockAllBuild(); },
                                                         [this] { AllUnLock(); }, [this] { ADEvent(); },
                                                         [this] { TestEvent(); }};
            for (int i = 0; i < extra->childCount() && i < int(ops.size()); ++i)
                if (auto* b = extra->GetChild(i)->gameObject().GetComponent<engine::Button>())
                    b->onClick.AddListener(ops[size_t(i)]);
        }
        // The store and advert test calls go to the test component beside the panel.
        if (engine::Transform* tests = debugPanelTrans->Find("Tests")) {
            using Op = void (Test::*)();
            static constexpr Op ops[] = {&Test::Init,       &Test::Privacy,   &Test::Login,     &Test::Exit,
                                         &Test::InitReward, &Test::LoadRewar, &Test::ShowReward};
            for (int i = 0; i < tests->childCount() && i < int(std::size(ops)); ++i)
                if (auto* b = tests->GetChild(i)->gameObject().GetComponent<engine::Button>())
                    b->onClick.AddListener([op = ops[i]] {
                        // Looked up at each press, so the component may be created after Init;
                        // without one the press does nothing.
                        if (Test* test = engine::FindObjectOfType<Test>()) (test->*op)();
                    });
        }
    }
    if (TaskDebugTools)
        TaskDebugTools->onEndEdit.AddListener([this](const std::string& text) { OnTaskInput(text); });
    for (int i = 0; i < int(toolsBtnArray.size()) && i < kCheatCount; ++i)
        toolsBtnArray[size_t(i)]->onClick.AddListener([this, n = i + 1] { Cheat(n); });
    HideDebugPanel();
}

void DebugTools::OnDestroy() {
    LogHookGuard<DebugTools>::Detach(hookGuard_, logHook_);
    logHook_ = 0;
}

void DebugTools::ShowDebugPanel() {
    isShowDebugPanel = true;
    if (debugPanelTrans) debugPanelTrans->gameObject().SetActive(true);
}

void DebugTools::HideDebugPanel() {
    isShowDebugPanel = false;
    // Only the child goes inactive; this component does not, so Update can still see the gesture
    // that brings the panel back.
    if (debugPanelTrans) debugPanelTrans->gameObject().SetActive(false);
}

void DebugTools::ShowOrHidePanel() {
    if (isShowDebugPanel)
        HideDebugPanel();
    else
        ShowDebugPanel();
}

void DebugTools::Application_logMessageReceived(std::string_view message, std::string_view, LogType type) {
    std::lock_guard lock(logMutex_);
    // At most one message is dropped per new line, so the text can stay above the capacity for a
    // while after long messages.
    if (mLogSBuilder.size() > kLogCapacity - 1) {
        const std::size_t p = mLogSBuilder.find(kSeparator);
        if (p != std::string::npos) {
            mLogSBuilder.erase(0, p + kSeparator.size());
            // The stored text keeps the newline that followed the separator, and the shown text
            // keeps its own, so p fits both. With A and B held, p is 1 and both then start with a
            // newline before B; the next p is 2 and takes that newline along with B.
            mLogShowBuilder.erase(0, std::min(p, mLogShowBuilder.size()));
        }
    }
    const char* colour = type == LogType::Warning ? "<color=yellow>"
                         : type == LogType::Log   ? "<color=whrite>"
                                                  : "<color=red>";
    std::string line = std::string(colour) + std::string(message) + "</color>";
    mLogSBuilder += line;
    mLogSBuilder += kSeparator;
    mLogSBuilder += '\n';
    mLogShowBuilder += line;
    mLogShowBuilder += '\n';
}

void DebugTools::AppendLogValue(std::string_view text) {
    std::lock_guard lock(logMutex_);
    mLogSBuilder += text;
    mLogSBuilder += kSeparator;
    mLogSBuilder += '\n';
    mLogShowBuilder += text;
    mLogShowBuilder += '\n';
}

std::string DebugTools::LogShown() const {
    std::lock_guard lock(logMutex_);
    return mLogShowBuilder;
}

std::string DebugTools::LogStored() const {
    std::lock_guard lock(logMutex_);
    return mLogSBuilder;
}

bool DebugTools::ToggleAsked() {
    const engine::Input& input = engine::Input::Get();
    // Four fingers also meet the log viewer's test for three, so the gesture toggles both when
    // both exist.
    if (input.TouchCount() >= 4) return true;
    for (const auto& k : input.KeysPressed())
        if (k.ctrl && k.shift && (k.name == "D" || k.name == "d")) return true;
    return false;
}

void DebugTools::Update() {
    if (logText) logText->SetText(LogShown());
    const double now = engine::Time::time();
    // time starts at 0, so the toggle answers only once the clock has passed 3, and a repeat has
    // to wait as long after each flip.
    if (ToggleAsked() && now - time > 3) {
        time = now;
        ShowOrHidePanel();
    }
}

void DebugTools::Cheat(int number) {
    save::PlayerData* data = PlayerDataMgr::g_playerData.get();
    if (!data) return;
    switch (number) {
        case 1:
            PlayerDataMgr::SetGold(PlayerDataMgr::GetGold() * 10);
            break;
        case 2:
            PlayerDataMgr::SetSchoolStar(PlayerDataMgr::GetSchoolStar() + 500);
            break;
        case 3:
            PlayerDataMgr::SetMagicStone(
                std::int32_t(std::min<std::int64_t>(PlayerDataMgr::GetMagicStone() + 100, INT32_MAX)));
            break;
        case 4:
            engine::Time::SetTimeScale(engine::Time::timeScale() + 1);
            break;
        case 5:
            engine::Time::SetTimeScale(1);
            break;
        case 6: {
            // The ids are gathered first, so the map is not being walked while AddMagicianExp
            // runs. Magicians already at maxLevel are left out.
            std::vector<std::int32_t> ids;
            for (const auto& [id, m] : data->haveWizardGuideDic)
                if (m.level < m.maxLevel) ids.push_back(id);
            for (std::int32_t id : ids) PlayerDataMgr::AddMagicianExp(id, 10000);
            break;
        }
        case 7:
            GoogleInterstitialADManager::Instance()->Show(nullptr);
            break;
        case 8:
            PlayerDataMgr::SetHolyWater(10000);
            break;
        case 9:
            PlayerDataMgr::SetTowerUpCount(5, false);
            break;
        case 10:
            PlayerDataMgr::SetMagicFruit(100000);
            break;
        case 11:
            for (auto& [id, a] : data->WizardAdventureSaveDic) a.curCanBattleCount = 5;
            break;
        case 12:
            PlayerDataMgr::SetLotteryTimes(3);
            break;
        case 13:
            PlayerDataMgr::SetWizardChip(10000);
            break;
        case 14: {
            // The id is drawn in a statement of its own because C++ does not fix the order in
            // which arguments are evaluated; with both draws inside the call, the two could swap.
            // Cheat 18 does the same.
            const int id = core::Rand().Range(1, 31);
            PlayerDataMgr::AddGem(id, core::Rand().Range(1, 6));
            break;
        }
        case 15:
            data->makeFullCount = AppConst_Data::DataArray.MakeFullMaxCount;
            break;
        case 16:
            removeLastMagician();
            break;
        case 17:
            if (save::Chapter* c = PlayerDataMgr::GetChapter(-1))
                for (auto& [id, room] : c->classRoomSaveDic) room.classRoomLev = 1;
            if (core::SceneFlow::ReloadGame) core::SceneFlow::ReloadGame();
            break;
        case 18: {
            const int id = core::Rand().Range(1, 21);
            PlayerDataMgr::AddWeapon(id, core::Rand().Range(1, 6));
            break;
        }
        case 19:
            // Raises each adventure by one level up to 46: 45 becomes 46, and 46 stays.
            for (auto& [id, a] : data->WizardAdventureSaveDic)
                a._battleLevel = std::min(a._battleLevel + 1, 46);
            break;
        case 20:
            // Straight into the save: no events, no display refresh.
            if (save::Chapter* c = PlayerDataMgr::GetChapter(-1)) c->new_gold = 1;
            data->magicStone = 1;
            data->holyWater = 0;
            data->MagicFruit = 0;
            break;
        case 21:
            // With a single chapter in the save the press does nothing, even when the entry is
            // wired.
            if (data->chapterDic.size() > 1)
                if (auto found = FeatureCheats.find(21); found != FeatureCheats.end() && found->second)
                    found->second();
            break;
        case 22:
            if (auto found = FeatureCheats.find(22); found != FeatureCheats.end() && found->second)
                found->second();
            break;
        default:
            break;
    }
}

void DebugTools::removeLastMagician() {
    save::PlayerData* data = PlayerDataMgr::g_playerData.get();
    if (!data || data->haveWizardGuideDic.empty()) return;
    auto last = std::prev(data->haveWizardGuideDic.end());
    // A GemIndex of 0 or more means a gem is still worn, and the removal is refused until it is
    // taken off.
    if (last->second.GemIndex >= 0) {
        engine::log::Info("先去掉巫师身上的宝石");
        return;
    }
    // Copied before the erase, which invalidates the iterator; the clean-up below still needs the
    // id.
    const std::int32_t id = last->first;
    data->haveWizardGuideDic.erase(last);
    // A removed magician leaves no team place or training behind.
    for (auto& [map, a] : data->WizardAdventureSaveDic) {
        for (auto& slot : a.MateID)
            if (slot == id) slot = 0;
        if (a.TrainMagicianID == id) {
            a.TrainMagicianID = 0;
            a.IsTraining = false;
        }
    }
}

void DebugTools::OnTaskInput(const std::string& text) {
    engine::log::Info("用户输入完成:{}", text);
    int n = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be one number: empty text, 12a, a leading space or plus, and values too
    // big for an int are turned away, and the field then stays where it is.
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return;
    if (save::Chapter* c = PlayerDataMgr::GetChapter(-1); c && c->GameTaskList) {
        auto& tasks = *c->GameTaskList;
        // With n = 3 and five tasks, the first two become finished, the third in progress and the
        // last two not received. A number past the end finishes them all; 0 leaves them all not
        // received.
        for (int i = 0; i < int(tasks.size()); ++i)
            tasks[size_t(i)].taskStatue = i < n - 1    ? save::E_TaskStatue::E_HasFinish
                                          : i == n - 1 ? save::E_TaskStatue::E_InProgress
                                                       : save::E_TaskStatue::E_UnReceived;
    }
    if (TaskDebugTools) engine::tween::LocalMoveX(TaskDebugTools->transform(), 520, 2.5);
}

void DebugTools::unlockAllBuild() {
    DebugUnlock::UnlockAll();
}

void DebugTools::AllUnLock() {
    engine::log::Info("该功能暂未完成，敬请期待！");
}

void DebugTools::ADEvent() {
    // index starts at 1, so one full run makes ten calls, AD_1 to AD_10, and leaves index at 11,
    // after which further presses do nothing.
    if (index > 10) return;
    FaceBookManager::LogActionEvent("AD_" + std::to_string(index), "GameName", "Quillmere");
    // The callback holds an engine::Ref and checks it, since the panel can be destroyed during the
    // delay.
    core::DelayTaskManager::Instance()->DelayToDo(5, [self = engine::Ref<DebugTools>(this)] {
        if (!self) return;
        self->index += 1;
        self->ADEvent();
    });
}

void DebugTools::TestEvent() {
    FaceBookManager::LogActionEvent("AMagicEvent", "GameName", "Quillmere");
}

}  // namespace platform
