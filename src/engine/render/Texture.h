// Textures and meshes as the game holds them: CPU data kept with a lazily made device resource, so they
// can be created before the window opens and survive a device change.
#pragma once

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Texture {
public:
    explicit Texture(Bitmap image, bool smooth = true) : image_(std::move(image)), smooth_(smooth) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    const Bitmap& Pixels() const { return image_; }
    // Change pixels, then mark the changed rectangle so the next draw uploads it.
    Bitmap& MutablePixels() { return image_; }
    void MarkDirty(int x, int y, int w, int h);
    // The device's id, uploading first when needed.
    TextureId DeviceId();

private:
    Bitmap image_;
    bool smooth_;
    TextureId id_ = 0;
    uint32_t generation_ = 0;
    int dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = 0, dirtyY1_ = 0;
};

class Mesh {
public:
    explicit Mesh(MeshData data) : data_(std::move(data)) {}
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const MeshData& Data() const { return data_; }
    const Bounds& LocalBounds() const { return data_.bounds; }
    size_t TriangleCount() const { return data_.TriangleCount(); }
    MeshId DeviceId();

private:
    MeshData data_;
    MeshId id_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
