// The interface drawn by the GL device offscreen (software GL is enough): each vertex kind through its
// own program, a backdrop turned into the clear, opaque plain runs without the blend, and a rounded
// rectangle split into its plain middle and its rim. Each shortcut must leave the same pixels as the long
// way round.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/render/UiBatch.h"

using namespace engine;

namespace {

constexpr int kW = 160, kH = 120;

class UiDraw : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        context_ = OffscreenContext::Create(kW, kH);
        if (!context_) GTEST_SKIP() << "no GL 3.3 context here";
        auto device = CreateGlDevice();
        if (!device) GTEST_SKIP() << "the GL device did not build";
        SetDevice(std::move(device));
        Bitmap pixels(4, 4, Color::Hex(0x33aa55));
        texture_ = std::make_unique<Texture>(std::move(pixels), false);
    }
    void TearDown() override {
        texture_.reset();
        ResetDevice();
        context_.reset();
    }
    static UiDrawList List() {
        UiDrawList list;
        list.projection = glm::ortho(0.0f, float(kW), 0.0f, float(kH));
        return list;
    }
    // One frame of `list` over a red clear, read back.
    static Bitmap Draw(const UiDrawList& list) {
        Device().BeginFrame(kW, kH, Color::Hex(0xff0000));
        Device().DrawUi(list);
        Bitmap out;
        EXPECT_TRUE(Device().ReadPixels(out));
        return out;
    }
    static int MaxDifference(const Bitmap& a, const Bitmap& b) {
        int worst = 0;
        for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
            worst = std::max(worst, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
        return a.pixels.size() == b.pixels.size() ? worst : 256;
    }
    // A panel of every kind over a plain backdrop, with `lead` drawn first (something under the backdrop).
    void Panel(UiBatch& batch) {
        batch.Rect(nullptr, {0, 0}, {kW, kH}, {0, 0, 1, 1}, Color::Hex(0x3b2a63));
        batch.RoundedRect({10, 10}, {90, 70}, 12, Color::Hex(0xf4c542), 3, Color::Hex(0xfff3d6));
        batch.Rect(texture_.get(), {100, 20}, {140, 60}, {0, 0, 1, 1}, Color::White());
        batch.Rect(nullptr, {20, 80}, {60, 110}, {0, 0, 1, 1}, Color(1, 1, 1, 0.5f));
        batch.Rect(nullptr, {70, 80}, {110, 110}, {0, 0, 1, 1}, Color::Hex(0x2080ff), true);
        batch.Rect(texture_.get(), {120, 80}, {150, 110}, {0, 0, 1, 1}, Color::White(), true);
    }
    std::unique_ptr<OffscreenContext> context_;
    std::unique_ptr<Texture> texture_;
};

struct Rgb {
    int r, g, b;
};

Rgb At(const Bitmap& img, int x, int glY) {
    const uint8_t* p = img.At(x, kH - 1 - glY);  // rows top to bottom; the list's y runs up
    return {p[0], p[1], p[2]};
}

void ExpectNear(Rgb got, Rgb want, const char* what) {
    EXPECT_TRUE(std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 &&
                std::abs(got.b - want.b) <= 2)
        << what << ": " << got.r << "," << got.g << "," << got.b << " wanted " << want.r << "," << want.g
        << "," << want.b;
}

}  // namespace

TEST_F(UiDraw, EachKindDrawsItsColoursAndABackdropAsTheClearLeavesTheSamePixels) {
    UiDrawList folded = List();
    UiBatch a(folded);
    Panel(a);
    // The same, under a transparent sliver drawn first: the backdrop can no longer be the clear.
    UiDrawList drawn = List();
    UiBatch b(drawn);
    const glm::vec2 p[3] = {{0, 0}, {1, 0}, {0, 1}}, uv[3] = {};
    b.Triangle(nullptr, p, uv, Color(0, 0, 0, 0), kUiSolid);
    Panel(b);

    const Bitmap one = Draw(folded), two = Draw(drawn);
    ASSERT_EQ(one.width, kW);
    EXPECT_EQ(MaxDifference(one, two), 0);

    ExpectNear(At(one, 5, 5), {0x3b, 0x2a, 0x63}, "backdrop");
    ExpectNear(At(one, 50, 40), {0xf4, 0xc5, 0x42}, "rounded middle");
    ExpectNear(At(one, 11, 40), {0xff, 0xf3, 0xd6}, "rounded border");
    ExpectNear(At(one, 10, 10), {0x3b, 0x2a, 0x63}, "outside the rounded corner");
    ExpectNear(At(one, 120, 40), {0x33, 0xaa, 0x55}, "texture");
    ExpectNear(At(one, 40, 95), {(0x3b + 255) / 2, (0x2a + 255) / 2, (0x63 + 255) / 2}, "half white blended");
    const int blueGrey = int(0.299 * 0x20 + 0.587 * 0x80 + 0.114 * 0xff + 0.5);
    ExpectNear(At(one, 90, 95), {blueGrey, blueGrey, blueGrey}, "grey plain");
    const int greenGrey = int(0.299 * 0x33 + 0.587 * 0xaa + 0.114 * 0x55 + 0.5);
    ExpectNear(At(one, 135, 95), {greenGrey, greenGrey, greenGrey}, "grey texture");
}

TEST_F(UiDraw, AFrameThatIsNotCoveredKeepsItsClearAroundTheQuad) {
    UiDrawList list = List();
    UiBatch batch(list);
    batch.Rect(nullptr, {0, 0}, {kW - 1, kH}, {0, 0, 1, 1}, Color::Hex(0x3b2a63));  // one column short
    const Bitmap img = Draw(list);
    ExpectNear(At(img, kW - 1, 60), {0xff, 0, 0}, "the uncovered column");
    ExpectNear(At(img, 0, 60), {0x3b, 0x2a, 0x63}, "the quad");
}

TEST_F(UiDraw, ARoundedRectanglesPlainMiddleLeavesThePixelsOfTheWholeShape) {
    struct Case {
        glm::vec2 min, max;
        float radius, border;
        Color fill;
        float clipRight = 1;  // share of the width kept (a bar's fill)
    };
    const Case cases[] = {
        {{20, 0}, {140, 120}, 60, 0, Color::Hex(0x4e3a80)},           // a circle: chords and a ring
        {{5, 10}, {155, 110}, 26, 4, Color::Hex(0x2a1d47)},           // a bordered bar
        {{10, 10}, {150, 110}, 8, 2, Color(0.9f, 0.8f, 0.2f, 0.6f)},  // small arcs, translucent
        {{5, 20}, {155, 100}, 40, 3, Color::Hex(0xf4c542), 0.37f},    // cut through an arc
        {{10, 10}, {150, 110}, 30, 0, Color(0.2f, 0.5f, 0.9f, 0.5f), 0.8f},
    };
    for (const Case& c : cases) {
        const glm::vec2 cutMax{c.min.x + (c.max.x - c.min.x) * c.clipRight, c.max.y};
        UiDrawList split = List();
        UiBatch a(split);
        a.RoundedRectClipped(c.min, c.max, c.min, cutMax, c.radius, c.fill, c.border, Color::Hex(0xfff3d6));
        // The whole (cut) rectangle through the shape's distance test, as two triangles.
        UiDrawList whole = List();
        UiBatch b(whole);
        const glm::vec2 center = (c.min + c.max) * 0.5f, half = (c.max - c.min) * 0.5f;
        const glm::vec4 shape{half.x, half.y, c.radius, c.border};
        const glm::vec2 q[4] = {c.min, {cutMax.x, c.min.y}, cutMax, {c.min.x, c.max.y}}, uv[3] = {};
        const glm::vec2 t1[3] = {q[0], q[1], q[2]}, t2[3] = {q[0], q[2], q[3]};
        b.Triangle(nullptr, t1, uv, c.fill, kUiRoundedRect, shape, center, Color::Hex(0xfff3d6));
        b.Triangle(nullptr, t2, uv, c.fill, kUiRoundedRect, shape, center, Color::Hex(0xfff3d6));
        EXPECT_GT(split.vertices.size(), whole.vertices.size()) << "the middle is drawn plain";
        EXPECT_LE(MaxDifference(Draw(split), Draw(whole)), 1) << "radius " << c.radius;
    }
}
