// The drawing backend interface: a GL 3.3 device for windows and offscreen runs, a null device for
// headless runs. Front ends (the scene batcher, the canvas) build draw lists; devices only draw them.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Color.h"
#include "engine/render/MeshData.h"

namespace engine {

using MeshId = uint32_t;     // 0: none
using TextureId = uint32_t;  // 0: none (the device's white texture is drawn)

// One mesh drawn many times: per-instance model matrix and tint.
struct MeshInstanceData {
    glm::mat4 model;
    glm::vec4 tint;  // multiplies the vertex colours
};

struct MeshBatch {
    MeshId mesh = 0;
    bool outline = true;
    std::span<const MeshInstanceData> instances;
};

struct ScenePass {
    glm::mat4 viewProjection{1.0f};
    glm::vec3 lightDirection{0.35f, 0.85f, 0.4f};  // towards the light
    float outlinePixels = 1.6f;                    // 0: no outlines
};

// Interface vertices. Kind (low 3 bits of mode): 0 texture × colour, 1 rounded rectangle computed from
// the shape fields, 2 plain colour. Bit 3 (8): grey.
struct UiVertex {
    glm::vec2 position;  // in the list's projection space (canvas pixels)
    glm::vec2 uv;
    uint32_t color;   // RGBA8
    uint32_t color2;  // rounded rectangle: border colour
    glm::vec2 local;  // rounded rectangle: offset from its centre, pixels
    glm::vec4 shape;  // rounded rectangle: half width, half height, corner radius, border width
    float mode;
};

enum UiMode : int { kUiTextured = 0, kUiRoundedRect = 1, kUiSolid = 2, kUiGrey = 8 };

struct UiCommand {
    TextureId texture = 0;
    glm::ivec4 scissor{0, 0, -1, -1};  // x, y (bottom left), w, h in framebuffer pixels; w < 0: none
    uint32_t first = 0;
    uint32_t count = 0;
};

struct UiDrawList {
    glm::mat4 projection{1.0f};
    std::vector<UiVertex> vertices;
    std::vector<UiCommand> commands;
    void Clear() {
        vertices.clear();
        commands.clear();
    }
};

struct FrameStats {
    int drawCalls = 0;
    long long triangles = 0;  // including outline shells
    int meshInstances = 0;
    int uiVertices = 0;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual bool IsNull() const = 0;

    virtual MeshId CreateMesh(const MeshData& mesh) = 0;
    virtual void DestroyMesh(MeshId id) = 0;
    virtual TextureId CreateTexture(int width, int height, const uint8_t* rgba, bool smooth = true) = 0;
    virtual void UpdateTexture(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) = 0;
    virtual void DestroyTexture(TextureId id) = 0;

    virtual void BeginFrame(int width, int height, Color clear) = 0;
    virtual void DrawMeshes(const ScenePass& pass, std::span<const MeshBatch> batches) = 0;
    virtual void DrawUi(const UiDrawList& list) = 0;
    // Reads the frame drawn so far (before the swap); false on the null device.
    virtual bool ReadPixels(Bitmap& out) = 0;
    // Waits until the frame's drawing is done (benchmarks).
    virtual void Finish() {}

    const FrameStats& Stats() const { return stats_; }

protected:
    FrameStats stats_;
};

// The GL device needs a current GL 3.3 core context; nothing when shaders fail to build.
std::unique_ptr<RenderDevice> CreateGlDevice();
std::unique_ptr<RenderDevice> CreateNullDevice();

// The device of the process. Until one is set, a null device answers, so headless code never checks.
RenderDevice& Device();
void SetDevice(std::unique_ptr<RenderDevice> device);
// Drops the device (before the GL context goes away); the null device answers again.
void ResetDevice();
// Changes with every SetDevice and ResetDevice: resources made for an older device are made again.
uint32_t DeviceGeneration();

}  // namespace engine
