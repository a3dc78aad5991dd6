// A hidden window with a GL 3.3 core context for benchmarks and tools that draw without the app's
// window (SDL_VIDEODRIVER=offscreen gives EGL without an X server).
#pragma once

#include <memory>

namespace engine {

class OffscreenContext {
public:
    // Null (and an error log) when no GL 3.3 context can be made.
    static std::unique_ptr<OffscreenContext> Create(int width, int height);
    ~OffscreenContext();
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    OffscreenContext() = default;
    void* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
