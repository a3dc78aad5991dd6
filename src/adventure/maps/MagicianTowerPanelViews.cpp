// The adventure panel's prefab parts joined to the cards' code: every card finds its views, figures, texts
// and buttons by name, and its texts are redrawn from what the card computed each frame.
#include <fmt/format.h>

#include "adventure/battle/BattlePanel.h"
#include "adventure/battle/BattleingPanel.h"
#include "adventure/battle/CombatFighters.h"
#include "adventure/battle/Combat_AwardPanel.h"
#include "adventure/battle/RunMap.h"
#include "adventure/maps/AdventureRules.h"
#include "adventure/maps/ChooseLevelPanel.h"
#include "adventure/maps/MagicianTowerItemPanel.h"
#include "adventure/maps/MagicianTowerPanel.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "ui/SkeletonHelp.h"

namespace adventure {
namespace {

template <class T>
T* find(engine::Transform& root, std::string_view name) {
    engine::Transform* t = root.FindDeep(name);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}
engine::GameObject* obj(engine::Transform& root, std::string_view name) {
    engine::Transform* t = root.FindDeep(name);
    return t ? &t->gameObject() : nullptr;
}
void bindButton(engine::Transform& root, std::string_view name, std::function<void()> f) {
    if (auto* b = find<engine::Button>(root, name)) b->onClick.AddListener(std::move(f));
}
void setText(engine::Transform& root, std::string_view name, const std::string& value) {
    if (auto* t = find<engine::Text>(root, name)) t->SetText(DisplayText(value));
}
void playSound(std::string_view name) {
    if (auto& play = save::PlayerDataMgr::Hooks().PlayMusicEff) play(name);
}

}  // namespace

// Joins one card of the prefab to its parts; a card made without them keeps its code-made parts.
void WireCard(MagicianTowerItemPanel* card) {
    engine::Transform& root = card->transform();
    BattlePanel* area = find<BattlePanel>(root, "BattlePanel");
    if (!area) return;
    card->battleArea = area;
    area->card = card;
    area->chooseLevel = find<ChooseLevelPanel>(root, "ChooseLevelPanel");
    area->battle = find<BattleingPanel>(root, "BattleingPanel");
    BattleingPanel* battle = area->battle;
    if (area->chooseLevel) {
        area->chooseLevel->battlePanel = area;
        area->chooseLevel->battle = battle;
    }
    if (battle) {
        battle->battlePanel = area;
        battle->player = find<Combat_Player>(root, "Combat_Player");
        battle->monster = find<Combat_Monster>(root, "Combat_Monster");
        battle->awardPanel = find<Combat_AwardPanel>(root, "Combat_AwardPanel");
        battle->runMap = find<RunMap>(root, "RunMap");
        battle->clockText = find<engine::Text>(root, "Clock_Text");
        battle->monsterCountText = find<engine::Text>(root, "MonsterCount_Text");
        battle->bagCountText = find<engine::Text>(root, "Bag_Text");
        if (area->chooseLevel) area->chooseLevel->runMap = battle->runMap;
        if (Combat_Player* p = battle->player) {
            p->battle = battle;
            p->skeleton = p->GetComponent<engine::SkeletonGraphic>();
            p->skeletonLoader = p->GetComponent<ui::SkeletonHelp_UIAnim>();
            p->hpText = find<engine::Text>(root, "PlayerHp_Text");
        }
        if (Combat_Monster* m = battle->monster) {
            m->battle = battle;
            m->skeleton = m->GetComponent<engine::SkeletonGraphic>();
            m->skeletonLoader = m->GetComponent<ui::SkeletonHelp_UIAnim>();
            m->hpText = find<engine::Text>(root, "MonsterHp_Text");
            m->damageText = find<engine::Text>(root, "Damage_Text");
        }
        if (Combat_AwardPanel* a = battle->awardPanel) {
            a->battle = battle;
            a->progressText = find<engine::Text>(root, "AwardProgress_Text");
            bindButton(root, "Receive_Btn", [a] { a->OnReceive(); });
            bindButton(root, "Double_Btn", [a] { a->OnDouble(); });
            bindButton(root, "Revive_Btn", [a] { a->OnRevive(); });
            bindButton(root, "Exit_Btn", [a] { a->OnExit(); });
        }
        bindButton(root, "Leave_Btn", [battle] {
            playSound("return");
            battle->ChangeToChoosePanel();
        });
    }
    if (ChooseLevelPanel* choose = area->chooseLevel) {
        bindButton(root, "Left_Btn", [choose] { choose->OnLeft(); });
        bindButton(root, "Right_Btn", [choose] { choose->OnRight(); });
        for (int k = 0; k < 5; ++k)
            bindButton(root, fmt::format("Level_{0}", k), [choose, k] {
                playSound("click");
                choose->OnClickLevel((choose->curLevelChapter - 1) * 5 + k + 1);
            });
        bindButton(root, "Go_Btn", [choose] {
            playSound("click");
            choose->StartBattle();
        });
        bindButton(root, "Back_Btn", [choose] {
            playSound("return");
            choose->OnBack();
        });
    }
    bindButton(root, "Fight_Btn", [card] {
        playSound("click");
        card->OnFight();
    });
    bindButton(root, "NoAttempt_Btn", [card] { card->OnNoAttempt(); });
    bindButton(root, "Train_Btn", [card] {
        playSound("click");
        card->OnTraining();
    });
    setText(root, "Fight_Btn_Text", LanguageMgr::GetTranstion(82, 2));
}

// Redraws a card's texts and views from its state.
void DrawCard(MagicianTowerItemPanel* card) {
    engine::Transform& root = card->transform();
    const bool start = card->battlePanelState == BattlePanelState::startPanel ||
                       card->battlePanelState == BattlePanelState::TrainPanel;
    if (engine::GameObject* s = obj(root, "StartView")) s->SetActive(start);
    if (card->battleArea && card->battleArea->gameObject().activeSelf() == start)
        card->battleArea->gameObject().SetActive(!start);
    setText(root, "Heading_Text", card->heading);
    setText(root, "Tips_Text", card->tips);
    if (!start) {
        if (ChooseLevelPanel* c = card->battleArea ? card->battleArea->chooseLevel : nullptr) {
            setText(root, "LevelName_Text", c->heading);
            setText(root, "Tip_Text", c->tip);
            // The page's five levels: the selected one marked, the locked ones with a lock.
            const save::AdventureSave* record = card->Record();
            for (int k = 0; k < 5; ++k) {
                const std::int32_t level = (c->curLevelChapter - 1) * 5 + k + 1;
                const bool locked = !record || level > record->battleLevel();
                setText(root, fmt::format("Level_{0}_Text", k),
                        level == c->curIldeLevel
                            ? fmt::format("🧙{0}", level)
                            : (locked ? fmt::format("🔒{0}", level) : std::to_string(level)));
            }
        }
        if (BattleingPanel* b = card->battleArea ? card->battleArea->battle : nullptr)
            if (Combat_AwardPanel* a = b->awardPanel; a && a->IsShown()) {
                setText(root, "Result_Text", LanguageMgr::GetTranstion(82, a->isWin ? 8 : 9));
                setText(root, "Award_Text",
                        fmt::format("💎 {0}   🧪 {1}", a->itemTexts[0], a->itemTexts[3]));
                if (engine::GameObject* o = obj(root, "Double_Btn")) o->SetActive(a->isWin);
                if (engine::GameObject* o = obj(root, "Receive_Btn")) o->SetActive(a->isWin);
                if (engine::GameObject* o = obj(root, "Revive_Btn")) o->SetActive(a->reviveOffered);
                if (engine::GameObject* o = obj(root, "Exit_Btn")) o->SetActive(!a->isWin);
            }
        return;
    }
    setText(root, "Progress_Text", card->progressText);
    setText(root, "Power_Text", card->powerText);
    setText(root, "Count_Text", card->countText);
    setText(root, "Countdown_Text", card->countdownText);
    setText(root, "Level_Text", card->levelText);
    setText(root, "Exp_Text", card->expText);
    setText(root, "Train_Btn_Text", card->trainButtonText);
    if (engine::GameObject* o = obj(root, "Fight_Btn")) o->SetActive(card->fightShown);
    if (engine::GameObject* o = obj(root, "NoAttempt_Btn")) o->SetActive(card->noAttemptShown);
    for (int i = 0; i < 3; ++i) setText(root, fmt::format("Star{0}", i + 1), card->starLit[i] ? "⭐" : "☆");
}

}  // namespace adventure
