// Turning model descriptions into meshes.
#include "engine/render/ModelData.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
// Turns a model's list of parts into one mesh by running each through a shared MeshBuilder under
// its own matrix. The names here are indexed by the enum's value in both directions, so their
// order must match PrimitiveKind. Outline normals are computed once after the last part, so parts
// that touch at a corner share them.
constexpr std::string_view kNames[] = {"box", "cylinder", "cone", "sphere", "lathe", "extrude"};
}

std::optional<PrimitiveKind> PrimitiveKindFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (kNames[i] == name) return PrimitiveKind(i);
    return std::nullopt;
}

std::string_view PrimitiveKindName(PrimitiveKind kind) {
    return kNames[size_t(kind)];
}

glm::mat4 PartMatrix(const ModelPart& part) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), part.position);
    // Each call multiplies on the right, so a point is scaled first, then turned about z, x and y,
    // and moved last.
    m = glm::rotate(m, glm::radians(part.rotation.y), glm::vec3(0, 1, 0));
    m = glm::rotate(m, glm::radians(part.rotation.x), glm::vec3(1, 0, 0));
    m = glm::rotate(m, glm::radians(part.rotation.z), glm::vec3(0, 0, 1));
    return glm::scale(m, part.scale);
}

void AddPart(MeshBuilder& builder, const ModelPart& part, const glm::mat4& model) {
    // This replaces the builder's transform and leaves it set, so a parent matrix has to come in
    // through `model`.
    builder.SetTransform(model * PartMatrix(part));
    const glm::vec3& s = part.size;
    switch (part.kind) {
        case PrimitiveKind::Box:
            builder.Box(s, part.color);
            break;
        case PrimitiveKind::Cylinder:
            // The default z of -1 reaches the builder as "same as the bottom radius".
            builder.Cylinder(s.x, s.y, part.segments, part.color, s.z, part.bottomCap);
            break;
        case PrimitiveKind::Cone:
            builder.Cone(s.x, s.y, part.segments, part.color, part.bottomCap);
            break;
        case PrimitiveKind::Sphere:
            builder.Sphere(s.x, part.segments, part.rings, part.color);
            break;
        case PrimitiveKind::Lathe:
            builder.Lathe(part.points, part.segments, part.color);
            break;
        case PrimitiveKind::Extrude:
            builder.Extrude(part.points, s.y, part.color);
            break;
    }
}

MeshData BuildModelMesh(const ModelData& model) {
    MeshBuilder builder;
    for (const ModelPart& part : model.parts) AddPart(builder, part);
    return builder.Build();
}

}  // namespace engine
