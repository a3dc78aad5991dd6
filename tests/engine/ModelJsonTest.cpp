// Models read from their data text: every primitive kind with its fields, defaults, and the faults that
// must fail instead of drawing something else.
#include <gtest/gtest.h>

#include "engine/render/ModelJson.h"
#include "engine/render/ModelRenderer.h"

using namespace engine;

// Feeds model text to ModelFromText and checks the parts it yields, then checks that faulty text
// is refused. The last test puts the same parser behind the loader of the shared ModelCache, where
// Resolve runs the loader for a name it does not hold yet. That cache outlives the test, so it is
// cleared before and after.
TEST(ModelJson, ReadsEveryKindWithItsFields) {
    // The comma after the last part has to be accepted too, or the whole text fails to load.
    const char* text = R"({"name": "Kiosk", "parts": [
        {"kind": "box", "color": "#ff0000", "position": [1, 2, 3], "rotation": [0, 45, 0], "size": [2, 1, 1]},
        {"kind": "cylinder", "size": [0.5, 2, -1], "segments": 6},
        {"kind": "cone", "size": [0.5, 1, 0]},
        {"kind": "sphere", "size": [0.3, 0, 0], "rings": 3},
        {"kind": "lathe", "points": [[0.3, 0], [0.4, 0.5], [0, 0.6]]},
        {"kind": "extrude", "size": [1, 0.2, 1], "points": [[0, 0], [1, 0], [0, 1]], "scale": [2, 1, 2]},
      ]})";
    ModelData m;
    std::string error;
    ASSERT_TRUE(ModelFromText(text, m, error)) << error;
    EXPECT_EQ(m.name, "Kiosk");
    ASSERT_EQ(m.parts.size(), 6u);
    EXPECT_EQ(m.parts[0].kind, PrimitiveKind::Box);
    EXPECT_EQ(m.parts[0].color.r, 1.0f);
    EXPECT_EQ(m.parts[0].position, glm::vec3(1, 2, 3));
    EXPECT_EQ(m.parts[0].rotation.y, 45.0f);
    EXPECT_EQ(m.parts[1].segments, 6);
    EXPECT_EQ(m.parts[2].segments, 8);  // the default
    EXPECT_EQ(m.parts[3].rings, 3);
    EXPECT_EQ(m.parts[4].points.size(), 3u);
    EXPECT_EQ(m.parts[5].scale, glm::vec3(2, 1, 2));
    // The box gives 12 triangles and the eight-sided cone 16, so these two alone pass the bound.
    EXPECT_GT(BuildModelMesh(m).TriangleCount(), 20u);
}

TEST(ModelJson, RejectsUnknownKindsBadColoursAndBadText) {
    ModelData m;
    std::string error;
    EXPECT_FALSE(ModelFromText(R"({"name": "X", "parts": [{"kind": "torus"}]})", m, error));
    EXPECT_NE(error.find("torus"), std::string::npos);
    EXPECT_FALSE(
        ModelFromText(R"({"name": "X", "parts": [{"kind": "box", "color": "purple-ish"}]})", m, error));
    // Well-formed JSON is not enough: the outermost value must be an object.
    EXPECT_FALSE(ModelFromText("[1, 2]", m, error));
    EXPECT_FALSE(ModelFromText("{", m, error));
}

// A renderer asking for an unregistered model goes through the cache's loader once, then reuses it.
TEST(ModelJson, CacheLoaderFetchesUnknownModelsOnce) {
    ModelCache& cache = ModelCache::Get();
    cache.Clear();
    int asked = 0;
    cache.SetLoader([&](const std::string& name, ModelData& out) {
        ++asked;
        std::string error;
        return name == "Crate" && ModelFromText(R"({"parts": [{"kind": "box"}]})", out, error);
    });
    ASSERT_TRUE(cache.Resolve("Crate"));
    // The loaded text carries no name, so the model gets the one it was asked for by.
    EXPECT_EQ(cache.Resolve("Crate")->name, "Crate");
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(cache.Resolve("Nothing"));
    // The loader holds asked by reference, so it must be dropped before that variable goes out of
    // scope.
    cache.SetLoader(nullptr);
    cache.Clear();
}
