// The headless device: hands out ids, keeps nothing and draws nothing.
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

// Answers drawing calls with counts alone and keeps the process's current device. Device() returns
// the installed device or falls back to the static null one, so callers always get a valid
// reference. SetDevice and ResetDevice both raise the generation, which tells holders of mesh and
// texture ids that those ids belong to an older device.
class NullDevice final : public RenderDevice {
public:
    bool IsNull() const override { return true; }
    // Meshes and textures draw from one counter that starts at 1, because id 0 means none.
    MeshId CreateMesh(const MeshData&) override { return next_++; }
    void DestroyMesh(MeshId) override {}
    TextureId CreateTexture(int, int, const uint8_t*, bool) override { return next_++; }
    void UpdateTexture(TextureId, int, int, int, int, const uint8_t*) override {}
    void DestroyTexture(TextureId) override {}
    // Clearing here makes the counts cover a single frame.
    void BeginFrame(int, int, Color) override { stats_ = {}; }
    void DrawMeshes(const ScenePass&, std::span<const MeshBatch> batches) override {
        for (auto& b : batches) stats_.meshInstances += int(b.instances.size());
    }
    void DrawUi(const UiDrawList& list) override { stats_.uiVertices += int(list.vertices.size()); }
    bool ReadPixels(Bitmap&) override { return false; }

private:
    uint32_t next_ = 1;
};

std::unique_ptr<RenderDevice> g_device;
NullDevice g_null;
uint32_t g_generation = 1;

}  // namespace

std::unique_ptr<RenderDevice> CreateNullDevice() {
    return std::make_unique<NullDevice>();
}

RenderDevice& Device() {
    return g_device ? *g_device : g_null;
}
void SetDevice(std::unique_ptr<RenderDevice> device) {
    g_device = std::move(device);
    // Raised even when a null pointer is set: one SetDevice and one ResetDevice take it from 1 to
    // 3.
    ++g_generation;
}
void ResetDevice() {
    g_device.reset();
    ++g_generation;
}
uint32_t DeviceGeneration() {
    return g_generation;
}

}  // namespace engine
