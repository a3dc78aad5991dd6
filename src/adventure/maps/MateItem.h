// A magician's card in the team chooser, and the look both choosers' cards share (icon, level, marks).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace adventure {

class MagicianTowerPanel;

// Shared drawing of a chooser card: the icon and "Lv.{0}" of the owned magician, the greyed look with its
// outline colour, and the chosen, captain and busy marks.
namespace chooser_card {
void Fill(engine::Component& card, std::int32_t magicianId);
// The head sprite of a magician on "Head" below `root`, or the "Icon" glyph when there is none.
void ShowHead(engine::Transform& root, std::int32_t magicianId);
void SetLook(engine::Component& card, bool greyed, engine::Color outline);
void SetMark(engine::Component& card, const char* mark, bool shown);

// Every owned magician, in the order of the magician table.
std::vector<std::int32_t> OwnedInTableOrder();

// Grows a chooser's cards to one per owned magician by copying the first (the list only grows), and hands
// each card its magician through `init`; cards beyond them hide.
template <class Item, class Init>
void FillCards(std::vector<Item*>& cards, Init init) {
    const std::vector<std::int32_t> owned = OwnedInTableOrder();
    while (!cards.empty() && cards.size() < owned.size()) {
        engine::GameObject* copy =
            engine::Instantiate(cards.front()->gameObject(), cards.front()->transform().parent());
        Item* item = copy ? copy->template GetComponent<Item>() : nullptr;
        if (!item) break;
        cards.push_back(item);
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i < owned.size())
            init(*cards[i], owned[i]);
        else
            cards[i]->gameObject().SetActive(false);
    }
}
}  // namespace chooser_card

class MateItem : public engine::Component {
public:
    static inline const engine::Color kColour1{0.4705882f, 0.2117647f, 0.05490196f, 1};
    static inline const engine::Color kColour2{0.3294118f, 0.3294118f, 0.3294118f, 1};

    std::int32_t magicianID = 0;
    bool isChoose = false;
    bool isCaptain = false;
    bool isCombat = false;
    MagicianTowerPanel* towerPanel = nullptr;

    void OnInit(std::int32_t id, std::int32_t mapId);
    // A tap: a magician of another team shows why he cannot be taken; otherwise he joins or leaves.
    void ChooseItemEvent();

protected:
    void Awake() override;
};

}  // namespace adventure
