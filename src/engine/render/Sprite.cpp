// Sprite texture coordinates and shelf packing of atlases.
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

namespace {
// Finds sprites by name and places them in textures. ResolveSprite asks one process-wide resolver
// function, while an atlas collects images through Add, packs them in Build and then answers Find.
// Each sprite shares ownership of its texture and keeps its pixel rectangle, which Uv turns into
// texture coordinates.
SpriteResolver& Resolver() {
    static SpriteResolver r;
    return r;
}
}  // namespace

void SetSpriteResolver(SpriteResolver resolver) {
    Resolver() = std::move(resolver);
}

std::shared_ptr<Sprite> ResolveSprite(std::string_view name) {
    // An empty name or an unset resolver gives null without a log; only a failed lookup is logged.
    if (name.empty() || !Resolver()) return nullptr;
    auto s = Resolver()(name);
    if (!s) log::Error("sprite not found: {}", name);
    return s;
}

glm::vec2 Sprite::Uv(glm::vec2 local) const {
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return local;
    float x = rect.x + local.x * rect.z;
    // Local y runs up while the rectangle's rows run down, hence the flip. For rect (10, 20, 30,
    // 40) in a 100 by 100 texture, local (0, 0) gives pixel (10, 60) and so (0.1, 0.6).
    float y = rect.y + (1 - local.y) * rect.w;
    return {x / float(texture->Width()), y / float(texture->Height())};
}

std::shared_ptr<Sprite> Sprite::FromImage(Bitmap image, std::string name, bool smooth) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    // The size must be read before the image is moved into the texture.
    s->rect = {0, 0, float(image.width), float(image.height)};
    s->texture = std::make_shared<Texture>(std::move(image), smooth);
    return s;
}

void SpriteAtlas::Add(std::string name, const Bitmap& image, glm::vec4 border) {
    pending_.push_back({std::move(name), image, border});
}

bool SpriteAtlas::Build(int maxSize) {
    std::vector<size_t> order(pending_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorting indices leaves pending_ in place, so at[i] still matches pending_[i]. With the
    // tallest first, the first image on a shelf sets its height and later ones waste less space.
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return pending_[a].image.height > pending_[b].image.height; });
    const int pad = 2;  // keeps linear filtering from bleeding between neighbours
    // Sizes double from 64, so a maxSize of 1000 tries nothing above 512. Every size starts
    // packing from scratch.
    for (int size = 64; size <= maxSize; size *= 2) {
        std::vector<glm::ivec2> at(pending_.size());
        int x = 0, y = 0, shelf = 0;
        bool fits = true;
        for (size_t i : order) {
            const Bitmap& im = pending_[i].image;
            // Starts a new shelf when the row is full. At size 64, three 30 by 20 images take 32
            // by 22 each with padding: two land at (0, 0) and (32, 0), the third at (0, 22).
            if (x + im.width + pad > size) {
                x = 0;
                y += shelf;
                shelf = 0;
            }
            // Checked after the wrap, so it catches an image wider than the whole atlas as well as
            // one below its bottom edge.
            if (im.width + pad > size || y + im.height + pad > size) {
                fits = false;
                break;
            }
            at[i] = {x, y};
            x += im.width + pad;
            shelf = std::max(shelf, im.height + pad);
        }
        if (!fits) continue;
        Bitmap atlas(size, size);
        for (size_t i = 0; i < pending_.size(); ++i) atlas.Blit(pending_[i].image, at[i].x, at[i].y);
        texture_ = std::make_shared<Texture>(std::move(atlas));
        for (size_t i = 0; i < pending_.size(); ++i) {
            auto s = std::make_shared<Sprite>();
            s->name = pending_[i].name;
            s->texture = texture_;
            s->rect = {float(at[i].x), float(at[i].y), float(pending_[i].image.width),
                       float(pending_[i].image.height)};
            s->border = pending_[i].border;
            // A repeated name replaces the earlier sprite in the map; anyone already holding that
            // one keeps it and its texture.
            sprites_[s->name] = s;
        }
        // Cleared only on success. After a failure the images stay queued, so Build can be called
        // again with a larger limit.
        pending_.clear();
        return true;
    }
    log::Error("SpriteAtlas: images do not fit in {}x{}", maxSize, maxSize);
    return false;
}

std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> names;
    for (auto& [n, s] : sprites_) names.push_back(n);
    return names;
}

}  // namespace engine
