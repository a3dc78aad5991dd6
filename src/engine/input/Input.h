// Touch input with phases (the mouse's left button is touch 0; SDL touch fingers too), the mouse wheel,
// and text entry for input fields. Screen points are pixels from the bottom left, y up.
#pragma once

#include <glm/glm.hpp>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class App;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};
    glm::vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Backspace, Delete, Return, Escape, Left, Right, Home, End };

class Input {
public:
    static Input& Get();

    // Listens to the app's SDL events and updates touches at the start of every frame; attach before the
    // listeners that read input.
    void Attach(App& app);
    void Detach();

    int TouchCount() const { return int(touches_.size()); }
    // Touches in the order they began; out of range gives a cancelled dummy.
    const Touch& GetTouch(int index) const;
    const Touch* FindTouch(int fingerId) const;
    float ScrollDelta() const { return scroll_; }  // wheel notches this frame, up positive

    // Text entry: while started, typed text and editing keys queue up for the focused field.
    void StartTextInput();
    void StopTextInput();
    bool TextInputActive() const { return textActive_; }
    std::string TakeText();
    std::vector<Key> TakeKeys();

    // Keys that went down in this frame, whether or not text entry runs, by SDL key name ("F9", "D")
    // with the modifiers held at the press; for developer shortcuts.
    struct KeyPress {
        std::string name;
        bool ctrl = false, shift = false, alt = false;
    };
    const std::vector<KeyPress>& KeysPressed() const { return pressed_; }
    void PressNamedKey(KeyPress press) { pendingPressed_.push_back(std::move(press)); }

    // Event feed (SDL events are turned into these; tests call them directly). Changes show from the
    // next BeginFrame.
    void FingerDown(int fingerId, glm::vec2 position);
    void FingerMove(int fingerId, glm::vec2 position);
    void FingerUp(int fingerId, glm::vec2 position);
    void Scroll(float notches);
    void TypeText(const std::string& utf8);
    void PressKey(Key key);
    // Applies the queued events: the frame's touch phases. A touch that went down and up between two
    // frames is seen as Began in one frame and Ended in the next.
    void BeginFrame();
    // Forgets every touch and queued event (scene reloads, tests).
    void Reset();

private:
    struct Event {
        enum Kind { Down, Move, Up } kind;
        int finger;
        glm::vec2 position;
    };
    void handleSdl(const void* event);
    int fingerFor(long long sdlFinger, bool create);

    std::vector<Touch> touches_;
    std::deque<Event> queue_;
    float scroll_ = 0, pendingScroll_ = 0;
    bool textActive_ = false;
    std::string text_;
    std::vector<Key> keys_;
    std::vector<KeyPress> pressed_, pendingPressed_;
    std::vector<std::pair<long long, int>> sdlFingers_;
    App* app_ = nullptr;
    int rawId_ = 0, frameId_ = 0;
};

}  // namespace engine
