// The magician collection and its card.
#include "adventure/magicians/WizardGuidePanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "adventure/magicians/ChoseGemPanel.h"
#include "adventure/magicians/WizardGuideRules.h"
#include "adventure/maps/AdventureRules.h"
#include "core/GlobeFormat.h"
#include "core/GlobeFunction.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/SkeletonHelp.h"
#include "ui/UIMgr.h"

namespace adventure {

using save::PlayerDataMgr;

namespace {
// The hook may be unset, in which case the click is silent and nothing else changes.
void playSound(std::string_view name) {
    if (auto& play = PlayerDataMgr::Hooks().PlayMusicEff) play(name);
}
std::string shortAmount(std::int64_t v) {
    return core::GlobeFunction::NumberExtension(v);
}
}  // namespace

// ID 31 is tested before the grade, so that gem gets its own figure whatever its grade; other gems
// need grade 5. The colour is the first word of the list found inside the icon name, so a grade 5
// gem whose icon contains "red" plays "gem_red". No gem, a lower grade or an icon without a listed
// colour gives an empty effect, which ShowGearEffect takes as hidden.
GearEffect GemEffect(const GemAttribute_Property* gem, float spiderScale, float gemScale) {
    if (!gem) return {};
    if (gem->ID == 31) return {"gemstone_spider", "idle", spiderScale, true};
    if (gem->Grade != 5) return {};
    const std::string icon = gem->GemIcon.value_or("");
    for (const char* colour : {"red", "blue", "green", "white", "gold", "black"})
        if (icon.find(colour) != std::string::npos)
            return {"gemstone_001", std::string("gem_") + colour, gemScale, false};
    return {};
}

// Grade 5 weapons and ID 21 share one skeleton, and the animation is picked by adding "fg" to the
// icon name. The animation names in that skeleton must therefore follow the icon names in the
// table.
GearEffect WeaponEffect(const weaponAttribute_Property* weapon) {
    if (!weapon || (weapon->Grade != 5 && weapon->ID != 21)) return {};
    return {"light_crutch", weapon->WeaponIcon.value_or("") + "fg", 1, false};
}

// Runs on each redraw of an open card, so it reloads the skeleton or restarts the animation only
// when they differ from what is already there. An empty skeleton name switches the object off and
// leaves its loaded data alone.
void ShowGearEffect(engine::Transform& root, std::string_view name, const GearEffect& effect) {
    engine::Transform* t = root.FindDeep(name);
    if (!t) return;
    t->gameObject().SetActive(!effect.skeleton.empty());
    if (effect.skeleton.empty()) return;
    auto* figure = t->gameObject().GetComponent<engine::SkeletonGraphic>();
    auto* loader = t->gameObject().GetComponent<ui::SkeletonHelp_UIAnim>();
    if (!figure || !loader) return;
    // Set each time, because the same object may show effects of different scale in turn as the
    // card moves between magicians.
    t->SetLocalScale({effect.scale, effect.scale, 1});
    if (!figure->valid() || figure->skeletonData()->name != ui::SkeletonDataAssetName(effect.skeleton)) {
        loader->skeletonGraphic = figure;
        loader->LoadSkeletonDataAssetInAssetBundle(effect.skeleton, effect.skeleton);
    }
    // Tested again after the load, since an animation can't be set on a figure that still has no
    // skeleton data.
    if (!figure->valid()) return;
    const auto current = figure->GetCurrent(0);
    // Setting an animation that is already playing would jump it back to its first frame at every
    // redraw.
    if (!current || current->animationName != effect.animation)
        figure->SetAnimation(0, effect.animation, true);
}

// Three star levels make one tier: levels 1 to 3 give 1, level 4 gives (4 - 1) / 3 + 1 = 2. Level
// 0 also gives 1, because -1 / 3 truncates to 0.
std::int32_t StarTier(std::int32_t starLevel) {
    return (starLevel - 1) / 3 + 1;
}

// Counts the stars lit within the tier, from 1 to 3: level 4 gives 1, level 5 gives 2. A multiple
// of three is a full tier, so level 6 gives 3 and not 0; level 0 needs its own test, as it would
// otherwise count as full too.
std::int32_t LitStars(std::int32_t starLevel) {
    if (starLevel == 0) return 0;
    return starLevel % 3 == 0 ? 3 : starLevel % 3;
}

void WizardGuidePanel::OnInit() {
    // A button missing from the scene is skipped, so a layout without it still opens.
    auto bind = [this](std::string_view name, std::function<void()> f) {
        if (auto* b = Widget<engine::Button>(name)) b->onClick.AddListener(std::move(f));
    };
    if (auto* t = Widget<engine::Text>("Title_Text")) t->SetText(LanguageMgr::GetTranstion(9, 6));
    bind("Close_Btn", [this] {
        playSound("return");
        ui::UIMgr::HideUI<WizardGuidePanel>();
    });
    bind("Total_Btn", [this] {
        playSound("click");
        ToggleDrawer();
    });
    bind("Gem_Btn", [this] { OpenGemScreen(false); });
    bind("CardClose_Btn", [this] {
        playSound("return");
        CloseCard();
    });
    bind("UpStar_Btn", [this] { UpgradeStart(); });
    // The id is read from the card at the moment of the click, so one listener serves whichever
    // magician is on show.
    bind("Next_Btn", [this] { NextCarMegs(card.magicianId); });
    bind("Last_Btn", [this] { LastCarMegs(card.magicianId); });
    bind("GemSlot_Btn", [this] { OpenGemScreen(false); });
    bind("WeaponSlot_Btn", [this] { OpenGemScreen(true); });
    // Tabs must be numbered from 0 without gaps, since the first missing number ends the loop and
    // later tabs would get no listener.
    for (int k = 0;; ++k) {
        engine::Transform* t = transform().FindDeep("MagicianCar_Tab_" + std::to_string(k));
        if (!t) break;
        if (auto* b = t->gameObject().GetComponent<engine::Button>())
            b->onClick.AddListener([this, k] {
                // The listener holds only the tab's position, because InItCarTab refills the list
                // after this wiring and may move magicians. The bounds test covers scenes with
                // more tab objects than the list has entries; locked and placeholder tabs ignore
                // the click.
                if (k < static_cast<int>(tabs.size()) &&
                    tabs[static_cast<std::size_t>(k)].look == MagicianCar_Tab::Look::owned) {
                    playSound("click");
                    // The preference moves in steps: OnShow turns 1 into 2, the first tab's hint
                    // is set while it is 2, and opening an owned card turns it into 3, which ends
                    // the hint at the next rebuild.
                    if (PlayerDataMgr::GetUnlockGemCon() && engine::Prefs::GetInt("firstGetGem") == 2)
                        engine::Prefs::SetInt("firstGetGem", 3);
                    OpenCard(tabs[static_cast<std::size_t>(k)].magician_id);
                }
            });
    }
    if (engine::Transform* t = transform().FindDeep("ChoseGemPanel"))
        choseGemPanel = t->gameObject().GetComponent<ChoseGemPanel>();
    if (choseGemPanel) choseGemPanel->collection = this;
}

// The preference must advance before InItCarTab, which reads it for the hint. The panel comes up
// with drawer, card and gem screen closed, whatever was open when it was last hidden.
void WizardGuidePanel::OnShow(const ui::UIDataPtr&) {
    if (PlayerDataMgr::GetUnlockGemCon() && engine::Prefs::GetInt("firstGetGem") == 1)
        engine::Prefs::SetInt("firstGetGem", 2);
    if (choseGemPanel) choseGemPanel->gameObject().SetActive(false);
    isActive = false;
    cardShown = false;
    InItCarTab();
    FillTotals();
    draw();
}

void WizardGuidePanel::OnHide() {
    cardShown = false;
}

// Rebuilds the tabs from the save: owned magicians first, then locked ones, both in table order.
// Entries that neither loop reaches keep their default state.
void WizardGuidePanel::InItCarTab() {
    tabs.clear();
    magicianCar_List.clear();
    const auto& rows = WizardGuide_Data::DataArray;
    // There is one tab fewer than table rows, so 25 rows give 24 tabs. The empty case is split off
    // because subtracting 1 from an unsigned 0 would wrap to a huge count.
    const std::size_t count = rows.empty() ? 0 : rows.size() - 1;
    tabs.resize(count);
    std::size_t next = 0;
    const std::int32_t fruit = PlayerDataMgr::GetMagicFruit();
    const bool gemsOpen = PlayerDataMgr::GetUnlockGemCon();
    for (const auto& w : rows) {
        const save::HaveWizardGuideSave* m = PlayerDataMgr::GetHaveWizardGuide(w.ID);
        // An owned magician past the last tab is left out of magicianCar_List as well, and so out
        // of card paging and the power total.
        if (!m || next >= count) continue;
        MagicianCar_Tab& tab = tabs[next];
        tab.look = MagicianCar_Tab::Look::owned;
        tab.magician_id = w.ID;
        tab.hint = next == 0 && gemsOpen && engine::Prefs::GetInt("firstGetGem") == 2;
        tab.power = core::NumberExtension_CombatPrower(GetConbatPower(*m));
        const Magician_Property* row = MagicianRow(w.ID, m->StarLevel);
        // The price comes from the row of the present star level; without such a row there is no
        // mark.
        tab.upStarMark =
            row && m->level == m->maxLevel && m->StarLevel < w.maxStarLev && fruit >= row->UpStarNeedFruit;
        tab.maxStar = m->StarLevel >= w.maxStarLev;
        // A negative index means nothing is worn, and 0 is a valid item.
        tab.gemMark = m->GemIndex >= 0;
        tab.weaponMark = m->weaponIndex >= 0;
        // This list sets the order in which NextCarMegs and LastCarMegs step through the cards.
        magicianCar_List.push_back(w.ID);
        ++next;
    }
    for (const auto& w : rows) {
        if (next >= count) break;
        // IDs 10000 and 10001 get a tab only when owned; they are not shown as locked.
        if (PlayerDataMgr::GetHaveWizardGuide(w.ID) || w.ID == 10000 || w.ID == 10001) continue;
        MagicianCar_Tab& tab = tabs[next++];
        tab.look = MagicianCar_Tab::Look::locked;
        tab.magician_id = w.ID;
        tab.power = "0";
    }
    // Position 24 takes the placeholder look, when the table gives that many tabs.
    if (tabs.size() > 23) tabs[23] = MagicianCar_Tab{};
    std::int32_t t = 0;
    for (std::int32_t id : magicianCar_List) t += GetConbatPower(*PlayerDataMgr::GetHaveWizardGuide(id));
    // The course bonus counts only on top of some magician power: a sum of 1200 with a bonus of
    // 300 shows 1500, while a sum of 0 shows "0" even with the bonus.
    const std::int32_t s = CourseSkillMagicValueBonus();
    totalPower = t <= 0 ? "0" : core::NumberExtension_CombatPrower(s > 0 ? t + s : t);
}

// Stores finished strings that draw prints, so a change in the save shows only after another call.
// The order must match the four labels that draw pairs with them.
void WizardGuidePanel::FillTotals() {
    totals[0] = shortAmount(PlayerDataMgr::GetAllMagicianAttackMagic());
    totals[1] = shortAmount(PlayerDataMgr::GetAllMagicianDefenseMagic());
    totals[2] = shortAmount(PlayerDataMgr::GetAllMagicianLifeMagic());
    totals[3] = shortAmount(PlayerDataMgr::GetAllMagicianBlessingMagic());
}

// The totals are read afresh only on the way to open, so the test has to come before the flag is
// flipped.
void WizardGuidePanel::ToggleDrawer() {
    if (!isActive) FillTotals();
    isActive = !isActive;
    draw();
}

// The card is cleared first because fillCard leaves some fields untouched in certain cases, and
// they would otherwise show the previous magician's values.
void WizardGuidePanel::OpenCard(std::int32_t magicianId) {
    card = WizardGuideInformation{};
    card.magicianId = magicianId;
    cardShown = true;
    fillCard();
    draw();
}

void WizardGuidePanel::CloseCard() {
    cardShown = false;
    draw();
}

// Works out the card from the save and the tables without drawing it. It also runs again on an
// open card after a change, so the fields set only under a condition then keep their earlier
// values. A magician who isn't owned or has no table row leaves the card as it was.
void WizardGuidePanel::fillCard() {
    const save::HaveWizardGuideSave* m = PlayerDataMgr::GetHaveWizardGuide(card.magicianId);
    const WizardGuide_Property* w = WizardGuide_DataBase::GetPropertyByID(card.magicianId);
    if (!m || !w) return;
    card.tier = StarTier(m->StarLevel);
    card.lit = LitStars(m->StarLevel);
    card.level = std::to_string(m->level);
    card.power = shortAmount(GetConbatPower(*m));
    card.attack = shortAmount(GetAttackMagic(*m));
    card.defense = shortAmount(GetDefenseMagic(*m));
    card.life = shortAmount(GetLifeMagic(*m));
    card.blessing = shortAmount(GetBlessingMagic(*m));
    // A need of 0 would divide by zero, so the bar and its text are left alone. Otherwise 50 of
    // 200 fills 0.25, and a magician at the level cap gets a full bar whatever the experience
    // held.
    if (m->upNeedExp != 0) {
        if (m->level < m->maxLevel) {
            card.expFill = static_cast<float>(m->curExp) / static_cast<float>(m->upNeedExp);
            card.exp = shortAmount(m->curExp) + "/" + shortAmount(m->upNeedExp) + " <size=10> exp</size>";
        } else {
            card.expFill = 1;
            card.exp = "Max";
        }
    }
    card.maxStar = m->StarLevel >= w->maxStarLev;
    // Both flags stay off at the highest star, which hides both buttons. Below it exactly one of
    // them is on: green when level and fruit suffice, gray otherwise.
    card.upStarGreen = card.upStarGray = false;
    if (!card.maxStar) {
        card.upgradeText = LanguageMgr::GetTranstion(67, 5, m->maxLevel);
        const Magician_Property* row = MagicianRow(m->id, m->StarLevel);
        const bool can =
            row && m->level >= m->maxLevel && PlayerDataMgr::GetMagicFruit() >= row->UpStarNeedFruit;
        card.upStarGreen = can;
        card.upStarGray = !can;
        card.fruitCost = row ? shortAmount(row->UpStarNeedFruit) : "";
    }
    const GemAttribute_Property* gem = WornGemRow(*m);
    const weaponAttribute_Property* weapon = WornWeaponRow(*m);
    // True when either of the gem's two skill slots holds one of the given types; without a gem it
    // is false, so the marks below need no null test.
    auto gemHas = [&](std::initializer_list<std::int32_t> types) {
        if (!gem) return false;
        for (std::int32_t t : types)
            if (gem->GemSkillType1 == t || gem->GemSkillType2 == t) return true;
        return false;
    };
    auto weaponHas = [&](std::int32_t t) {
        return weapon && (weapon->WeaponSkillType1 == t || weapon->WeaponSkillType2 == t);
    };
    card.gemEffect = GemEffect(gem, 0.9f, 0.8f);
    card.weaponEffect = WeaponEffect(weapon);
    // Each mark lights if the gem or the weapon contributes, and two different gem types may light
    // the same one.
    card.markAttack = gemHas({1, 8}) || weaponHas(1);
    card.markDefense = gemHas({2, 9}) || weaponHas(2);
    card.markLife = gemHas({3, 10}) || weaponHas(3);
    card.markBlessing = gemHas({4, 11}) || weaponHas(4);
    card.markPower = gemHas({7}) || weaponHas(7);
    // The empty slots hint while some item is worn by nobody.
    std::int32_t gemWearers = 0, weaponWearers = 0;
    // Each comparison with a zero bound adds 1 or 0, giving the number of magicians who wear an
    // item of that kind.
    for (const auto& [id, o] : *PlayerDataMgr::GetHaveWizardGuideDic()) {
        gemWearers += o.GemIndex >= 0;
        weaponWearers += o.weaponIndex >= 0;
    }
    const auto* gems = PlayerDataMgr::GetGemSave();
    const auto* weapons = PlayerDataMgr::GetWeaponSave();
    // Comparing counts is enough as long as no item has two wearers: 5 stored gems and 3 wearers
    // leave some free, 3 and 3 leave none. A missing store gives no hint.
    card.gemHint = m->GemIndex < 0 && gems && gemWearers < static_cast<std::int32_t>(gems->size());
    card.weaponHint =
        m->weaponIndex < 0 && weapons && weaponWearers < static_cast<std::int32_t>(weapons->size());
}

// Call this after any change to the save that the panel shows. Tabs, totals and an open card are
// all refilled before the single draw, which only prints what they hold.
void WizardGuidePanel::ResetWizardCar() {
    InItCarTab();
    FillTotals();
    if (cardShown) fillCard();
    draw();
}

// Wraps round at the end: with 3, 5 and 9 in the list, 9 leads to 3. An id not in the list also
// leads to the first. With fewer than two magicians there is nowhere to go and the card stays as
// it is.
void WizardGuidePanel::NextCarMegs(std::int32_t magicianId) {
    if (magicianCar_List.size() < 2) return;
    auto it = std::find(magicianCar_List.begin(), magicianCar_List.end(), magicianId);
    // The iterator is advanced only when the id was found, since stepping past the end is
    // undefined.
    if (it == magicianCar_List.end() || ++it == magicianCar_List.end()) it = magicianCar_List.begin();
    OpenCard(*it);
}

void WizardGuidePanel::LastCarMegs(std::int32_t magicianId) {
    if (magicianCar_List.size() < 2) return;
    auto it = std::find(magicianCar_List.begin(), magicianCar_List.end(), magicianId);
    // The first entry must be caught before stepping back; it wraps to the last one, as does an id
    // not in the list.
    OpenCard(it == magicianCar_List.begin() || it == magicianCar_List.end() ? magicianCar_List.back()
                                                                            : *(it - 1));
}

bool WizardGuidePanel::UpgradeStart() {
    save::HaveWizardGuideSave* m = PlayerDataMgr::GetHaveWizardGuide(card.magicianId);
    if (!m) return false;
    // The card is worked out again so that the decision rests on the save as it is now, not on
    // what was last drawn.
    fillCard();
    if (!card.upStarGreen) return false;
    // A green button implies that this row exists, so it is used without a test. It has to be
    // fetched before the star rises, because the price belongs to the level being left.
    const Magician_Property* row = MagicianRow(m->id, m->StarLevel);
    playSound("click");
    PlayerDataMgr::SetWizardStarNum();
    // The amount passed is a change, not a new balance, hence the minus sign.
    PlayerDataMgr::SetMagicFruit(-row->UpStarNeedFruit);
    PlayerDataMgr::UpWuzarGuideStarLevel(m->id, -1);
    ResetWizardCar();
    return true;
}

// Worn gear feeds the gem and weapon marks on the tabs as well as the card's effects and hints, so
// everything is rebuilt and not just the slot.
void WizardGuidePanel::ChangeGem() {
    if (cardShown) fillCard();
    ResetWizardCar();
}

// An open card decides the mode: with one, the screen opens for that magician on the gem or weapon
// tab; without one, it opens on all items and the argument has no effect.
void WizardGuidePanel::OpenGemScreen(bool weapon) {
    playSound("click");
    if (!choseGemPanel) return;
    if (cardShown)
        choseGemPanel->OnBegain(card.magicianId, weapon ? ChoseType::Weapon : ChoseType::Gem, false);
    else
        choseGemPanel->OnBegain(ChoseType::all, false);
}

// Prints the state prepared by the other methods and changes none of it, so it can be called at
// any time. Objects missing from the scene are skipped.
void WizardGuidePanel::draw() {
    auto setText = [this](const std::string& name, const std::string& value) {
        if (engine::Transform* t = transform().FindDeep(name))
            if (auto* text = t->gameObject().GetComponent<engine::Text>()) text->SetText(DisplayText(value));
    };
    auto setActive = [this](const std::string& name, bool active) {
        if (engine::Transform* t = transform().FindDeep(name)) t->gameObject().SetActive(active);
    };
    setText("TotalPower_Text", LanguageMgr::GetTranstion(9, 5) + ": " + totalPower);
    setText("Fruit_Text",
            LanguageMgr::GetTranstion(9, 7) + ": " + shortAmount(PlayerDataMgr::GetMagicFruit()));
    for (int i = 0; i < 4; ++i)
        setText(fmt::format("Total{0}_Text", i + 1), LanguageMgr::GetTranstion(9, i + 1) + ": " + totals[i]);
    setActive("Drawer", isActive);
    for (std::size_t k = 0; k < tabs.size(); ++k) {
        const MagicianCar_Tab& tab = tabs[k];
        const std::string prefix = fmt::format("MagicianCar_Tab_{0}", k);
        std::string name;
        // A placeholder tab has no magician: asking the table for id 0 would log a miss.
        const WizardGuide_Property* w = tab.look == MagicianCar_Tab::Look::placeholder
                                            ? nullptr
                                            : WizardGuide_DataBase::GetPropertyByID(tab.magician_id);
        if (w) name = LanguageMgr::GetTranstion(w->MagicianName);
        engine::Transform* t = transform().FindDeep(prefix);
        // The list follows the table and the scene has its own number of tabs, so an entry may
        // have no object to fill.
        if (!t) continue;
        // Child names repeat in each tab, so the search starts from the tab and not from the
        // panel.
        if (engine::Transform* n = t->FindDeep("Name_Text"))
            if (auto* text = n->gameObject().GetComponent<engine::Text>())
                text->SetText(tab.look == MagicianCar_Tab::Look::locked ? "<icon=lock> " + name : name);
        if (engine::Transform* n = t->FindDeep("Icon"))
            if (auto* image = n->gameObject().GetComponent<engine::Image>())
                image->SetIcon(w ? fmt::format("magician_{0}", tab.magician_id) : "magician");
        if (engine::Transform* n = t->FindDeep("Power_Text"))
            if (auto* text = n->gameObject().GetComponent<engine::Text>()) text->SetText(tab.power);
        if (engine::Transform* n = t->FindDeep("UpStar_Mark")) n->gameObject().SetActive(tab.upStarMark);
    }
    setActive("Card", cardShown);
    // Everything below belongs to the card, whose fields may be stale or empty while it is closed.
    if (!cardShown) return;
    std::string stars;
    // Three icons are written each time, so two lit stars come out as two bright and one unlit.
    for (int i = 0; i < 3; ++i) stars += i < card.lit ? "<icon=star>" : "<icon=star_unlit>";
    setText("Stars_Text", stars);
    setText("CardLevel_Text", "Lv." + card.level);
    setText("CardExp_Text", card.exp);
    setText("CardPower_Text", card.power);
    setText("CardStats_Text",
            fmt::format("<icon=swords> {0}   <icon=shield> {1}   <icon=heart> {2}   <icon=sparkles> {3}",
                        card.attack, card.defense, card.life, card.blessing));
    const WizardGuide_Property* shown = WizardGuide_DataBase::GetPropertyByID(card.magicianId);
    if (shown) setText("CardName_Text", LanguageMgr::GetTranstion(shown->MagicianName));
    if (engine::Transform* figure = transform().FindDeep("Figure"))
        if (auto* image = figure->gameObject().GetComponent<engine::Image>())
            image->SetIcon(shown ? fmt::format("magician_{0}", card.magicianId) : "magician");
    setText("UpStar_Text", card.maxStar ? LanguageMgr::GetTranstion(82, 14) : card.upgradeText);
    ShowGearEffect(transform(), "GemEff", card.gemEffect);
    ShowGearEffect(transform(), "WeaponEff", card.weaponEffect);
    // The label on the gem slot gives way when the effect stands in for the icon, as with gem 31.
    setActive("GemSlot_Btn_Text", !card.gemEffect.hideIcon);
    setActive("UpStar_Btn", card.upStarGreen);
    setActive("UpStarGray_Btn", card.upStarGray);
    // Both buttons get the same text, since which of them is visible depends only on the two flags
    // above.
    setText("UpStar_Btn_Text", LanguageMgr::GetTranstion(1, 25) + " <icon=apple>" + card.fruitCost);
    setText("UpStarGray_Btn_Text", LanguageMgr::GetTranstion(1, 25) + " <icon=apple>" + card.fruitCost);
}

}  // namespace adventure
