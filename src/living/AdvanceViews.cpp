// The promotion panel's views: the primary magician, the intermediate cards and the chance list.
#include "living/AdvanceViews.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/AssetMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Value.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "living/AdvancePanel.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/ChildLookup.h"
#include "ui/ShaderHelp.h"
#include "ui/SkeletonHelp.h"

namespace living {

using save::PlayerDataMgr;

namespace {

// Looks the widget up by name anywhere under the root and does nothing when it is absent, so a
// fill can name a text that a layout lacks.
void setText(engine::Transform& root, const std::string& name, const std::string& value) {
    if (auto* t = ui::DeepChild<engine::Text>(root, name)) t->SetText(value);
}

// Compares with the object's own flag, not its visibility in the hierarchy, so an object under a
// hidden parent still gets the right state. A null transform is ignored, which lets callers pass a
// failed lookup straight in.
void show(engine::Transform* t, bool on) {
    if (t && t->gameObject().activeSelf() != on) t->gameObject().SetActive(on);
}

// Puts a picture of `bundle` on the image, hiding the drawn stand-in beside it once the picture is there.
void showSprite(engine::Image* image, const std::string& bundle, const std::string& name,
                std::string_view standIn = {}) {
    if (!image || name.empty()) return;
    auto sprite = core::AssetMgr::Instance().LoadTexture(bundle, name);
    if (!sprite) return;
    // The drawn stand-ins are plain shapes; a picture needs the sprite look.
    image->type = engine::Image::Type::Simple;
    image->sprite = sprite;
    image->color = engine::Color::White();
    if (!standIn.empty())
        if (engine::Transform* glyph = image->transform().Find(standIn)) glyph->gameObject().SetActive(false);
}

// Puts the drawn picture `name` (the cards' faces, backs and flags, named as the tables name them) on the
// image, hiding the drawn stand-in beside it.
void showPicture(engine::Image* image, const std::string& name, std::string_view standIn = {}) {
    if (!image || name.empty()) return;
    image->type = engine::Image::Type::Simple;
    image->color = engine::Color::White();
    image->SetIcon(name);
    if (!standIn.empty())
        if (engine::Transform* glyph = image->transform().Find(standIn)) glyph->gameObject().SetActive(false);
}

std::string text(int sheet, int row) {
    return LanguageMgr::GetTranstion(sheet, row);
}

}  // namespace

// Widget names are built from the prefix and the position: prefix "C2" and i = 1 give "C2Star1"
// and "C2Gray1". A star that is missing is skipped, so the rest of the row still fills.
void ShowMagicianStars(engine::Transform& root, const std::string& prefix, int s, bool owned) {
    const std::string tier = fmt::format("star_level{}", AdvancePanel::StarIconNumber(s));
    for (int i = 0; i < 3; ++i) {
        engine::Transform* star = root.FindDeep(fmt::format("{}Star{}", prefix, i));
        engine::Transform* gray = root.FindDeep(fmt::format("{}Gray{}", prefix, i));
        for (engine::Transform* t : {star, gray})
            if (auto* image = t ? t->gameObject().GetComponent<engine::Image>() : nullptr) {
                showSprite(image, "wizardstaricon", tier, t == star ? "S" : "G");
                image->SetNativeSize();
            }
        // The grey star holds the same coloured picture as the lit one; this material is what
        // makes it look grey.
        if (auto* image = gray ? gray->gameObject().GetComponent<engine::Image>() : nullptr)
            ui::ShaderHelp::SetSpriteGray(image);
        // Without ownership the star level is not used for visibility: the lit stars hide, and the
        // grey ones stay only for the prefix "P".
        if (!owned) {
            show(star, false);
            show(gray, prefix == "P");
            continue;
        }
        show(star, AdvancePanel::StarLit(s, i));
        // Below three stars every grey star shows; from three on only behind the lit ones.
        show(gray, s < 3 || AdvancePanel::StarLit(s, i));
    }
}

// The view must carry a SkeletonHelp_UIAnim and the magician's row must name a skeleton; otherwise
// nothing changes and no name is noted. The caller owns the list of names and clears it when its
// view hides.
void PlayMagicianSkeleton(engine::Transform* t, int magicianId, std::vector<std::string>& unloadName) {
    if (!t) return;
    const WizardGuide_Property* row = WizardGuide_DataBase::GetPropertyByID(magicianId);
    if (!row || !row->skeletonNaem) return;
    auto* loader = t->gameObject().GetComponent<ui::SkeletonHelp_UIAnim>();
    if (!loader) return;
    loader->LoadSkeletonDataAssetInEditor(*row->skeletonNaem, *row->skeletonNaem);
    // Magicians 10015 to 10017 loop "idle" and are turned half round the vertical axis; the others
    // loop "animation". The rotation is written in both cases because a card's view can be filled
    // with another magician later and would keep the old turn.
    const bool turned = magicianId >= 10015 && magicianId <= 10017;
    if (loader->skeletonGraphic)
        loader->skeletonGraphic->SetAnimation(0, turned ? "idle" : "animation", true);
    t->SetLocalEulerAngles(turned ? glm::vec3(0, 180, 0) : glm::vec3(0));
    // Refilling the same magician must not add its skeleton twice, so the list holds each name
    // once.
    if (std::find(unloadName.begin(), unloadName.end(), *row->skeletonNaem) == unloadName.end())
        unloadName.push_back(*row->skeletonNaem);
}

// ---- the primary view

void PrimaryInitAdvance::OnStart(const save::PromoteSave& record) {
    engine::Transform& root = transform();
    // Only the first magician of the record is shown. An empty list gives id 0, and the texts
    // below cope with a magician that has no row or is not owned.
    const int m = record.PromoteMagician.empty() ? 0 : record.PromoteMagician[0];
    engine::Transform* figure = root.FindDeep("PrimarySkeleton");
    PlayMagicianSkeleton(figure, m, unloadName);
    if (figure) figure->SetLocalScale(glm::vec3(kMagicianSkeletonScale, kMagicianSkeletonScale, 1));
    const WizardGuide_Property* row = WizardGuide_DataBase::GetPropertyByID(m);
    setText(root, "PrimaryName_Text", row ? LanguageMgr::GetTranstion(row->MagicianName) : std::string());
    const save::HaveWizardGuideSave* owned = PlayerDataMgr::GetHaveWizardGuide(m);
    // An unowned magician reads as level 0 with star level 0. The stars are still drawn with
    // `owned` set to true, so all three grey ones show instead of an empty row.
    setText(root, "PrimaryLv_Text", owned ? fmt::format("LV.{}", owned->level) : "LV.<color=white>0</color>");
    ShowMagicianStars(root, "P", owned ? owned->StarLevel : 0, true);
    // The chance is already a percentage and is only rounded for display: 12.34 reads "12.3%".
    setText(root, "PrimarySuccess_Text",
            fmt::format("{}:<color=#60FF31>{:.1f}%</color>", text(17, 4),
                        PlayerDataMgr::GetMagicianAdvanProb(m)));
}

// ---- an intermediate card

void Intermediate_Item::ReadFields(const engine::Value& f) {
    // The number comes from the scene's fields and stays at its default of 1 when the field is
    // absent. It has to match the digits in the card's widget names, since OnStart builds them
    // from it: 2 leads to "Prob2_Text".
    index = f.GetInt("index", index);
}

// Takes the piece between the first two underscores: "a_b_c" finds them at 1 and 3 and gives
// "cardflagbg_b". With one underscore the rest of the name is used, so "a_b" gives the same; with
// none only the bare prefix comes back.
std::string Intermediate_Item::FlagSprite(const std::string& background) {
    const std::size_t a = background.find('_');
    if (a == std::string::npos) return "cardflagbg_";
    const std::size_t b = background.find('_', a + 1);
    return "cardflagbg_" + background.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

// Both ends of the range count: 10012 and 10014 stand at y -117, while 10011 and 10015 stand at
// -145.
glm::vec2 Intermediate_Item::SkeletonPosition(int magicianId) {
    return magicianId >= 10012 && magicianId <= 10014 ? magicianPos_chapter3 : magicianPos_other;
}

// The caller passes the chance in, and it decides whether the card is locked; ownership is read
// from the save and decides the level and the stars. The two are independent, so a locked card can
// still show stars.
void Intermediate_Item::OnStart(int magicianId, float promProb) {
    engine::Transform& root = transform();
    const int k = index;
    const WizardGuide_Property* row = WizardGuide_DataBase::GetPropertyByID(magicianId);
    if (row && row->BigEnIconBG) {
        showPicture(ui::DeepChild<engine::Image>(root, "FlagBg_img"), FlagSprite(*row->BigEnIconBG));
        showPicture(ui::DeepChild<engine::Image>(root, "CarBg_img"), *row->BigEnIconBG);
    }
    setText(root, fmt::format("ProbLabel{}_Text", k), text(17, 4));
    setText(root, fmt::format("Prob{}_Text", k), fmt::format("{:.1f}%", promProb));
    setText(root, fmt::format("Name{}_card", k),
            row ? LanguageMgr::GetTranstion(row->MagicianName) : std::string());
    const save::HaveWizardGuideSave* owned = PlayerDataMgr::GetHaveWizardGuide(magicianId);
    setText(root, fmt::format("Lv{}_Text", k), owned ? std::to_string(owned->level) : "0");
    // A chance of zero means locked. The comparison has a small tolerance because the value is a
    // float.
    const bool locked = std::fabs(promProb) < 1e-6f;
    engine::Transform* gray = root.FindDeep(fmt::format("GrayIcon{}", k));
    show(gray, locked);
    if (locked && row && row->BigIcon)
        if (auto* image = gray->gameObject().GetComponent<engine::Image>()) {
            showPicture(image, *row->BigIcon);
            ui::ShaderHelp::SetSpriteGray(image);
        }
    // The moving figure and the grey icon exclude each other, and the level text goes with the
    // figure. All of them are set on every fill, so a card that was locked at the last opening
    // recovers.
    show(root.FindDeep(fmt::format("CardSkeleton{}", k)), !locked);
    show(root.FindDeep(fmt::format("Lv{}_Text", k)), !locked);
    // A locked card loads no skeleton, so its list of names does not grow.
    if (engine::Transform* figure = root.FindDeep(fmt::format("CardSkeleton{}", k)); figure && !locked) {
        PlayMagicianSkeleton(figure, magicianId, unloadName);
        if (auto* rt = figure->gameObject().GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition(SkeletonPosition(magicianId));
        figure->SetLocalScale(glm::vec3(kMagicianSkeletonScale, kMagicianSkeletonScale, 1));
    }
    // The star row's parent is hidden for an unowned magician, so its single stars need no update
    // in that case.
    show(root.FindDeep(fmt::format("Stars{}", k)), owned != nullptr);
    if (owned) ShowMagicianStars(root, fmt::format("C{}", k), owned->StarLevel, true);
}

// ---- the intermediate view

std::vector<Intermediate_Item*> IntermediateAdvance::advan_Item() const {
    // Sorting by card number makes position 0 the card numbered 1, whatever order the scene holds
    // them in. OnStart relies on this when it pairs cards with magician ids.
    std::vector<Intermediate_Item*> cards = gameObject().GetComponentsInChildren<Intermediate_Item>(true);
    std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->index < b->index; });
    return cards;
}

void IntermediateAdvance::OnStart(const save::PromoteSave&) {
    const std::array<int, 3> ids = AdvancePanel::IntermediateCards(PlayerDataMgr::GetGameChaperId());
    // The ids are all zero in a chapter without intermediate cards; the cards are then left
    // untouched.
    if (ids[0] == 0) return;
    const std::vector<Intermediate_Item*> cards = advan_Item();
    // The smaller of three and the number of cards found bounds the loop, so a layout with two
    // cards fills only the first two ids.
    for (std::size_t k = 0; k < std::min<std::size_t>(3, cards.size()); ++k)
        cards[k]->OnStart(ids[k], PlayerDataMgr::GetMagicianAdvanProb(ids[k]));
}

void IntermediateAdvance::OnHide() {
    // Passes the hide on, so that each card forgets the skeleton names it noted.
    for (Intermediate_Item* card : advan_Item()) card->OnHide();
}

// ---- the chance list

bool RrobItem::OnStart(int index) {
    // One entry can be filled again with another row or in another chapter, so its visibility,
    // pictures and material are all set anew.
    engine::Transform& root = transform();
    const WizardGuide_Property* row = WizardGuide_DataBase::GetPropertyByIndex(index);
    const int id = row ? row->ID : 0;
    const bool shown = row && AdvancePanel::ProbListShows(PlayerDataMgr::GetGameChaperId(), id);
    // A missing row and a magician the chapter leaves out both hide the entry. The return that
    // follows also protects the code below, which reads the row without testing it.
    gameObject().SetActive(shown);
    if (!shown) return false;
    if (row->smallIconBG) showPicture(ui::DeepChild<engine::Image>(root, "_bg"), *row->smallIconBG);
    auto* icon = ui::DeepChild<engine::Image>(root, "_Icon");
    if (row->BigEnIcon) showPicture(icon, *row->BigEnIcon, "Figure");
    const float prob = PlayerDataMgr::GetMagicianAdvanProb(id);
    setText(root, "_prob", fmt::format("{:.1f}%", prob));
    const bool owned = PlayerDataMgr::GetHaveWizardGuide(id) != nullptr;
    show(root.FindDeep("GrayBG"), !owned);
    if (icon) {
        // The plain material has to be put back, since an earlier fill may have left this icon
        // grey.
        if (owned)
            ui::ShaderHelp::SetNullMaterial(icon);
        else
            ui::ShaderHelp::SetSpriteGray(icon);
    }
    // Owned magicians with a chance move to the top of the list, after the hidden template.
    if (owned && prob > 0) transform().SetSiblingIndex(1);
    return true;
}

void MagicianProbPanel::OnStart() {
    // Both names are required: the content holds the entries and the item is the template they are
    // copied from. Copies are made only up to 17 children, template included, so opening the list
    // again reuses them.
    engine::Transform* content = transform().FindDeep("ProbContent");
    engine::Transform* item = transform().FindDeep("ProbItem");
    if (!content || !item) return;
    // Entries for the rows at positions 2 to 17; the template stays hidden as child 0.
    // Taken before any fills, since an owned entry moves up the list as it fills.
    while (content->childCount() < 17) engine::Instantiate(item->gameObject(), content);
    std::vector<engine::GameObject*> entries;
    for (int k = 0; k < content->childCount(); ++k)
        if (engine::GameObject* e = &content->GetChild(k)->gameObject(); e != &item->gameObject())
            entries.push_back(e);
    // Entry k takes row k + 1, so the 16 entries cover rows 2 to 17. Each owned magician with a
    // chance goes to child 1 as it fills and pushes earlier ones down: if rows 3 and 5 qualify,
    // row 5 ends above row 3.
    for (int k = 1; k <= 16 && k <= static_cast<int>(entries.size()); ++k) {
        engine::GameObject& entry = *entries[static_cast<std::size_t>(k - 1)];
        // The filler is added on the first opening and found again on later ones, so an entry
        // never collects a second one.
        RrobItem* filler = entry.GetComponent<RrobItem>();
        if (!filler) filler = entry.AddComponent<RrobItem>();
        filler->OnStart(k + 1);
    }
    // Puts the content back at its origin, undoing any scrolling from the last opening.
    content->SetLocalPosition(glm::vec3(0));
}

}  // namespace living
