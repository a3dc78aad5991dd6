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
#include "ui/UIMgr.h"

namespace adventure {
namespace {

template <class T>
T* widget(engine::Transform& root, std::string_view name) {
    engine::Transform* t = root.FindDeep(name);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void TowerUnlock::Awake() {
    title = widget<engine::Text>(transform(), "title");
    desc = widget<engine::Text>(transform(), "desc");
    icon = widget<engine::Image>(transform(), "icon");
    animaIcon = widget<engine::Image>(transform(), "animaIcon");
    icon1 = widget<engine::Image>(transform(), "icon1");
    icon2 = widget<engine::Image>(transform(), "icon2");
    CloseBtn = widget<engine::Button>(transform(), "CloseBtn");
    animator = gameObject().GetComponent<engine::Animator>();
    if (CloseBtn) CloseBtn->onClick.AddListener([this] { Close(); });
}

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
    const ui::UnlockNewFeature feature = unlockTowerType;
    engine::Ref<engine::GameObject> self(&gameObject());
    core::DelayTaskManager::Instance()->DelayToDo(kAnimLength, [self, feature] {
        if (ui::HomePagePanel* home = ui::UIMgr::GetUI<ui::HomePagePanel>()) home->OpenTowerBtn(feature);
        if (self) self->SetActive(false);
    });
}

}  // namespace adventure
