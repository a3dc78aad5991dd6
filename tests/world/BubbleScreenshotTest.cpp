// The real binary makes the students on campus speak and writes a screenshot: the bubbles' cards are on it,
// with words in ink inside them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TempDir.h"
#include "engine/render/Bitmap.h"

namespace {

// Mesa leaves a few bytes in a driver it has unloaded before the leak check, where no suppression can
// name it: drawn runs of the game skip the leak check (it is off outside sanitizer builds anyway).
const std::string kNoGlLeakCheck = "ASAN_OPTIONS=detect_leaks=0 ";

bool Near(const std::uint8_t* p, int r, int g, int b, int tolerance) {
    return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
           std::abs(p[2] - b) <= tolerance;
}

}  // namespace

TEST(BubbleScreenshot, TheStudentsWordsAreDrawnOnTheirCards) {
    testutil::TempDir dir;
    const std::string bin = QM_BINARY_DIR "/src/app/quillmere";
    ASSERT_TRUE(std::filesystem::exists(bin)) << bin;
    const std::string shot = (dir.path() / "bubbles.png").string();
    // Free play from the first frame: a save past the opening, or the guide would cover the campus.
    const std::string seed = QM_BINARY_DIR "/src/app/quillmere-tool save new " + (dir.path() / "data").string() +
                             " " QM_SOURCE_DIR "/content/tables --past-opening > /dev/null";
    ASSERT_EQ(std::system(seed.c_str()), 0);
    // The preview makes every student speak 4 s into the chapter (10.7 s of game time); a bubble lasts 5 s.
    const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=4 " + kNoGlLeakCheck + bin +
                            " --data-dir " + (dir.path() / "data").string() +
                            " --open-panel BubbleUI --screenshot " + shot + " --at 12.5 --run-for 13 > " +
                            (dir.path() / "log").string() + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    engine::Bitmap image = engine::LoadImageFile(shot);
    ASSERT_EQ(image.width, 720);
    ASSERT_EQ(image.height, 1280);
    // Card pixels (the bubble's paper colour), and ink pixels with paper on both sides within a few pixels
    // on their row: the strokes of letters inside a card, which a blank card or a border does not make.
    int paper = 0, words = 0;
    auto isPaper = [&](int x, int y) { return Near(image.At(x, y), 0xff, 0xfa, 0xf0, 3); };
    for (int y = 200; y < 1120; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (isPaper(x, y)) ++paper;
            if (!Near(image.At(x, y), 0x3a, 0x2e, 0x4a, 60)) continue;
            bool left = false, right = false;
            for (int d = 1; d <= 8; ++d) {
                left = left || (x - d >= 0 && isPaper(x - d, y));
                right = right || (x + d < image.width && isPaper(x + d, y));
            }
            words += left && right;
        }
    }
    EXPECT_GT(paper, 3000) << "no bubble card on screen";
    EXPECT_GT(words, 300) << "the cards hold no words";
}
