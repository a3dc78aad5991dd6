// Primitive meshes (closed, outward-facing, low-poly), model building, camera conversions and culling.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/Material.h"
#include "engine/render/ModelData.h"
#include "engine/render/SceneBatcher.h"

using namespace engine;

namespace {

ModelPart Part(PrimitiveKind kind, glm::vec3 size, std::vector<glm::vec2> points = {}) {
    ModelPart p;
    p.kind = kind;
    p.size = size;
    p.points = std::move(points);
    return p;
}

// Every face must face away from the solid's centre line, and the surface must be closed: the signed
// volume (divergence theorem) is positive and matches the expected volume roughly.
double SignedVolume(const MeshData& m) {
    double v = 0;
    for (size_t i = 0; i + 2 < m.vertices.size(); i += 3)
        v += glm::dot(
                 glm::dvec3(m.vertices[i].position),
                 glm::cross(glm::dvec3(m.vertices[i + 1].position), glm::dvec3(m.vertices[i + 2].position))) /
             6.0;
    return v;
}

}  // namespace

TEST(Primitives, AreClosedOutwardSolidsOfTheExpectedVolume) {
    struct Case {
        const char* name;
        ModelPart part;
        double volume, tolerance;
    };
    const double pi = 3.14159265358979;
    std::vector<Case> cases = {
        {"box", Part(PrimitiveKind::Box, {2, 3, 4}), 24, 1e-4},
        {"cylinder", Part(PrimitiveKind::Cylinder, {1, 2, -1}), pi * 2, 0.2},
        {"cone", Part(PrimitiveKind::Cone, {1, 3, 0}), pi * 1, 0.15},
        {"sphere", Part(PrimitiveKind::Sphere, {1, 0, 0}), 4.0 / 3 * pi, 0.35},
        {"lathe", Part(PrimitiveKind::Lathe, {1, 1, 1}, {{1, 0}, {1, 1}}), pi * 1, 0.12},
        {"extrude concave L",
         Part(PrimitiveKind::Extrude, {1, 2, 1}, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}), 6, 1e-4},
        {"extrude clockwise", Part(PrimitiveKind::Extrude, {1, 1, 1}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}), 1,
         1e-4},
    };
    for (auto& c : cases) {
        ModelData model;
        model.parts.push_back(c.part);
        MeshData mesh = BuildModelMesh(model);
        ASSERT_GT(mesh.vertices.size(), 0u) << c.name;
        EXPECT_NEAR(SignedVolume(mesh), c.volume, c.volume * c.tolerance) << c.name;
        for (auto& v : mesh.vertices) EXPECT_NEAR(glm::length(v.edgeNormal), 1.0f, 1e-3f) << c.name;
    }
}

TEST(Primitives, PartsArePlacedByTheirTransformAndKeepTheirColours) {
    ModelData model;
    ModelPart a = Part(PrimitiveKind::Box, {1, 1, 1});
    a.color = Color::Hex(0xff0000);
    a.position = {10, 0.5f, 0};
    ModelPart b = Part(PrimitiveKind::Cone, {0.5f, 2, 0});
    b.color = Color::Hex(0x00ff00);
    b.rotation = {180, 0, 0};  // upside down: hangs below the origin
    model.parts = {a, b};
    MeshData mesh = BuildModelMesh(model);
    EXPECT_NEAR(mesh.bounds.max.x, 10.5f, 1e-4f);
    EXPECT_NEAR(mesh.bounds.min.y, -2.0f, 1e-4f);
    EXPECT_EQ(mesh.vertices.front().color, Color::Hex(0xff0000).Packed());
    EXPECT_EQ(mesh.vertices.back().color, Color::Hex(0x00ff00).Packed());
    EXPECT_EQ(mesh.TriangleCount(), 12u + 8u * 2u);  // a box and an eight-sided cone with its base
    EXPECT_EQ(PrimitiveKindFromName("lathe"), PrimitiveKind::Lathe);
    EXPECT_FALSE(PrimitiveKindFromName("torus"));
}

TEST(Camera, WorldToScreenAndScreenToRayAgree) {
    CameraView cam;
    cam.rotation = CameraView::Isometric(35, 45);
    cam.position = {5, 30, 7};
    cam.orthographicSize = 10;
    cam.viewportWidth = 720;
    cam.viewportHeight = 1280;
    // The point straight ahead of the camera lands in the middle of the screen.
    glm::vec3 ahead = cam.position + cam.Forward() * 50.0f;
    glm::vec3 s = cam.WorldToScreenPoint(ahead);
    EXPECT_NEAR(s.x, 360, 1e-3);
    EXPECT_NEAR(s.y, 640, 1e-3);
    EXPECT_NEAR(s.z, 50, 1e-3);
    // Half the zoom size above the centre is a quarter of the screen height up.
    glm::vec3 up = ahead + cam.Up() * 5.0f;
    EXPECT_NEAR(cam.WorldToScreenPoint(up).y, 960, 1e-3);
    for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(100, 1200), glm::vec2(719, 3)}) {
        Ray r = cam.ScreenPointToRay(p);
        glm::vec3 back = cam.WorldToScreenPoint(r.At(37));
        EXPECT_NEAR(back.x, p.x, 1e-2);
        EXPECT_NEAR(back.y, p.y, 1e-2);
        glm::vec3 ground;
        ASSERT_TRUE(cam.ScreenPointToGround(p, 0, ground));
        EXPECT_NEAR(ground.y, 0, 1e-3);
    }
    // Zooming out (bigger size) brings a point nearer the centre.
    glm::vec3 side = ahead + cam.Right() * 3.0f;
    float near = cam.WorldToScreenPoint(side).x;
    cam.orthographicSize = 20;
    EXPECT_LT(cam.WorldToScreenPoint(side).x, near);
}

TEST(Camera, AScreenPointFollowsEveryChangeOfTheView) {
    // Views asked one after the other, each differing from the last in one field: every answer is the one
    // its own view's matrices give.
    auto expected = [](const CameraView& v, const glm::vec3& w) {
        glm::vec4 clip = v.ViewProjection() * glm::vec4(w, 1);
        return glm::vec2((clip.x / clip.w + 1) * 0.5f * float(v.viewportWidth),
                         (clip.y / clip.w + 1) * 0.5f * float(v.viewportHeight));
    };
    CameraView base;
    base.rotation = CameraView::Isometric(35, 45);
    base.position = {5, 30, 7};
    const glm::vec3 world(4, 1, -3);
    std::vector<CameraView> views(6, base);
    views[1].position.x = 6;
    views[2].rotation = CameraView::Isometric(35, 50);
    views[3].orthographicSize = 15;
    views[4].viewportWidth = 1080;
    views[5].viewportHeight = 1920;
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < views.size(); ++i) {
            const glm::vec2 got(views[i].WorldToScreenPoint(world));
            EXPECT_EQ(got, expected(views[i], world)) << "view " << i;
            EXPECT_EQ(glm::vec2(base.WorldToScreenPoint(world)), expected(base, world)) << "after view " << i;
        }
}

TEST(SceneBatcher, CullsOffscreenInstancesAndGroupsByMesh) {
    CameraView cam;
    cam.rotation = CameraView::Isometric();
    cam.orthographicSize = 5;
    cam.position = -cam.Forward() * 50.0f;
    ModelData box;
    box.parts.push_back(Part(PrimitiveKind::Box, {1, 1, 1}));
    Mesh a(BuildModelMesh(box)), b(BuildModelMesh(box));
    SceneBatcher batcher;
    batcher.Begin(cam);
    EXPECT_TRUE(batcher.Add(a, glm::mat4(1.0f)));
    EXPECT_TRUE(batcher.Add(a, glm::translate(glm::mat4(1.0f), {1, 0, 1})));
    EXPECT_TRUE(batcher.Add(b, glm::mat4(1.0f)));
    EXPECT_FALSE(batcher.Add(a, glm::translate(glm::mat4(1.0f), {60, 0, -60})));
    // A big object whose centre is off screen but whose extent reaches in is kept.
    glm::vec3 edge = cam.Right() * 5.8f * cam.Aspect() * 1.2f;
    EXPECT_TRUE(batcher.Add(a, glm::scale(glm::translate(glm::mat4(1.0f), edge), glm::vec3(4))));
    EXPECT_EQ(batcher.Culled(), 1);
    EXPECT_EQ(batcher.Triangles(), 4 * 12);
    auto device = CreateNullDevice();
    batcher.Submit(*device, ScenePass{});
    EXPECT_EQ(device->Stats().meshInstances, 4);
}

TEST(Material, SpriteSheetFramesPauseAndStop) {
    Material m(Shader::Find("UI/SequenceFrameAnimation"));
    ASSERT_NE(m.GetShader(), nullptr);
    m.SetFloat("_RowCount", 2);
    m.SetFloat("_ColCount", 2);
    m.SetFloat("_Speed", 10);
    EXPECT_EQ(m.SheetFrame(0.0), 0);
    EXPECT_EQ(m.SheetFrame(0.25), 2);
    EXPECT_EQ(m.SheetFrame(0.45), 0);  // four frames, wrapping
    m.SetFloat("_Pause", 1);
    EXPECT_EQ(m.SheetFrame(0.75), 0);  // held where it was
    m.SetFloat("_Pause", 0);
    EXPECT_EQ(m.SheetFrame(0.35), 3);
    m.SetFloat("_Stop", 1);
    EXPECT_EQ(m.SheetFrame(0.35), 0);

    Material grey(Shader::Find("UI/ImageGreyShader"));
    EXPECT_FALSE(grey.IsGrey());
    grey.SetInt("_IsGray", -1);
    EXPECT_TRUE(grey.IsGrey());
    EXPECT_EQ(Shader::Find("No/Such"), nullptr);
}

// Indexed draws shade a vertex once per program: the fill tells copies of a corner apart by their face
// normal, the outline shell only by colour, as two touching parts of different colours show.
TEST(SharedVertices, EachVertexPointsAtTheFirstItsProgramCannotTellFromIt) {
    ModelData one;
    one.parts.push_back(Part(PrimitiveKind::Box, {1, 1, 1}));
    ModelData two = one;
    two.parts.push_back(Part(PrimitiveKind::Box, {1, 1, 1}));
    two.parts[1].position = {1, 0, 0};
    two.parts[1].color = Color::Hex(0x3366cc);
    struct Case {
        const ModelData* model;
        bool edgeNormals;
        size_t fewest, most;  // distinct vertices: a face's corners never merge, a box has 36 vertices
    } cases[] = {{&one, false, 24, 35}, {&one, true, 8, 8}, {&two, false, 48, 71}, {&two, true, 16, 16}};
    for (const Case& c : cases) {
        MeshData mesh = BuildModelMesh(*c.model);
        std::vector<uint32_t> indices = SharedVertexIndices(mesh, c.edgeNormals);
        ASSERT_EQ(indices.size(), mesh.vertices.size());
        std::vector<uint32_t> used;
        for (size_t i = 0; i < indices.size(); ++i) {
            ASSERT_LE(indices[i], i);
            const MeshVertex &v = mesh.vertices[i], &s = mesh.vertices[indices[i]];
            EXPECT_EQ(s.position, v.position);
            EXPECT_EQ(s.color, v.color);
            EXPECT_EQ(c.edgeNormals ? s.edgeNormal : s.normal, c.edgeNormals ? v.edgeNormal : v.normal);
            if (indices[i] == i) used.push_back(uint32_t(i));
        }
        EXPECT_GE(used.size(), c.fewest)
            << "edge normals " << c.edgeNormals << ", parts " << c.model->parts.size();
        EXPECT_LE(used.size(), c.most)
            << "edge normals " << c.edgeNormals << ", parts " << c.model->parts.size();
    }
}
