// RGBA8 bitmaps in memory: PNG decoding and writing, and the few pixel operations tools need.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // rows top to bottom, 4 bytes a pixel (R, G, B, A)

    Bitmap() = default;
    Bitmap(int w, int h, Color fill = Color::Clear());
    bool Empty() const { return width <= 0 || height <= 0; }
    uint8_t* At(int x, int y) { return pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * 4; }
    const uint8_t* At(int x, int y) const {
        return pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
    }
    Color ColorAt(int x, int y) const;
    // Copies `src` into this image with its top-left corner at (x, y); parts outside are cut off.
    void Blit(const Bitmap& src, int x, int y);
};

// Decodes PNG (or any format stb_image reads) from memory; an empty image and an error log on failure.
Bitmap DecodeImage(std::span<const uint8_t> bytes);
Bitmap LoadImageFile(const std::string& path);
bool WritePng(const std::string& path, const Bitmap& image);
// The image as PNG bytes; empty when it cannot be encoded.
std::vector<uint8_t> EncodePng(const Bitmap& image);

}  // namespace engine
