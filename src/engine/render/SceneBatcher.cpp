// Culling and grouping of mesh instances.
#include "engine/render/SceneBatcher.h"

#include <algorithm>

namespace engine {

// Gathers a frame's visible instances into one group per mesh and outline flag, then hands the
// groups to the device as batches. A frame runs Begin, Add for each instance, then Submit. Groups
// hold raw mesh pointers, so an added mesh must stay alive until Submit returns.
void SceneBatcher::Begin(const CameraView& camera) {
    camera_ = camera;
    for (Group& g : groups_) g.instances.clear();
    added_ = culled_ = 0;
    triangles_ = 0;
}

bool SceneBatcher::Add(Mesh& mesh, const glm::mat4& model, Color tint, bool outline) {
    ++added_;
    const Bounds& b = mesh.LocalBounds();
    glm::vec3 center = glm::vec3(model * glm::vec4(b.Center(), 1));
    // The largest axis scale keeps the sphere around a stretched mesh: radius 0.5 under scale (1,
    // 2, 1) is tested as 1.
    float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                            glm::length(glm::vec3(model[2]))});
    if (!camera_.SeesSphere(center, b.Radius() * scale)) {
        ++culled_;
        return false;
    }
    // Each outline flag has its own index, so a mesh drawn both ways gets two groups.
    auto& index = index_[outline ? 1 : 0];
    auto it = index.find(&mesh);
    size_t gi;
    if (it == index.end()) {
        gi = groups_.size();
        groups_.push_back({&mesh, outline, {}});
        index.emplace(&mesh, gi);
    } else {
        gi = it->second;
    }
    groups_[gi].instances.push_back({model, {tint.r, tint.g, tint.b, tint.a}});
    triangles_ += (long long)mesh.TriangleCount();
    return true;
}

void SceneBatcher::Submit(RenderDevice& device, const ScenePass& pass) {
    batches_.clear();
    for (Group& g : groups_) {
        if (g.instances.empty()) continue;
        // The batch only views the group's instance vector, so groups must not change before
        // DrawMeshes returns.
        batches_.push_back({g.mesh->DeviceId(), g.outline, g.instances});
    }
    device.DrawMeshes(pass, batches_);
    // Forget meshes that were not drawn this frame, so destroyed ones never linger in the index.
    size_t kept = 0;
    // Used groups slide down over empty ones: with A, empty, C, group C moves from 2 to 1.
    // Positions change, so the index is rebuilt below.
    for (size_t i = 0; i < groups_.size(); ++i) {
        if (groups_[i].instances.empty()) continue;
        if (kept != i) groups_[kept] = std::move(groups_[i]);
        ++kept;
    }
    groups_.resize(kept);
    index_[0].clear();
    index_[1].clear();
    for (size_t i = 0; i < groups_.size(); ++i) index_[groups_[i].outline ? 1 : 0][groups_[i].mesh] = i;
}

}  // namespace engine
