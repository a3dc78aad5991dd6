// The packer's vector renderer: a document is drawn at the asked scale with straight alpha, and one that
// does not read is refused with a reason.
#include <gtest/gtest.h>

#include "app/art/SvgRaster.h"

TEST(SvgRaster, DrawsAtScaleWithStraightAlpha) {
    const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="16" viewBox="0 0 32 16">
      <rect x="0" y="0" width="16" height="16" fill="#e84a3c"/>
      <rect x="16" y="0" width="16" height="16" fill="#4fc3f7" opacity="0.5"/></svg>)";
    engine::Bitmap out;
    std::string error;
    ASSERT_TRUE(art::RasteriseSvg(svg, 2, out, error)) << error;
    EXPECT_EQ(out.width, 64);
    EXPECT_EQ(out.height, 32);
    engine::Color red = out.ColorAt(10, 10), blue = out.ColorAt(50, 10);
    EXPECT_NEAR(red.r, 0xe8 / 255.0, 0.01);
    EXPECT_NEAR(red.a, 1, 0.01);
    // Half-covered pixels keep their own colour: cairo's premultiplied values are divided back out.
    EXPECT_NEAR(blue.b, 0xf7 / 255.0, 0.02);
    EXPECT_NEAR(blue.a, 0.5, 0.02);
}

TEST(SvgRaster, RefusesWhatIsNoPicture) {
    engine::Bitmap out;
    std::string error;
    for (const char* bad : {"not svg at all", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect"}) {
        error.clear();
        EXPECT_FALSE(art::RasteriseSvg(bad, 2, out, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}
