// Frame drawing and screenshots.
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/app/App.h"
#include "engine/app/FramesDrawn.h"
#include "engine/log/Log.h"

namespace engine {

Renderer& Renderer::Get() {
    static Renderer r;
    return r;
}

void Renderer::Attach(App& app) {
    Detach();
    app_ = &app;
    // Without a display nothing paces the frames: a swap of the offscreen driver returns at once and the
    // software rasteriser queues frame after frame, each holding its buffers, until memory runs out. A
    // fixed-step run (screenshots) or an offscreen one waits for each frame before starting the next.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool finishEachFrame =
        app.Options().fixedStep || (driver && std::string_view(driver) == "offscreen");
    listener_ = app.OnFrame([this, finishEachFrame](const FrameInfo& frame) {
        if (!app_) return;
        bool shotDue = shotAt_ >= 0 && frame.time + 1e-9 >= shotAt_;
        if (app_->Headless()) {
            if (shotDue) {
                log::Error(
                    "screenshot needs a window: run without --headless (SDL_VIDEODRIVER=offscreen works)");
                shotAt_ = -1;
                app_->Quit(1);
            }
            return;
        }
        if (!triedGl_) {
            triedGl_ = true;
            if (auto device = CreateGlDevice()) {
                SetDevice(std::move(device));
            } else {
                log::Error("OpenGL device could not be made; drawing nothing");
            }
        }
        if (!FramesDrawn()) return;  // a fixed-step run before its first drawn frame
        RenderFrame(app_->Width(), app_->Height());
        if (finishEachFrame) Device().Finish();
        if (shotDue) {
            shotAt_ = -1;
            Bitmap image;
            bool ok = Device().ReadPixels(image) && WritePng(shotPath_, image);
            if (ok) log::Info("screenshot written: {} at {:.2f} s", shotPath_, frame.time);
            app_->Quit(ok ? 0 : 1);
        }
    });
}

void Renderer::Detach() {
    if (app_ && listener_) app_->Remove(listener_);
    app_ = nullptr;
    listener_ = 0;
    triedGl_ = false;
    ResetDevice();
}

int Renderer::AddSceneSource(int order, SceneSource source) {
    entries_.push_back({nextId_, order, std::move(source), nullptr});
    std::stable_sort(entries_.begin(), entries_.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return nextId_++;
}

int Renderer::AddOverlay(int order, Overlay overlay) {
    entries_.push_back({nextId_, order, nullptr, std::move(overlay)});
    std::stable_sort(entries_.begin(), entries_.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return nextId_++;
}

void Renderer::Remove(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void Renderer::RequestScreenshot(std::string path, double gameTime) {
    shotPath_ = std::move(path);
    shotAt_ = gameTime;
}

void Renderer::RenderFrame(int width, int height) {
    width_ = width;
    height_ = height;
    CameraView* camera = mainCamera_;
    if (!camera && cameraSource_ && cameraSource_(sourced_)) camera = &sourced_;
    RenderDevice& device = Device();
    device.BeginFrame(width, height, clear_);
    // Copy: a source may add or remove entries.
    auto entries = entries_;
    if (camera) {
        camera->viewportWidth = width;
        camera->viewportHeight = height;
        batcher_.Begin(*camera);
        for (auto& e : entries)
            if (e.scene) e.scene(batcher_);
        pass_.viewProjection = camera->ViewProjection();
        batcher_.Submit(device, pass_);
    }
    for (auto& e : entries) {
        if (!e.overlay) continue;
        ui_.Clear();
        e.overlay(ui_, width, height);
        device.DrawUi(ui_);
    }
    stats_ = device.Stats();
}

}  // namespace engine
