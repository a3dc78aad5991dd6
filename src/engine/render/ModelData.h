// Models as data: a list of coloured primitives that content files fill and bundles carry, and the
// builder that turns one into a mesh.
#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/MeshData.h"

namespace engine {

enum class PrimitiveKind { Box, Cylinder, Cone, Sphere, Lathe, Extrude };

std::optional<PrimitiveKind> PrimitiveKindFromName(std::string_view name);  // "box", "cylinder", ...
std::string_view PrimitiveKindName(PrimitiveKind kind);

// One primitive of a model, placed in model space by position, rotation (Euler degrees, applied y, x, z as
// a scene transform does) and scale.
struct ModelPart {
    PrimitiveKind kind = PrimitiveKind::Box;
    Color color = Color::White();
    glm::vec3 position{0};
    glm::vec3 rotation{0};
    glm::vec3 scale{1};
    // Box: full size. Cylinder and cone: x radius, y height, z top radius (cylinder only; < 0 = x).
    // Sphere: x radius. Extrude: y height.
    glm::vec3 size{1, 1, -1};
    int segments = 8;               // around the axis (cylinder, cone, sphere, lathe)
    int rings = 4;                  // sphere only
    bool bottomCap = true;          // cylinder and cone: false leaves the never-seen underside open
    std::vector<glm::vec2> points;  // lathe: (radius, y) profile; extrude: (x, z) outline
};

struct ModelData {
    std::string name;
    std::vector<ModelPart> parts;
};

// The local matrix of a part (translate * rotate * scale).
glm::mat4 PartMatrix(const ModelPart& part);
// Appends a part to a builder whose transform is the model's (the part's own matrix is applied on top).
void AddPart(MeshBuilder& builder, const ModelPart& part, const glm::mat4& model = glm::mat4(1.0f));
MeshData BuildModelMesh(const ModelData& model);

}  // namespace engine
