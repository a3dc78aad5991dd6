// Lazy upload of textures and meshes.
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

// Makes the device copy of a texture or mesh when its id is first asked for, and again from the
// kept CPU data once the device generation has changed. Pixel edits gather in one dirty rectangle,
// which the next DeviceId call uploads and clears. The destructors release an id only while its
// generation is current.
Texture::~Texture() {
    if (id_ && generation_ == DeviceGeneration()) Device().DestroyTexture(id_);
}

void Texture::MarkDirty(int x, int y, int w, int h) {
    // An empty rectangle is replaced, as merging with its zeros would stretch the area to the
    // corner.
    if (dirtyX1_ <= dirtyX0_ || dirtyY1_ <= dirtyY0_) {
        dirtyX0_ = x, dirtyY0_ = y, dirtyX1_ = x + w, dirtyY1_ = y + h;
    } else {
        dirtyX0_ = std::min(dirtyX0_, x), dirtyY0_ = std::min(dirtyY0_, y);
        dirtyX1_ = std::max(dirtyX1_, x + w), dirtyY1_ = std::max(dirtyY1_, y + h);
    }
}

TextureId Texture::DeviceId() {
    RenderDevice& device = Device();
    if (!id_ || generation_ != DeviceGeneration()) {
        id_ = device.CreateTexture(image_.width, image_.height, image_.pixels.data(), smooth_);
        generation_ = DeviceGeneration();
        // Creation uploaded the whole image, so earlier marks are already covered.
        dirtyX0_ = dirtyX1_ = dirtyY0_ = dirtyY1_ = 0;
    } else if (dirtyX1_ > dirtyX0_ && dirtyY1_ > dirtyY0_) {
        // MarkDirty accepts rectangles reaching past the image; the copy must not.
        int x0 = std::clamp(dirtyX0_, 0, image_.width), x1 = std::clamp(dirtyX1_, 0, image_.width);
        int y0 = std::clamp(dirtyY0_, 0, image_.height), y1 = std::clamp(dirtyY1_, 0, image_.height);
        if (x1 > x0 && y1 > y0 && !device.IsNull()) {
            // Rows of the dirty band, full width: one contiguous copy.
            device.UpdateTexture(id_, 0, y0, image_.width, y1 - y0, image_.At(0, y0));
        }
        dirtyX0_ = dirtyX1_ = dirtyY0_ = dirtyY1_ = 0;
    }
    return id_;
}

Mesh::~Mesh() {
    if (id_ && generation_ == DeviceGeneration()) Device().DestroyMesh(id_);
}

MeshId Mesh::DeviceId() {
    if (!id_ || generation_ != DeviceGeneration()) {
        id_ = Device().CreateMesh(data_);
        generation_ = DeviceGeneration();
    }
    return id_;
}

}  // namespace engine
