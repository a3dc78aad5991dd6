// The jump bar: the loading bar's interpolation without the login gate.
#include "composition/SceneJumpMgr.h"

#include <algorithm>

#include "composition/GameMgr.h"
#include "composition/SceneLoadingMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "guidance/tasks/TaskManager.h"
#include "progression/ChapterItem.h"
#include "save/PlayerDataMgr.h"
#include "ui/HomePagePanel.h"
#include "ui/MusicMgr.h"
#include "ui/TipsMgr.h"
#include "ui/UIMgr.h"

namespace core {

namespace {
// Runs a progress value from 0 to 100 on the chapter card, then loads the target scene and brings
// the UI back. Awake arms it through ShowTargetChapetObj, OnEnable hides UIRoot and stops task
// checking, and Update advances it while IsBeginJump is set.
void setUIRootActive(bool active) {
    if (engine::GameObject* root = engine::FindObject("UIRoot", true)) root->SetActive(active);
}
}  // namespace

void SceneJumpMgr::Awake() {
    IsBeginJump = false;
    curLoadedValue = 0;
    ShowTargetChapetObj(save::PlayerDataMgr::GetGameChaperId());
}

void SceneJumpMgr::ShowTargetChapetObj(int targetChapterID) {
    // Chapter ids start at 1 and the card's index at 0, so chapter 2 gives 1.
    if (auto* card = progression::ChapterItem::Find()) card->OnInit(targetChapterID - 1);
    IsBeginJump = true;
    curLoadedValue = 0;
}

void SceneJumpMgr::OnEnable() {
    ui::TipsMgr::Instance()->HildTipsUI();
    setUIRootActive(false);
    guidance::TaskManager::SetIsChecking(false);
}

void SceneJumpMgr::Update() {
    StepBar();
}

void SceneJumpMgr::StepBar() {
    if (!IsBeginJump) return;
    float v = curLoadedValue;
    // The rate rises with progress: 0.5 at 10, 1 at 30, 2 at 95.
    rate = v < 30 ? 0.5f : v < 90 ? 1.0f : 2.0f;
    v = LoadingBarStep(v, rate);
    curLoadedValue = v;
    // The value is a float approached in steps, so anything from 99.99 counts as done and is
    // snapped to 100.
    if (v >= 99.99f) {
        curLoadedValue = v = 100;
        const std::string target =
            GameMgr::Instance() ? GameMgr::Instance()->GetTargetSceneName() : "Capter_1";
        if (engine::World* world = engine::World::Current()) world->scenes().LoadScene(target);
        // Without this the next Update would request the scene again.
        IsBeginJump = false;
        setUIRootActive(true);
        if (auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>()) home->InitRender();
        if (ui::MusicMgr* music = ui::MusicMgr::Instance()) music->RestartMusic();
    }
    if (auto* card = progression::ChapterItem::Find()) card->SetImagFillde(v / 100);
}

}  // namespace core
