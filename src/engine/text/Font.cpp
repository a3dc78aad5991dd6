// FreeType faces with HarfBuzz fonts, glyph rendering and the system font chains.
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Loads font faces, turns their glyphs into RGBA bitmaps and keeps the two default fallback
// chains. Every font is a view of bytes held alive by an owner, either a shared file mapping or a
// buffer, and FreeType and HarfBuzz both read those bytes in place. Files go through two weak
// caches and get only a header check up front, while the full open waits for the first call that
// needs the face; fonts made from memory open at once. The FreeType handle below is created on
// first use and kept, and it is null if initialisation failed, which openFace reports as a failed
// open.
FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l)) log::Error("FreeType init failed");
        return l;
    }();
    return lib;
}

// Starts at 1 and is taken only by fonts that pass their check, so the 0 a Font is constructed
// with marks one that was not finished. The glyph atlas uses the id in its key.
uint32_t g_nextFontId = 1;
FontChain g_chains[2];

// Reads past the end give 0 instead of touching memory outside the span.
uint32_t ReadBe32(std::span<const uint8_t> b, size_t at) {
    return at + 4 <= b.size()
               ? uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3]
               : 0;
}

// Whether the bytes hold face `index`, from the file's header: a collection lists its faces, a single font
// file has face 0. The face's own tables are read when it is opened.
bool HasFace(std::span<const uint8_t> b, int index) {
    // Twelve bytes cover the tag at 0 and the face count at 8 to 11. Ruling out negative indexes
    // here makes the unsigned cast below exact: with a count of 10, index 9 passes and 10 does
    // not.
    if (b.size() < 12 || index < 0) return false;
    uint32_t tag = ReadBe32(b, 0);
    if (tag == 0x74746366)  // 'ttcf'
        return uint32_t(index) < ReadBe32(b, 8);
    bool sfnt = tag == 0x00010000 || tag == 0x4F54544F || tag == 0x74727565;  // 1.0, 'OTTO', 'true'
    return sfnt && index == 0;
}

// A font file mapped read-only; faces and chains that use the same file share one mapping.
class MappedFile {
public:
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() {
        if (data_) munmap(data_, size_);
    }
    static std::shared_ptr<MappedFile> Open(const std::string& path) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return nullptr;
        struct stat st {};
        void* data = nullptr;
        // An empty file is skipped because mmap rejects a zero length; data then stays null and
        // Open returns null. The mapping outlives the descriptor, which is closed on either path.
        if (fstat(fd, &st) == 0 && st.st_size > 0)
            data = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd);
        if (!data || data == MAP_FAILED) return nullptr;
        // The constructor is private, so make_shared could not call it.
        return std::shared_ptr<MappedFile>(new MappedFile(data, size_t(st.st_size)));
    }
    std::span<const uint8_t> Bytes() const { return {static_cast<const uint8_t*>(data_), size_}; }

private:
    MappedFile(void* data, size_t size) : data_(data), size_(size) {}
    void* data_ = nullptr;
    size_t size_ = 0;
};

// Files by path and faces by path and index, kept while anything uses them.
std::map<std::string, std::weak_ptr<MappedFile>> g_files;
// Weak entries let a font and its mapping go once the last user drops them; an expired entry fails
// to lock and is overwritten by the next successful load.
std::map<std::pair<std::string, int>, std::weak_ptr<Font>> g_faces;
size_t g_mappedBytes = 0;

}  // namespace

// The body runs before the members are destroyed, so owner_ still holds the bytes while HarfBuzz
// and FreeType let go of them. Both handles are null for a face that was not opened.
Font::~Font() {
    if (hbFont_) hb_font_destroy(static_cast<hb_font_t*>(hbFont_));
    if (ftFace_) FT_Done_Face(static_cast<FT_Face>(ftFace_));
}

size_t Font::MappedBytes() {
    return g_mappedBytes;
}

std::shared_ptr<Font> Font::FromFile(const std::string& path, int faceIndex) {
    if (auto it = g_faces.find({path, faceIndex}); it != g_faces.end())
        if (auto font = it->second.lock()) return font;
    // Another face of the same collection may already hold this file, in which case its mapping is
    // reused and not counted again.
    std::shared_ptr<MappedFile> file = g_files[path].lock();
    if (!file) {
        file = MappedFile::Open(path);
        if (!file) {
            log::Error("font not found: {}", path);
            return nullptr;
        }
        g_files[path] = file;
        g_mappedBytes += file->Bytes().size();
    }
    // Taken before `file` is moved into make. Moving the pointer does not move the mapping, so the
    // span stays valid.
    std::span<const uint8_t> bytes = file->Bytes();
    auto font =
        make(std::move(file), bytes, faceIndex, std::filesystem::path(path).filename().string(), false);
    if (font) g_faces[{path, faceIndex}] = font;
    return font;
}

std::shared_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, int faceIndex, std::string name) {
    auto owner = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    // The view must point into the vector at its final place on the heap, so it is built after the
    // move into `owner`.
    std::span<const uint8_t> view(owner->data(), owner->size());
    return make(std::move(owner), view, faceIndex, std::move(name), true);
}

std::shared_ptr<Font> Font::FromShared(std::shared_ptr<const void> owner, std::span<const uint8_t> bytes,
                                       int faceIndex, std::string name) {
    return make(std::move(owner), bytes, faceIndex, std::move(name), true);
}

std::shared_ptr<Font> Font::make(std::shared_ptr<const void> owner, std::span<const uint8_t> bytes,
                                 int faceIndex, std::string name, bool openNow) {
    std::shared_ptr<Font> font(new Font());
    font->owner_ = std::move(owner);
    font->bytes_ = bytes;
    font->faceIndex_ = faceIndex;
    font->name_ = std::move(name);
    // A lazy face is still checked now, from the header alone: a collection's face count and the magic.
    bool ok = openNow ? font->open() : HasFace(bytes, faceIndex);
    if (!ok) {
        log::Error("font cannot be read: {} (face {})", font->name_, faceIndex);
        return nullptr;
    }
    // Assigned last, so a rejected face uses up no id.
    font->id_ = g_nextFontId++;
    return font;
}

// Const because queries such as Ascender trigger it; the state it fills is mutable. A failure is
// remembered, so a bad face is tried once and not at each query.
bool Font::open() const {
    if (ftFace_) return true;
    if (failed_) return false;
    failed_ = !openFace();
    return !failed_;
}

bool Font::openFace() const {
    FT_Library lib = Library();
    if (!lib || bytes_.empty()) return false;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(lib, bytes_.data(), FT_Long(bytes_.size()), faceIndex_, &face)) return false;
    // Nothing after this point returns false, so a set ftFace_ means the rest of the setup is done
    // too once openFace returns.
    ftFace_ = face;
    // Only faces with fixed colour strikes and no outlines take the bitmap path in Rasterize.
    colorBitmap_ = FT_HAS_COLOR(face) && !FT_IS_SCALABLE(face) && face->num_fixed_sizes > 0;
    upem_ = face->units_per_EM > 0 ? face->units_per_EM : 2048;
    if (colorBitmap_) {
        // The strike has to be selected before face->size->metrics is read below.
        FT_Select_Size(face, 0);
        // Bitmap fonts have no scalable metrics: derive ems from the strike.
        float ppem = float(face->available_sizes[0].y_ppem) / 64.0f;
        // available_sizes holds y_ppem in 26.6 fixed point, hence the division by 64 above; height
        // is already in whole pixels.
        if (ppem <= 0) ppem = float(face->available_sizes[0].height);
        ascender_ = float(face->size->metrics.ascender) / 64.0f / ppem;
        descender_ = float(face->size->metrics.descender) / 64.0f / ppem;
    } else {
        ascender_ = float(face->ascender) / float(upem_);
        descender_ = float(face->descender) / float(upem_);
    }
    // The blob refers to bytes_ without copying and has no destroy callback, so owner_ alone keeps
    // the data alive. Each destroy below drops only the local reference: the font keeps its face,
    // and the face keeps the blob.
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(bytes_.data()), unsigned(bytes_.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* hbFace = hb_face_create(blob, unsigned(faceIndex_));
    hb_blob_destroy(blob);
    hb_font_t* font = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    hb_ot_font_set_funcs(font);
    int upem = int(hb_face_get_upem(hb_font_get_face(font)));
    if (upem > 0) upem_ = upem;
    // With the scale equal to the em size, shaping results come out in font units; divide by
    // UnitsPerEm to get ems.
    hb_font_set_scale(font, upem_, upem_);
    hbFont_ = font;
    return true;
}

bool Font::HasGlyph(char32_t codepoint) const {
    return open() && FT_Get_Char_Index(static_cast<FT_Face>(ftFace_), FT_ULong(codepoint)) != 0;
}

// `out` is reset before any glyph is loaded. An outline glyph without ink, such as a space,
// succeeds with zero width and height, while a colour font returns false for a glyph that has no
// BGRA bitmap.
bool Font::Rasterize(uint32_t glyphIndex, int pixelSize, RasterGlyph& out) {
    if (!open() || pixelSize <= 0) return false;
    FT_Face face = static_cast<FT_Face>(ftFace_);
    out = RasterGlyph();
    if (colorBitmap_) {
        if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_COLOR)) return false;
        FT_Bitmap& bm = face->glyph->bitmap;
        if (bm.pixel_mode != FT_PIXEL_MODE_BGRA || bm.width == 0) return false;
        // Unlike available_sizes, the metrics of the selected size give y_ppem in whole pixels.
        // With a strike of 128 and a pixelSize of 32, k is 0.25 and each output pixel averages a 4
        // by 4 block.
        float strike = float(face->size->metrics.y_ppem);
        if (strike <= 0) strike = float(face->available_sizes[0].height);
        float k = float(pixelSize) / strike;
        int w = std::max(1, int(std::lround(bm.width * k))), h = std::max(1, int(std::lround(bm.rows * k)));
        out.width = w;
        out.height = h;
        out.left = int(std::lround(face->glyph->bitmap_left * k));
        out.top = int(std::lround(face->glyph->bitmap_top * k));
        out.color = true;
        out.pixels.assign(size_t(w) * size_t(h) * 4, 0);
        // Box filter down from the strike; the source is premultiplied BGRA.
        for (int y = 0; y < h; ++y) {
            // The outer max keeps at least one source row when scaling up: at k = 2, row 3 covers
            // source row 1 alone.
            int sy0 = int(y / k), sy1 = std::max(sy0 + 1, std::min(int(bm.rows), int((y + 1) / k)));
            for (int x = 0; x < w; ++x) {
                int sx0 = int(x / k), sx1 = std::max(sx0 + 1, std::min(int(bm.width), int((x + 1) / k)));
                float acc[4] = {0, 0, 0, 0};
                int n = 0;
                for (int sy = sy0; sy < sy1 && sy < int(bm.rows); ++sy)
                    for (int sx = sx0; sx < sx1 && sx < int(bm.width); ++sx) {
                        const uint8_t* p = bm.buffer + sy * bm.pitch + sx * 4;
                        // Reorders BGRA to RGBA while summing.
                        acc[0] += p[2], acc[1] += p[1], acc[2] += p[0], acc[3] += p[3];
                        ++n;
                    }
                uint8_t* d = out.pixels.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
                // Rounding the size up can put the last box outside the source; such a pixel stays
                // transparent.
                if (n == 0) continue;
                float a = acc[3] / float(n);
                // Divides the averaged colour by the averaged alpha to get straight alpha: 64 at
                // alpha 128 becomes 127. Averaging while premultiplied keeps transparent pixels
                // from tinting the edges.
                for (int c = 0; c < 3; ++c)
                    d[c] = uint8_t(a > 0 ? std::min(255.0f, acc[c] / float(n) * 255.0f / a) : 0);
                d[3] = uint8_t(a);
            }
        }
        return true;
    }
    // The size is state on the face, so it is set again only when it changes.
    if (currentPixelSize_ != pixelSize) {
        FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
        currentPixelSize_ = pixelSize;
    }
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT)) return false;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return false;
    FT_Bitmap& bm = face->glyph->bitmap;
    out.width = int(bm.width);
    out.height = int(bm.rows);
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    // Fills everything with white; the loop then writes the coverage into the alpha bytes only, so
    // a text colour can be multiplied in.
    out.pixels.assign(size_t(out.width) * size_t(out.height) * 4, 255);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.pixels[(size_t(y) * size_t(out.width) + size_t(x)) * 4 + 3] = bm.buffer[y * bm.pitch + x];
    return true;
}

// The reference is to the stored chain itself, so a later SetDefaultFontChain for the same style
// changes what it shows.
const FontChain& DefaultFontChain(FontStyle style) {
    return g_chains[style == FontStyle::Bold ? 1 : 0];
}

void SetDefaultFontChain(FontStyle style, FontChain chain) {
    g_chains[style == FontStyle::Bold ? 1 : 0] = std::move(chain);
}

bool LoadSystemFonts() {
    const std::string core = "/usr/share/fonts/truetype/noto/";
    const std::string cjk = "/usr/share/fonts/opentype/noto/";
    auto chain = [&](const char* style) {
        FontChain c;
        // A font that fails to load is null and is skipped, which keeps the others in fallback
        // order. The loop takes copies because elements of an initializer list are const and could
        // not be moved from.
        for (auto f : {Font::FromFile(core + "NotoSans-" + style + ".ttf"),
                       Font::FromFile(cjk + "NotoSansCJK-" + style + ".ttc", 2),
                       Font::FromFile(core + "NotoSansThai-" + style + ".ttf"),
                       Font::FromFile(core + "NotoSansDevanagari-" + style + ".ttf"),
                       Font::FromFile(core + "NotoColorEmoji.ttf")})
            if (f) c.fonts.push_back(std::move(f));
        return c;
    };
    FontChain regular = chain("Regular"), bold = chain("Bold");
    // Skipped fonts shift the rest forward, so a non-empty chain may start with another script;
    // the name check makes sure the Latin font leads. Returning here leaves the current default
    // chains untouched.
    if (regular.Empty() || regular.fonts[0]->Name() != "NotoSans-Regular.ttf") return false;
    SetDefaultFontChain(FontStyle::Regular, std::move(regular));
    // Regular must be set first: an empty bold chain copies it from the defaults, as the local one
    // has been moved from.
    SetDefaultFontChain(FontStyle::Bold,
                        bold.Empty() ? DefaultFontChain(FontStyle::Regular) : std::move(bold));
    return true;
}

}  // namespace engine
