// Skeletal animations loaded from their bundles (scene and interface forms), and the two small players of
// the magic relic and the course skill.
#pragma once

#include <functional>
#include <string>

#include "core/IAssetLoader.h"
#include "engine/scene/Component.h"

namespace engine {
class SkeletonAnimation;
class SkeletonGraphic;
}  // namespace engine

namespace ui {

// The bundle's asset names of a skeleton: "<asset>_SkeletonData.asset" and "<asset>_Material.mat".
std::string SkeletonDataAssetName(const std::string& assetName);
std::string SkeletonMaterialAssetName(const std::string& assetName);

class SkeletonHelp_Animtion : public engine::Component {
public:
    std::string skeletonAssetBundleName;
    std::string skeletonAssetName;
    engine::SkeletonAnimation* skeletonAnimation = nullptr;

    // Fields: "skeletonAssetBundleName", "skeletonAssetName".
    void ReadFields(const engine::Value& fields) override;

protected:
    void Awake() override;
};

class SkeletonHelp_UIAnim : public engine::Component {
public:
    std::string skeletonAssetBundleName;
    std::string skeletonAssetName;
    engine::SkeletonGraphic* skeletonGraphic = nullptr;
    core::AssetPtr skeletonMaterial;  // the material asset the graphic draws with
    bool isInit = false;
    bool IsAutoPlay = true;

    // Loads once and returns the graphic (null without one).
    engine::SkeletonGraphic* Init();
    void InitSkeleton();
    // Load and initialise again with these names, without the once-only guard.
    void LoadSkeletonDataAssetInEditor(std::string bundleName, std::string assetName);
    void LoadSkeletonDataAssetInAssetBundle(std::string bundleName, std::string assetName);

    // Fields: "skeletonAssetBundleName", "skeletonAssetName", "IsAutoPlay".
    void ReadFields(const engine::Value& fields) override;

protected:
    void Awake() override;

private:
    bool load(std::string bundleName, std::string assetName);
};

// The relic animations of the magic relic panel: "MagicRelicOpenAnim" unlocks once, "MagicRelicAgainAnim"
// loops.
class MagicRelicAnim : public engine::Component {
public:
    // The panel's "again" loop, shown once the unlocking has played; wired by the start-up.
    static inline std::function<engine::GameObject*()> AgainLoop;
    engine::SkeletonGraphic* anim = nullptr;
    SkeletonHelp_UIAnim* skeletonHelp = nullptr;

    void PlayAnim(const std::string& animation, bool loop);

protected:
    void Awake() override;
    void OnEnable() override;
};

// The course-skill animation of the classroom upgrade panel; its custom events go to the panel.
class PlaySkillAnim : public engine::Component {
public:
    // Where the custom events go (the classroom upgrade panel); wired by the start-up.
    static inline std::function<void(const std::string& eventName)> OnSkillEvent;
    engine::SkeletonGraphic* anim = nullptr;

    void PlayAnim(const std::string& animation, bool loop);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace ui
