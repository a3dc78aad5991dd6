// Collects the frame's mesh instances, drops those outside the camera's view and groups the rest by mesh
// so each mesh is one instanced draw.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace engine {

class SceneBatcher {
public:
    void Begin(const CameraView& camera);
    // False when culled.
    bool Add(Mesh& mesh, const glm::mat4& model, Color tint = Color::White(), bool outline = true);
    void Submit(RenderDevice& device, const ScenePass& pass);

    int Added() const { return added_; }
    int Culled() const { return culled_; }
    long long Triangles() const { return triangles_; }  // of the instances kept, without outline shells

private:
    struct Group {
        Mesh* mesh = nullptr;
        bool outline = true;
        std::vector<MeshInstanceData> instances;
    };
    CameraView camera_;
    std::vector<Group> groups_;
    std::unordered_map<const Mesh*, size_t> index_[2];
    std::vector<MeshBatch> batches_;
    int added_ = 0, culled_ = 0;
    long long triangles_ = 0;
};

}  // namespace engine
