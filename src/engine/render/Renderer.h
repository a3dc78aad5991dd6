// The frame's drawing: the scene through the main camera (culled and batched), then the interface
// overlays in order; screenshots at a game time. Headless runs keep the null device and draw nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneBatcher.h"

namespace engine {

class App;

class Renderer {
public:
    static Renderer& Get();

    // Draws at the end of each frame of `app` (attach after the listeners that update the scene); in
    // window mode it makes the GL device on the first frame. Detach drops the device before the window
    // closes.
    void Attach(App& app);
    void Detach();

    // Scene sources add their mesh instances each frame; overlays add interface vertices. Both run in
    // ascending `order`, ties in the order added.
    using SceneSource = std::function<void(SceneBatcher&)>;
    using Overlay = std::function<void(UiDrawList&, int width, int height)>;
    int AddSceneSource(int order, SceneSource source);
    int AddOverlay(int order, Overlay overlay);
    void Remove(int id);

    // The camera the scene is drawn through; null draws no scene. Its viewport follows the frame size.
    void SetMainCamera(CameraView* camera) { mainCamera_ = camera; }
    // Asked every frame for the view when no fixed main camera is set (the scene's Camera components
    // install one); false draws no scene.
    void SetCameraSource(std::function<bool(CameraView&)> source) { cameraSource_ = std::move(source); }
    CameraView* MainCamera() const { return mainCamera_; }
    void SetClearColor(Color c) { clear_ = c; }
    ScenePass& Pass() { return pass_; }

    // Writes a PNG of the first frame at or after `gameTime` and quits the app (0 when written).
    void RequestScreenshot(std::string path, double gameTime);

    // Draws one frame of the given size now (the attached listener calls this).
    void RenderFrame(int width, int height);
    const FrameStats& LastStats() const { return stats_; }
    const SceneBatcher& Batcher() const { return batcher_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    struct Entry {
        int id, order;
        SceneSource scene;
        Overlay overlay;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
    CameraView* mainCamera_ = nullptr;
    std::function<bool(CameraView&)> cameraSource_;
    CameraView sourced_;
    Color clear_ = Color::Hex(0x8fc873);
    ScenePass pass_;
    SceneBatcher batcher_;
    UiDrawList ui_;
    FrameStats stats_;
    int width_ = 720, height_ = 1280;
    App* app_ = nullptr;
    int listener_ = 0;
    bool triedGl_ = false;
    std::string shotPath_;
    double shotAt_ = -1;
};

}  // namespace engine
