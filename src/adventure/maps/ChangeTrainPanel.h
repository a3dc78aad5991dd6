// The training chooser of one map card, and its magician cards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace adventure {

class MagicianTowerItemPanel;
class ChangeTrainPanel;

class TrainMagicianItem : public engine::Component {
public:
    static inline const engine::Color kColour1{0.65f, 0.47f, 0.31f, 1};
    static inline const engine::Color kColour2{0.51f, 0.51f, 0.51f, 1};

    std::int32_t magicianID = 0;
    // Training on another map: cannot be picked.
    bool isTraining = false;
    ChangeTrainPanel* chooser = nullptr;

    void OnInit(std::int32_t id, std::int32_t mapId);
    // true: a tap; false: cleared because another card was picked.
    void ChooseItemEvent(bool choose);

protected:
    void Awake() override;
};

class ChangeTrainPanel : public engine::Component {
public:
    MagicianTowerItemPanel* card = nullptr;
    std::vector<TrainMagicianItem*> itemList;
    std::int32_t chooseMagicianID = 0;
    std::int32_t mapId = 0;

    void OnBegain(std::int32_t mapId);
    void ChooseItem(std::int32_t id);
    // The back button: hides, refuses a magician busy elsewhere, or hands the choice to the card.
    void OnBack();
    void SetTips(const std::string& text);

protected:
    void Awake() override;
};

}  // namespace adventure
