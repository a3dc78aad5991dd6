// Text: colour tags, font fallback across scripts and weights, shaping, wrapping (also without spaces), best
// fit and ellipsis, alignment, outlines.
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
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
        const FontChain& chain = DefaultFontChain(style);
        ASSERT_EQ(chain.fonts.size(), 5u);
        EXPECT_TRUE(chain.fonts[1]->HasGlyph(U'魔'));
        EXPECT_TRUE(chain.fonts[2]->HasGlyph(U'ส'));
        EXPECT_TRUE(chain.fonts[3]->HasGlyph(U'ह'));
        EXPECT_TRUE(chain.fonts[4]->IsColorBitmap());
        EXPECT_NE(chain.fonts[0]->Name().find(style == FontStyle::Bold ? "Bold" : "Regular"),
                  std::string::npos);
    }
    GlyphAtlas atlas(512);
    TextSettings s;
    s.fontSize = 32;
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold})
        for (const char* text : {"Wizard", "Волшебник", "Phù thủy", "魔法学校", "สวัสดี", "हिन्दी", "🔥"}) {
            s.style = style;
            TextLayout l = LayoutText(text, {1000, 100}, s, atlas);
            EXPECT_GE(l.quads.size(), 1u) << text;
            EXPECT_GT(l.size.x, 20) << text;
            EXPECT_EQ(l.lineCount, 1) << text;
            EXPECT_TRUE(l.missing.empty()) << text;
        }
    s.style = FontStyle::Regular;
    // A character no font has is reported, not drawn as a silent box.
    EXPECT_EQ(LayoutText("a\U0001E900b", {1000, 100}, s, atlas).missing, U"\U0001E900");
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

TEST_F(TextLayoutTest, FontFilesAreMappedOnceAndSharedBetweenChains) {
    // Both chains hold the one colour emoji font; a second load of a face is the same font, and mapping
    // the same files again adds nothing.
    EXPECT_EQ(DefaultFontChain(FontStyle::Regular).fonts.back(),
              DefaultFontChain(FontStyle::Bold).fonts.back());
    size_t mapped = Font::MappedBytes();
    auto again = Font::FromFile("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
    EXPECT_EQ(again, DefaultFontChain().fonts.back());
    ASSERT_TRUE(LoadSystemFonts());
    EXPECT_EQ(Font::MappedBytes(), mapped);
    // Faces of one collection share its mapping; a face it lacks, or a file that is no font, is refused.
    const std::string cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    auto jp = Font::FromFile(cjk, 0);
    ASSERT_TRUE(jp);
    EXPECT_NE(jp, DefaultFontChain().fonts[1]);
    EXPECT_EQ(Font::MappedBytes(), mapped);
    EXPECT_FALSE(Font::FromFile(cjk, 99));
    EXPECT_FALSE(Font::FromFile("/etc/hostname"));
    EXPECT_FALSE(Font::FromFile("/no/such/font.ttf"));
}

TEST_F(TextLayoutTest, DevanagariAndThaiAreShapedNotLaidOutInLogicalOrder) {
    GlyphAtlas atlas(512);
    TextSettings s;
    s.fontSize = 40;
    s.rasterize = false;
    const Font& deva = *DefaultFontChain().fonts[3];
    // "कि": the vowel sign i is written before its consonant; "क्ष" is one conjunct glyph, not three.
    auto glyphsOf = [&](const char* text) {
        TextLayout l = LayoutText(text, {1000, 100}, s, atlas);
        return l.size.x;
    };
    // The conjunct is narrower than its consonant, virama and consonant side by side.
    EXPECT_LT(glyphsOf("क्ष"), glyphsOf("क") + glyphsOf("्") + glyphsOf("ष") - 5);
    s.rasterize = true;
    TextLayout ki = LayoutText("कि", {1000, 100}, s, atlas);
    TextLayout ka = LayoutText("क", {1000, 100}, s, atlas);
    ASSERT_EQ(ki.quads.size(), 2u);
    ASSERT_EQ(ka.quads.size(), 1u);
    // The consonant is the second glyph from the left: the vowel sign was moved before it.
    EXPECT_EQ(ki.quads[1].uv, ka.quads[0].uv);
    EXPECT_NE(ki.quads[0].uv, ka.quads[0].uv);
    EXPECT_TRUE(deva.HasGlyph(U'ि'));
    // A Thai tone mark sits on its consonant (no advance of its own).
    s.rasterize = false;
    EXPECT_NEAR(glyphsOf("ก่"), glyphsOf("ก"), 0.5);
}

TEST_F(TextLayoutTest, BestFitShrinksUntilItFitsAndCutsOnlyBelowTheMinimum) {
    GlyphAtlas atlas(512);
    TextSettings s;
    s.fontSize = 30;
    s.rasterize = false;
    struct Case {
        const char* what;
        const char* text;
        glm::vec2 box;
        bool wrap;
        float minSize;
        bool shrinks, ellipsized;
    };
    for (Case c :
         {Case{"fits at its size", "Build", {200, 40}, false, 18, false, false},
          Case{"a long label shrinks", "Klassenzimmer", {160, 40}, false, 18, true, false},
          Case{"a name keeps to its one line", "Nachwuchs-Zauberlehrling", {250, 40}, true, 18, true, false},
          Case{"too long even at the minimum",
               "Zaubererausbildungsstätte der Oberstufe",
               {120, 40},
               false,
               18,
               true,
               true},
          Case{"without a minimum it only overflows", "Klassenzimmer", {160, 40}, false, 0, false, false}}) {
        s.minFontSize = c.minSize;
        s.wrap = c.wrap;
        TextLayout l = LayoutText(c.text, c.box, s, atlas);
        EXPECT_EQ(l.fontSize < 30, c.shrinks) << c.what << " at " << l.fontSize;
        EXPECT_GE(l.fontSize, c.minSize) << c.what;
        EXPECT_EQ(l.ellipsized, c.ellipsized) << c.what;
        if (c.minSize > 0) {
            EXPECT_LE(l.size.x, c.box.x + 0.5f) << c.what;
            EXPECT_EQ(l.lineCount, 1) << c.what;
        }
        EXPECT_EQ(l.overflows, c.ellipsized || c.minSize == 0) << c.what;
    }
    // Wrapping never breaks inside a word: a word wider than the box runs past it rather than splitting.
    s.minFontSize = 0;
    s.wrap = true;
    TextLayout word = LayoutText("Unterrichtsraum", {80, 200}, s, atlas);
    EXPECT_EQ(word.lineCount, 1);
    EXPECT_TRUE(word.overflows);
    // Thai wraps at dictionary words: no line ends inside "ภาษา" (language) or "ไทย" (Thai).
    s.fontSize = 20;
    TextLayout thai = LayoutText("ภาษาไทยง่ายมาก", {70, 200}, s, atlas);
    EXPECT_GE(thai.lineCount, 2);
    EXPECT_FALSE(thai.overflows);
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

TEST_F(TextLayoutTest, InlinePicturesTakeASquareEmInTheLine) {
    GlyphAtlas atlas(512);
    TextSettings s;
    s.fontSize = 20;
    // Spaces and words on both sides of a picture, two pictures side by side, and one at the very start.
    TextLayout l = LayoutText("<icon=gem> 120 <icon=coin><icon=star> x", {1000, 100}, s, atlas);
    EXPECT_TRUE(l.missing.empty()) << "a picture is no missing character";
    ASSERT_EQ(l.icons, (std::vector<std::string>{"gem", "coin", "star"}));
    std::vector<TextQuad> pictures;
    for (const TextQuad& q : l.quads)
        if (q.icon >= 0) pictures.push_back(q);
    ASSERT_EQ(pictures.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(pictures[size_t(k)].icon, k);
        EXPECT_NEAR(pictures[size_t(k)].max.x - pictures[size_t(k)].min.x, 20, 0.5);
        EXPECT_NEAR(pictures[size_t(k)].max.y - pictures[size_t(k)].min.y, 20, 0.5);
    }
    EXPECT_LT(pictures[0].max.x, pictures[1].min.x);
    EXPECT_LE(pictures[1].max.x, pictures[2].min.x + 0.01f);
    // The line is as wide as its words and pictures.
    float words = LayoutText(" 120  x", {1000, 100}, s, atlas).size.x;
    EXPECT_NEAR(l.size.x, words + 3 * 1.2f * 20, 2);
    EXPECT_EQ(ParseRichText("<icon=>a").plain, "<icon=>a") << "a nameless tag stays text";
}
