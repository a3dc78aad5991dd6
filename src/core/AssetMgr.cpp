// Start-up loads of the manifest, shared bundles and fonts, and the facade over the bundle loader.
#include "core/AssetMgr.h"

#include <algorithm>
#include <optional>

#include "core/AB_ResFilePath.h"
#include "core/AutoSetFont.h"
#include "core/BundleStamps.h"
#include "core/PoolMgr.h"
#include "engine/app/App.h"
#include "engine/assets/ArtAtlas.h"
#include "engine/assets/BundleSceneSource.h"
#include "engine/assets/ContentLayout.h"
#include "engine/log/Log.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/ComponentRegistry.h"
#include "save/SerializHelpKey.h"

namespace core {

namespace {
// Opens the game's asset bundles and hands their contents out through one singleton.
// UseBundleScenes installs the scene, prefab, model and sprite sources; Init then creates the
// loader, reads the manifest, opens the shared bundles and picks the fonts. The load and unload
// calls forward to that loader and yield nothing while there is none. The manifest itself is
// dropped at the end of Init, but its entries stay in a static list sorted by name, which
// BundleStamp searches. Reset undoes Init's work.
std::vector<engine::assets::ManifestEntry>& BundleStamps() {
    static std::vector<engine::assets::ManifestEntry> stamps;  // sorted by name
    return stamps;
}

// The drawn pictures' atlases behind the sprite resolver.
std::optional<engine::assets::BundleSprites>& Atlases() {
    static std::optional<engine::assets::BundleSprites> atlases;
    return atlases;
}
}  // namespace

// Binary search, so the list has to be sorted by name. lower_bound gives the first name not below
// the wanted one, hence the equality test: with "fonts", "materials" and "shaders" listed, "icons"
// lands on "materials" and the result is empty.
std::string BundleStamp(std::string_view bundle) {
    const auto& stamps = BundleStamps();
    auto it = std::lower_bound(stamps.begin(), stamps.end(), bundle,
                               [](const auto& e, std::string_view name) { return e.name < name; });
    return it != stamps.end() && it->name == bundle ? it->hash : std::string();
}

using engine::assets::ToLower;

AssetMgr& AssetMgr::Instance() {
    static AssetMgr instance;
    return instance;
}

void AssetMgr::RegisterComponents() {
    engine::ComponentRegistry::Register<PoolMgr>("PoolMgr");
    engine::ComponentRegistry::Register<engine::pool::SpawnPool>("SpawnPool");
    engine::ComponentRegistry::Register<AutoSetFont>("AutoSetFont");
}

// Call this before Init: the atlases created here are what Init decodes ahead, and without them
// that step is skipped. The folder is passed as a callable, not as a finished string.
void AssetMgr::UseBundleScenes(engine::SceneManager& scenes) {
    auto dir = [] { return AB_ResFilePath::GetAssetBundleDirPath(); };
    scenes.SetSource(engine::assets::MakeBundleSceneSource(dir, save::SerializHelp::GetKey()));
    engine::assets::SetPrefabResolver(
        engine::assets::MakeBundlePrefabResolver(dir, save::SerializHelp::GetKey()));
    engine::ModelCache::Get().SetLoader(
        engine::assets::MakeBundleModelLoader(dir, save::SerializHelp::GetKey()));
    // Drawn icons, portraits and skeleton parts: an image's "icon" names a picture of these atlases.
    Atlases().emplace(dir, save::SerializHelp::GetKey(),
                      std::vector<std::string>{"icons", "portraits", "skeletonparts"});
    // Taken after the emplace because a second call replaces the atlas object, and the resolver
    // has to come from the new one.
    engine::SetSpriteResolver(Atlases()->Resolver());
}

// A failed step clears the result but doesn't stop the later ones, so one run collects every
// missing bundle in initProblem_. Other modes return true with no loader created.
bool AssetMgr::Init(AssetLoadMode mode) {
    if (mode != AssetLoadMode::AssetBundleMode) return true;
    // A game that draws shows the loading screen's pictures on its first frame: their atlas decodes on
    // another thread while the rest of the start-up runs.
    if (auto* app = engine::App::Current(); app && !app->Headless() && Atlases())
        Atlases()->DecodeAhead({"icons"});
    // Asynchronous loads advance one step a frame.
    if (auto* app = engine::App::Current(); app && !frameListener_)
        frameListener_ = app->OnFrame([this](const engine::FrameInfo&) { Update(); });
    // The loader works on the manager's own dictionary by reference, so ReferenceCount and Reset
    // see the entries it makes. It must exist before the shared bundles below, since LoadAllAssets
    // forwards to it.
    assetLoader = std::make_unique<AssetBundleLoader>(
        assetBundleCachesDic, AB_ResFilePath::GetAssetBundleDirPath(), save::SerializHelp::GetKey());
    bool ok = true;
    initProblem_.clear();
    // Joins the problems with "; " and puts no separator before the first, so two misses read
    // "first; second".
    auto missing = [this](const std::string& what) {
        initProblem_ += (initProblem_.empty() ? "" : "; ") + what;
    };

    // Opened outside the cache, so it has no reference count and is closed by hand at the end of
    // Init.
    manifestAssetbundle = assetLoader->OpenUncached(AB_ResFilePath::GetRunTimePlatformName());
    if (manifestAssetbundle) {
        std::string error;
        auto asset =
            manifestAssetbundle->LoadAsset(engine::assets::kManifestAssetName, AssetType::Manifest, error);
        if (asset) assetBundleManifest = engine::assets::AssetBundleManifest::Parse(asset->Text(), error);
        // Covers both failures, an asset that didn't load and a text that didn't parse; error
        // holds the message of whichever step failed.
        if (!assetBundleManifest) {
            engine::log::Error("加载:{}:{}错误！！", AB_ResFilePath::GetRunTimePlatformName(),
                               engine::assets::kManifestAssetName);
            engine::log::Error("{}", error);
            missing("the bundle manifest \"" + AB_ResFilePath::GetRunTimePlatformName() + "\" is damaged");
            ok = false;
        }
    } else {
        missing("the bundle manifest \"" + AB_ResFilePath::GetRunTimePlatformName() + "\" is missing");
        ok = false;
    }

    // Tests the first character of the name: a shared bundle with an empty name is skipped and
    // doesn't count as missing.
    if (*ShareAssetABName::fonts) {
        auto fonts = LoadAllAssets(ShareAssetABName::fonts, AssetType::Font);
        if (fonts) fontArray = std::move(*fonts);
        if (!fonts) missing("the shared bundle \"" + std::string(ShareAssetABName::fonts) + "\" is missing");
        ok &= fonts.has_value();
        // Runs even when the bundle failed. A language font that isn't found is logged but leaves
        // Init's result alone.
        pickFonts();
    }
    if (*ShareAssetABName::shaders) {
        // Kept by nobody: loading is what makes the shaders known by name.
        bool loaded = LoadAllAssets(ShareAssetABName::shaders, AssetType::Shader).has_value();
        if (!loaded)
            missing("the shared bundle \"" + std::string(ShareAssetABName::shaders) + "\" is missing");
        ok &= loaded;
    }
    if (*ShareAssetABName::sharetextures) {
        // Bundle and assets are both held in members, which keeps them alive until Reset.
        shareTextures_ = assetLoader->OpenUncached(ShareAssetABName::sharetextures);
        if (shareTextures_)
            shareTextureAssets_ = shareTextures_->LoadAllAssets(std::nullopt);
        else
            missing("the shared bundle \"" + std::string(ShareAssetABName::sharetextures) + "\" is missing");
        ok &= bool(shareTextures_);
    }
    if (*ShareAssetABName::materials) {
        bool loaded = LoadAllAssets(ShareAssetABName::materials, AssetType::Material).has_value();
        if (!loaded)
            missing("the shared bundle \"" + std::string(ShareAssetABName::materials) + "\" is missing");
        ok &= loaded;
    }

    // The manifest goes, its fingerprints stay: the table cache checks its bundles against them.
    BundleStamps().clear();
    // Moves the entries out before the manifest is reset. With no manifest the list stays empty,
    // so stamps from an earlier Init can't survive a failed one.
    if (assetBundleManifest) BundleStamps() = std::move(assetBundleManifest->entries);
    // Establishes the order that BundleStamp's binary search depends on.
    std::sort(BundleStamps().begin(), BundleStamps().end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    assetBundleManifest.reset();
    // Only possible this late: the text has been parsed and the entries moved out, so nothing here
    // needs the bundle any more.
    if (manifestAssetbundle) manifestAssetbundle->Unload(true);
    manifestAssetbundle.reset();
    return ok;
}

// Each row binds a font field by reference, so assigning p.field sets the member itself. Names are
// compared in lower case, so a font called "CN" matches "cn", and the first match in fontArray
// wins.
void AssetMgr::pickFonts() {
    struct Pick {
        AssetPtr& field;
        const char* name;
        const char* missing;
    } picks[] = {
        {ThaiFont, "notoserifthai-regular", "找不到泰语"},
        {ENFont, "en", "找不到英文"},
        {CNFont, "cn", "找不到中文"},
    };
    for (Pick& p : picks) {
        // A font that is already set is kept, so a second Init without Reset doesn't replace it.
        if (p.field) continue;
        for (const AssetPtr& font : fontArray) {
            if (ToLower(font->Name()) == p.name) {
                p.field = font;
                break;
            }
        }
        if (!p.field) engine::log::Error("{}", p.missing);
    }
}

// Without a loader the result is null, the same answer a caller has to handle for a failed load.
engine::Transform* AssetMgr::LoadGameobjFromPool(const std::string& name, PoolPolicy policy) {
    return assetLoader ? assetLoader->LoadGameobjFromPool(name, policy) : nullptr;
}

engine::Transform* AssetMgr::LoadGameobj(const std::string& name) {
    return assetLoader ? assetLoader->LoadGameobj(name) : nullptr;
}

SpritePtr AssetMgr::LoadTexture(const std::string& abName, const std::string& textureName) {
    return assetLoader ? assetLoader->LoadTexture(abName, textureName) : nullptr;
}

std::optional<SpriteDictionary> AssetMgr::LoadAllTexture(const std::string& abName) {
    return assetLoader ? assetLoader->LoadAllTexture(abName) : std::nullopt;
}

AssetPtr AssetMgr::LoadAsset(const std::string& abName, const std::string& assetName, AssetType type) {
    return assetLoader ? assetLoader->LoadAsset(abName, assetName, type) : nullptr;
}

std::optional<std::vector<AssetPtr>> AssetMgr::LoadAllAssets(const std::string& abName, AssetType type) {
    return assetLoader ? assetLoader->LoadAllAssets(abName, type) : std::nullopt;
}

// Without a loader the callback is dropped and never called, so a caller must not wait for it; the
// other two asynchronous loads behave alike.
void AssetMgr::LoadTextureAsync(const std::string& abName, const std::string& textureName,
                                std::function<void(SpritePtr)> callback) {
    if (assetLoader) assetLoader->LoadTextureAsync(abName, textureName, std::move(callback));
}

void AssetMgr::LoadAllTextureAsync(const std::string& abName,
                                   std::function<void(SpriteDictionary)> callback) {
    if (assetLoader) assetLoader->LoadAllTextureAsync(abName, std::move(callback));
}

void AssetMgr::LoadAssetAsync(const std::string& abName, const std::string& assetName, AssetType type,
                              std::function<void(AssetPtr)> callback) {
    if (assetLoader) assetLoader->LoadAssetAsync(abName, assetName, type, std::move(callback));
}

void AssetMgr::UnloadAsset(const std::string& abName, bool unloadAllLoadedAssets, bool forceUnload) {
    if (assetLoader) assetLoader->UnloadAsset(abName, unloadAllLoadedAssets, forceUnload);
}

void AssetMgr::Update() {
    if (assetLoader) assetLoader->Update();
}

// Keys are looked up in lower case, so "Fonts" and "fonts" give the same count. An absent entry
// returns nullopt, which differs from a count of 0.
std::optional<int> AssetMgr::ReferenceCount(const std::string& abName) const {
    auto it = assetBundleCachesDic.find(ToLower(abName));
    if (it == assetBundleCachesDic.end()) return std::nullopt;
    return it->second->refenceCount;
}

// Closes bundles with Unload(false), unlike the manifest's Unload(true) in Init. The sources and
// atlases set by UseBundleScenes are left in place.
void AssetMgr::Reset() {
    BundleStamps().clear();
    // The listener captures this manager, so it is removed first and no frame calls Update for it
    // afterwards. Setting the handle to 0 lets the next Init register again.
    if (auto* app = engine::App::Current(); app && frameListener_) app->Remove(frameListener_);
    frameListener_ = 0;
    for (auto& [name, cache] : assetBundleCachesDic)
        if (cache->Bundle) cache->Bundle->Unload(false);
    assetBundleCachesDic.clear();
    assetLoader.reset();
    assetBundleManifest.reset();
    manifestAssetbundle.reset();
    fontArray.clear();
    // Has to be cleared, or pickFonts would keep the old fonts at the next Init.
    ThaiFont = ENFont = CNFont = nullptr;
    if (shareTextures_) shareTextures_->Unload(false);
    shareTextures_.reset();
    shareTextureAssets_.clear();
}

}  // namespace core
