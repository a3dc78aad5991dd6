// Model and camera components, and the scene source that feeds the renderer.
#include "engine/render/ModelRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Value.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
// Connects enabled components to the renderer through one process-wide registry. Enabling a
// ModelRenderer or Camera lists it here and installs two callbacks on first use; each frame the
// renderer calls them to fetch the view and collect the listed meshes. Disabling takes the
// component off the list again, so the raw pointers held here belong to enabled components.
// ModelCache supplies the meshes: a name leads to a built mesh, else to registered data, else to
// the loader.
struct SceneRegistry {
    DrawList<ModelRenderer> renderers;
    std::vector<Camera*> cameras;
    int source = 0;
    CameraView view;
};

SceneRegistry& Reg() {
    static SceneRegistry r;
    return r;
}

// The renderer draws what the registry holds through the main camera.
void EnsureSource() {
    SceneRegistry& r = Reg();
    // Renderer hands out ids from 1, so 0 means the callbacks are not installed yet. Later calls
    // return here, which keeps each model from being drawn twice.
    if (r.source) return;
    r.source = Renderer::Get().AddSceneSource(0, [](SceneBatcher& batcher) {
        Reg().renderers.ForEach([&](ModelRenderer* m) {
            const auto& mesh = m->mesh();
            // A renderer may be enabled before it has a mesh, or after an unknown model name
            // cleared it; it then adds nothing.
            if (!mesh || !m->gameObject().activeInHierarchy()) return;
            batcher.Add(*mesh, m->transform().localToWorldMatrix(), m->tint, m->outline);
        });
    });
    Renderer::Get().SetCameraSource([](CameraView& view) {
        Camera* cam = Camera::main();
        if (!cam) return false;
        view = cam->View();
        // RenderFrame asks for the view before it calls BeginFrame, so this colour already clears
        // the current frame.
        Renderer::Get().SetClearColor(cam->backgroundColor);
        return true;
    });
}
}  // namespace

ModelCache& ModelCache::Get() {
    static ModelCache c;
    return c;
}

std::shared_ptr<Mesh> ModelCache::MeshFor(const ModelData& model) {
    // Unnamed models skip the cache on both lookup and store; otherwise they would all share the
    // mesh of the first one built.
    if (!model.name.empty())
        if (auto it = meshes_.find(model.name); it != meshes_.end()) return it->second;
    auto mesh = std::make_shared<Mesh>(BuildModelMesh(model));
    if (!model.name.empty()) meshes_[model.name] = mesh;
    return mesh;
}

std::shared_ptr<Mesh> ModelCache::Find(const std::string& name) const {
    auto it = meshes_.find(name);
    return it == meshes_.end() ? nullptr : it->second;
}

void ModelCache::AddModel(ModelData model) {
    // Dropping the built mesh makes the next MeshFor build from the new data. Renderers that
    // already hold the old mesh keep showing it until their model is set again.
    meshes_.erase(model.name);
    // The key is copied out first because the move below may empty model.name.
    std::string name = model.name;
    models_[name] = std::move(model);
}

const ModelData* ModelCache::FindModel(const std::string& name) const {
    auto it = models_.find(name);
    return it == models_.end() ? nullptr : &it->second;
}

const ModelData* ModelCache::Resolve(const std::string& name) {
    if (const ModelData* known = FindModel(name)) return known;
    ModelData data;
    if (!loader_ || name.empty() || !loader_(name, data)) return nullptr;
    // The requested name replaces whatever the loader wrote, so the lookup below finds the entry
    // and later requests need no loader.
    data.name = name;
    AddModel(std::move(data));
    return FindModel(name);
}

// The loader stays set, so names can be fetched again. Meshes still held by renderers live on, but
// pointers from FindModel and Resolve become invalid.
void ModelCache::Clear() {
    meshes_.clear();
    models_.clear();
}

bool ModelRenderer::SetModel(const std::string& name) {
    // A mesh that is already built wins, so neither the model data nor the loader is consulted for
    // it.
    if (auto mesh = ModelCache::Get().Find(name)) {
        mesh_ = mesh;
        return true;
    }
    if (const ModelData* data = ModelCache::Get().Resolve(name)) {
        mesh_ = ModelCache::Get().MeshFor(*data);
        return true;
    }
    mesh_ = nullptr;
    return false;
}

void ModelRenderer::ReadFields(const Value& f) {
    // A tint that does not parse leaves the current one in place.
    if (auto c = Color::Parse(f["tint"].AsString())) tint = *c;
    outline = f["outline"].AsBool(outline);
    std::string model = f["model"].AsString();
    if (!model.empty()) SetModel(model);
}

void ModelRenderer::OnEnable() {
    EnsureSource();
    Reg().renderers.Add(this, drawSlot_);
}

void ModelRenderer::OnDisable() {
    Reg().renderers.Remove(this, drawSlot_);
}

Camera* Camera::main() {
    Camera* first = nullptr;
    // Cameras stand in the order they were enabled. With an untagged A before a tagged B, A is
    // remembered but B is returned; without B's tag the result is A.
    for (Camera* c : Reg().cameras) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

CameraView Camera::View() const {
    CameraView v;
    v.position = transform().position();
    v.rotation = transform().rotation();
    v.orthographicSize = orthographicSize;
    v.nearClip = nearClipPlane;
    v.farClip = farClipPlane;
    // This size serves direct callers such as WorldToScreenPoint; RenderFrame overwrites the
    // viewport with the frame's size before drawing.
    glm::vec2 screen = ScreenSize();
    v.viewportWidth = int(screen.x);
    v.viewportHeight = int(screen.y);
    return v;
}

void Camera::ReadFields(const Value& f) {
    orthographicSize = f["orthographicSize"].AsFloat(orthographicSize);
    nearClipPlane = f["nearClipPlane"].AsFloat(nearClipPlane);
    farClipPlane = f["farClipPlane"].AsFloat(farClipPlane);
    if (auto c = Color::Parse(f["backgroundColor"].AsString())) backgroundColor = *c;
}

void Camera::OnEnable() {
    EnsureSource();
    Reg().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Reg().cameras, this);
}

}  // namespace engine
