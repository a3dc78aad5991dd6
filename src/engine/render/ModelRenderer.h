// Scene components that draw: a model (mesh shared through the model cache) with a tint, and the camera
// the scene is seen through.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/CameraView.h"
#include "engine/render/ModelData.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

// Meshes of models by name: each model is built once and shared by every renderer that shows it.
class ModelCache {
public:
    static ModelCache& Get();
    // The mesh of a model; built on first use under its name (an empty name builds a private mesh).
    std::shared_ptr<Mesh> MeshFor(const ModelData& model);
    std::shared_ptr<Mesh> Find(const std::string& name) const;
    // Registers a model's data so renderers can ask for it by name (bundles do this as they load).
    void AddModel(ModelData model);
    const ModelData* FindModel(const std::string& name) const;
    // Asked for a model that is not registered yet (e.g. read from a bundle); true when it filled `out`.
    using Loader = std::function<bool(const std::string& name, ModelData& out)>;
    void SetLoader(Loader loader) { loader_ = std::move(loader); }
    // Registered, or fetched through the loader and registered; null when neither knows it.
    const ModelData* Resolve(const std::string& name);
    void Clear();

private:
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes_;
    std::map<std::string, ModelData, std::less<>> models_;
    Loader loader_;
};

class ModelRenderer : public Component {
public:
    Color tint = Color::White();
    bool outline = true;

    void SetModel(const ModelData& model) { mesh_ = ModelCache::Get().MeshFor(model); }
    // A model registered in the cache; false (and nothing drawn) when unknown.
    bool SetModel(const std::string& name);
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

    void ReadFields(const Value& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Mesh> mesh_;
    size_t drawSlot_ = 0;  // its place in the scene source's list while enabled
};

// The scene camera: orthographic, looking along its object's forward axis. The enabled camera on an
// object tagged "MainCamera" is the main one (else the first enabled camera).
class Camera : public Component {
public:
    float orthographicSize = 11.5f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor = Color::Hex(0x8fc873);

    static Camera* main();
    // The view as of now (transform, zoom, screen size).
    CameraView View() const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const { return View().WorldToScreenPoint(world); }
    Ray ScreenPointToRay(const glm::vec2& screen) const { return View().ScreenPointToRay(screen); }

    void ReadFields(const Value& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
