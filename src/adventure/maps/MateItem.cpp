// The team chooser's magician cards and the drawing both choosers' cards share.
#include "adventure/maps/MateItem.h"

#include <fmt/format.h>

#include "adventure/maps/MagicianTowerPanel.h"
#include "core/AssetMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace adventure {

using save::PlayerDataMgr;

namespace chooser_card {

// Draws the magician cards of the team chooser and handles a tap on one. OnInit resets a card,
// fills it through the chooser_card helpers, then searches the saved teams to decide whether it
// shows as free, chosen here or busy elsewhere. ChooseItemEvent reads those flags and leaves the
// decision to towerPanel, changing the marks only when the panel accepts. The helpers find parts
// by child name and skip a part that is absent.
void Fill(engine::Component& card, std::int32_t magicianId) {
    card.gameObject().SetActive(true);
    const save::HaveWizardGuideSave* m = PlayerDataMgr::GetHaveWizardGuide(magicianId);
    if (engine::Transform* t = card.transform().FindDeep("Level_Text"))
        if (auto* text = t->gameObject().GetComponent<engine::Text>())
            text->SetText(fmt::format("Lv.{0}", m ? m->level : 0));
    ShowHead(card.transform(), magicianId);
}

// Head and Icon are opposites: one is on exactly when the other is off, depending on whether the
// table knows the id. A root without Head returns early and leaves Icon as it was.
void ShowHead(engine::Transform& root, std::int32_t magicianId) {
    engine::Transform* head = root.FindDeep("Head");
    if (!head) return;
    // Each magician's drawn portrait; the plain magician icon only for an id the tables lack.
    const bool known = WizardGuide_DataBase::GetPropertyByID(magicianId) != nullptr;
    if (auto* image = head->gameObject().GetComponent<engine::Image>())
        image->SetIcon(known ? fmt::format("magician_{0}", magicianId) : std::string());
    head->gameObject().SetActive(known);
    if (engine::Transform* glyph = root.FindDeep("Icon")) glyph->gameObject().SetActive(!known);
}

// Walks the table instead of the save, so the order stays the same however the magicians were won.
// FillCards pairs cards with this list by index.
std::vector<std::int32_t> OwnedInTableOrder() {
    std::vector<std::int32_t> owned;
    for (const auto& row : WizardGuide_Data::DataArray)
        if (PlayerDataMgr::GetHaveWizardGuide(row.ID)) owned.push_back(row.ID);
    return owned;
}

// Both states write every colour, so a reused card loses its grey when called with false.
void SetLook(engine::Component& card, bool greyed, engine::Color outline) {
    if (auto* bg = card.GetComponent<engine::Image>()) {
        bg->color = greyed ? engine::Color(0.72f, 0.72f, 0.72f, 1) : engine::Color::White();
        bg->borderColor = outline;
    }
    if (engine::Transform* t = card.transform().FindDeep("Icon"))
        if (auto* icon = t->gameObject().GetComponent<engine::Graphic>())
            icon->color = greyed ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color::White();
    if (engine::Transform* t = card.transform().FindDeep("Head"))
        if (auto* head = t->gameObject().GetComponent<engine::Graphic>())
            head->color = greyed ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color::White();
}

void SetMark(engine::Component& card, const char* mark, bool shown) {
    if (engine::Transform* t = card.transform().FindDeep(mark)) t->gameObject().SetActive(shown);
}

}  // namespace chooser_card

void MateItem::Awake() {
    // A card copied from an awake template brings the template's listener along: drop it.
    if (auto* b = GetComponent<engine::Button>()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { ChooseItemEvent(); });
    }
}

// Cards are reused, so flags, marks and look are cleared before the teams are searched. The search
// ends at the first team holding the magician.
void MateItem::OnInit(std::int32_t id, std::int32_t mapId) {
    magicianID = id;
    isChoose = isCaptain = isCombat = false;
    chooser_card::Fill(*this, id);
    chooser_card::SetMark(*this, "Captain", false);
    chooser_card::SetMark(*this, "Chosen", false);
    chooser_card::SetMark(*this, "Busy", false);
    chooser_card::SetLook(*this, false, kColour1);
    auto* dic = PlayerDataMgr::GetAllMagicianTowerSave();
    if (!dic) return;
    for (const auto& [map, record] : *dic) {
        // Slot 0 is the captain. With MateID {7, 3} and id 3 the loop stops at slot 1, so Chosen
        // lights up and Captain stays dark; reaching size() means he is not in this team.
        std::size_t slot = 0;
        while (slot < record.MateID.size() && record.MateID[slot] != id) ++slot;
        if (slot == record.MateID.size()) continue;
        if (map == mapId) {
            chooser_card::SetMark(*this, "Captain", slot == 0);
            chooser_card::SetMark(*this, "Chosen", true);
            isChoose = true;
        } else {
            isCaptain = slot == 0;
            isCombat = true;
            chooser_card::SetLook(*this, true, kColour2);
            chooser_card::SetMark(*this, "Busy", true);
        }
        return;
    }
}

void MateItem::ChooseItemEvent() {
    if (auto& play = PlayerDataMgr::Hooks().PlayMusicEff) play("click");
    if (!towerPanel) return;
    if (isCombat) {
        towerPanel->ChooseMateTips(isCaptain);
        return;
    }
    // A negative slot means the panel changed nothing, so the card must not toggle either.
    const std::int32_t slot = towerPanel->OnClickChooseItem(magicianID);
    if (slot < 0) return;
    isChoose = !isChoose;
    chooser_card::SetMark(*this, "Chosen", isChoose);
    if (slot == 0) chooser_card::SetMark(*this, "Captain", isChoose);
}

}  // namespace adventure
