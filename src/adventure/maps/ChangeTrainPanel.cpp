// The training chooser: every owned magician in table order; one training elsewhere cannot be picked.
#include "adventure/maps/ChangeTrainPanel.h"

#include "adventure/maps/MagicianTowerItemPanel.h"
#include "adventure/maps/MagicianTowerPanel.h"
#include "adventure/maps/MateItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"

namespace adventure {

using save::PlayerDataMgr;

namespace {
// The hook may be unset, in which case the sound is skipped.
void playSound(std::string_view name) {
    if (auto& play = PlayerDataMgr::Hooks().PlayMusicEff) play(name);
}
// Another map's record that trains `id` now.
bool trainingElsewhere(std::int32_t mapId, std::int32_t id) {
    // A record that names the magician but is not training does not count, and the caller's own
    // map is left out so that its own trainee stays selectable.
    auto* dic = PlayerDataMgr::GetAllMagicianTowerSave();
    if (!dic) return false;
    for (const auto& [map, record] : *dic)
        if (map != mapId && record.TrainMagicianID == id && record.IsTraining) return true;
    return false;
}
}  // namespace

void TrainMagicianItem::Awake() {
    // A card copied from an awake template brings the template's listener along: drop it.
    if (auto* b = GetComponent<engine::Button>()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { ChooseItemEvent(true); });
    }
}

// Marks and look are cleared first because the cards are kept between openings and may show an
// earlier state. The records are then searched for this magician: this map's record marks it
// Chosen, another map's marks it Busy if training is running there.
void TrainMagicianItem::OnInit(std::int32_t id, std::int32_t mapId) {
    magicianID = id;
    isTraining = false;
    chooser_card::Fill(*this, id);
    chooser_card::SetMark(*this, "Captain", false);
    chooser_card::SetMark(*this, "Busy", false);
    chooser_card::SetMark(*this, "Chosen", false);
    chooser_card::SetLook(*this, false, kColour1);
    auto* dic = PlayerDataMgr::GetAllMagicianTowerSave();
    if (!dic) return;
    for (const auto& [map, record] : *dic) {
        if (record.TrainMagicianID != id) continue;
        if (map == mapId) {
            // Returns before the busy test, so the magician set for this map is never barred by
            // its own record.
            chooser_card::SetMark(*this, "Chosen", true);
            return;
        }
        if (record.IsTraining) {
            chooser_card::SetLook(*this, true, kColour2);
            chooser_card::SetMark(*this, "Busy", true);
            isTraining = true;
            return;
        }
    }
}

// True comes from a click, false from the panel when another card is picked. The false branch
// returns before it reaches the chooser, so ChooseItem can clear the other cards without being
// called again.
void TrainMagicianItem::ChooseItemEvent(bool choose) {
    if (!choose) {
        if (!isTraining) chooser_card::SetMark(*this, "Chosen", false);
        return;
    }
    playSound("click");
    if (isTraining) {
        if (chooser) chooser->SetTips(LanguageMgr::GetTranstion(82, 39));
        return;
    }
    chooser_card::SetMark(*this, "Chosen", true);
    if (chooser) chooser->ChooseItem(magicianID);
}

void ChangeTrainPanel::Awake() {
    if (engine::Transform* t = transform().FindDeep("TrainChooseBack_Btn"))
        if (auto* b = t->gameObject().GetComponent<engine::Button>())
            b->onClick.AddListener([this] { OnBack(); });
}

void ChangeTrainPanel::OnBegain(std::int32_t id) {
    // 0 stands for no pick since opening, even when a card is already marked Chosen from the
    // record. OnBack relies on this to tell whether there is a choice to hand over.
    chooseMagicianID = 0;
    mapId = id;
    gameObject().SetActive(true);
    // The prefab holds one card; it is the template the list grows from.
    if (itemList.empty())
        if (engine::Transform* t = transform().FindDeep("TrainMagicianItem"))
            if (auto* first = t->gameObject().GetComponent<TrainMagicianItem>()) itemList.push_back(first);
    chooser_card::FillCards(itemList, [this](TrainMagicianItem& item, std::int32_t magician) {
        // A card needs its chooser to report a click; without it the click would change the mark
        // and nothing else.
        item.chooser = this;
        item.OnInit(magician, mapId);
    });
}

// The map card hears of each pick at once, while the chooser stays open. OnBack hands over the
// last pick when it closes.
void ChangeTrainPanel::ChooseItem(std::int32_t id) {
    chooseMagicianID = id;
    for (TrainMagicianItem* item : itemList)
        if (item->magicianID != id) item->ChooseItemEvent(false);
    if (card) card->ChangeTrainPanel(id);
}

// With no pick the chooser closes and passes 0. A pick that is training on another map shows a tip
// and keeps the chooser open. Any other pick closes it and passes the id.
void ChangeTrainPanel::OnBack() {
    playSound("return");
    if (chooseMagicianID == 0) {
        gameObject().SetActive(false);
        if (card) card->CloseChooseTrainPanel(0);
        return;
    }
    // Reads the records again, because isTraining on the cards dates from when they were filled.
    if (trainingElsewhere(mapId, chooseMagicianID)) {
        SetTips(LanguageMgr::GetTranstion(82, 39));
        return;
    }
    gameObject().SetActive(false);
    if (card) card->CloseChooseTrainPanel(chooseMagicianID);
}

// The text is passed on to the map card; without a card the tip is dropped.
void ChangeTrainPanel::SetTips(const std::string& text) {
    if (card) card->SetTips(text);
}

}  // namespace adventure
