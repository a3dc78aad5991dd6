// The skeleton sheets of the panel preview: one cell per skeleton, its clip looping in the skin given.
#include "ui/SkeletonSheet.h"

#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/SkeletonHelp.h"
#include "ui/UIBase.h"
#include "ui/UIPanelManager.h"

namespace ui {

namespace {

// Lays out a full-size board on the tips layer and fills it with a grid of looping skeletons. A
// sheet name picks one of two fixed tables whose rows give skeleton, clip and skin. Each row
// becomes a host object that is built inactive, told which bundle to load, woken, checked and only
// then given its skin and clip. A skeleton that fails to load is logged and leaves a gap, while
// the rest of the sheet goes on.
struct Cell {
    const char* skeleton;
    const char* clip;
    const char* skin;
};

// Both tables are function statics, so the pointer returned stays valid for the whole run; an
// unknown name gives null. An empty skin string means that no skin is set.
const std::vector<Cell>* sheet(const std::string& name) {
    static const std::vector<Cell> interface = {
        {"guidehand", "tap", ""},
        {"battlefog", "battlefog", "win_3"},
        {"battle_win", "battle_win", "win_5"},
        {"battle_lose", "battle_lose", "lose_2"},
        {"courseskill_card", "shaking", ""},
        {"courseskill_card", "open", ""},
        {"magicrelic_unlock", "unlocking", ""},
        {"magicrelic_again", "again", ""},
        {"fortuneteller", "idle3", ""},
        {"fortuneteller", "idle", ""},
        {"gembox", "start", ""},
        {"wishgift", "1_up", "gold"},
        {"wishgift", "2_again", "stone"},
        {"wishgift", "1_again", "water"},
    };
    static const std::vector<Cell> adventure = {
        {"battle_10001", "attack", ""},
        {"battle_10005", "walk", ""},
        {"battle_10015", "bigskills", ""},
        {"magician_10003", "idle", ""},
        {"monster_1_1", "idle", ""},
        {"monster_3_2", "hit", ""},
        {"boss_2_3", "idle", ""},
        {"boss_4_1", "death", ""},
        {"skill_10001", "skill_10001", ""},
        {"ultimate_10005", "ultimate_10005", ""},
        {"student_10015_wind", "student_10015_wind", ""},
        {"gemstone_001", "gem_red", ""},
        {"gemstone_001", "gem_gold", ""},
        {"gemstone_spider", "idle", ""},
        {"light_crutch", "weapon_3_4fg", ""},
    };
    if (name == "Skeletons.ui") return &interface;
    if (name == "Skeletons.adventure") return &adventure;
    return nullptr;
}

}  // namespace

bool PreviewSkeletonSheet(const std::string& name) {
    const std::vector<Cell>* cells = sheet(name);
    if (!cells) return false;
    engine::Transform* layer =
        UIPanelManager::Current() ? UIPanelManager::Current()->GetPanelParen(UILevel::Tips) : nullptr;
    // The name was known, so the answer is still true when there is no layer to draw on; false is
    // kept for unknown names.
    if (!layer) return true;
    engine::GameObject* board = engine::GameObject::Create("SkeletonSheet", layer);
    auto* area = board->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero sizeDelta stretch the board over the whole layer.
    area->anchorMin = {0, 0};
    area->anchorMax = {1, 1};
    area->sizeDelta = {0, 0};
    board->AddComponent<engine::Image>()->color = engine::Color::Hex(0xfdf5e2);
    constexpr int kColumns = 3;
    constexpr float kCell = 230;
    for (std::size_t i = 0; i < cells->size(); ++i) {
        const Cell& c = (*cells)[i];
        engine::GameObject* host =
            engine::GameObject::Create(std::string(c.skeleton) + "_" + c.clip, &board->transform());
        auto* rect = host->AddComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->sizeDelta = {kCell - 20, kCell - 20};
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        // Cells hang from the board's top centre, and col - 1 centres the three columns. Cell 4
        // has col 1 and row 1, so it sits at x 0 and y -115 - 20 - 230 = -365.
        rect->SetAnchoredPosition({(col - 1) * kCell, -kCell / 2 - 20 - row * kCell});
        // Awake loads the skeleton, so the loader is told its bundle before the cell wakes.
        host->SetActive(false);
        auto* skeleton = host->AddComponent<engine::SkeletonGraphic>();
        auto* loader = host->AddComponent<SkeletonHelp_UIAnim>();
        loader->skeletonAssetBundleName = loader->skeletonAssetName = c.skeleton;
        host->SetActive(true);
        // Read straight after waking, so this relies on the load having finished inside SetActive.
        if (!skeleton->valid()) {
            engine::log::Error("skeleton sheet: {} did not load", c.skeleton);
            continue;
        }
        if (*c.skin) skeleton->SetSkin(c.skin);
        skeleton->SetAnimation(0, c.clip, true);
    }
    engine::log::Info("skeleton sheet {}: {} cells", name, cells->size());
    return true;
}

}  // namespace ui
