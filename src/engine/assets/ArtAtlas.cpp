// Atlas assembly at pack time and sprite lookup by name at run time.
#include "engine/assets/ArtAtlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <future>

#include "engine/assets/ContentLayout.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/TextureSprite.h"
#include "engine/log/Log.h"

namespace engine::assets {

namespace {
// At pack time, pictures are laid out on shelves, their edges are spread into the gutters, and the
// result leaves as PNG bytes plus a JSON index of rectangles. At run time the same index is read
// back and each rectangle becomes a sprite on one shared texture. BundleSprites holds a queue of
// atlas names in state shared by its copies; a lookup opens atlases from the front of that queue
// until the name turns up. DecodeAhead may do the opening on a worker thread, and Find then
// collects the finished results through futures, still in queue order.
constexpr int kGutter = 2;

// Copies the picture's outermost pixels into the gutter around it.
void ExtendEdges(Bitmap& atlas, const Bitmap& im, int x, int y) {
    // Copies one four-byte pixel inside the atlas; targets beyond its border are dropped.
    auto copy = [&](int fromX, int fromY, int toX, int toY) {
        if (toX < 0 || toY < 0 || toX >= atlas.width || toY >= atlas.height) return;
        std::copy_n(atlas.At(fromX, fromY), 4, atlas.At(toX, toY));
    };
    for (int g = 1; g <= kGutter; ++g) {
        for (int i = 0; i < im.width; ++i) {
            copy(x + i, y, x + i, y - g);
            copy(x + i, y + im.height - 1, x + i, y + im.height - 1 + g);
        }
        // The side columns run past the top and bottom by the gutter, and the clamped row makes
        // the four corner blocks repeat the picture's corner pixels. For a picture 10 wide at x =
        // 2, columns 1 and 0 repeat column 2, and columns 12 and 13 repeat column 11.
        for (int j = -kGutter; j < im.height + kGutter; ++j) {
            int sy = std::clamp(y + j, y, y + im.height - 1);
            copy(x, sy, x - g, y + j);
            copy(x + im.width - 1, sy, x + im.width - 1 + g, y + j);
        }
    }
}
}  // namespace

bool PackAtlas(std::vector<ArtPicture> pictures, float scale, PackedAtlas& out, std::string& error,
               int maxSize) {
    // Tallest first, so the first picture on a shelf sets its height and little is wasted above
    // the others. Ties go by name, which keeps the layout independent of the caller's order for
    // distinct names.
    std::sort(pictures.begin(), pictures.end(), [](const ArtPicture& a, const ArtPicture& b) {
        return a.image.height != b.image.height ? a.image.height > b.image.height : a.name < b.name;
    });
    const int cell = 2 * kGutter;
    for (int width = 64; width <= maxSize; width *= 2) {
        // Sizes are tried from small to large, 64x32, 64x64, 128x64 and so on, and the first that
        // holds everything is taken.
        for (int height : {width / 2, width}) {
            std::vector<std::pair<int, int>> at;
            int x = 0, y = 0, shelf = 0;
            bool fits = true;
            for (const ArtPicture& p : pictures) {
                int w = p.image.width + cell, h = p.image.height + cell;
                // Starts a new shelf below the tallest cell of the current one. With three 28x20
                // pictures (cells of 32x24) at width 64, two share the first shelf and the third
                // moves to y = 24; 24 + 24 exceeds height 32, so 64x32 fails and 64x64 is tried.
                if (x + w > width) x = 0, y += shelf, shelf = 0;
                if (w > width || y + h > height) {
                    fits = false;
                    break;
                }
                // Positions are stored in sorted order and point at the picture itself, inside its
                // gutter; the loop below pairs them with the pictures by index.
                at.emplace_back(x + kGutter, y + kGutter);
                x += w;
                shelf = std::max(shelf, h);
            }
            if (!fits) continue;
            Bitmap atlas(width, height);
            std::vector<std::pair<std::string, std::string>> rows;
            for (std::size_t i = 0; i < pictures.size(); ++i) {
                const Bitmap& im = pictures[i].image;
                atlas.Blit(im, at[i].first, at[i].second);
                ExtendEdges(atlas, im, at[i].first, at[i].second);
                rows.emplace_back(pictures[i].name, fmt::format("[{}, {}, {}, {}]", at[i].first, at[i].second,
                                                                im.width, im.height));
            }
            // Sorted by name, so the index text does not follow the packing order.
            std::sort(rows.begin(), rows.end());
            std::string index = fmt::format("{{\"scale\": {}, \"width\": {}, \"height\": {}, \"sprites\": {{",
                                            scale, width, height);
            for (std::size_t i = 0; i < rows.size(); ++i)
                index += fmt::format("{}\n  \"{}\": {}", i ? "," : "", rows[i].first, rows[i].second);
            // Plain text rather than a format string, so both braces are written: one closes the
            // sprites, the other the document.
            index += "\n}}\n";
            out.png = EncodePng(atlas);
            out.index = std::move(index);
            if (out.png.empty()) {
                error = "cannot encode the atlas as PNG";
                return false;
            }
            return true;
        }
    }
    error = fmt::format("{} pictures do not fit a {}x{} atlas", pictures.size(), maxSize, maxSize);
    return false;
}

bool AtlasSprites(const AssetPtr& texture, const AssetPtr& index,
                  std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& out, std::string& error) {
    Value doc;
    if (!index || !ParseJson(index->Text(), doc, error)) {
        if (!index) error = "no atlas index";
        return false;
    }
    auto tex = TextureOf(texture);
    if (!tex) {
        error = "the atlas texture does not decode";
        return false;
    }
    // A bad rectangle stops the read, and sprites added before it stay in the output; OpenAtlas
    // clears them in that case.
    for (const auto& [name, r] : doc["sprites"].Members()) {
        glm::vec4 rect = r.AsVec4(glm::vec4(-1));
        // Touching the far edge is allowed: in a 64-pixel-wide texture, x = 34 with width 30
        // passes and width 31 is refused.
        if (r.Size() != 4 || rect.x < 0 || rect.y < 0 || rect.z <= 0 || rect.w <= 0 ||
            rect.x + rect.z > float(tex->Width()) || rect.y + rect.w > float(tex->Height())) {
            error = fmt::format("sprite \"{}\" lies outside its {}x{} texture", name, tex->Width(),
                                tex->Height());
            return false;
        }
        auto s = std::make_shared<Sprite>();
        s->name = name;
        s->texture = tex;
        s->rect = rect;
        out[name] = std::move(s);
    }
    return true;
}

namespace {
// One atlas bundle opened, read and decoded: its sprites, or why not. Touches nothing shared, so it can
// run on a thread of its own.
struct OpenedAtlas {
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    std::string error;
};

// Each step runs only if the one before it gave a result, so the error kept is that of the first
// failure. The bundle is closed without destroying its assets, and the sprites hold the texture
// themselves.
OpenedAtlas OpenAtlas(const std::string& path, std::uint64_t prefixLength, const std::string& bundleName) {
    OpenedAtlas opened;
    auto bundle = AssetBundle::LoadFromFile(path, prefixLength, opened.error);
    AssetPtr texture = bundle ? bundle->LoadAsset(bundleName, AssetType::Texture, opened.error) : nullptr;
    AssetPtr index = texture ? bundle->LoadAsset(bundleName, AssetType::SpriteAtlas, opened.error) : nullptr;
    if (index && !AtlasSprites(texture, index, opened.sprites, opened.error)) opened.sprites.clear();
    if (!index && opened.error.empty()) opened.error = "no atlas index";
    if (index && opened.sprites.empty() && opened.error.empty()) opened.error = "no sprites";
    if (bundle) bundle->Unload(false);
    return opened;
}
}  // namespace

struct BundleSprites::State {
    std::function<std::string()> bundleDir;
    std::uint64_t prefixLength = 0;
    std::vector<std::string> pending;
    // Keyed by bundle name. A name here also stays in the pending list, so decoding ahead does not
    // change the order in which Find takes atlases.
    std::map<std::string, std::shared_future<OpenedAtlas>> ahead;
    std::future<void> worker;  // waited for when the state goes
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
};

BundleSprites::BundleSprites(std::function<std::string()> bundleDir, std::uint64_t prefixLength,
                             std::vector<std::string> bundles)
    : state_(std::make_shared<State>()) {
    state_->bundleDir = std::move(bundleDir);
    state_->prefixLength = prefixLength;
    state_->pending = std::move(bundles);
}

void BundleSprites::DecodeAhead(const std::vector<std::string>& bundles) {
    State& s = *state_;
    // Nothing takes the worker's result, so its future stays valid after the first launch and
    // later calls return here. A call that found no jobs leaves it unset.
    if (s.worker.valid()) return;
    // One thread for them all, in the order given: one decode's buffers at a time, the first ready first.
    struct Job {
        std::string path, name;
        std::promise<OpenedAtlas> result;
    };
    auto jobs = std::make_shared<std::vector<Job>>();
    for (const std::string& name : bundles) {
        if (std::find(s.pending.begin(), s.pending.end(), name) == s.pending.end() || s.ahead.count(name))
            continue;  // opened already, or not one of ours
        // The directory is asked for on the calling thread; the worker gets finished paths.
        jobs->push_back({s.bundleDir() + ToLower(name), name, {}});
        s.ahead[name] = jobs->back().result.get_future().share();
    }
    if (jobs->empty()) return;
    // The thread shares ownership of the jobs and copies the prefix length, so it never reads the
    // state that Find changes meanwhile.
    s.worker = std::async(std::launch::async, [jobs, prefixLength = s.prefixLength] {
        for (Job& job : *jobs) job.result.set_value(OpenAtlas(job.path, prefixLength, job.name));
    });
}

std::shared_ptr<Sprite> BundleSprites::Find(std::string_view name) {
    State& s = *state_;
    // Atlases open one by one, in order, until the name turns up.
    while (true) {
        if (auto it = s.sprites.find(name); it != s.sprites.end()) return it->second;
        if (s.pending.empty()) return nullptr;
        std::string bundleName = s.pending.front();
        // Taken off the queue before opening, so an atlas that fails is logged once and not tried
        // again. A name found nowhere therefore opens all the remaining atlases on its first
        // lookup.
        s.pending.erase(s.pending.begin());
        OpenedAtlas opened;
        if (auto it = s.ahead.find(bundleName); it != s.ahead.end()) {
            // Waits here if the worker has not finished this atlas yet.
            opened = it->second.get();
            s.ahead.erase(it);
        } else {
            opened = OpenAtlas(s.bundleDir() + ToLower(bundleName), s.prefixLength, bundleName);
        }
        if (!opened.error.empty()) log::Error("atlas {}: {}", bundleName, opened.error);
        // Merge keeps entries already present, so when two atlases hold the same name, the one
        // opened earlier wins.
        s.sprites.merge(opened.sprites);
    }
}

SpriteResolver BundleSprites::Resolver() const {
    // The resolver captures a copy, which shares the state and keeps it alive after the original
    // object is gone.
    return [sprites = *this](std::string_view name) mutable { return sprites.Find(name); };
}

SpriteResolver MakeBundleSpriteResolver(std::function<std::string()> bundleDir, std::uint64_t prefixLength,
                                        std::vector<std::string> bundles) {
    return BundleSprites(std::move(bundleDir), prefixLength, std::move(bundles)).Resolver();
}

}  // namespace engine::assets
