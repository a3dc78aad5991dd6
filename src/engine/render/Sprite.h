// Sprites (a rectangle of a texture with a pivot and 9-slice borders) and atlases that pack many images
// into one texture so the interface draws them in one batch.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0};          // x, y, w, h in texture pixels, y from the top
    glm::vec2 pivot{0.5f};      // 0..1 of the rect, from the bottom left
    glm::vec4 border{0};        // 9-slice insets in pixels: left, bottom, right, top
    float pixelsPerUnit = 100;  // world sprites

    glm::vec2 Size() const { return {rect.z, rect.w}; }
    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    // Texture coordinates of a point given in 0..1 of the rect from its bottom left.
    glm::vec2 Uv(glm::vec2 local) const;

    static std::shared_ptr<Sprite> FromImage(Bitmap image, std::string name = {}, bool smooth = true);
};

// How sprites named in scene and prefab data are found (the bundles install one); null when unknown.
using SpriteResolver = std::function<std::shared_ptr<Sprite>(std::string_view name)>;
void SetSpriteResolver(SpriteResolver resolver);
std::shared_ptr<Sprite> ResolveSprite(std::string_view name);

class SpriteAtlas {
public:
    // Images are packed when Build runs; the pixels are copied.
    void Add(std::string name, const Bitmap& image, glm::vec4 border = glm::vec4(0));
    // Packs into one texture (a power-of-two square grown until everything fits, at most `maxSize`).
    bool Build(int maxSize = 4096);
    std::shared_ptr<Sprite> Find(std::string_view name) const;
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    std::vector<std::string> Names() const;

private:
    struct Pending {
        std::string name;
        Bitmap image;
        glm::vec4 border;
    };
    std::vector<Pending> pending_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
