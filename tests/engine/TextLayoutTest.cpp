// Text: colour tags, font fallback across scripts, wrapping (also without spaces), alignment, outlines.
#include <gtest/gtest.h>

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

using namespace engine;

namespace {
class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadSystemFonts()); }
};
}  // namespace

TEST(RichText, ColourTagsNestAndUnknownTagsStayText) {
    RichText r = ParseRichText("a<color=#739F38>b<color=#ff0300>c</color>d</color>e<b>f");
    EXPECT_EQ(r.plain, "abcde<b>f");
    ASSERT_EQ(r.spans.size(), 2u);
    EXPECT_FALSE(r.ColorAt(0));
    EXPECT_EQ(*r.ColorAt(1), *Color::Parse("#739F38"));
    EXPECT_EQ(*r.ColorAt(2), *Color::Parse("#ff0300"));
    EXPECT_EQ(*r.ColorAt(3), *Color::Parse("#739F38"));
    EXPECT_FALSE(r.ColorAt(4));
    // A bad colour is left as it stands; an unclosed tag runs to the end.
    EXPECT_EQ(ParseRichText("<color=#zz>x").plain, "<color=#zz>x");
    RichText open = ParseRichText("<color=#112233>xy");
    EXPECT_EQ(open.plain, "xy");
    EXPECT_TRUE(open.ColorAt(1));
    EXPECT_EQ(*ParseRichText("<color=red>x</color>").ColorAt(0), *Color::Parse("#ff0000"));
    // Size tags leave their text in the widget's size.
    EXPECT_EQ(ParseRichText("<size=44>3</size> <size=33>seats</size>").plain, "3 seats");
}

TEST_F(TextLayoutTest, EveryScriptFindsAFontWithRealGlyphs) {
    const FontChain& chain = DefaultFontChain();
    ASSERT_EQ(chain.fonts.size(), 4u);
    EXPECT_TRUE(chain.fonts[1]->HasGlyph(U'魔'));
    EXPECT_TRUE(chain.fonts[2]->HasGlyph(U'ส'));
    EXPECT_TRUE(chain.fonts[3]->IsColorBitmap());
    GlyphAtlas atlas(512);
    TextSettings s;
    s.fontSize = 32;
    for (const char* text : {"Wizard", "魔法学校", "สวัสดี", "🔥"}) {
        TextLayout l = LayoutText(text, {1000, 100}, s, atlas);
        EXPECT_GE(l.quads.size(), 1u) << text;
        EXPECT_GT(l.size.x, 20) << text;
        EXPECT_EQ(l.lineCount, 1) << text;
    }
    // The emoji is drawn in its own colours (white vertex colour), text in the text colour.
    TextLayout e = LayoutText("🔥", {1000, 100}, s, atlas);
    EXPECT_EQ(e.quads[0].color, Color::White());
    TextLayout t = LayoutText("<color=#ff0300>A</color>B", {1000, 100}, s, atlas);
    ASSERT_EQ(t.quads.size(), 2u);
    EXPECT_EQ(t.quads[0].color, *Color::Parse("#ff0300"));
    EXPECT_EQ(t.quads[1].color, s.color);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenChineseOrThaiWords) {
    TextSettings s;
    s.fontSize = 20;
    GlyphAtlas atlas(512);
    struct Case {
        const char* text;
        float width;
        int minLines;
    };
    for (Case c :
         {Case{"Small lights, and how to put them out.", 150, 3},
          Case{"魔法学校的学生们正在上课学习咒语", 100, 3}, Case{"ภาษาไทยไม่มีการเว้นวรรคระหว่างคำ", 90, 2}}) {
        TextLayout l = LayoutText(c.text, {c.width, 500}, s, atlas);
        EXPECT_GE(l.lineCount, c.minLines) << c.text;
        EXPECT_LE(l.size.x, c.width + 1) << c.text;
        s.wrap = false;
        EXPECT_EQ(LayoutText(c.text, {c.width, 500}, s, atlas).lineCount, 1) << c.text;
        s.wrap = true;
    }
    EXPECT_EQ(LayoutText("one\ntwo\n\nfour", {500, 500}, s, atlas).lineCount, 4);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheTextInsideItsBox) {
    TextSettings s;
    s.fontSize = 20;
    GlyphAtlas atlas(512);
    auto extent = [&](TextAnchor a) {
        s.alignment = a;
        TextLayout l = LayoutText("Hi", {200, 100}, s, atlas);
        glm::vec2 mn(1e9f), mx(-1e9f);
        for (auto& q : l.quads) mn = glm::min(mn, q.min), mx = glm::max(mx, q.max);
        return std::pair{mn, mx};
    };
    auto [ulMin, ulMax] = extent(TextAnchor::UpperLeft);
    EXPECT_NEAR(ulMin.x, 1, 2);
    EXPECT_GT(ulMax.y, 85);
    auto [lrMin, lrMax] = extent(TextAnchor::LowerRight);
    EXPECT_NEAR(lrMax.x, 199, 2);
    EXPECT_LT(lrMin.y, 15);
    auto [cMin, cMax] = extent(TextAnchor::MiddleCenter);
    EXPECT_NEAR((cMin.x + cMax.x) / 2, 100, 2);
    EXPECT_NEAR((cMin.y + cMax.y) / 2, 50, 6);
    // Outlines come first and are larger than their glyphs.
    s.outlineWidth = 2;
    s.outlineColor = Color::Hex(0x3a2e4a);
    TextLayout o = LayoutText("I", {200, 100}, s, atlas);
    ASSERT_EQ(o.quads.size(), 2u);
    EXPECT_EQ(o.quads[0].color, s.outlineColor);
    EXPECT_LT(o.quads[0].min.x, o.quads[1].min.x);
    EXPECT_GT(o.quads[0].max.y, o.quads[1].max.y);
}

TEST(Utf8, RoundTripsAndReplacesBrokenBytes) {
    std::string s = "aé魔🔥";
    std::vector<size_t> offsets;
    std::u32string cps = DecodeUtf8(s, &offsets);
    EXPECT_EQ(cps, U"aé魔🔥");
    EXPECT_EQ(offsets, (std::vector<size_t>{0, 1, 3, 6}));
    EXPECT_EQ(EncodeUtf8(cps), s);
    EXPECT_EQ(DecodeUtf8("a\xff"
                         "b"),
              U"a\uFFFDb");
}
