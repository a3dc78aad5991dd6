// The adventure panel's prefab parts joined to the cards' code: every card finds its views, figures, texts
// and buttons by name, and its texts are redrawn from what the card computed each frame.
#include <fmt/format.h>

#include "adventure/battle/BattlePanel.h"
#include "adventure/battle/BattleingPanel.h"
#include "adventure/battle/CombatFighters.h"
#include "adventure/battle/Combat_AwardAnimat.h"
#include "adventure/battle/Combat_AwardPanel.h"
#include "adventure/battle/Combat_Bag.h"
#include "adventure/battle/Combat_BattleStartAnimae.h"
#include "adventure/battle/RunMap.h"
#include "adventure/maps/AdventureRules.h"
#include "adventure/maps/ChangeTrainPanel.h"
#include "adventure/maps/ChooseLevelPanel.h"
#include "adventure/maps/MagicianTowerItemPanel.h"
#include "adventure/maps/MagicianTowerPanel.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "ui/AutoHide.h"
#include "ui/ChildLookup.h"
#include "ui/SkeletonHelp.h"

namespace adventure {
namespace {

// Adds a listener without removing earlier ones, so binding the same button twice makes a click
// act twice. A missing button is ignored.
void bindButton(engine::Transform& root, std::string_view name, std::function<void()> f) {
    if (auto* b = ui::DeepChild<engine::Button>(root, name)) b->onClick.AddListener(std::move(f));
}
void setText(engine::Transform& root, std::string_view name, const std::string& value) {
    if (auto* t = ui::DeepChild<engine::Text>(root, name)) t->SetText(DisplayText(value));
}
void playSound(std::string_view name) {
    if (auto& play = save::PlayerDataMgr::Hooks().PlayMusicEff) play(name);
}

}  // namespace

// Joins one card of the prefab to its parts; a card made without them keeps its code-made parts.
void WireCard(MagicianTowerItemPanel* card) {
    // Every search starts at this card's root, so the four cards can use the same part names
    // without finding each other's parts.
    engine::Transform& root = card->transform();
    BattlePanel* area = ui::DeepChild<BattlePanel>(root, "BattlePanel");
    // Nothing is bound without a battle area, not even the card's own fight, team and training
    // buttons further down.
    if (!area) return;
    card->battleArea = area;
    area->card = card;
    // Either part may be missing; the pointer is then null and its block below is skipped.
    area->chooseLevel = ui::DeepChild<ChooseLevelPanel>(root, "ChooseLevelPanel");
    area->battle = ui::DeepChild<BattleingPanel>(root, "BattleingPanel");
    BattleingPanel* battle = area->battle;
    if (area->chooseLevel) {
        area->chooseLevel->battlePanel = area;
        area->chooseLevel->battle = battle;
    }
    // Besides finding the parts, this block hands each fighter, effect and award panel a pointer
    // back to its battle view.
    if (battle) {
        battle->battlePanel = area;
        battle->player = ui::DeepChild<Combat_Player>(root, "Combat_Player");
        battle->monster = ui::DeepChild<Combat_Monster>(root, "Combat_Monster");
        battle->awardPanel = ui::DeepChild<Combat_AwardPanel>(root, "Combat_AwardPanel");
        battle->runMap = ui::DeepChild<RunMap>(root, "RunMap");
        // Backgrounds already present in the map's list are kept; the search by name only fills an
        // empty list. A missing image is left out, so the positions of the later ones move up.
        if (RunMap* map = battle->runMap; map && map->MapBg.empty())
            for (int k = 0; k < 3; ++k)
                if (auto* image = ui::DeepChild<engine::Image>(root, fmt::format("MapBg_{0}", k)))
                    map->MapBg.push_back(image);
        battle->clockText = ui::DeepChild<engine::Text>(root, "Clock_Text");
        battle->monsterCountText = ui::DeepChild<engine::Text>(root, "MonsterCount_Text");
        battle->bagCountText = ui::DeepChild<engine::Text>(root, "Bag_Text");
        // The level choice and the battle share one running map, so both act on the same
        // backgrounds.
        if (area->chooseLevel) area->chooseLevel->runMap = battle->runMap;
        if (Combat_Player* p = battle->player) {
            p->battle = battle;
            p->skeleton = p->GetComponent<engine::SkeletonGraphic>();
            p->skeletonLoader = p->GetComponent<ui::SkeletonHelp_UIAnim>();
            p->hpText = ui::DeepChild<engine::Text>(root, "PlayerHp_Text");
            // The assignment inside the condition is intended: the wind is optional, and its
            // skeleton and loader are looked up only when the object exists.
            if ((p->wind = ui::DeepChildObject(p->transform(), "Wind"))) {
                p->windSkeleton = p->wind->GetComponent<engine::SkeletonGraphic>();
                p->windLoader = p->wind->GetComponent<ui::SkeletonHelp_UIAnim>();
            }
        }
        battle->normalEff = ui::DeepChild<Combat_SkillEff>(root, "Combat_SkillEff");
        battle->bigEff = ui::DeepChild<Combat_SkillEff>(root, "Combat_BigSkillEff");
        // Both effects take the same wiring, and either may be absent.
        for (Combat_SkillEff* e : {battle->normalEff, battle->bigEff}) {
            if (!e) continue;
            e->battle = battle;
            e->skeleton = e->GetComponent<engine::SkeletonGraphic>();
            e->skeletonLoader = e->GetComponent<ui::SkeletonHelp_UIAnim>();
            e->holder = e->GetComponent<ui::AutoHide>();
        }
        // The big effect gets the normal effect's object, so this link needs both of them to be
        // present.
        if (battle->bigEff && battle->normalEff)
            battle->bigEff->normalEffect = &battle->normalEff->gameObject();
        if (Combat_Monster* m = battle->monster) {
            m->battle = battle;
            m->skeleton = m->GetComponent<engine::SkeletonGraphic>();
            m->skeletonLoader = m->GetComponent<ui::SkeletonHelp_UIAnim>();
            m->hpText = ui::DeepChild<engine::Text>(root, "MonsterHp_Text");
            m->damageText = ui::DeepChild<engine::Text>(root, "Damage_Text");
        }
        // The button listeners capture the raw panel pointer, so the award panel has to live as
        // long as its buttons.
        if (Combat_AwardPanel* a = battle->awardPanel) {
            a->battle = battle;
            a->progressText = ui::DeepChild<engine::Text>(root, "AwardProgress_Text");
            bindButton(root, "Receive_Btn", [a] { a->OnReceive(); });
            bindButton(root, "Double_Btn", [a] { a->OnDouble(); });
            bindButton(root, "Revive_Btn", [a] { a->OnRevive(); });
            bindButton(root, "Exit_Btn", [a] { a->OnExit(); });
        }
        bindButton(root, "Leave_Btn", [battle] { battle->OnLeave(); });
        // The Leave button asks first; these two pass the player's answer on as true or false.
        bindButton(root, "LeaveYes_Btn", [battle] { battle->OnLeaveConfirm(true); });
        bindButton(root, "LeaveNo_Btn", [battle] { battle->OnLeaveConfirm(false); });
        setText(root, "LeaveYes_Btn_Text", LanguageMgr::GetTranstion(82, 4));
        setText(root, "LeaveNo_Btn_Text", LanguageMgr::GetTranstion(82, 5));
        bindButton(root, "Bag_Btn", [battle] { battle->ToggleBag(); });
        battle->confirmBox = ui::DeepChildObject(root, "LeaveBox");
        battle->combatBag = ui::DeepChild<Combat_Bag>(root, "Combat_Bag");
        // The bag is kept both as a component and as its object, and the two pointers are null
        // together.
        battle->bag = battle->combatBag ? &battle->combatBag->gameObject() : nullptr;
        battle->startBanner = ui::DeepChild<Combat_BattleStartAnimae>(root, "Combat_BattleStartAnimae");
        // The award animation receives the rectangle of the bag button as its bag icon, so
        // renaming that button affects this link as well as the click.
        battle->awardAnimat = ui::DeepChild<Combat_AwardAnimat>(root, "Combat_AwardAnimat");
        if (battle->awardAnimat)
            battle->awardAnimat->bagIcon = ui::DeepChild<engine::RectTransform>(root, "Bag_Btn");
    }
    // This block stands outside the battle block, so the level buttons work on a card that has a
    // level choice but no battle view.
    if (ChooseLevelPanel* choose = area->chooseLevel) {
        bindButton(root, "Left_Btn", [choose] { choose->OnLeft(); });
        bindButton(root, "Right_Btn", [choose] { choose->OnRight(); });
        for (int k = 0; k < 5; ++k)
            bindButton(root, fmt::format("Level_{0}", k), [choose, k] {
                playSound("click");
                // The page is read at the moment of the click, which lets five buttons serve all
                // pages. On page 3 the button with k = 1 starts from (3 - 1) * 5 and selects level
                // 12.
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
    // This listener plays no sound of its own, unlike the fight button's.
    bindButton(root, "NoAttempt_Btn", [card] { card->OnNoAttempt(); });
    bindButton(root, "Train_Btn", [card] {
        playSound("click");
        card->OnTraining();
    });
    setText(root, "Fight_Btn_Text", LanguageMgr::GetTranstion(82, 2));
    bindButton(root, "Team_Btn", [card] {
        playSound("click");
        // The panel pointer is read when the button is clicked, not when it is bound, so it may be
        // set after wiring. Without a panel only the sound plays.
        if (card->towerPanel) card->towerPanel->ChooseMate(card->ChapterID);
    });
    setText(root, "Team_Btn_Text", LanguageMgr::GetTranstion(82, 29));
    // The trainee chooser needs its card, and a card without that part leaves the pointer null.
    card->trainChooser = ui::DeepChild<ChangeTrainPanel>(root, "ChangeTrainPanel");
    if (card->trainChooser) card->trainChooser->card = card;
    bindButton(root, "TrainBack_Btn", [card] {
        playSound("return");
        card->OnTrainBack();
    });
    bindButton(root, "TrainStart_Btn", [card] {
        // Tested before the sound, so a start button that is not interactive stays silent and does
        // nothing.
        if (!card->trainView.startInteractive) return;
        playSound("click");
        card->OnStartOrCollect();
    });
    bindButton(root, "FinishEarly_Btn", [card] {
        playSound("click");
        card->OnFinishEarly();
    });
    // The grey button leads to the same call as the normal one, so OnFinishEarly has to cope with
    // being called in both situations.
    bindButton(root, "FinishEarlyGray_Btn", [card] {
        playSound("click");
        card->OnFinishEarly();
    });
    bindButton(root, "StarUp_Btn", [card] { card->OnStarUp(); });
    // Choosing a first trainee and changing the present one run through the same handler.
    for (const char* name : {"ChooseTrainee_Btn", "ChangeTrainee_Btn"})
        bindButton(root, name, [card] {
            playSound("click");
            card->OnChooseTrainee();
        });
}

namespace {
// The training view of a card, from what its last rebuild decided.
void drawTrainView(MagicianTowerItemPanel* card, engine::Transform& root) {
    const TrainViewState& v = card->trainView;
    auto show = [&root](std::string_view name, bool on) {
        if (engine::GameObject* o = ui::DeepChildObject(root, name)) o->SetActive(on);
    };
    show("Trainee", v.traineeShown);
    // The trainee's own drawn figure, loaded again only when another magician trains.
    engine::GameObject* trainee = ui::DeepChildObject(root, "Trainee");
    auto* figure = trainee ? trainee->GetComponent<engine::SkeletonGraphic>() : nullptr;
    auto* loader = trainee ? trainee->GetComponent<ui::SkeletonHelp_UIAnim>() : nullptr;
    // The name comparison matters because this runs at every redraw: with the right figure in
    // place the test fails and nothing is loaded. An invalid figure or a different asset name
    // causes a load.
    if (figure && loader && v.traineeShown && !v.traineeSkeleton.empty() &&
        (!figure->valid() || figure->skeletonData()->name != ui::SkeletonDataAssetName(v.traineeSkeleton))) {
        // The loader is given its target before the load is requested.
        loader->skeletonGraphic = figure;
        loader->LoadSkeletonDataAssetInAssetBundle(v.traineeSkeleton, v.traineeSkeleton);
        // The idle animation is looped, and it is started only if the load left a usable figure.
        if (figure->valid()) figure->SetAnimation(0, "idle", true);
    }
    show("ChooseTrainee_Btn", v.chooseShown);
    show("ChangeTrainee_Btn", v.changeShown);
    show("TrainTime_Text", v.timeRowShown);
    show("TrainCountdown_Text", v.timeRowShown);
    // The grey version takes precedence: when both flags are set, only the grey start button
    // appears.
    show("TrainStart_Btn", v.startShown && !v.startGrayShown);
    show("TrainStartGray_Btn", v.startGrayShown);
    show("FinishEarly_Btn", v.finishEarlyShown);
    show("FinishEarlyGray_Btn", v.finishEarlyGrayShown);
    show("LevelCap", v.levelCapShown);
    show("MaxStar", v.maxStarShown);
    show("StarUp_Btn", v.starUpShown);
    show("StarUpGray_Btn", v.starUpGrayShown);
    setText(root, "TrainLevel_Text", card->levelText);
    setText(root, "TrainExp_Text", card->expText);
    setText(root, "TrainTime_Text", card->trainTimeText);
    setText(root, "TrainCountdown_Text", card->trainCountdownText);
    // Both start buttons get the same text, so it is right whichever of them is visible. The
    // finish and star buttons below follow the same pattern.
    setText(root, "TrainStart_Btn_Text", card->trainStartText);
    setText(root, "TrainStartGray_Btn_Text", card->trainStartText);
    const std::string price = fmt::format("<icon=gem> {0}", card->finishEarlyPrice);
    setText(root, "FinishEarly_Btn_Text", price);
    setText(root, "FinishEarlyGray_Btn_Text", price);
    setText(root, "StarUp_Btn_Text", "<icon=apple> " + v.starUpNeed);
    setText(root, "StarUpGray_Btn_Text", "<icon=apple> " + v.starUpNeed);
    // One label serves two cases, and the maximum-star text wins whenever that flag is set.
    setText(root, "LevelCap_Text", LanguageMgr::GetTranstion(82, v.maxStarShown ? 14 : 28));
    // The same flag is tested again in the click handler from WireCard, so the look and the
    // behaviour of the button agree.
    if (auto* button = ui::DeepChild<engine::Button>(root, "TrainStart_Btn"))
        button->interactable = v.startInteractive;
}
}  // namespace

// Redraws a card's texts and views from its state.
void DrawCard(MagicianTowerItemPanel* card) {
    // The card's state selects one of three views: start, training or the battle area. The last
    // covers every state other than the first two.
    engine::Transform& root = card->transform();
    const bool training = card->battlePanelState == BattlePanelState::TrainPanel;
    // Here start means that the battle area is hidden, so it is also true while training;
    // StartView needs the extra test for that reason.
    const bool start = card->battlePanelState == BattlePanelState::startPanel || training;
    if (engine::GameObject* s = ui::DeepChildObject(root, "StartView")) s->SetActive(start && !training);
    if (engine::GameObject* t = ui::DeepChildObject(root, "TrainView")) {
        t->SetActive(training);
        if (training) drawTrainView(card, root);
    }
    // Equality means the area is in the wrong state: active while it should be hidden, or inactive
    // while it should show. SetActive is called only then, not at every redraw.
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
                // Same formula as in the level buttons, so label and click agree: page 2 shows
                // levels 6 to 10.
                const std::int32_t level = (c->curLevelChapter - 1) * 5 + k + 1;
                // A level is open up to and including battleLevel: with a value of 7, level 7 is
                // open and level 8 is locked. Without a record all five are locked.
                const bool locked = !record || level > record->battleLevel();
                // The selected level is tested first, so it shows the magician icon even if it is
                // locked as well.
                setText(root, fmt::format("Level_{0}_Text", k),
                        level == c->curIldeLevel
                            ? fmt::format("<icon=magician>{0}", level)
                            : (locked ? fmt::format("<icon=lock>{0}", level) : std::to_string(level)));
            }
        }
        if (BattleingPanel* b = card->battleArea ? card->battleArea->battle : nullptr)
            if (Combat_AwardPanel* a = b->awardPanel; a && a->IsShown()) {
                setText(root, "Result_Text", LanguageMgr::GetTranstion(82, a->isWin ? 8 : 9));
                // The shown reward items in award-type order, each with its icon.
                static constexpr const char* kIcons[6] = {"<icon=gem>",          "<icon=drop>",
                                                          "<icon=apple>",        "<icon=sparkles>",
                                                          "<icon=crystal_ball>", "<icon=dagger>"};
                // Hidden items are left out, and the gap is put only between shown ones. With 5
                // gems and 2 apples the line reads as a gem icon and 5, three spaces, then an
                // apple icon and 2.
                std::string items;
                for (std::size_t k = 0; k < a->itemTexts.size(); ++k)
                    if (a->itemShown[k])
                        items +=
                            fmt::format("{0}{1} {2}", items.empty() ? "" : "   ", kIcons[k], a->itemTexts[k]);
                setText(root, "Award_Text", items);
                // A win offers the double and receive buttons, a loss the exit button. Revive
                // follows its own flag, so it does not depend on isWin here.
                if (engine::GameObject* o = ui::DeepChildObject(root, "Double_Btn")) o->SetActive(a->isWin);
                if (engine::GameObject* o = ui::DeepChildObject(root, "Receive_Btn")) o->SetActive(a->isWin);
                if (engine::GameObject* o = ui::DeepChildObject(root, "Revive_Btn"))
                    o->SetActive(a->reviveOffered);
                if (engine::GameObject* o = ui::DeepChildObject(root, "Exit_Btn")) o->SetActive(!a->isWin);
            }
        // While the battle area shows, the start view's texts below are not updated; they are
        // written again at the first redraw after the state changes back.
        return;
    }
    // These lines also run while training, when StartView is hidden, so its texts are already
    // current when it returns.
    setText(root, "Progress_Text", card->progressText);
    setText(root, "Power_Text", card->powerText);
    setText(root, "Count_Text", card->countText);
    setText(root, "Countdown_Text", card->countdownText);
    setText(root, "Level_Text", card->levelText);
    setText(root, "Exp_Text", card->expText);
    setText(root, "Train_Btn_Text", card->trainButtonText);
    if (engine::GameObject* o = ui::DeepChildObject(root, "Fight_Btn")) o->SetActive(card->fightShown);
    if (engine::GameObject* o = ui::DeepChildObject(root, "NoAttempt_Btn"))
        o->SetActive(card->noAttemptShown);
    // The star objects are numbered from 1 and the array from 0, so starLit[0] belongs to Star1.
    for (int i = 0; i < 3; ++i)
        setText(root, fmt::format("Star{0}", i + 1), card->starLit[i] ? "<icon=star>" : "<icon=star_unlit>");
}

}  // namespace adventure
