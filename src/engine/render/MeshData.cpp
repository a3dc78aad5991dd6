// Primitive builders and the outline-normal pass.
#include "engine/render/MeshData.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <unordered_map>

namespace engine {
namespace {
// Builds flat-shaded triangle lists from primitives, then derives outline normals, bounds and
// shared-vertex indices from them. Each shape is reduced to calls of Triangle, which transforms
// the corners and takes the normal from their winding, so shapes must list corners
// counter-clockwise as seen from outside. Vertices pile up in the builder until Build moves them
// out and fills in what needs the whole mesh. SharedVertexIndices works on such a finished mesh,
// because the outline normals it may compare are final only then.
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Shoelace sum over each edge from the previous point j to i. It is positive for counter-clockwise
// order: the unit square (0,0), (1,0), (1,1), (0,1) gives +1, and reversed it gives -1.
float SignedArea(std::span<const glm::vec2> p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a * 0.5f;
}

// Needs a, b, c counter-clockwise. Points exactly on an edge count as inside, so an ear touching
// another corner is refused.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    auto cross = [](glm::vec2 o, glm::vec2 u, glm::vec2 v) {
        return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
    };
    float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}
}  // namespace

void MeshBuilder::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color) {
    glm::vec3 wa = glm::vec3(transform_ * glm::vec4(a, 1));
    glm::vec3 wb = glm::vec3(transform_ * glm::vec4(b, 1));
    glm::vec3 wc = glm::vec3(transform_ * glm::vec4(c, 1));
    // Taken after the transform, so non-uniform scale needs no separate normal matrix. The length
    // is twice the triangle's area, which makes it the test for degenerate input too.
    glm::vec3 n = glm::cross(wb - wa, wc - wa);
    float len = glm::length(n);
    if (len < 1e-12f) return;  // degenerate (cone tips, zero-size parts)
    n /= len;
    uint32_t packed = color.Packed();
    // The last field is only a start value; Build replaces it with the averaged normal.
    vertices_.push_back({wa, n, packed, n});
    vertices_.push_back({wb, n, packed, n});
    vertices_.push_back({wc, n, packed, n});
}

// Corners go in order around the face, which is split along a-c. Each half computes its own
// normal, so a bent quad shows a crease there.
void MeshBuilder::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, Color color) {
    Triangle(a, b, c, color);
    Triangle(a, c, d, color);
}

void MeshBuilder::Box(glm::vec3 size, Color color) {
    glm::vec3 h = size * 0.5f;
    // Corners 0 to 3 lie on the -z side and 4 to 7 are the same ones on +z.
    glm::vec3 p[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                      {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    Quad(p[4], p[5], p[6], p[7], color);  // +z
    Quad(p[1], p[0], p[3], p[2], color);  // -z
    Quad(p[5], p[1], p[2], p[6], color);  // +x
    Quad(p[0], p[4], p[7], p[3], color);  // -x
    Quad(p[7], p[6], p[2], p[3], color);  // +y
    Quad(p[0], p[1], p[5], p[4], color);  // -y
}

void MeshBuilder::Cylinder(float radius, float height, int segments, Color color, float topRadius,
                           bool bottomCap) {
    if (segments < 3) segments = 3;
    if (topRadius < 0) topRadius = radius;
    glm::vec3 bottomCenter{0, 0, 0}, topCenter{0, height, 0};
    for (int i = 0; i < segments; ++i) {
        float a0 = kTau * i / segments, a1 = kTau * (i + 1) / segments;
        // The negated sine makes the angle run counter-clockwise seen from +y, which turns the
        // side faces below outward.
        glm::vec3 d0{std::cos(a0), 0, -std::sin(a0)}, d1{std::cos(a1), 0, -std::sin(a1)};
        glm::vec3 b0 = d0 * radius, b1 = d1 * radius;
        glm::vec3 t0 = d0 * topRadius + topCenter, t1 = d1 * topRadius + topCenter;
        // A zero top radius collapses the top edge to a point, so one triangle per segment
        // replaces the side quad and no top cap is needed.
        if (topRadius > 0) {
            Quad(b0, b1, t1, t0, color);
            Triangle(topCenter, t0, t1, color);
        } else {
            Triangle(b0, b1, topCenter, color);
        }
        if (bottomCap) Triangle(bottomCenter, b1, b0, color);
    }
}

void MeshBuilder::Sphere(float radius, int segments, int rings, Color color) {
    if (segments < 3) segments = 3;
    if (rings < 2) rings = 2;
    auto point = [&](int ring, int seg) {
        float phi = std::numbers::pi_v<float> * ring / rings;
        float theta = kTau * seg / segments;
        return glm::vec3(std::sin(phi) * std::cos(theta), std::cos(phi), -std::sin(phi) * std::sin(theta)) *
               radius;
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            glm::vec3 a = point(r, s), b = point(r + 1, s), c = point(r + 1, s + 1), d = point(r, s + 1);
            // Ring 0 starts at the +y pole, where a and d coincide; in the last ring b and c
            // coincide. One triangle is enough there: 8 segments and 4 rings give 8 + 16 + 16 + 8
            // = 48 triangles.
            if (r == 0) {
                Triangle(a, b, c, color);
            } else if (r == rings - 1) {
                Triangle(a, b, d, color);
            } else {
                Quad(a, b, c, d, color);
            }
        }
    }
}

void MeshBuilder::Lathe(std::span<const glm::vec2> profile, int segments, Color color) {
    if (profile.size() < 2) return;
    if (segments < 3) segments = 3;
    for (int i = 0; i < segments; ++i) {
        float a0 = kTau * i / segments, a1 = kTau * (i + 1) / segments;
        glm::vec3 d0{std::cos(a0), 0, -std::sin(a0)}, d1{std::cos(a1), 0, -std::sin(a1)};
        for (size_t k = 0; k + 1 < profile.size(); ++k) {
            glm::vec2 p = profile[k], q = profile[k + 1];
            glm::vec3 p0 = d0 * p.x + glm::vec3(0, p.y, 0), p1 = d1 * p.x + glm::vec3(0, p.y, 0);
            glm::vec3 q0 = d0 * q.x + glm::vec3(0, q.y, 0), q1 = d1 * q.x + glm::vec3(0, q.y, 0);
            // A point on the axis is the same for both angles, so the quad shrinks to a triangle.
            // If both points are on the axis, Triangle drops the result as degenerate.
            if (p.x <= 0) {
                Triangle(p0, q1, q0, color);
            } else if (q.x <= 0) {
                Triangle(p0, p1, q0, color);
            } else {
                Quad(p0, p1, q1, q0, color);
            }
        }
    }
    // Close the ends that do not reach the axis.
    glm::vec2 first = profile.front(), last = profile.back();
    for (int i = 0; i < segments; ++i) {
        float a0 = kTau * i / segments, a1 = kTau * (i + 1) / segments;
        glm::vec3 d0{std::cos(a0), 0, -std::sin(a0)}, d1{std::cos(a1), 0, -std::sin(a1)};
        // The first cap runs from d1 to d0 to face down, and the last one from d0 to d1 to face
        // up. This relies on the profile going from bottom to top.
        if (first.x > 0)
            Triangle(glm::vec3(0, first.y, 0), d1 * first.x + glm::vec3(0, first.y, 0),
                     d0 * first.x + glm::vec3(0, first.y, 0), color);
        if (last.x > 0)
            Triangle(glm::vec3(0, last.y, 0), d0 * last.x + glm::vec3(0, last.y, 0),
                     d1 * last.x + glm::vec3(0, last.y, 0), color);
    }
}

std::vector<uint32_t> TriangulatePolygon(std::span<const glm::vec2> polygon) {
    std::vector<uint32_t> out;
    size_t n = polygon.size();
    if (n < 3) return out;
    std::vector<uint32_t> idx(n);
    for (size_t i = 0; i < n; ++i) idx[i] = uint32_t(i);
    // Only the index order is reversed for clockwise input, so the triples still refer to the
    // caller's points.
    if (SignedArea(polygon) < 0) std::reverse(idx.begin(), idx.end());
    size_t guard = 0;
    while (idx.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            uint32_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            glm::vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            float cr = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            if (cr <= 0) continue;  // reflex corner
            bool inside = false;
            for (uint32_t j : idx) {
                if (j == ia || j == ib || j == ic) continue;
                if (InTriangle(polygon[j], a, b, c)) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;
            // Each ear removes one corner and the search restarts on the shorter ring. Six corners
            // give three ears plus the final triangle, four in all.
            out.insert(out.end(), {ia, ib, ic});
            idx.erase(idx.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not simple: give up on the rest
    }
    // After giving up, more than three corners remain, so the caller gets just the ears found so
    // far.
    if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}

void MeshBuilder::Extrude(std::span<const glm::vec2> polygon, float height, Color color) {
    if (polygon.size() < 3) return;
    std::vector<uint32_t> tris = TriangulatePolygon(polygon);
    auto at = [&](uint32_t i, float y) { return glm::vec3(polygon[i].x, y, polygon[i].y); };
    // Counter-clockwise in (x, z) faces -y, so the top reverses the triples.
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        Triangle(at(tris[t], height), at(tris[t + 2], height), at(tris[t + 1], height), color);
        Triangle(at(tris[t], 0), at(tris[t + 1], 0), at(tris[t + 2], 0), color);
    }
    bool ccw = SignedArea(polygon) > 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        uint32_t a = uint32_t(i), b = uint32_t((i + 1) % polygon.size());
        // Walks each edge counter-clockwise whatever the input winding, so the side quads face
        // outward.
        if (!ccw) std::swap(a, b);
        Quad(at(b, 0), at(a, 0), at(a, height), at(b, height), color);
    }
}

MeshData MeshBuilder::Build() {
    MeshData mesh;
    mesh.vertices = std::move(vertices_);
    vertices_.clear();
    if (mesh.vertices.empty()) return mesh;
    // Outline normals: the average of the face normals meeting at a position, so the shell stays closed.
    struct Key {
        int32_t x, y, z;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return size_t(k.x) * 73856093u ^ size_t(k.y) * 19349663u ^ size_t(k.z) * 83492791u;
        }
    };
    // Positions are rounded to a grid of 1/1000 unit, so small float differences between faces
    // still meet: 0.4996 and 0.5004 both become 500.
    auto key = [](glm::vec3 p) {
        return Key{int32_t(std::lround(p.x * 1000)), int32_t(std::lround(p.y * 1000)),
                   int32_t(std::lround(p.z * 1000))};
    };
    std::unordered_map<Key, glm::vec3, KeyHash> sums;
    sums.reserve(mesh.vertices.size());
    // The sums must be complete before the next loop reads them. Each triangle adds a unit normal
    // whatever its area, so a face touching a corner with both its triangles counts twice.
    for (auto& v : mesh.vertices) sums[key(v.position)] += v.normal;
    mesh.bounds.min = mesh.bounds.max = mesh.vertices[0].position;
    for (auto& v : mesh.vertices) {
        glm::vec3 s = sums[key(v.position)];
        float len = glm::length(s);
        // Opposite faces can cancel to almost zero, which has no direction to normalise, so the
        // face normal stands in.
        v.edgeNormal = len > 1e-6f ? s / len : v.normal;
        mesh.bounds.min = glm::min(mesh.bounds.min, v.position);
        mesh.bounds.max = glm::max(mesh.bounds.max, v.position);
    }
    return mesh;
}

namespace {

// Bit patterns of the attributes one program reads: equal keys shade alike.
struct VertexKey {
    glm::vec3 position, direction;
    uint32_t color;
    // Compares raw bytes, which is valid only without padding, hence the size assertion below. It
    // is stricter than float comparison: 0.0 and -0.0 are different keys.
    bool operator==(const VertexKey& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};
static_assert(sizeof(VertexKey) == 7 * 4);

struct VertexKeyHash {
    size_t operator()(const VertexKey& k) const {
        uint32_t words[7];
        std::memcpy(words, &k, sizeof words);
        size_t h = 1469598103934665603ull;
        for (uint32_t w : words) h = (h ^ w) * 1099511628211ull;
        return h;
    }
};

}  // namespace

std::vector<uint32_t> SharedVertexIndices(const MeshData& mesh, bool edgeNormals) {
    std::unordered_map<VertexKey, uint32_t, VertexKeyHash> first;
    first.reserve(mesh.vertices.size());
    std::vector<uint32_t> out;
    out.reserve(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshVertex& v = mesh.vertices[i];
        VertexKey k{v.position, edgeNormals ? v.edgeNormal : v.normal, v.color};
        // try_emplace keeps the earliest index for a key, so no entry exceeds its own position. A
        // quad stored as a, b, c, a, c, d gives 0, 1, 2, 0, 2, 5 if both halves have bit-identical
        // normals.
        out.push_back(first.try_emplace(k, uint32_t(i)).first->second);
    }
    return out;
}

}  // namespace engine
