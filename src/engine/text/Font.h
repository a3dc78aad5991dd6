// One font face (from a file or from bytes) with what shaping and rasterising need, and the fallback
// chains the texts use: Latin, CJK, Thai, then colour emoji.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct RasterGlyph {
    int width = 0, height = 0;
    int left = 0, top = 0;        // bearing from the pen position: left, and up from the baseline
    bool color = false;           // RGBA colour bitmap (emoji); otherwise coverage in the alpha channel
    std::vector<uint8_t> pixels;  // RGBA, rows top to bottom, straight alpha
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // faceIndex picks a face of a collection (.ttc). Null and an error log when the font cannot be read.
    static std::shared_ptr<Font> FromFile(const std::string& path, int faceIndex = 0);
    static std::shared_ptr<Font> FromBytes(std::vector<uint8_t> bytes, int faceIndex = 0,
                                           std::string name = {});

    const std::string& Name() const { return name_; }
    uint32_t Id() const { return id_; }
    bool HasGlyph(char32_t codepoint) const;
    bool IsColorBitmap() const { return colorBitmap_; }
    int UnitsPerEm() const { return upem_; }
    float Ascender() const { return ascender_; }    // in ems
    float Descender() const { return descender_; }  // in ems, negative

    // Shaping handle (hb_font_t*), scaled in font units.
    void* HbFont() const { return hbFont_; }
    // Renders a glyph at a pixel size; colour bitmap fonts are scaled from their one bitmap size.
    bool Rasterize(uint32_t glyphIndex, int pixelSize, RasterGlyph& out);

private:
    Font() = default;
    bool open(int faceIndex);

    std::string name_;
    uint32_t id_ = 0;
    std::vector<uint8_t> bytes_;
    void* ftFace_ = nullptr;
    void* hbFont_ = nullptr;
    bool colorBitmap_ = false;
    int upem_ = 1000;
    int currentPixelSize_ = 0;
    float ascender_ = 0.9f, descender_ = -0.25f;
};

// Fonts in fallback order: each character is drawn with the first font that has it.
struct FontChain {
    std::vector<std::shared_ptr<Font>> fonts;
    bool Empty() const { return fonts.empty(); }
};

enum class FontStyle { Regular, Bold };

// The chains texts use when they name none. Empty until set.
const FontChain& DefaultFontChain(FontStyle style = FontStyle::Regular);
void SetDefaultFontChain(FontStyle style, FontChain chain);
// Builds both default chains from Debian's Noto fonts under /usr/share/fonts (Noto Sans, Noto Sans CJK SC,
// Noto Sans Thai, Noto Color Emoji); false when the Latin font is missing.
bool LoadSystemFonts();

}  // namespace engine
