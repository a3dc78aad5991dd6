// The adventure panel's team chooser: the captain and two mates of one map, edited as a copy and written
// to the map's record only when the chooser closes with a captain.
#include <fmt/format.h>

#include "adventure/magicians/WizardGuidePanel.h"
#include "adventure/magicians/WizardGuideRules.h"
#include "adventure/maps/AdventureRules.h"
#include "adventure/maps/MagicianTowerItemPanel.h"
#include "adventure/maps/MagicianTowerPanel.h"
#include "adventure/maps/MateItem.h"
#include "core/AssetMgr.h"
#include "core/GlobeFormat.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AutoHide.h"

namespace adventure {

using save::PlayerDataMgr;

namespace {
// The order matches mateIDArr, so one slot number selects both the id and the view.
constexpr const char* kPlaces[3] = {"CaptainPlace", "MatePlace_1", "MatePlace_2"};

// A null root gives null, which lets setText and setActive be called on a place the prefab lacks
// without any check at the call.
engine::Transform* child(engine::Transform* root, std::string_view name) {
    return root ? root->FindDeep(name) : nullptr;
}
void setText(engine::Transform* root, std::string_view name, const std::string& value) {
    if (engine::Transform* t = child(root, name))
        if (auto* text = t->gameObject().GetComponent<engine::Text>()) text->SetText(DisplayText(value));
}
void setActive(engine::Transform* root, std::string_view name, bool on) {
    if (engine::Transform* t = child(root, name)) t->gameObject().SetActive(on);
}
std::string power(std::int32_t value) {
    return core::NumberExtension_CombatPrower(value);
}
// The mates' share in its shortest decimal form ("30", "12.5").
std::string share(float value) {
    return fmt::format("{0}", value);
}
}  // namespace

// Runs once from OnInit and fills the texts that do not depend on the team. The mates' share is
// already a percentage in the table, so it is printed without scaling.
void MagicianTowerPanel::InitChooser() {
    engine::Transform* view = transform().FindDeep("ChooseMatePanel");
    if (!view) return;
    const float prob = AppConst_Data::DataArray.AdventureMateProwerProb;
    setText(view, "Chooser_Text", LanguageMgr::GetTranstion(82, 29));
    setText(view, "MagicValue_Text", LanguageMgr::GetTranstion(82, 30));
    setText(view, "Skill_Text",
            LanguageMgr::GetTranstion(82, 31, "<color=#447b02>+100%</color>") + "   " +
                LanguageMgr::GetTranstion(82, 32, fmt::format("<color=#447b02>+{0}%</color>", share(prob))));
    for (int k = 0; k < 3; ++k) {
        engine::Transform* place = child(view, kPlaces[k]);
        setText(place, "Share_Text", k == 0 ? std::string("100%") : share(prob) + "%");
        setText(place, "Empty_Text", LanguageMgr::GetTranstion(82, 33));
        setText(place, "Locked_Text", LanguageMgr::GetTranstion(82, 37));
    }
    // The prefab's own item becomes the first entry of the list that FillCards later extends.
    if (engine::Transform* t = child(view, "MateItem"))
        if (auto* first = t->gameObject().GetComponent<MateItem>()) mateItemList.push_back(first);
    // The result of ConfirmTeam is not needed here, because that method itself leaves the chooser
    // open when it refuses the team.
    if (engine::Transform* t = child(view, "ChooseMateClose_Btn"))
        if (auto* b = t->gameObject().GetComponent<engine::Button>())
            b->onClick.AddListener([this] { ConfirmTeam(); });
}

// Loads the map's team into mateIDArr and draws it. From here until ConfirmTeam every edit touches
// only that copy, so the record keeps its old team in the meantime.
void MagicianTowerPanel::ChooseMate(std::int32_t mapId) {
    ComputelockMagician();
    save::AdventureSave* record = PlayerDataMgr::GetMagicianTowerSave(mapId);
    if (!record) return;
    chooserShown = true;
    chooserMapId = mapId;
    chooserTip.clear();
    engine::Transform* view = transform().FindDeep("ChooseMatePanel");
    if (view) view->gameObject().SetActive(true);
    // Places missing from a shorter record are filled with -1, the value for a locked place. A
    // record holding {12, 0} becomes {12, 0, -1}: a captain, an open empty place and a locked one.
    for (std::size_t i = 0; i < 3; ++i) mateIDArr[i] = i < record->MateID.size() ? record->MateID[i] : -1;
    if (mateIDArr[0] <= 0) {
        engine::log::Error("队长为空{0}", mapId);
        return;
    }
    DrawPlace(0);
    ComputeCombatPower();
    // A locked slot draws its locked view; slot 2 is locked whenever slot 1 is.
    DrawPlace(1);
    DrawPlace(2);
    // The cards: every owned magician in table order; the list only grows.
    chooser_card::FillCards(mateItemList, [this, mapId](MateItem& item, std::int32_t id) {
        item.towerPanel = this;
        item.OnInit(id, mapId);
    });
}

// The id alone decides the view: above 0 is filled, 0 is empty, below 0 is locked. Those three
// values must stay distinct, as OnClickChooseItem relies on them too.
void MagicianTowerPanel::DrawPlace(std::int32_t slot) {
    engine::Transform* place = child(transform().FindDeep("ChooseMatePanel"), kPlaces[slot]);
    const std::int32_t id = mateIDArr[static_cast<std::size_t>(slot)];
    // The captain's place is never drawn as locked; a negative id there shows as empty.
    const bool locked = slot > 0 && id < 0;
    setActive(place, "Locked_Text", locked);
    setActive(place, "Empty_Text", !locked && id <= 0);
    setActive(place, "Filled", id > 0);
    if (id <= 0) return;
    const WizardGuide_Property* row = WizardGuide_DataBase::GetPropertyByID(id);
    const save::HaveWizardGuideSave* m = PlayerDataMgr::GetHaveWizardGuide(id);
    // The name comes from the table and the level, stars and power from the save, so both entries
    // are needed to fill the place.
    if (!row || !m) return;
    if (place) chooser_card::ShowHead(*place, id);
    setText(place, "Lv_Text", fmt::format("Lv.{0}", m->level));
    setText(place, "Name_Text", LanguageMgr::GetTranstion(row->MagicianName));
    setText(place, "Power_Text", power(GetConbatPower(*m)));
    drawStars(place, m->StarLevel);
}

// Draws the stars either as images or as icon text, depending on whether the sprite could be
// loaded.
void MagicianTowerPanel::drawStars(engine::Transform* place, std::int32_t starLevel) {
    const std::int32_t lit = LitStars(starLevel);
    const auto sprite = core::AssetMgr::Instance().LoadTexture(
        "wizardstaricon", fmt::format("star_level{0}", StarTier(starLevel)));
    // Without the star sprites (a bare build) the stars are drawn as text.
    std::string stars;
    // Two lit stars give two star icons followed by one unlit icon.
    for (int k = 0; k < 3; ++k) stars += k < lit ? "<icon=star>" : "<icon=star_unlit>";
    setText(place, "Stars_Text", sprite ? "" : stars);
    for (int k = 0; k < 3; ++k) {
        engine::Transform* star = child(place, fmt::format("Star_{0}", k));
        engine::Transform* grey = child(place, fmt::format("GreyStar_{0}", k));
        if (star) {
            star->gameObject().SetActive(sprite && k < lit);
            if (auto* image = star->gameObject().GetComponent<engine::Image>(); image && sprite)
                image->sprite = sprite;
        }
        if (grey) grey->gameObject().SetActive(sprite && (starLevel < 3 || k < lit) && k >= lit);
    }
}

// Puts the working copy into a temporary record, so TeamPower can rate a team that has not been
// saved. Without a captain it returns early and the last text stays.
void MagicianTowerPanel::ComputeCombatPower() {
    if (mateIDArr[0] <= 0) return;
    save::AdventureSave team;
    team.MateID.assign(mateIDArr.begin(), mateIDArr.end());
    teamPowerText = power(TeamPower(team));
    setText(transform().FindDeep("ChooseMatePanel"), "TeamPower_Text", teamPowerText);
}

// Toggles a magician: one already in the team is taken out, any other goes into the first empty
// place. With {5, 0, -1}, clicking 7 gives {5, 7, -1} and returns 1; clicking 5 next gives {0, 7,
// -1} and returns 0. Clicking 9 after that makes 9 the captain.
std::int32_t MagicianTowerPanel::OnClickChooseItem(std::int32_t magicianId) {
    std::int32_t result = -1;
    for (std::int32_t i = 0; i < 3 && result < 0; ++i)
        if (mateIDArr[static_cast<std::size_t>(i)] == magicianId) {
            mateIDArr[static_cast<std::size_t>(i)] = 0;
            result = i;
        }
    // A removal has already set result, so this loop is skipped and the magician is not put
    // straight back. Only 0 counts as free, which keeps locked places at -1 untouched.
    for (std::int32_t i = 0; i < 3 && result < 0; ++i)
        if (mateIDArr[static_cast<std::size_t>(i)] == 0) {
            mateIDArr[static_cast<std::size_t>(i)] = magicianId;
            result = i;
        }
    if (result >= 0) DrawPlace(result);
    ComputeCombatPower();
    // The value is the place that changed, for a removal as well as an addition, so a caller has
    // to look at mateIDArr to tell them apart. It is -1 when no place was free.
    return result;
}

void MagicianTowerPanel::ShowTip(const std::string& text) {
    // The text is stored first, so it is available even when the view has no tip object.
    chooserTip = text;
    engine::Transform* tip = child(transform().FindDeep("ChooseMatePanel"), "ChooseTip_Text");
    if (!tip) return;
    setText(tip, "ChooseTip_Text", text);
    // With the fading component the tip is started through OnShow; without it the object is just
    // switched on, and nothing in this method switches it off again.
    if (auto* fade = tip->gameObject().GetComponent<ui::AutoHide_Alpha>())
        fade->OnShow();
    else
        tip->gameObject().SetActive(true);
}

void MagicianTowerPanel::ChooseMateTips(bool isCaptain) {
    ShowTip(LanguageMgr::GetTranstion(82, isCaptain ? 36 : 35));
}

// Writes the working team back to the map's record, closes the chooser and refreshes the map's
// card. The sound comes first, so it is heard for a refused team as well.
bool MagicianTowerPanel::ConfirmTeam() {
    if (auto& play = PlayerDataMgr::Hooks().PlayMusicEff) play("return");
    save::AdventureSave* record = PlayerDataMgr::GetMagicianTowerSave(chooserMapId);
    if (!record) return false;
    // The chooser stays open with the edited places intact, and the record is left alone.
    if (mateIDArr[0] == 0) {
        ShowTip(LanguageMgr::GetTranstion(82, 34));
        return false;
    }
    // All three places are written, including 0 for empty and -1 for locked, which is the form
    // ChooseMate reads back.
    record->MateID.assign(mateIDArr.begin(), mateIDArr.end());
    chooserShown = false;
    if (engine::Transform* view = transform().FindDeep("ChooseMatePanel"))
        view->gameObject().SetActive(false);
    // Map 1 is card 0. The refresh has to follow the write above so that the card sees the new
    // team.
    const std::size_t index = static_cast<std::size_t>(chooserMapId - 1);
    if (index < TowerPanelList.size()) TowerPanelList[index]->OnShow_SetText();
    return true;
}

}  // namespace adventure
