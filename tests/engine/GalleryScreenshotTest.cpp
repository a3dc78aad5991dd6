// The real binary draws the gallery offscreen (EGL, no X server) and writes a screenshot; pixels at known
// places show the texts, the widget colours and the drawing order of scene and interface.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Bitmap.h"

using namespace engine;

namespace {

// Mesa leaves a few bytes in a driver it has unloaded before the leak check, where no suppression can
// name it: drawn runs of the game skip the leak check (it is off outside sanitizer builds anyway).
const std::string kNoGlLeakCheck = "ASAN_OPTIONS=detect_leaks=0 ";

struct Rgb {
    int r, g, b;
};

Rgb At(const Bitmap& img, int x, int y) {
    const uint8_t* p = img.At(x, y);
    return {p[0], p[1], p[2]};
}

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Pixels in a box that satisfy a test.
template <typename F>
int Count(const Bitmap& img, int x0, int y0, int x1, int y1, F&& test) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += test(At(img, x, y)) ? 1 : 0;
    return n;
}

std::string Describe(Rgb c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

class GalleryScreenshot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string bin = std::string(QM_BINARY_DIR) + "/src/app/quillmere";
        ASSERT_TRUE(std::filesystem::exists(bin)) << bin;
        path_ =
            (std::filesystem::temp_directory_path() / ("qm-gallery-" + std::to_string(::getpid()) + ".png"))
                .string();
        std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=4 " + kNoGlLeakCheck + bin +
                          " --gallery --screenshot " + path_ + " --at 1 > /dev/null 2>&1";
        code_ = std::system(cmd.c_str());
        image_ = LoadImageFile(path_);
        std::filesystem::remove(path_);
    }
    static inline std::string path_;
    static inline int code_ = -1;
    static inline Bitmap image_;
};

}  // namespace

TEST_F(GalleryScreenshot, ExitsZeroWithAFullSizeFrame) {
    EXPECT_EQ(code_, 0);
    ASSERT_EQ(image_.width, 720);
    ASSERT_EQ(image_.height, 1280);
}

TEST_F(GalleryScreenshot, WidgetsShowTheirColours) {
    ASSERT_FALSE(image_.Empty());
    struct Probe {
        const char* what;
        int x, y;
        Rgb expected;
    };
    const Probe probes[] = {
        {"card", 360, 1050, {0xfd, 0xf5, 0xe2}},
        {"ribbon", 145, 502, {0x6b, 0x4f, 0xbb}},
        {"green button", 665, 830, {0x6c, 0xc0, 0x4a}},
        {"locked button, grey with the disabled tint", 665, 935, {144, 140, 153}},
        {"progress fill", 100, 850, {0xff, 0xc9, 0x3c}},
        {"progress track", 420, 850, {0xd9, 0xc9, 0xa3}},
        {"toggle check", 67, 920, {0x6c, 0xc0, 0x4a}},
        {"input field", 400, 1000, {0xff, 0xff, 0xff}},
        {"card border", 22, 900, {0x3a, 0x2e, 0x4a}},
    };
    for (const Probe& p : probes) {
        Rgb c = At(image_, p.x, p.y);
        EXPECT_TRUE(Near(c, p.expected, 6)) << p.what << " at " << p.x << "," << p.y << " is " << Describe(c);
    }
}

TEST_F(GalleryScreenshot, TextsInEveryScriptAreDrawn) {
    ASSERT_FALSE(image_.Empty());
    auto ink = [](Rgb c) { return c.r < 110 && c.g < 100 && c.b < 120; };
    auto white = [](Rgb c) { return c.r > 235 && c.g > 235 && c.b > 235; };
    EXPECT_GT(Count(image_, 185, 485, 535, 525, white), 800) << "ribbon title";
    EXPECT_GT(Count(image_, 80, 740, 300, 775, ink), 600) << "Chinese";
    EXPECT_GT(Count(image_, 410, 740, 632, 775, ink), 500) << "Thai";
    EXPECT_GT(Count(image_, 200, 620, 410, 655, ink), 700) << "Latin title";
    // Colour tags: green "+18" and red "-3".
    EXPECT_GT(Count(image_, 598, 665, 640, 688, [](Rgb c) { return c.g > 130 && c.r < 150 && c.b < 100; }),
              20);
    EXPECT_GT(Count(image_, 198, 695, 222, 718, [](Rgb c) { return c.r > 200 && c.g < 80 && c.b < 80; }), 10);
    // Colour emoji keep their own colours: the star is yellow, the diamond blue.
    EXPECT_GT(Count(image_, 35, 35, 80, 80, [](Rgb c) { return c.r > 220 && c.g > 170 && c.b < 90; }), 300);
    EXPECT_GT(Count(image_, 495, 35, 545, 80, [](Rgb c) { return c.b > 200 && c.r < 150; }), 200);
}

TEST_F(GalleryScreenshot, SceneAndInterfaceDrawInOrder) {
    ASSERT_FALSE(image_.Empty());
    // The classroom floor covers the ground it stands on; the tower covers the wall behind it.
    Rgb floor = At(image_, 500, 400);
    EXPECT_TRUE(floor.b > floor.g && floor.r > 150) << "floor " << Describe(floor);
    Rgb tower = At(image_, 395, 260);
    EXPECT_TRUE(std::abs(tower.r - tower.g) < 20 && tower.r > 120 && tower.b < tower.r + 15)
        << "tower " << Describe(tower);
    // The ground is green where nothing stands, and the interface draws over the scene.
    Rgb ground = At(image_, 100, 250);
    EXPECT_TRUE(ground.g > ground.r + 30 && ground.g > ground.b + 30) << "ground " << Describe(ground);
    EXPECT_TRUE(Near(At(image_, 40, 560), {0xfd, 0xf5, 0xe2}, 6)) << "card over the scene";
    // Dark outlines around the models: many near-black pixels along the building's edges.
    EXPECT_GT(Count(image_, 180, 200, 580, 470, [](Rgb c) { return c.r < 90 && c.g < 90 && c.b < 110; }),
              300);
}
