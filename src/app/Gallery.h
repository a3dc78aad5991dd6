// The engine's showcase (`quillmere --gallery`): primitives and a small building, texts in four scripts,
// every widget and a running tween, for screenshots and eyeballing.
#pragma once

#include <memory>

namespace engine {
class App;
}

namespace app {

class Gallery {
public:
    explicit Gallery(engine::App& app);
    ~Gallery();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace app
