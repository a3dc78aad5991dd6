// Starting, stepping and quitting the played game, and its finger.
#include "play/player/PlayGame.h"

#include "../bench/BenchGame.h"

#include <utility>

#include "core/GlobeFunction.h"
#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "save/PlayerDataMgr.h"
#include "save/SaveFileByThread.h"
#include "ui/CoveringPanel.h"
#include "ui/UIMgr.h"
#include "world/RaycastMgr.h"

namespace play {

PlayGame::PlayGame(std::filesystem::path dir, double timeScale)
    : dir_(std::move(dir)), timeScale_(timeScale) {
    std::filesystem::create_directories(dir_);
    boot();
}

PlayGame::~PlayGame() {
    shutdown();
    core::GlobeFunction::AnyInputDown = nullptr;
    core::TimeHelp::ResetForTest();
}

void PlayGame::Return(double awaySeconds) {
    shutdown();
    clock_.seconds += awaySeconds;
    boot();
}

std::string PlayGame::scene() const {
    return world_ ? world_->scenes().ActiveSceneName() : std::string();
}

void PlayGame::boot() {
    // The same start as the whole-game benchmarks', on the played game's clock.
    world_ = bench::StartGameServices(dir_, {720, 1280});
    core::TimeHelp::Start(&clock_);
    core::GlobeFunction::isOpenHangPanel = false;
    applyTimeScale();
    clockAtBoot_ = clock_.seconds;
    booted_ = world_->scenes().LoadScene("Loading");
    if (booted_) Frame();
    booted_ = booted_ && save::PlayerDataMgr::g_playerData != nullptr;
}

void PlayGame::shutdown() {
    if (!world_) return;
    // As the app quits: the window loses the focus (the game saves then), then the quit itself.
    world_->SendAppEvent(engine::AppEvent::FocusLost);
    world_->SendAppEvent(engine::AppEvent::Quit);
    save::SaveFileByThread::Flush();
    world_.reset();
    engine::Input::Get().Reset();
}

void PlayGame::applyTimeScale() {
    if (world_) world_->SetTimeScale(paused_ > 0 ? 0 : realTime_ > 0 ? 1 : timeScale_);
}

PlayGame::Hold::Hold(PlayGame& game, int PlayGame::*count) : game_(game), count_(count) {
    ++(game_.*count_);
    game_.applyTimeScale();
}

PlayGame::Hold::~Hold() {
    --(game_.*count_);
    game_.applyTimeScale();
}

void PlayGame::Frame() {
    world_->Step(kFrame);
    played_ += world_->deltaTime();
    clock_.seconds = clockAtBoot_ + world_->time();
}

void PlayGame::Run(double seconds) {
    if (paused_ > 0) {  // game time stands still: as many frames as the seconds would take in play
        for (double t = 0; t < seconds; t += kFrame * timeScale_) Frame();
        return;
    }
    const double end = world_->time() + seconds;
    while (world_->time() < end) Frame();
}

void PlayGame::TapAt(float x, float y) {
    engine::Input& input = engine::Input::Get();
    input.FingerDown(0, {x, y});
    input.BeginFrame();
    Frame();
    input.FingerUp(0, {x, y});
    input.BeginFrame();
    Frame();
    input.BeginFrame();  // the lifted finger leaves the touch list
}

bool PlayGame::Tap(engine::Button* button) {
    if (!button || !button->gameObject().activeInHierarchy() || !button->IsInteractable()) return false;
    // Under a build's cover only the cover takes taps.
    if (auto* cover = ui::UIMgr::GetUI<ui::CoveringPanel>();
        cover && ui::UIMgr::IsShowing<ui::CoveringPanel>() &&
        !button->transform().IsChildOf(cover->transform()))
        return false;
    button->Press();
    return true;
}

bool PlayGame::TapCampus(engine::GameObject& hit) {
    auto* collider = hit.GetComponent<engine::BoxCollider>();
    auto* picker = engine::FindObjectOfType<world::RaycastMgr>();
    if (!collider || !picker || !hit.activeInHierarchy()) return false;
    // A build's camera glide covers the screen: a tap lands on the cover, not on the campus.
    if (ui::UIMgr::IsShowing<ui::CoveringPanel>()) return false;
    picker->raycastHit = engine::RaycastHit{collider, 1, hit.transform().position()};
    picker->HandleCompareTag();
    return true;
}

engine::Button* ShownButton(engine::Transform& root, std::string_view name) {
    engine::Transform* t = root.FindDeep(name);
    auto* b = t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
    return b && t->gameObject().activeInHierarchy() ? b : nullptr;
}

}  // namespace play
