// Touch phases from queued pointer events, and the SDL event translation.
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/app/App.h"

namespace engine {

// Collects pointer, wheel and key events as they arrive and turns them into a steady picture for
// each frame. handleSdl translates SDL events into the public feed calls, which only append to
// queues; BeginFrame then applies them, so touches_, scroll_ and pressed_ change only there or in
// Reset. sdlFingers_ ties each held SDL finger, or the mouse under key -1, to a small touch id.
// Typed text and editing keys bypass the frame step and wait in text_ and keys_ until taken.
Input& Input::Get() {
    static Input input;
    return input;
}

void Input::Attach(App& app) {
    // Detaching first keeps a second Attach from leaving two sets of listeners, which would queue
    // each event twice.
    Detach();
    app_ = &app;
    rawId_ = app.OnRawEvent([this](const void* e) { handleSdl(e); });
    frameId_ = app.OnFrame([this](const FrameInfo&) { BeginFrame(); });
}

void Input::Detach() {
    if (app_) {
        app_->Remove(rawId_);
        app_->Remove(frameId_);
    }
    app_ = nullptr;
}

const Touch& Input::GetTouch(int index) const {
    // Static, so the returned reference stays valid; the reference to a real touch lasts only
    // until touches_ next changes.
    static const Touch none{-1, {0, 0}, {0, 0}, TouchPhase::Canceled};
    return index >= 0 && index < int(touches_.size()) ? touches_[size_t(index)] : none;
}

const Touch* Input::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::StartTextInput() {
    // The flag below is set even without SDL video, so text entry also works with events fed by
    // hand.
    if (!textActive_ && SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
    textActive_ = true;
}

void Input::StopTextInput() {
    if (textActive_ && SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
    textActive_ = false;
    text_.clear();
    keys_.clear();
}

std::string Input::TakeText() {
    // The exchange empties the stored text, so each character is handed out once.
    return std::exchange(text_, {});
}
std::vector<Key> Input::TakeKeys() {
    return std::exchange(keys_, {});
}

void Input::FingerDown(int fingerId, glm::vec2 position) {
    queue_.push_back({Event::Down, fingerId, position});
}
void Input::FingerMove(int fingerId, glm::vec2 position) {
    queue_.push_back({Event::Move, fingerId, position});
}
void Input::FingerUp(int fingerId, glm::vec2 position) {
    queue_.push_back({Event::Up, fingerId, position});
}
void Input::Scroll(float notches) {
    pendingScroll_ += notches;
}
void Input::TypeText(const std::string& utf8) {
    if (textActive_) text_ += utf8;
}
void Input::PressKey(Key key) {
    if (textActive_) keys_.push_back(key);
}

void Input::Reset() {
    touches_.clear();
    queue_.clear();
    scroll_ = pendingScroll_ = 0;
    pressed_.clear();
    pendingPressed_.clear();
    // A finger still held after this has no id, so its moves and release are ignored until it goes
    // down again.
    sdlFingers_.clear();
}

// Runs in a fixed order: touches that ended last frame go, the rest become Stationary, then queued
// events apply first to last. A break leaves its event and all later ones queued for the next
// frame, which keeps their order across fingers. For a Down and Up queued together, frame one
// shows Began, frame two Ended, and frame three no touch.
void Input::BeginFrame() {
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    scroll_ = std::exchange(pendingScroll_, 0.0f);
    pressed_ = std::exchange(pendingPressed_, {});
    while (!queue_.empty()) {
        Event e = queue_.front();
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == e.finger; });
        if (e.kind == Event::Down) {
            if (it != touches_.end()) break;  // the old touch ends first, next frame
            touches_.push_back({e.finger, e.position, {0, 0}, TouchPhase::Began});
        } else if (it == touches_.end()) {
            // Move or up of a finger never seen down: ignore.
        } else if (e.kind == Event::Move) {
            // Summed before the position is overwritten, so several moves in one frame add up: x
            // going from 10 to 14 to 20 gives 4 + 6 = 10.
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            // Began outlasts moves of the same frame, so readers do not miss the start.
            if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
        } else {
            if (it->phase == TouchPhase::Began) break;  // let Began be seen for a frame
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            it->phase = TouchPhase::Ended;
        }
        queue_.pop_front();
    }
}

int Input::fingerFor(long long sdlFinger, bool create) {
    for (auto& [f, id] : sdlFingers_)
        if (f == sdlFinger) return id;
    if (!create) return -1;
    // The lowest id not held by the mouse or another finger.
    int id = 0;
    // An id stays taken while its touch or a queued event still uses it, even after its SDL finger
    // was released. If finger 0 lifts and another lands before the next frame, the new one gets 1.
    auto taken = [&](int k) {
        for (const Touch& t : touches_)
            if (t.fingerId == k) return true;
        for (auto& e : queue_)
            if (e.finger == k) return true;
        for (auto& [f, i] : sdlFingers_)
            if (i == k) return true;
        return false;
    };
    while (taken(id)) ++id;
    sdlFingers_.emplace_back(sdlFinger, id);
    return id;
}

void Input::handleSdl(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    int height = app_ ? app_->Height() : 0;
    // Scales window coordinates to app pixels and flips y. With an 800x600 window and a 1600x1200
    // app, (100, 50) becomes (200, 1200 - 100), which is (200, 1100).
    auto toPixels = [&](Uint32 windowId, int x, int y) {
        SDL_Window* w = SDL_GetWindowFromID(windowId);
        int ww = 1, wh = 1;
        if (w) SDL_GetWindowSize(w, &ww, &wh);
        float kx = app_ && ww > 0 ? float(app_->Width()) / float(ww) : 1;
        float ky = app_ && wh > 0 ? float(height) / float(wh) : 1;
        return glm::vec2(float(x) * kx, float(height) - float(y) * ky);
    };
    auto fingerPixels = [&](float nx, float ny) {
        return glm::vec2(nx * float(app_ ? app_->Width() : 0), float(height) * (1 - ny));
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event; skipping those keeps one contact from
            // becoming two touches.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                FingerDown(fingerFor(-1, true), toPixels(e.button.windowID, e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK)) {
                int id = fingerFor(-1, false);
                if (id >= 0) FingerMove(id, toPixels(e.motion.windowID, e.motion.x, e.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                int id = fingerFor(-1, false);
                if (id >= 0) FingerUp(id, toPixels(e.button.windowID, e.button.x, e.button.y));
                // The mapping goes once Up is queued, so that the next press picks a fresh id.
                std::erase_if(sdlFingers_, [](auto& p) { return p.first == -1; });
            }
            break;
        case SDL_MOUSEWHEEL:
            Scroll(e.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
                FingerDown(fingerFor(e.tfinger.fingerId, true), fingerPixels(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) {
                int id = fingerFor(e.tfinger.fingerId, false);
                if (id >= 0) FingerMove(id, fingerPixels(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_FINGERUP:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) {
                int id = fingerFor(e.tfinger.fingerId, false);
                if (id >= 0) FingerUp(id, fingerPixels(e.tfinger.x, e.tfinger.y));
                long long f = e.tfinger.fingerId;
                std::erase_if(sdlFingers_, [f](auto& p) { return p.first == f; });
            }
            break;
        case SDL_TEXTINPUT:
            TypeText(e.text.text);
            break;
        case SDL_KEYDOWN:
            // Auto-repeat is skipped for named keys, while the switch below still takes repeats,
            // so holding Backspace queues it again and again.
            if (!e.key.repeat) {
                const Uint16 mod = e.key.keysym.mod;
                PressNamedKey({SDL_GetKeyName(e.key.keysym.sym), (mod & KMOD_CTRL) != 0,
                               (mod & KMOD_SHIFT) != 0, (mod & KMOD_ALT) != 0});
            }
            switch (e.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    PressKey(Key::Backspace);
                    break;
                case SDLK_DELETE:
                    PressKey(Key::Delete);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    PressKey(Key::Return);
                    break;
                case SDLK_ESCAPE:
                    PressKey(Key::Escape);
                    break;
                case SDLK_LEFT:
                    PressKey(Key::Left);
                    break;
                case SDLK_RIGHT:
                    PressKey(Key::Right);
                    break;
                case SDLK_HOME:
                    PressKey(Key::Home);
                    break;
                case SDLK_END:
                    PressKey(Key::End);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
