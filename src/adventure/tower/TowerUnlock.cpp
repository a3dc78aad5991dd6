// The feature-unlock popup of the home page.
#include "adventure/tower/TowerUnlock.h"

#include "core/DelayTaskManager.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "ui/ChildLookup.h"
#include "ui/UIMgr.h"

namespace adventure {
// Shows an unlock announcement on the home page, then plays a closing clip and opens the matching
// button a second later. InitUnlockFeature records the feature and the clip's name, and Close
// reads both, so it has to run before Close for the right icon to fly.
void TowerUnlock::Awake() {
    title = ui::DeepChild<engine::Text>(transform(), "title");
    desc = ui::DeepChild<engine::Text>(transform(), "desc");
    icon = ui::DeepChild<engine::Image>(transform(), "icon");
    animaIcon = ui::DeepChild<engine::Image>(transform(), "animaIcon");
    icon1 = ui::DeepChild<engine::Image>(transform(), "icon1");
    icon2 = ui::DeepChild<engine::Image>(transform(), "icon2");
    CloseBtn = ui::DeepChild<engine::Button>(transform(), "CloseBtn");
    animator = gameObject().GetComponent<engine::Animator>();
    if (CloseBtn) CloseBtn->onClick.AddListener([this] { Close(); });
}

// Null when there is no home page, no descendant called "TowerUnlock", or no such component on it,
// so callers test the result.
TowerUnlock* TowerUnlock::Find() {
    ui::HomePagePanel* home = ui::UIMgr::GetUI<ui::HomePagePanel>();
    if (!home) return nullptr;
    engine::Transform* t = home->transform().FindDeep("TowerUnlock");
    return t ? t->gameObject().GetComponent<TowerUnlock>() : nullptr;
}

void TowerUnlock::InitUnlockFeature(ui::UnlockNewFeature feature) {
    gameObject().SetActive(true);
    unlockTowerType = feature;
    if (animator) animator->Play("TowerUnlockAnim");
    engine::log::Info("{0}", kAnimLength);
    // Both the still icon and the animated one take the source's sprite, so they show the same
    // picture; without a source they keep what they had.
    auto picture = [this](engine::Image* from) {
        for (engine::Image* i : {icon, animaIcon})
            if (i && from) i->sprite = from->sprite;
    };
    if (feature == ui::UnlockNewFeature::E_TowerRank) {
        closeAnimName = "TowerIconFlyAnim";
        if (title) title->SetText(LanguageMgr::GetTranstion(85, 25));
        if (desc) desc->SetText(LanguageMgr::GetTranstion(85, 1));
        picture(icon2);
        save::PlayerDataMgr::ResAvatar();
    } else if (feature == ui::UnlockNewFeature::E_Adventrue) {
        closeAnimName = "AdventureIconFly";
        if (title) title->SetText(LanguageMgr::GetTranstion(85, 25));
        if (desc) desc->SetText(LanguageMgr::GetTranstion(82, 17));
        picture(icon1);
    }
}

void TowerUnlock::Close() {
    if (animator && !closeAnimName.empty()) animator->Play(closeAnimName);
    engine::log::Info("{0}", kAnimLength);
    // The delayed task captures copies instead of this, because the popup may be reused or
    // destroyed during the wait.
    const ui::UnlockNewFeature feature = unlockTowerType;
    engine::Ref<engine::GameObject> self(&gameObject());
    core::DelayTaskManager::Instance()->DelayToDo(kAnimLength, [self, feature] {
        // The home page is looked up when the task runs, and its button opens even if the popup's
        // object is gone by then.
        if (ui::HomePagePanel* home = ui::UIMgr::GetUI<ui::HomePagePanel>()) home->OpenTowerBtn(feature);
        if (self) self->SetActive(false);
    });
}

}  // namespace adventure
