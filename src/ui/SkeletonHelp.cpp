// Loading skeleton data (and the interface form's material) by bundle and asset name, and the relic and
// course-skill players on top of it.
#include "ui/SkeletonHelp.h"

#include "core/AssetMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/ContentLayout.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Value.h"

namespace ui {

// The name "relic" gives "relic_SkeletonData.asset"; the material name below follows the same
// pattern with its own ending.
std::string SkeletonDataAssetName(const std::string& assetName) {
    return assetName + "_SkeletonData.asset";
}

std::string SkeletonMaterialAssetName(const std::string& assetName) {
    return assetName + "_Material.mat";
}

namespace {

// Gives null when the asset cannot be loaded, so callers can test the result before they touch the
// component.
engine::SkeletonDataPtr loadData(const std::string& bundle, const std::string& assetName) {
    core::AssetPtr asset = core::AssetMgr::Instance().LoadAsset(bundle, SkeletonDataAssetName(assetName),
                                                                core::AssetType::Skeleton);
    return asset ? engine::SkeletonData::FromAsset(asset) : nullptr;
}

}  // namespace

void SkeletonHelp_Animtion::ReadFields(const engine::Value& f) {
    skeletonAssetBundleName = f.GetString("skeletonAssetBundleName", skeletonAssetBundleName);
    skeletonAssetName = f.GetString("skeletonAssetName", skeletonAssetName);
}

void SkeletonHelp_Animtion::Awake() {
    skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
    if (!skeletonAnimation || skeletonAssetBundleName.empty()) return;
    // The bundle name is lowered before it stands in for an empty asset name, so the fallback is
    // in lower case too. An asset name that was given keeps its case.
    skeletonAssetBundleName = engine::assets::ToLower(skeletonAssetBundleName);
    if (skeletonAssetName.empty()) skeletonAssetName = skeletonAssetBundleName;
    if (engine::SkeletonDataPtr data = loadData(skeletonAssetBundleName, skeletonAssetName)) {
        skeletonAnimation->SetSkeletonData(std::move(data));
        // Initialization has to follow SetSkeletonData(), so that the skeleton is built from the
        // new data.
        skeletonAnimation->Initialize(true);
    }
}

void SkeletonHelp_UIAnim::ReadFields(const engine::Value& f) {
    skeletonAssetBundleName = f.GetString("skeletonAssetBundleName", skeletonAssetBundleName);
    skeletonAssetName = f.GetString("skeletonAssetName", skeletonAssetName);
    IsAutoPlay = f.GetBool("IsAutoPlay", IsAutoPlay);
}

void SkeletonHelp_UIAnim::Awake() {
    // Without IsAutoPlay nothing is loaded until somebody calls Init().
    if (IsAutoPlay) InitSkeleton();
}

// Can be called repeatedly, as loading stops once it has succeeded. The graphic is returned even
// when the load failed, and is null when the object has none.
engine::SkeletonGraphic* SkeletonHelp_UIAnim::Init() {
    if (!isInit) InitSkeleton();
    return skeletonGraphic;
}

void SkeletonHelp_UIAnim::InitSkeleton() {
    if (isInit) return;
    skeletonGraphic = GetComponent<engine::SkeletonGraphic>();
    if (!skeletonGraphic) return;
    if (skeletonAssetBundleName.empty()) {
        engine::log::Error("{}：骨骼动画的包名不能为空", gameObject().name());
        return;
    }
    skeletonAssetBundleName = engine::assets::ToLower(skeletonAssetBundleName);
    if (skeletonAssetName.empty()) skeletonAssetName = skeletonAssetBundleName;
    // The flag is set only after a successful load, so a later Init() tries again after a failure.
    if (load(skeletonAssetBundleName, skeletonAssetName)) isInit = true;
}

bool SkeletonHelp_UIAnim::load(std::string bundleName, std::string assetName) {
    if (!skeletonGraphic) skeletonGraphic = GetComponent<engine::SkeletonGraphic>();
    if (!skeletonGraphic) return false;
    bundleName = engine::assets::ToLower(std::move(bundleName));
    engine::SkeletonDataPtr data = loadData(bundleName, assetName);
    // Leaves before anything is changed, so a failed load keeps the skeleton that was showing. The
    // material below is not checked, and its absence does not make the load fail.
    if (!data) return false;
    skeletonMaterial = core::AssetMgr::Instance().LoadAsset(bundleName, SkeletonMaterialAssetName(assetName),
                                                            core::AssetType::Material);
    skeletonGraphic->SetSkeletonData(std::move(data));
    skeletonGraphic->Initialize(true);
    return true;
}

void SkeletonHelp_UIAnim::LoadSkeletonDataAssetInEditor(std::string bundleName, std::string assetName) {
    // An empty asset name falls back to the bundle name here; LoadSkeletonDataAssetInAssetBundle()
    // has no such fallback and needs both names. Neither sets isInit, so a later Init() still
    // loads the configured skeleton.
    if (assetName.empty()) assetName = bundleName;
    load(std::move(bundleName), std::move(assetName));
}

void SkeletonHelp_UIAnim::LoadSkeletonDataAssetInAssetBundle(std::string bundleName, std::string assetName) {
    load(std::move(bundleName), std::move(assetName));
}

void MagicRelicAnim::Awake() {
    if (!anim) anim = GetComponent<engine::SkeletonGraphic>();
    if (!skeletonHelp) skeletonHelp = GetComponent<SkeletonHelp_UIAnim>();
    // Only the opening animation's object gets the completion handler; the looping one has nothing
    // to hand over to.
    if (!anim || gameObject().name() != "MagicRelicOpenAnim") return;
    anim->onComplete = [](engine::TrackEntry& entry) {
        engine::log::Info("动画播放完成{}", entry.animationName);
        // The handler hears of every finished animation, but only the end of "unlocking" brings up
        // the object that AgainLoop supplies. Without a callback, or when it returns null, nothing
        // follows.
        if (entry.animationName != "unlocking") return;
        if (engine::GameObject* again = AgainLoop ? AgainLoop() : nullptr) again->SetActive(true);
    };
}

// The object's name decides what plays each time it is enabled: the opening runs once, the other
// loops. Objects with other names stay as they are until PlayAnim() is called.
void MagicRelicAnim::OnEnable() {
    const std::string& name = gameObject().name();
    if (name == "MagicRelicOpenAnim")
        PlayAnim("unlocking", false);
    else if (name == "MagicRelicAgainAnim")
        PlayAnim("again", true);
}

void MagicRelicAnim::PlayAnim(const std::string& animation, bool loop) {
    // The skeleton must be loaded before an animation is set on it. Init() does this at the first
    // play and returns at once after that.
    if (skeletonHelp) skeletonHelp->Init();
    if (anim) anim->SetAnimation(0, animation, loop);
}

void PlaySkillAnim::Awake() {
    if (!anim) anim = GetComponent<engine::SkeletonGraphic>();
}

void PlaySkillAnim::Start() {
    if (anim)
        anim->onEvent = [](engine::TrackEntry&, const engine::SkeletonEvent& event) {
            if (OnSkillEvent) OnSkillEvent(event.name);
        };
}

void PlaySkillAnim::PlayAnim(const std::string& animation, bool loop) {
    // The card's skeleton is loaded at its first play.
    if (auto* help = GetComponent<SkeletonHelp_UIAnim>()) help->Init();
    if (anim) anim->SetAnimation(0, animation, loop);
}

}  // namespace ui
