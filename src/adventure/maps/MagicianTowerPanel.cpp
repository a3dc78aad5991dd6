// The adventure overview and its team chooser.
#include "adventure/maps/MagicianTowerPanel.h"

#include "adventure/battle/BattlePanel.h"
#include "adventure/battle/BattleingPanel.h"
#include "adventure/battle/CombatFighters.h"
#include "adventure/battle/Combat_AwardPanel.h"
#include "adventure/maps/AdventureRules.h"
#include "adventure/maps/ChooseLevelPanel.h"
#include "adventure/maps/MagicianTowerItemPanel.h"
#include "core/Saturating.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/UIMgr.h"

namespace adventure {

using save::PlayerDataMgr;

namespace {
// Set by Awake and cleared by OnDestroy; PreShow treats a non-null value as proof that the first
// show has already happened.
MagicianTowerPanel* g_current = nullptr;

void playSound(std::string_view name) {
    // The hook may be unset, and then the sound is simply skipped.
    if (auto& play = PlayerDataMgr::Hooks().PlayMusicEff) play(name);
}

// A card with its battle area, level choice and battle view, made in code when no prefab provides one.
MagicianTowerItemPanel* makeCard(engine::Transform& parent, int index) {
    // A card made here never passes through WireCard, so every link between its parts has to be
    // set by hand below. A new pointer added to the prefab wiring stays null on such a card unless
    // it is set here too.
    engine::GameObject* cardObject =
        engine::GameObject::Create("MagicianTowerItemPanel_" + std::to_string(index));
    cardObject->transform().SetParent(&parent, false);
    auto* card = cardObject->AddComponent<MagicianTowerItemPanel>();
    engine::GameObject* area = engine::GameObject::Create("BattlePanel");
    area->transform().SetParent(&cardObject->transform(), false);
    card->battleArea = area->AddComponent<BattlePanel>();
    card->battleArea->card = card;
    engine::GameObject* choose = engine::GameObject::Create("ChooseLevelPanel");
    choose->transform().SetParent(&area->transform(), false);
    card->battleArea->chooseLevel = choose->AddComponent<ChooseLevelPanel>();
    engine::GameObject* battleObject = engine::GameObject::Create("BattleingPanel");
    battleObject->transform().SetParent(&area->transform(), false);
    BattleingPanel* battle = battleObject->AddComponent<BattleingPanel>();
    card->battleArea->battle = battle;
    // The level choice, the battle view and the battle area hold plain pointers to one another, so
    // all three must exist before these links are made.
    card->battleArea->chooseLevel->battle = battle;
    card->battleArea->chooseLevel->battlePanel = card->battleArea;
    battle->battlePanel = card->battleArea;
    // Each figure becomes a child of the battle object, so switching that object on or off takes
    // all of them with it.
    auto figure = [&](const char* name) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform().SetParent(&battleObject->transform(), false);
        return o;
    };
    battle->player = figure("Combat_Player")->AddComponent<Combat_Player>();
    battle->monster = figure("Combat_Monster")->AddComponent<Combat_Monster>();
    battle->normalEff = figure("Combat_SkillEff")->AddComponent<Combat_SkillEff>();
    battle->bigEff = figure("Combat_BigSkillEff")->AddComponent<Combat_SkillEff>();
    battle->bigEff->isBigSkill = true;
    battle->awardPanel = figure("Combat_AwardPanel")->AddComponent<Combat_AwardPanel>();
    // The award panel is switched off on its own as well as through its parent, so activating the
    // battle view later does not bring the award panel up with it.
    battle->awardPanel->gameObject().SetActive(false);
    battleObject->SetActive(false);
    return card;
}
}  // namespace

MagicianTowerPanel* MagicianTowerPanel::Current() {
    return g_current;
}

void MagicianTowerPanel::PreShow() {
    if (g_current) return;
    ui::UIMgr::ShowPanel<MagicianTowerPanel>();
    ui::UIMgr::SpeacHideUI<MagicianTowerPanel>();
}

// PreShow returns at once when an instance exists, so on later calls only the special show runs.
void MagicianTowerPanel::Open() {
    PreShow();
    ui::UIMgr::SpeacShowPanel<MagicianTowerPanel>();
}

void MagicianTowerPanel::Awake() {
    g_current = this;
    ui::UIBase::Awake();
}

void MagicianTowerPanel::OnDestroy() {
    // The comparison keeps a panel that is destroyed late from clearing the pointer of another
    // instance that woke after it.
    if (g_current == this) g_current = nullptr;
}

// Collects and wires the prefab's cards, then sets up the title, the scrolling, the chooser and
// the buttons. Listeners are added here and not in the show methods, because a second pass would
// add them again and one click would then act twice.
void MagicianTowerPanel::OnInit() {
    uiIsOpen = false;
    addCountShown = false;
    // The prefab's four cards, joined to their parts; without a prefab the cards are made on first show.
    for (int k = 0; k < 4; ++k) {
        engine::Transform* t = transform().FindDeep("MagicianTowerItemPanel_" + std::to_string(k));
        MagicianTowerItemPanel* card = t ? t->gameObject().GetComponent<MagicianTowerItemPanel>() : nullptr;
        // Stopping at the first missing card keeps the list free of gaps, so index k always stands
        // for map k + 1. If even one card was found, OnInitItem makes no further ones, since it
        // only fills an empty list.
        if (!card) break;
        card->towerPanel = this;
        WireCard(card);
        TowerPanelList.push_back(card);
    }
    if (auto* title = Widget<engine::Text>("Title_Text")) title->SetText(LanguageMgr::GetTranstion(82, 17));
    // The cards scroll in their list when more of them stand than the screen holds.
    if (engine::Transform* view = transform().FindDeep("CardScroll"))
        if (auto* scroll = view->gameObject().GetComponent<engine::ScrollRect>())
            if (engine::Transform* list = view->Find("CardList")) {
                scroll->content = list->gameObject().GetComponent<engine::RectTransform>();
                scroll->movementType = engine::ScrollRect::MovementType::Clamped;
            }
    InitChooser();
    if (engine::Transform* t = transform().FindDeep("BattleBack_Btn"))
        if (auto* b = t->gameObject().GetComponent<engine::Button>())
            b->onClick.AddListener([this] {
                playSound("return");
                // The card is copied to a local, so both steps act on the same card even if the
                // member changes meanwhile. With no battle on the screen the button only plays its
                // sound.
                if (MagicianTowerItemPanel* card = battleScreenCard) {
                    card->battleOnStrip = true;
                    ReturnBattleArea(card);
                }
            });
    for (const char* name : {"Close_Btn", "BgClose_Btn"})
        if (engine::Transform* t = transform().FindDeep(name))
            if (auto* b = t->gameObject().GetComponent<engine::Button>())
                b->onClick.AddListener([this] { Close(); });
}

void MagicianTowerPanel::OnInitItem() {
    chooserShown = false;
    // The list is filled once and kept; a later run only binds the existing cards again.
    if (TowerPanelList.empty()) {
        for (int i = 0; i < 4; ++i) {
            MagicianTowerItemPanel* card = makeCard(transform(), i);
            card->towerPanel = this;
            TowerPanelList.push_back(card);
        }
    }
    const auto& maps = AdventureMap_Data::DataArray;
    for (std::size_t i = 0; i < TowerPanelList.size(); ++i) {
        MagicianTowerItemPanel* card = TowerPanelList[i];
        card->gameObject().SetActive(true);
        // Cards are paired with table rows by position. A card beyond the last row stays unbound,
        // and SetBgHeight then decides which cards remain visible.
        if (i < maps.size()) card->OnBeginCurTower(maps[i].ChapterID);
    }
    SetBgHeight();
}

// Shows a card only when the player owns at least one magician of its map and the card is not
// marked hidden, then picks the background height from the number of visible cards. Card index j
// stands for map j + 1, and only the first four cards can qualify.
void MagicianTowerPanel::SetBgHeight() {
    int visible = 0;
    for (std::size_t j = 0; j < TowerPanelList.size(); ++j) {
        bool show = false;
        if (j < 4)
            for (std::int32_t id : MapMagicians(static_cast<std::int32_t>(j + 1)))
                if (PlayerDataMgr::GetHaveWizardGuide(id)) show = true;
        if (j == 4) engine::log::Error("新章节待处理");
        if (show && !TowerPanelList[j]->hidden) {
            TowerPanelList[j]->gameObject().SetActive(true);
            ++visible;
        } else {
            TowerPanelList[j]->gameObject().SetActive(false);
        }
    }
    static constexpr float kHeights[] = {0, 435, 730, 1035, 1100};
    // Three visible cards give 1035, for example. The cap at 4 keeps the index inside the table,
    // and with no visible card the previous height is kept.
    if (visible > 0) bgHeight = kHeights[std::min(visible, 4)];
}

void MagicianTowerPanel::OnShow(const ui::UIDataPtr&) {
    // The panel is moved to its parked position before OnInitItem runs, so the cards are built out
    // of view.
    panelX = kParkedX;
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({panelX, 0});
    ComputelockMagician();
    OnInitItem();
}

void MagicianTowerPanel::OnSpeacShow(const ui::UIDataPtr&) {
    panelX = 0;
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    // The card texts and the visible set are refreshed on every return to the screen, since the
    // save may have changed while the panel was parked.
    for (MagicianTowerItemPanel* card : TowerPanelList) card->OnShow_SetText();
    ComputelockMagician();
    SetBgHeight();
    uiIsOpen = true;
}

void MagicianTowerPanel::Close() {
    // The move to the parked position sits in the callback, so it happens when SpeacHideUI runs
    // it, while uiIsOpen is cleared below without waiting for that.
    ui::UIMgr::SpeacHideUI<MagicianTowerPanel>([this] {
        panelX = kParkedX;
        if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({panelX, 0});
    });
    playSound("return");
    // DrawCard copies tips into the card's text, so an old tip would otherwise still stand there
    // at the next opening.
    for (MagicianTowerItemPanel* card : TowerPanelList) card->tips.clear();
    uiIsOpen = false;
}

void MagicianTowerPanel::OfflineRevenue() {
    for (MagicianTowerItemPanel* card : TowerPanelList) card->OfflineRevenue();
}

void MagicianTowerPanel::OpenAddCombatCountPanel(MagicianTowerItemPanel* card) {
    addCountCard = card;
    addCountShown = true;
    // This is a snapshot for the popup; ConfirmAddCombatCount compares the balance again. With a
    // price of 50, a balance of 49 is short and a balance of 50 is enough.
    jewelsShort = PlayerDataMgr::GetMagicStone() < AppConst_Data::DataArray.addCombatCountNeedJeweel;
}

void MagicianTowerPanel::ConfirmAddCombatCount() {
    const std::int32_t price = AppConst_Data::DataArray.addCombatCountNeedJeweel;
    // A refused purchase leaves the popup open and changes nothing.
    if (!addCountCard || PlayerDataMgr::GetMagicStone() < price) return;
    PlayerDataMgr::SetMagicStone(-price);
    addCountShown = false;
    if (save::AdventureSave* record = addCountCard->Record())
        record->curCanBattleCount = core::IncSat(record->curCanBattleCount);
    addCountCard->OnShow_SetText();
}

// Takes a magician who was just chosen on one map away from every other map where they are picked
// but not yet training. A map whose training is already running keeps its trainee.
void MagicianTowerPanel::ChangeTrainPanel(std::int32_t mapId, std::int32_t magicianId) {
    auto* dic = PlayerDataMgr::GetAllMagicianTowerSave();
    if (!dic) return;
    // The binding is a reference, so clearing the trainee below writes to the save itself.
    for (auto& [id, record] : *dic) {
        if (id == mapId || record.TrainMagicianID != magicianId || record.IsTraining) continue;
        record.TrainMagicianID = 0;
        // Map ids start at 1 and card indices at 0, so map 3 is card 2. An id of 0 turns into a
        // huge unsigned value and fails the bounds check that follows.
        const std::size_t index = static_cast<std::size_t>(id - 1);
        if (index < TowerPanelList.size() &&
            TowerPanelList[index]->battlePanelState == BattlePanelState::TrainPanel)
            TowerPanelList[index]->OnShow_SetText();
    }
}

}  // namespace adventure
