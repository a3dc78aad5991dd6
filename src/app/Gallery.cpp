// The showcase scene.
#include "app/Gallery.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/App.h"
#include "engine/render/ModelData.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiBatch.h"
#include "engine/text/TextLayout.h"

namespace app {

using namespace engine;

struct Gallery::State {
    CameraView camera;
    std::vector<std::unique_ptr<Mesh>> meshes;
    std::vector<std::pair<Mesh*, glm::mat4>> placed;
    int sceneId = 0, uiId = 0;
    double time = 0;
};

namespace {
ModelData Primitives() {
    ModelData m;
    auto part = [&](PrimitiveKind k, Color c, glm::vec3 pos, glm::vec3 size) {
        ModelPart p;
        p.kind = k;
        p.color = c;
        p.position = pos;
        p.size = size;
        m.parts.push_back(p);
        return &m.parts.back();
    };
    part(PrimitiveKind::Box, Color::Hex(0xe9c46a), {-3, 0.5f, 0}, {1, 1, 1});
    part(PrimitiveKind::Cylinder, Color::Hex(0x4da3e0), {-1.5f, 0, 0}, {0.5f, 1.2f, -1})->segments = 10;
    part(PrimitiveKind::Cone, Color::Hex(0xe86fa0), {0, 0, 0}, {0.55f, 1.6f, 0})->segments = 8;
    part(PrimitiveKind::Sphere, Color::Hex(0x8a63d2), {1.5f, 0.55f, 0}, {0.55f, 0, 0})->segments = 10;
    auto* lathe = part(PrimitiveKind::Lathe, Color::Hex(0xd9d6e8), {3, 0, 0}, {1, 1, 1});
    lathe->points = {{0.6f, 0}, {0.45f, 0.3f}, {0.2f, 0.5f}, {0.25f, 0.9f}, {0, 1.1f}};
    lathe->segments = 10;
    auto* ex = part(PrimitiveKind::Extrude, Color::Hex(0x6cc04a), {4.5f, 0, 0}, {1, 0.4f, 1});
    ex->points = {{0, 0.6f},  {0.2f, 0.15f},  {0.6f, 0.15f},   {0.3f, -0.15f}, {0.4f, -0.6f},
                  {0, -0.3f}, {-0.4f, -0.6f}, {-0.3f, -0.15f}, {-0.6f, 0.15f}, {-0.2f, 0.15f}};
    return m;
}
}  // namespace

Gallery::Gallery(App& app) : state_(std::make_unique<State>()) {
    LoadSystemFonts();
    State& s = *state_;
    s.camera.rotation = CameraView::Isometric();
    s.camera.orthographicSize = 6;
    s.camera.position = glm::vec3(0, 0.5f, 0) - s.camera.Forward() * 40.0f;
    s.meshes.push_back(std::make_unique<Mesh>(BuildModelMesh(Primitives())));
    s.placed.push_back({s.meshes.back().get(), glm::mat4(1.0f)});
    Renderer::Get().SetMainCamera(&s.camera);
    s.sceneId = Renderer::Get().AddSceneSource(0, [this](SceneBatcher& b) {
        for (auto& [mesh, m] : state_->placed) b.Add(*mesh, m);
    });
    s.uiId = Renderer::Get().AddOverlay(0, [this](UiDrawList& list, int w, int h) {
        list.projection = glm::ortho(0.0f, float(w), 0.0f, float(h));
        UiBatch batch(list);
        batch.RoundedRect({40, 40}, {680, 300}, 28, Color::Hex(0xfdf5e2), 4, Color::Hex(0x3a2e4a));
        batch.RoundedRect({120, 250}, {600, 330}, 20, Color::Hex(0x6b4fbb), 4, Color::Hex(0x3a2e4a));
        TextSettings ts;
        ts.fontSize = 36;
        ts.style = FontStyle::Bold;
        ts.color = Color::White();
        ts.outlineWidth = 2;
        ts.outlineColor = Color::Hex(0x3a2e4a);
        auto layout = LayoutText("Hello <color=#ffd84a>魔法</color> สวัสดี 🔥✨", {480, 80}, ts);
        auto* tex = GlyphAtlas::Shared().GetTexture().get();
        for (auto& q : layout.quads)
            batch.Rect(tex, q.min + glm::vec2(120, 250), q.max + glm::vec2(120, 250), q.uv, q.color);
    });
    (void)app;
}

Gallery::~Gallery() {
    Renderer::Get().Remove(state_->sceneId);
    Renderer::Get().Remove(state_->uiId);
    Renderer::Get().SetMainCamera(nullptr);
}

}  // namespace app
