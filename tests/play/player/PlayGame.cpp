// Starting, stepping and quitting the played game, and its finger.
#include "play/player/PlayGame.h"

#include "../bench/BenchGame.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>
#include <vector>

#include "core/GlobeFormat.h"
#include "core/GlobeFunction.h"
#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "save/SaveFileByThread.h"
#include "ui/HomePagePanel.h"
#include "ui/UIMgr.h"
#include "ui/UIPanelManager.h"
#include "world/CarmerMgr.h"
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
    if (world_) world_->SetTimeScale(realTime_ > 0 ? 1 : timeScale_);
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
    const double end = world_->time() + seconds;
    while (world_->time() < end) Frame();
}

void PlayGame::TapAt(float x, float y) {
    // A finger moves at the device's own speed, whatever the time scale of the played game.
    RealTime finger(*this);
    engine::Input& input = engine::Input::Get();
    input.FingerDown(0, {x, y});
    input.BeginFrame();
    Frame();
    input.FingerUp(0, {x, y});
    input.BeginFrame();
    Frame();
    input.BeginFrame();  // the lifted finger leaves the touch list
}

namespace {

engine::Camera* campusCamera() {
    world::CarmerMgr* cameras = world::CarmerMgr::Instance();
    return cameras ? cameras->MainCamera() : nullptr;
}

bool isClose(const std::string& name) {
    return name.find("Close") != std::string::npos || name.find("close") != std::string::npos;
}

// A finger keeps clear of the screen's very edge, as the game's own margins do.
constexpr float kEdge = 24;

}  // namespace

void PlayGame::Drag(glm::vec2 from, glm::vec2 to) {
    RealTime finger(*this);
    engine::Input& input = engine::Input::Get();
    input.FingerDown(0, from);
    input.BeginFrame();
    Frame();
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        input.FingerMove(0, from + (to - from) * (float(i) / kSteps));
        input.BeginFrame();
        Frame();
    }
    // Held still before the lift, so that the camera does not glide on.
    for (int i = 0; i < 3; ++i) {
        input.FingerMove(0, to);
        input.BeginFrame();
        Frame();
    }
    input.FingerUp(0, to);
    input.BeginFrame();
    Frame();
    input.BeginFrame();
    Frame();
}

void PlayGame::scrollIntoView(engine::ScrollRect& scroll, engine::RectTransform& item) {
    auto* view =
        scroll.viewport ? scroll.viewport : scroll.gameObject().GetComponent<engine::RectTransform>();
    if (!view) return;
    for (int stroke = 0; stroke < 12; ++stroke) {
        engine::Canvas::ForceUpdateCanvases();
        glm::vec2 v[4], c[4];
        view->GetWorldCorners(v);
        item.GetWorldCorners(c);
        const glm::vec2 lo = glm::min(v[0], v[2]), hi = glm::max(v[0], v[2]);
        const glm::vec2 centre = (c[0] + c[2]) * 0.5f, middle = (lo + hi) * 0.5f;
        glm::vec2 way{0};
        if (scroll.vertical && (centre.y < lo.y || centre.y > hi.y)) way.y = middle.y - centre.y;
        if (scroll.horizontal && (centre.x < lo.x || centre.x > hi.x)) way.x = middle.x - centre.x;
        if (way == glm::vec2(0)) return;
        const glm::vec2 most = (hi - lo) * 0.4f;
        way = glm::clamp(way, -most, most);
        Drag(middle - way * 0.5f, middle + way * 0.5f);
        Run(0.25);  // the list settles
    }
}

glm::vec2 PlayGame::screen() const {
    return engine::ScreenSize();
}

bool PlayGame::Tap(engine::Button* button) {
    miss_.clear();
    if (!button || !button->gameObject().activeInHierarchy() || !button->IsInteractable()) {
        miss_ = "not shown or not taking taps";
        return false;
    }
    // The finger sees the drawn frame: headless nothing draws, so the interface is laid out as a draw would.
    engine::Canvas::ForceUpdateCanvases();
    auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    if (auto* scroll = button->gameObject().GetComponentInParent<engine::ScrollRect>(); scroll && rect)
        scrollIntoView(*scroll, *rect);
    glm::vec2 c[4];
    if (rect) {
        // A panel that slides in carries its buttons along: the finger waits until the button stands still,
        // or the lift lands where the button no longer is and the tap does nothing.
        RealTime finger(*this);
        rect->GetWorldCorners(c);
        for (int wait = 0; wait < 45; ++wait) {
            const glm::vec2 was[2] = {c[0], c[2]};
            Frame();
            engine::Canvas::ForceUpdateCanvases();
            rect->GetWorldCorners(c);
            if (glm::distance(was[0], c[0]) < 0.5f && glm::distance(was[1], c[2]) < 0.5f) break;
        }
    } else {
        c[0] = c[2] = glm::vec2(button->transform().position());
    }
    const glm::vec2 lo = glm::min(c[0], c[2]), hi = glm::max(c[0], c[2]), size = screen();
    // A finger touches what is drawn on top: any part of the button that shows on the screen will do, and a
    // covering panel or a widget drawn over it takes the touch instead.
    engine::GameObject* top = nullptr;
    bool seen = false;
    for (glm::vec2 share : {glm::vec2(0.5f), glm::vec2(0.25f, 0.5f), glm::vec2(0.75f, 0.5f),
                            glm::vec2(0.5f, 0.25f), glm::vec2(0.5f, 0.75f)}) {
        const glm::vec2 at = lo + (hi - lo) * share;
        if (at.x < 0 || at.y < 0 || at.x > size.x || at.y > size.y) continue;
        seen = true;
        top = engine::EventSystem::Get().RaycastAll(at);
        // A panel's close button under its background's close button: the touch closes the panel either way.
        const bool closes = top && isClose(button->gameObject().name()) && isClose(top->name());
        if (top && (top->transform().IsChildOf(button->transform()) || closes)) {
            TapAt(at.x, at.y);
            return true;
        }
    }
    const glm::vec2 centre = (lo + hi) * 0.5f;
    // Where the button and what covers it sit, so that a report names the panels.
    auto pathOf = [](engine::GameObject& o) {
        std::string path = o.name();
        int depth = 0;
        for (engine::Transform* t = o.transform().parent(); t && depth < 4; t = t->parent(), ++depth)
            path = t->gameObject().name() + "/" + path;
        return path;
    };
    const std::string path = pathOf(button->gameObject());
    miss_ = seen ? fmt::format("{} covered by {}", path, top ? pathOf(*top) : "nothing")
                 : fmt::format("{} off the screen at {:.0f},{:.0f}", path, centre.x, centre.y);
    return false;
}

glm::vec2 PlayGame::ScreenPointOf(engine::GameObject& hit) const {
    engine::Camera* camera = campusCamera();
    auto* collider = hit.GetComponent<engine::BoxCollider>();
    if (!camera) return {-1, -1};
    const glm::vec3 centre =
        collider ? hit.transform().TransformPoint(collider->center) : hit.transform().position();
    return glm::vec2(camera->WorldToScreenPoint(centre));
}

bool PlayGame::OpenCampusAt(glm::vec2 at) {
    const glm::vec2 size = screen();
    if (at.x < kEdge || at.y < kEdge || at.x > size.x - kEdge || at.y > size.y - kEdge) return false;
    return engine::EventSystem::Get().RaycastAll(at) == nullptr;
}

bool PlayGame::TapCampus(engine::GameObject& hit) {
    glm::vec2 point;
    if (!Reach(hit, point)) return false;
    TapAt(point.x, point.y);
    return true;
}

bool PlayGame::Reach(engine::GameObject& hit, glm::vec2& point) {
    miss_.clear();
    auto* collider = hit.GetComponent<engine::BoxCollider>();
    engine::Camera* camera = campusCamera();
    if (!collider || !camera || !hit.activeInHierarchy() || !collider->enabled()) {
        miss_ = "not shown or not taking taps";
        return false;
    }
    // Off the screen or under the interface: the finger drags the campus until the object sits in the
    // middle of the open screen, as a player pans to it.
    const glm::vec2 middle = screen() * glm::vec2(0.5f, 0.45f);
    glm::vec2 at = ScreenPointOf(hit);
    // The camera stays put for a moment after a panel or a glide: a finger waits for it.
    if (auto* pan = engine::FindObjectOfType<engine::TouchCamera>(); pan && !OpenCampusAt(at))
        for (int i = 0; i < 45 && !pan->canMove(); ++i) Frame();
    // A building at the far side of a large campus lies thousands of pixels away: as many strokes as that
    // takes.
    for (int drag = 0; pans && drag < 20 && !OpenCampusAt(at); ++drag) {
        // A long way is dragged in strokes that start in the open middle of the screen.
        glm::vec2 way = middle - at;
        const float most = 0.35f * std::min(screen().x, screen().y);
        if (glm::length(way) > most) way *= most / glm::length(way);
        // The stroke starts on open campus: a touch that begins on the interface does not pan.
        glm::vec2 start = middle - way;
        for (glm::vec2 other : {middle - way * 0.5f, middle, middle + way * 0.25f})
            if (!OpenCampusAt(start)) start = other;
        Drag(start, start + way);
        auto* pan = engine::FindObjectOfType<engine::TouchCamera>();
        const glm::vec3 rig = camera->transform().position();
        engine::GameObject* cover = engine::EventSystem::Get().RaycastAll(start);
        panNote_ = fmt::format("stroke from {:.0f},{:.0f} {}, camera free {}", start.x, start.y,
                               cover ? "under " + cover->name() : std::string("open"), pan && pan->canMove());
        if (pan && pan->settings().clampArea)
            panNote_ += fmt::format(", rig {:.1f},{:.1f} in {:.1f}..{:.1f}, {:.1f}..{:.1f}", rig.x, rig.z,
                                    pan->settings().areaMin.x, pan->settings().areaMax.x,
                                    pan->settings().areaMin.y, pan->settings().areaMax.y);
        at = ScreenPointOf(hit);
    }
    // The centre first, then points towards the box's corners: whichever part shows takes the finger.
    engine::RaycastHit first;
    const glm::vec3 half = collider->size * 0.35f;
    for (int corner = -1; corner < 8; ++corner) {
        glm::vec3 local = collider->center;
        if (corner >= 0)
            local += glm::vec3(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                               corner & 4 ? half.z : -half.z);
        point = glm::vec2(camera->WorldToScreenPoint(hit.transform().TransformPoint(local)));
        if (!OpenCampusAt(point)) continue;
        if (engine::Physics::Raycast(camera->ScreenPointToRay(point), first) && first.collider == collider)
            return true;
    }
    miss_ = OpenCampusAt(at)
                ? fmt::format("{} hidden behind {} at {:.0f},{:.0f}", hit.name(),
                              first.collider ? first.collider->gameObject().name() : "nothing", at.x, at.y)
                : fmt::format("{} not brought into the open screen (at {:.0f},{:.0f}; {})", hit.name(), at.x,
                              at.y, panNote_);
    return false;
}

engine::Button* ShownButton(engine::Transform& root, std::string_view name) {
    engine::Transform* t = root.FindDeep(name);
    auto* b = t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
    return b && t->gameObject().activeInHierarchy() ? b : nullptr;
}

bool ReadAmount(std::string_view text, core::BigInteger& amount) {
    core::BigInteger digits = 0;
    int decimals = -1, count = 0;
    std::string_view unit;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') {  // a rich-text tag
            const std::size_t end = text.find('>', i);
            if (end == std::string_view::npos) return false;
            i = end;
        } else if (c >= '0' && c <= '9') {
            if (!unit.empty()) return false;
            digits = digits * 10 + (c - '0');
            ++count;
            if (decimals >= 0) ++decimals;
        } else if (c == '.' && count && decimals < 0 && unit.empty()) {
            decimals = 0;
        } else if (c == ',' && count && decimals < 0 && unit.empty()) {
        } else if (c != ' ' && count && unit.empty()) {
            unit = text.substr(i, 1);
        } else if (c != ' ') {
            return false;
        }
    }
    if (!count) return false;
    int thousands = 0;
    if (!unit.empty()) {
        const auto at = std::find(core::NumStrUnit.begin() + 1, core::NumStrUnit.end(), unit);
        if (at == core::NumStrUnit.end()) return false;
        thousands = int(at - core::NumStrUnit.begin());
    }
    for (int k = 0; k < 3 * thousands - std::max(decimals, 0); ++k) digits *= 10;
    amount = digits;
    return 3 * thousands >= std::max(decimals, 0);
}

bool ShownAmount(engine::Transform& root, std::string_view name, core::BigInteger& amount) {
    engine::Transform* t = root.FindDeep(name);
    auto* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
    return text && t->gameObject().activeInHierarchy() && ReadAmount(text->text(), amount);
}

void CloseAllPanels(PlayGame& game) {
    auto* manager = ui::UIPanelManager::Current();
    if (!manager) return;
    std::vector<std::string> names;
    for (const auto& [name, panel] : manager->GetShowingUIDic())
        if (panel && (panel->uiLevel == ui::UILevel::View || panel->uiLevel == ui::UILevel::Dialog ||
                      panel->uiLevel == ui::UILevel::Front))
            names.push_back(name);
    for (const std::string& name : names)
        if (name != ui::UIMgr::NameOf<ui::HomePagePanel>()) manager->HideUI(name, nullptr);
    game.Run(1);
}

}  // namespace play
