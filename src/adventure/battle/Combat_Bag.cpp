// The battle bag and its tabs.
#include "adventure/battle/Combat_Bag.h"

#include <fmt/format.h>

#include "adventure/maps/AdventureRules.h"
#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace adventure {

using save::AwardType;

// Shows what a running battle has collected so far, reading the battle's saved awards without
// changing them. Opening the bag goes through the currency tabs first and then the gem tabs, fills
// those with something to show and hides the rest. Gem tabs are copied from a template when there
// are too few, and the copies are kept for the next opening. The count of visible tabs finally
// decides whether the filler is shown.
void Combat_BagTab::OnInit(const save::CombatAward& award, bool isGem, std::int32_t) {
    gameObject().SetActive(true);
    countText = isGem ? fmt::format("Lv.{0}", award.level)
                      : core::GlobeFunction::NumberExtension(std::int64_t{award.count});
    if (engine::Transform* t = transform().FindDeep("Count_Text"))
        if (auto* text = t->gameObject().GetComponent<engine::Text>()) text->SetText(countText);
    // A gem tab shows the gem's own picture in place of the glyph.
    engine::Transform* icon = isGem ? transform().FindDeep("GemIcon_Img") : nullptr;
    auto* image = icon ? icon->gameObject().GetComponent<engine::Image>() : nullptr;
    const auto* gem = image ? save::PlayerDataMgr::GetGemLevelProper(award.id, award.level) : nullptr;
    // Without a table row or a picture name the tab keeps its ordinary glyph.
    if (!gem || !gem->GemIcon) return;
    if (auto sprite = core::AssetMgr::Instance().LoadTexture("gemicon", *gem->GemIcon)) {
        image->sprite = sprite;
        icon->gameObject().SetActive(true);
        // The glyph is hidden only after the picture has loaded, so a failed load still leaves
        // something to see.
        if (engine::Transform* glyph = transform().FindDeep("Icon")) glyph->gameObject().SetActive(false);
    }
}

void Combat_Bag::Awake() {
    // Tabs assigned beforehand are kept; lookups by name fill just the empty places.
    for (std::size_t k = 0; k < bagItem.size(); ++k)
        if (!bagItem[k])
            if (engine::Transform* t = transform().FindDeep(fmt::format("BagTab_{0}", k)))
                bagItem[k] = t->gameObject().GetComponent<Combat_BagTab>();
    if (GemItem.empty())
        if (engine::Transform* t = transform().FindDeep("GemTab"))
            if (auto* tab = t->gameObject().GetComponent<Combat_BagTab>()) GemItem.push_back(tab);
    if (!filler)
        if (engine::Transform* t = transform().FindDeep("Filler")) filler = &t->gameObject();
    if (engine::Transform* t = transform().FindDeep("BagClose_Btn"))
        if (auto* b = t->gameObject().GetComponent<engine::Button>())
            b->onClick.AddListener([this] { Close(); });
}

void Combat_Bag::OnShow(save::AdventureSave& record) {
    isUnload = false;
    shownTabs = 0;
    const save::CombatState* state = &Battle(record);
    // Looks an award up with find, not by indexing, so that opening the bag adds no empty entries
    // to the saved battle. A missing type comes back as null and its tab is hidden.
    auto entry = [state](AwardType type) -> const save::CombatAward* {
        if (!state) return nullptr;
        auto it = state->awardDic_new.find(type);
        return it == state->awardDic_new.end() ? nullptr : &it->second;
    };
    for (std::size_t k = 0; k < bagItem.size(); ++k) {
        if (!bagItem[k]) continue;
        const save::CombatAward* a = entry(static_cast<AwardType>(k));
        if (a && a->count >= 1) {
            bagItem[k]->OnInit(*a, false, static_cast<std::int32_t>(k));
            ++shownTabs;
        } else {
            bagItem[k]->gameObject().SetActive(false);
        }
    }
    const save::CombatAward* gem = entry(AwardType::gem);
    std::int32_t c = gem ? gem->count : 0;
    if (c >= 1 && !GemItem.empty()) {
        // Grows the row of tabs to the number of gems: with one template and three gems, two
        // copies are made beside it.
        while (static_cast<std::int32_t>(GemItem.size()) < c) {
            engine::GameObject* copy =
                engine::Instantiate(GemItem.front()->gameObject(), GemItem.front()->transform().parent());
            Combat_BagTab* tab = copy ? copy->GetComponent<Combat_BagTab>() : nullptr;
            // A copy without the tab component ends the loop, which could otherwise never reach
            // its goal.
            if (!tab) break;
            GemItem.push_back(tab);
        }
        // If copying stopped early, the count is cut to the tabs that exist, which keeps the
        // indexing below in range.
        c = std::min(c, static_cast<std::int32_t>(GemItem.size()));
        // The gem award holds one id and one level for the whole drop, so the tabs all show the
        // same gem.
        for (std::int32_t i = 0; i < c; ++i) GemItem[static_cast<std::size_t>(i)]->OnInit(*gem, true, i);
        shownTabs += c;
    }
    // Hides tabs left over from an earlier, larger drop, and the template too when there is no
    // gem. The lower bound of 0 matters because a negative count would become a huge index.
    for (std::size_t i = static_cast<std::size_t>(std::max(c, 0)); i < GemItem.size(); ++i)
        GemItem[i]->gameObject().SetActive(false);
    // Three currencies and two gems make 5 tabs, so the filler shows; a sixth tab hides it.
    if (filler) filler->SetActive(shownTabs < kFillerBelow);
}

void Combat_Bag::Close() {
    gameObject().SetActive(false);
    // The gem pictures stay loaded with their bundle, as the lottery's do: nothing to give back.
    isUnload = false;
}

}  // namespace adventure
