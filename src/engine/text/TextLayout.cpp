// Text shaping and layout.
#include "engine/text/TextLayout.h"

#include <hb.h>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/text/RichText.h"

namespace engine {
namespace {

// LayoutText drives everything here. It strips tags, decodes the plain text to codepoints, and
// shapes each paragraph once in ems; BreakLines then scales those glyphs to a pixel size and cuts
// them into lines, as often as best fit needs. Work is done in pixels and divided by the raster
// scale when quads are written. A glyph's cluster is an index into its paragraph; adding the
// paragraph's start gives the codepoint in the whole text, and the decoder's offset table turns
// that into the byte that colours and icons are keyed by.
bool JoinsPrevious(char32_t c) {
    // Zero-width joiner, variation selectors, skin tones, the keycap mark, tag characters and
    // combining accents: each modifies the character before it, so it should be shaped in that
    // character's font.
    return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x20E3 ||
           (c >= 0xE0020 && c <= 0xE007F) || (c >= 0x0300 && c <= 0x036F);
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0;
}

// Null when ICU cannot create the iterator; BreakOpportunities then breaks after spaces instead.
icu::BreakIterator* LineBreaker() {
    static std::unique_ptr<icu::BreakIterator> bi = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> it(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) it.reset();
        return it;
    }();
    return bi.get();
}

struct ShapedGlyph {
    // Null marks an inline picture, so check it before use.
    Font* font;
    uint32_t glyph;
    uint32_t cluster;       // codepoint index in the paragraph
    float advance, dx, dy;  // in ems until laid out at a size, then pixels
};

// An inline picture's advance: a square em with a little room on either side.
constexpr float kIconAdvance = 1.2f;

// Break opportunities before each codepoint of a paragraph.
std::vector<bool> BreakOpportunities(std::u32string_view cps) {
    std::vector<bool> can(cps.size() + 1, false);
    icu::BreakIterator* bi = LineBreaker();
    icu::UnicodeString us;
    // ICU reports positions in UTF-16 units, where a codepoint above U+FFFF takes two. For 'a', an
    // emoji and 'b' the table is 0, 1, 1, 2 and the end entry 3, so a break at unit 3 lands on
    // codepoint 2.
    std::vector<uint32_t> toCp;
    for (size_t i = 0; i < cps.size(); ++i) {
        int32_t before = us.length();
        us.append(UChar32(cps[i]));
        for (int32_t k = before; k < us.length(); ++k) toCp.push_back(uint32_t(i));
    }
    toCp.push_back(uint32_t(cps.size()));
    if (!bi) {
        for (size_t i = 1; i < cps.size(); ++i) can[i] = IsSpace(cps[i - 1]);
        return can;
    }
    bi->setText(us);
    for (int32_t p = bi->first(); p != icu::BreakIterator::DONE; p = bi->next())
        if (p >= 0 && size_t(p) < toCp.size()) can[toCp[size_t(p)]] = true;
    return can;
}

// Shapes a paragraph in ems: advances scale linearly with the size (no hinting), so best fit shapes once.
std::vector<ShapedGlyph> Shape(std::u32string_view cps, const FontChain& chain, std::u32string& missing) {
    std::vector<ShapedGlyph> out;
    if (cps.empty() || chain.Empty()) return out;
    // An inline picture is a run of its own (the font slot past the chain's), shaped as one square em.
    const size_t pictureRun = chain.fonts.size();
    std::vector<size_t> fontOf(cps.size(), 0);
    for (size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == kIconMark) {
            fontOf[i] = pictureRun;
            continue;
        }
        // Keeping a joined sequence in one font run lets HarfBuzz combine it into a single glyph;
        // split across fonts, its parts would be drawn separately.
        if (i > 0 && fontOf[i - 1] != pictureRun && (JoinsPrevious(cps[i]) || cps[i - 1] == 0x200D)) {
            fontOf[i] = fontOf[i - 1];
            continue;
        }
        // When no font has the character, the first font stays picked and supplies its missing
        // glyph.
        size_t pick = 0;
        for (size_t f = 0; f < chain.fonts.size(); ++f)
            if (chain.fonts[f]->HasGlyph(cps[i])) {
                pick = f;
                break;
            }
        // Spaces stay with the run they are in, so a run is not cut around every space; a space after an
        // inline picture (whose run has no font) starts a font run of its own.
        if (i > 0 && IsSpace(cps[i]) && fontOf[i - 1] != pictureRun &&
            chain.fonts[fontOf[i - 1]]->HasGlyph(cps[i]))
            pick = fontOf[i - 1];
        fontOf[i] = pick;
    }
    hb_buffer_t* buf = hb_buffer_create();
    size_t start = 0;
    while (start < cps.size()) {
        size_t end = start + 1;
        while (end < cps.size() && fontOf[end] == fontOf[start]) ++end;
        if (fontOf[start] == pictureRun) {
            for (size_t i = start; i < end; ++i) out.push_back({nullptr, 0, uint32_t(i), kIconAdvance, 0, 0});
            start = end;
            continue;
        }
        Font* font = chain.fonts[fontOf[start]].get();
        hb_buffer_clear_contents(buf);
        // The whole paragraph is passed with the run as a range inside it, so cluster values come
        // back as paragraph indices rather than run indices.
        hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(cps.data()), int(cps.size()),
                            unsigned(start), int(end - start));
        hb_buffer_guess_segment_properties(buf);
        // Left-to-right order makes clusters ascend along the glyphs, which the line breaking
        // relies on.
        hb_buffer_set_direction(buf, HB_DIRECTION_LTR);
        hb_shape(static_cast<hb_font_t*>(font->HbFont()), buf, nullptr, 0);
        unsigned n = 0;
        hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
        hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
        // Font units to ems: an advance of 1024 at 2048 units per em is 0.5, or 12 pixels at size
        // 24.
        float k = 1.0f / float(font->UnitsPerEm());
        for (unsigned g = 0; g < n; ++g) {
            // After shaping, `codepoint` holds a glyph index, and 0 is the missing glyph. Control
            // characters are not reported, and each character is listed once.
            if (info[g].codepoint == 0 && info[g].cluster < cps.size() && cps[info[g].cluster] >= 0x20 &&
                missing.find(cps[info[g].cluster]) == std::u32string::npos)
                missing.push_back(cps[info[g].cluster]);
            out.push_back({font, info[g].codepoint, info[g].cluster, pos[g].x_advance * k,
                           pos[g].x_offset * k, pos[g].y_offset * k});
        }
        start = end;
    }
    hb_buffer_destroy(buf);
    return out;
}

// A paragraph shaped once, with its break opportunities.
struct Paragraph {
    size_t start;  // index of its first codepoint in the whole text
    // A view into the text LayoutText decoded, which must outlive the paragraph.
    std::u32string_view text;
    std::vector<ShapedGlyph> glyphs;  // in ems
    std::vector<bool> can;
};

struct PlacedLine {
    std::vector<ShapedGlyph> glyphs;  // in pixels
    // Runs parallel to `glyphs`, so both must be resized together; empty for a blank line.
    std::vector<size_t> cpBase;       // per glyph: index of its paragraph's first codepoint in the whole text
    float width;                      // pixels, without trailing spaces
};

// Sums the advances of glyphs a up to but excluding b; a range of nothing but spaces measures 0.
float LineWidth(const std::vector<ShapedGlyph>& glyphs, std::u32string_view para, size_t a, size_t b) {
    while (b > a && IsSpace(para[glyphs[b - 1].cluster])) --b;
    float w = 0;
    for (size_t g = a; g < b; ++g) w += glyphs[g].advance;
    return w;
}

// The lines of the paragraphs at a pixel size. A line breaks only where ICU allows (between words, between
// ideographs, at Thai dictionary words): a word longer than the line runs past it, for best fit to shrink.
std::vector<PlacedLine> BreakLines(const std::vector<Paragraph>& paras, float px, float limit, bool wrap) {
    std::vector<PlacedLine> lines;
    for (const Paragraph& p : paras) {
        // Scales a copy, because best fit calls this again with other sizes and needs the em
        // values intact.
        std::vector<ShapedGlyph> glyphs = p.glyphs;
        for (ShapedGlyph& g : glyphs) g.advance *= px, g.dx *= px, g.dy *= px;
        auto emit = [&](size_t a, size_t b) {
            PlacedLine line;
            line.glyphs.assign(glyphs.begin() + long(a), glyphs.begin() + long(b));
            line.cpBase.assign(b - a, p.start);
            line.width = LineWidth(glyphs, p.text, a, b);
            lines.push_back(std::move(line));
        };
        size_t lineStart = 0;
        float pen = 0;
        for (size_t g = 0; g < glyphs.size(); ++g) {
            pen += glyphs[g].advance;
            // Spaces may hang past the edge, since they do not count towards the line's width. The
            // small tolerance absorbs rounding in the summed advances.
            bool overflow =
                wrap && pen > limit + 0.01f && g > lineStart && !IsSpace(p.text[glyphs[g].cluster]);
            if (!overflow) continue;
            size_t cut = 0;
            for (size_t j = g; j > lineStart; --j) {
                // Glyphs sharing a cluster belong together, so a cut may not fall between them. A
                // found cut is above lineStart and therefore never 0, which leaves 0 free to mean
                // none.
                if (p.can[glyphs[j].cluster] && glyphs[j].cluster != glyphs[j - 1].cluster) {
                    cut = j;
                    break;
                }
            }
            // The word has no break yet, so it keeps running; the following glyphs search again.
            if (cut == 0) continue;
            emit(lineStart, cut);
            lineStart = cut;
            pen = 0;
            // The glyphs carried over already take up room on the new line. With 10-pixel glyphs
            // and a limit of 100, "hello world" overflows at its last letter, is cut at glyph 6,
            // and the pen restarts at 50.
            for (size_t k = cut; k <= g; ++k) pen += glyphs[k].advance;
        }
        // An empty paragraph still emits a line, which keeps blank lines in the height.
        emit(lineStart, glyphs.size());
    }
    return lines;
}

// Cuts a line to fit `limit` with the ellipsis after it, at a cluster's edge.
void Ellipsize(PlacedLine& line, std::u32string_view para, const std::vector<ShapedGlyph>& ellipsis,
               float limit) {
    float ell = 0;
    for (const ShapedGlyph& g : ellipsis) ell += g.advance;
    size_t end = line.glyphs.size();
    float w = line.width;
    auto widthTo = [&](size_t e) { return LineWidth(line.glyphs, para, 0, e); };
    // Drops glyphs until the ellipsis fits, the text does not end in a space and no cluster is
    // split. If nothing fits, the ellipsis stands alone.
    while (end > 0 &&
           (w + ell > limit + 0.01f || IsSpace(para[line.glyphs[end - 1].cluster]) ||
            (end < line.glyphs.size() && line.glyphs[end - 1].cluster == line.glyphs[end].cluster))) {
        --end;
        w = widthTo(end);
    }
    uint32_t cluster = end > 0 ? line.glyphs[end - 1].cluster : 0;
    size_t base = line.cpBase.empty() ? 0 : line.cpBase[0];
    line.glyphs.resize(end);
    line.cpBase.resize(end);
    for (ShapedGlyph g : ellipsis) {
        // Sharing the last kept glyph's cluster gives the ellipsis that glyph's colour.
        g.cluster = cluster;
        line.glyphs.push_back(g);
        line.cpBase.push_back(base);
    }
    line.width = w + ell;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view s, std::vector<size_t>* offsets) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = 0xFFFD;
        // A stray byte, or a sequence cut off by the end of the string, consumes one byte.
        if (len == 0 || i + len > s.size()) {
            len = 1;
        } else {
            cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
            for (size_t k = 1; k < len; ++k) {
                unsigned char cc = static_cast<unsigned char>(s[i + k]);
                // Resumes at the offending byte so a valid character there survives: E2 82 41
                // gives U+FFFD, then 'A'.
                if ((cc >> 6) != 2) {
                    cp = 0xFFFD;
                    len = k;
                    break;
                }
                cp = (cp << 6) | (cc & 0x3F);
            }
        }
        if (offsets) offsets->push_back(i);
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // For example, U+20AC becomes E2 82 AC.
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

TextLayout LayoutText(std::string_view text, glm::vec2 box, const TextSettings& s, GlyphAtlas& atlas) {
    TextLayout result;
    const FontChain& chain = s.fonts ? *s.fonts : DefaultFontChain(s.style);
    if (chain.Empty() || text.empty()) return result;
    float scale = s.rasterScale > 0 ? s.rasterScale : 1;
    int pixelSize = std::max(1, int(std::lround(s.fontSize * scale)));

    RichText rich = s.richText ? ParseRichText(text) : RichText{std::string(text), {}, {}};
    std::vector<size_t> bytes;
    std::u32string all = DecodeUtf8(rich.plain, &bytes);

    std::vector<Paragraph> paras;
    // The `<=` lets a trailing newline produce a last, empty paragraph: "a\n" gives two lines.
    for (size_t paraStart = 0; paraStart <= all.size();) {
        size_t paraEnd = all.find(U'\n', paraStart);
        if (paraEnd == std::u32string::npos) paraEnd = all.size();
        std::u32string_view para(all.data() + paraStart, paraEnd - paraStart);
        if (!para.empty() && para.back() == U'\r') para.remove_suffix(1);
        paras.push_back({paraStart, para, Shape(para, chain, result.missing),
                         s.wrap ? BreakOpportunities(para) : std::vector<bool>(para.size() + 1, false)});
        if (paraEnd >= all.size()) break;
        paraStart = paraEnd + 1;
    }

    const Font& primary = *chain.fonts[0];
    float limit = box.x * scale, boxHeight = box.y * scale;
    auto lineHeightAt = [&](float px) {
        return (primary.Ascender() - primary.Descender()) * px * s.lineSpacing;
    };
    auto fits = [&](const std::vector<PlacedLine>& lines, float px) {
        // A height of 100 with 30-pixel lines has room for 3.
        size_t room = std::max<size_t>(1, size_t(std::floor((boxHeight + 0.5f) / lineHeightAt(px))));
        if (lines.size() > room) return false;
        for (const PlacedLine& l : lines)
            if (l.width > limit + 0.5f) return false;
        return true;
    };

    std::vector<PlacedLine> lines = BreakLines(paras, float(pixelSize), limit, s.wrap);
    result.overflows = !fits(lines, float(pixelSize));
    int minPixels = std::max(1, int(std::lround(s.minFontSize * scale)));
    if (result.overflows && s.minFontSize > 0 && minPixels < pixelSize && box.x > 0) {
        // The largest whole pixel size that fits, else the minimum.
        int lo = minPixels, hi = pixelSize - 1;
        int best = 0;
        // The search assumes that when a size fits, smaller ones do too. From 10 to 23, with 18
        // the largest that fits, it tries 16, 20, 18 and 19 and keeps 18.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (fits(BreakLines(paras, float(mid), limit, s.wrap), float(mid)))
                best = mid, lo = mid + 1;
            else
                hi = mid - 1;
        }
        pixelSize = best > 0 ? best : minPixels;
        lines = BreakLines(paras, float(pixelSize), limit, s.wrap);
        result.overflows = !fits(lines, float(pixelSize));
        if (result.overflows) {
            // Even the minimum does not hold it: keep the lines there is room for, and end each line cut
            // short (and the last one kept, when lines were dropped) with an ellipsis.
            std::u32string none;
            // Collected apart, so an ellipsis the fonts lack is not reported as a missing
            // character of the text.
            std::vector<ShapedGlyph> ellipsis = Shape(U"\u2026", chain, none);
            for (ShapedGlyph& g : ellipsis)
                g.advance *= float(pixelSize), g.dx *= float(pixelSize), g.dy *= float(pixelSize);
            size_t room =
                std::max<size_t>(1, size_t(std::floor((boxHeight + 0.5f) / lineHeightAt(float(pixelSize)))));
            bool dropped = lines.size() > room;
            if (dropped) lines.resize(room);
            for (size_t i = 0; i < lines.size(); ++i) {
                PlacedLine& l = lines[i];
                if (l.width <= limit + 0.5f && !(dropped && i + 1 == lines.size())) continue;
                size_t base = l.cpBase.empty() ? 0 : l.cpBase[0];
                // Clusters are relative to the paragraph, so Ellipsize needs the one this line
                // came from.
                auto para = std::find_if(paras.begin(), paras.end(),
                                         [&](const Paragraph& p) { return p.start == base; });
                Ellipsize(l, para != paras.end() ? para->text : std::u32string_view(), ellipsis, limit);
            }
            result.ellipsized = true;
        }
    }
    float px = float(pixelSize);
    result.fontSize = px / scale;
    float ascender = primary.Ascender() * px, descender = primary.Descender() * px;
    float lineHeight = lineHeightAt(px);

    result.lineCount = int(lines.size());
    float widest = 0;
    for (auto& l : lines) widest = std::max(widest, l.width);
    float total = lineHeight * float(lines.size());
    result.size = {widest / scale, total / scale};

    // Relies on TextAnchor listing three columns per row: LowerCenter is 7, so row 2, column 1.
    int row = int(s.alignment) / 3, col = int(s.alignment) % 3;
    float boxH = box.y * scale, boxW = box.x * scale;
    // With y up, a box of 100 and text of 40 put the top at 100, 70 or 40.
    float top = row == 0 ? boxH : row == 1 ? (boxH + total) * 0.5f : total;
    int outline = s.outlineWidth > 0 ? std::max(1, int(std::lround(s.outlineWidth * scale))) : 0;

    // Kept apart so that outlines precede the fills and do not cover neighbouring letters.
    std::vector<TextQuad> fills, outlines;
    for (const IconSpan& icon : rich.icons) result.icons.push_back(icon.name);
    for (size_t li = 0; li < lines.size(); ++li) {
        const PlacedLine& line = lines[li];
        // The descender is negative, and extra line spacing is split above and below. With
        // ascender 20, descender -5, line height 30 and top 100, the baselines are 77.5 and 47.5.
        float baseline =
            top - float(li) * lineHeight - ascender - (lineHeight - (ascender - descender)) * 0.5f;
        float x = col == 0 ? 0 : col == 1 ? (boxW - line.width) * 0.5f : boxW - line.width;
        for (size_t g = 0; g < line.glyphs.size(); ++g) {
            const ShapedGlyph& sg = line.glyphs[g];
            size_t cpIndex = line.cpBase[g] + sg.cluster;
            Color color = s.color;
            if (cpIndex < bytes.size())
                if (auto c = rich.ColorAt(bytes[cpIndex])) color = c->WithAlpha(c->a * s.color.a);
            if (!sg.font) {
                // The picture's index counts the marks before it in the plain text.
                size_t byte = cpIndex < bytes.size() ? bytes[cpIndex] : 0;
                auto it = std::find_if(rich.icons.begin(), rich.icons.end(),
                                       [&](const IconSpan& icon) { return icon.byte == byte; });
                if (it != rich.icons.end()) {
                    // At 24 pixels the advance is 28.8, leaving 2.4 on either side.
                    float side = px, gap = (sg.advance - side) * 0.5f;
                    float mid = baseline + (ascender + descender) * 0.5f;
                    TextQuad q;
                    q.min = glm::vec2(x + gap, mid - side * 0.5f) / scale;
                    q.max = glm::vec2(x + gap + side, mid + side * 0.5f) / scale;
                    q.uv = glm::vec4(0, 0, 1, 1);
                    q.color = Color(1, 1, 1, color.a);
                    q.icon = int(it - rich.icons.begin());
                    fills.push_back(q);
                }
                x += sg.advance;
                continue;
            }
            if (s.rasterize) {
                auto place = [&](const AtlasGlyph& ag, Color c, std::vector<TextQuad>& into) {
                    if (!ag.valid) return;
                    // The bearings lead from the pen to the bitmap's left edge and from the
                    // baseline up to its top.
                    float x0 = x + sg.dx + float(ag.left), y1 = baseline + sg.dy + float(ag.top);
                    TextQuad q;
                    q.min = glm::vec2(x0, y1 - float(ag.height)) / scale;
                    q.max = glm::vec2(x0 + float(ag.width), y1) / scale;
                    q.uv = ag.uv;
                    q.color = c;
                    into.push_back(q);
                };
                const AtlasGlyph& ag = atlas.Get(*sg.font, sg.glyph, pixelSize);
                // Colour glyphs bring their own colours, so white leaves them unchanged and passes
                // on just the opacity.
                Color fill = ag.color ? Color(1, 1, 1, color.a) : color;
                place(ag, fill, fills);
                if (outline > 0 && !ag.color)
                    place(atlas.Get(*sg.font, sg.glyph, pixelSize, outline),
                          s.outlineColor.WithAlpha(s.outlineColor.a * color.a), outlines);
            }
            x += sg.advance;
        }
    }
    result.quads = std::move(outlines);
    result.quads.insert(result.quads.end(), fills.begin(), fills.end());
    return result;
}

// Explicit newlines still start lines and tags are still parsed, but no glyphs are fetched from
// the atlas.
glm::vec2 MeasureText(std::string_view text, const TextSettings& settings) {
    TextSettings s = settings;
    s.wrap = false;
    s.rasterize = false;
    return LayoutText(text, glm::vec2(1e6f), s).size;
}

}  // namespace engine
