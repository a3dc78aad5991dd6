// CPU-side triangle meshes with per-vertex colour, and the builder of primitives (box, cylinder, cone,
// sphere, lathe, extruded polygon) that models are made of.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;      // the face normal: flat shading
    uint32_t color;        // RGBA8
    glm::vec3 edgeNormal;  // averaged over the faces that share the position: the outline shell
};

struct Bounds {
    glm::vec3 min{0}, max{0};
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    float Radius() const { return glm::length(max - min) * 0.5f; }
};

// Non-indexed triangles: flat shading wants every face to own its vertices anyway.
struct MeshData {
    std::vector<MeshVertex> vertices;
    Bounds bounds;
    size_t TriangleCount() const { return vertices.size() / 3; }
};

// Appends primitives under a current transform. Boxes and spheres are centred on the origin; cylinders,
// cones, lathes and extrusions stand on the origin and rise along +y.
class MeshBuilder {
public:
    void SetTransform(const glm::mat4& m) { transform_ = m; }
    const glm::mat4& Transform() const { return transform_; }

    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color);
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, Color color);

    void Box(glm::vec3 size, Color color);
    // topRadius < 0 means the same as radius; 0 makes a cone.
    // Without the bottom cap for parts whose underside is never seen (fewer triangles).
    void Cylinder(float radius, float height, int segments, Color color, float topRadius = -1,
                  bool bottomCap = true);
    void Cone(float radius, float height, int segments, Color color, bool bottomCap = true) {
        Cylinder(radius, height, segments, color, 0, bottomCap);
    }
    void Sphere(float radius, int segments, int rings, Color color);
    // profile: (radius, height) points from bottom to top, turned around the y axis.
    void Lathe(std::span<const glm::vec2> profile, int segments, Color color);
    // polygon: (x, z) points, either winding, simple (no self-crossing); a prism of that height.
    void Extrude(std::span<const glm::vec2> polygon, float height, Color color);

    size_t VertexCount() const { return vertices_.size(); }
    // Finishes the mesh: bounds and outline normals. The builder is empty afterwards.
    MeshData Build();

private:
    glm::mat4 transform_{1.0f};
    std::vector<MeshVertex> vertices_;
};

// For each vertex, the first one that a program reading only position, colour and one normal (the face
// normal, or with `edgeNormals` the outline's) sees as the same: an indexed draw then shades it once.
std::vector<uint32_t> SharedVertexIndices(const MeshData& mesh, bool edgeNormals);

// Ear clipping of a simple polygon; returns index triples in counter-clockwise order.
std::vector<uint32_t> TriangulatePolygon(std::span<const glm::vec2> polygon);

}  // namespace engine
