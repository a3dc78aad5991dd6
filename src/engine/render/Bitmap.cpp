// Bitmap decoding and PNG writing through stb (the library holds the implementation).
#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "engine/log/Log.h"

namespace engine {

// Images enter through stb, which is asked for four channels whatever the source holds; the pixels
// are copied into the bitmap's own vector and stb's buffer is freed. They leave through stb's PNG
// writer, to a file or to bytes. Failed loads and encodes give back an empty result instead of
// throwing.
Bitmap::Bitmap(int w, int h, Color fill)
    : width(w), height(h), pixels(size_t(std::max(w, 0)) * size_t(std::max(h, 0)) * 4) {
    uint32_t packed = fill.Packed();
    for (size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], &packed, 4);
}

Color Bitmap::ColorAt(int x, int y) const {
    // Outside points read as transparent black, so callers need no bounds test of their own; At
    // has none.
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const uint8_t* p = At(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Bitmap::Blit(const Bitmap& src, int x, int y) {
    // Clips to the overlap first. A source 4 wide at x = -1 gives x0 = 0 and x1 = 3, so three
    // pixels are copied from source column 1.
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width, x + src.width), y1 = std::min(height, y + src.height);
    for (int yy = y0; yy < y1; ++yy)
        std::memcpy(At(x0, yy), src.At(x0 - x, yy - y), size_t(std::max(0, x1 - x0)) * 4);
}

Bitmap DecodeImage(std::span<const uint8_t> bytes) {
    Bitmap image;
    int w = 0, h = 0, n = 0;
    stbi_uc* data = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &n, 4);
    if (!data) {
        log::Error("image decode failed: {}", stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        return image;
    }
    image.width = w;
    image.height = h;
    image.pixels.assign(data, data + size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    return image;
}

Bitmap LoadImageFile(const std::string& path) {
    Bitmap image;
    int w = 0, h = 0, n = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        log::Error("image load failed: {}", path);
        return image;
    }
    image.width = w;
    image.height = h;
    image.pixels.assign(data, data + size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    return image;
}

bool WritePng(const std::string& path, const Bitmap& image) {
    if (image.Empty()) {
        log::Error("WritePng: empty image for {}", path);
        return false;
    }
    // The last argument is the bytes from one row to the next.
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
        log::Error("WritePng: cannot write {}", path);
        return false;
    }
    return true;
}

std::vector<uint8_t> EncodePng(const Bitmap& image) {
    std::vector<uint8_t> out;
    if (image.Empty()) return out;
    // The lambda captures nothing, so it converts to stb's C callback; the vector travels through
    // the context pointer.
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<uint8_t*>(data);
        static_cast<std::vector<uint8_t>*>(context)->insert(
            static_cast<std::vector<uint8_t>*>(context)->end(), bytes, bytes + size);
    };
    // A failed encode drops what was already appended, so no partial PNG gets out.
    if (!stbi_write_png_to_func(append, &out, image.width, image.height, 4, image.pixels.data(),
                                image.width * 4))
        out.clear();
    return out;
}

}  // namespace engine
