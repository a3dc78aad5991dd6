// One font face (from a file or from bytes) with what shaping and rasterising need, and the fallback
// chains the texts use: Latin, CJK, Thai, Devanagari, then colour emoji.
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

    // faceIndex picks a face of a collection (.ttc). The file is mapped, not read, and mapped once however
    // many faces and chains use it; the same face of the same file is the same Font. The face itself is
    // opened at its first use, so a fallback no text needs costs nothing. Null and an error log when the
    // file cannot be mapped or holds no such face.
    static std::shared_ptr<Font> FromFile(const std::string& path, int faceIndex = 0);
    static std::shared_ptr<Font> FromBytes(std::vector<uint8_t> bytes, int faceIndex = 0,
                                           std::string name = {});
    // A face of bytes that live as long as `owner` (an asset's bytes shared between its faces).
    static std::shared_ptr<Font> FromShared(std::shared_ptr<const void> owner, std::span<const uint8_t> bytes,
                                            int faceIndex = 0, std::string name = {});
    // Bytes of font files mapped so far (each file counted once).
    static size_t MappedBytes();

    const std::string& Name() const { return name_; }
    uint32_t Id() const { return id_; }
    bool HasGlyph(char32_t codepoint) const;
    bool IsColorBitmap() const { return open(), colorBitmap_; }
    int UnitsPerEm() const { return open(), upem_; }
    float Ascender() const { return open(), ascender_; }    // in ems
    float Descender() const { return open(), descender_; }  // in ems, negative
    // Whether the face has been opened (a text needed it).
    bool IsOpen() const { return ftFace_ != nullptr; }

    // Shaping handle (hb_font_t*), scaled in font units.
    void* HbFont() const { return open(), hbFont_; }
    // Renders a glyph at a pixel size; colour bitmap fonts are scaled from their one bitmap size.
    bool Rasterize(uint32_t glyphIndex, int pixelSize, RasterGlyph& out);

private:
    Font() = default;
    static std::shared_ptr<Font> make(std::shared_ptr<const void> owner, std::span<const uint8_t> bytes,
                                      int faceIndex, std::string name, bool openNow);
    // Opens the face on first use; the face was checked when the font was made, so this cannot fail
    // short of memory.
    bool open() const;
    bool openFace() const;

    std::string name_;
    uint32_t id_ = 0;
    int faceIndex_ = 0;
    std::shared_ptr<const void> owner_;  // keeps bytes_ alive: a file mapping or a buffer
    std::span<const uint8_t> bytes_;
    mutable bool failed_ = false;
    mutable void* ftFace_ = nullptr;
    mutable void* hbFont_ = nullptr;
    mutable bool colorBitmap_ = false;
    mutable int upem_ = 1000;
    int currentPixelSize_ = 0;
    mutable float ascender_ = 0.9f, descender_ = -0.25f;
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
// Noto Sans Thai, Noto Sans Devanagari, Noto Color Emoji; the bold chain shares the emoji font);
// false when the Latin font is missing.
bool LoadSystemFonts();

}  // namespace engine
