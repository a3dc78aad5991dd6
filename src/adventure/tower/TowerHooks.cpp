// The save's tower and monster hooks, and the tap on a campus monster.
#include "adventure/tower/TowerHooks.h"

#include <memory>

#include "adventure/monsters/SceneEventMgr.h"
#include "adventure/monsters/SceneEventsPanel.h"
#include "adventure/monsters/ZeriviziActors.h"
#include "adventure/tower/RobotMgr.h"
#include "adventure/tower/TowerUnlock.h"
#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"
#include "ui/UIMgr.h"
#include "world/RaycastMgr.h"

namespace adventure {
namespace {

// The tapped monster's id: chapter-1 objects carry their head display, later models sit under it.
int tappedMonster(engine::GameObject& hit) {
    const int chapter = save::PlayerDataMgr::GetGameChaperId();
    if (chapter < 1) return 0;
    engine::GameObject* holder = &hit;
    if (chapter >= 2 && hit.transform().parent()) holder = &hit.transform().parent()->gameObject();
    GetZeriviziID* head = holder->GetComponent<GetZeriviziID>();
    if (!head) head = holder->GetComponentInChildren<GetZeriviziID>(true);
    return head ? head->GetMonsterID() : 0;
}

}  // namespace

void InstallTowerHooks() {
    save::PlayerDataHooks& h = save::PlayerDataMgr::Hooks();
    h.RobotMgr_OnInit = [] { RobotMgr::OnInit(); };
    h.RecZeriviziRender = [] { SceneEventMgr::Instance()->RecZeriviziRender(); };
    h.ShowAdventureUnlock = [] {
        if (TowerUnlock* popup = TowerUnlock::Find())
            popup->InitUnlockFeature(ui::UnlockNewFeature::E_Adventrue);
    };
    world::RaycastMgr::SetTagAction(world::TagType::Zerivizi, [](engine::GameObject& hit) {
        if (const int id = tappedMonster(hit); id > 0)
            ui::UIMgr::ShowPanel<SceneEventsPanel>(std::make_shared<SceneEventsPanelData>(id));
    });
}

}  // namespace adventure
