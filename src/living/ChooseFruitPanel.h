// The tech tree's fruit choice: the fruits a tree position allows, each with its picture, skill, price and
// premise; choosing one plants it through its row of the tech tree panel.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
struct TechTreeFruit_Property;

namespace living {

class TechtreePanel;

// One fruit of the choice.
class TechTree_FruitChooseItem : public engine::Component {
public:
    engine::Image* fruitIcon_img = nullptr;
    engine::Text *fruitName_text = nullptr, *effectDesc_text = nullptr, *waterCount_text = nullptr,
                 *condition_text = nullptr, *Tips_text = nullptr;
    engine::GameObject *Condition2_obj = nullptr, *keepOut_obj = nullptr;
    engine::Button* choose_Btn = nullptr;
    int fruitId = 0;
    std::array<std::string, 2> Premise;
    std::function<void(int)> action;

    void OnStart(int fruitId, std::function<void(int)> onChoose);
    bool Choosable() const;

protected:
    void Awake() override;
};

class ChooseFruitPanel : public engine::Component {
public:
    engine::Text* waterCount_text = nullptr;
    engine::GameObject *fruitChooseLayout_2 = nullptr, *fruitChooseLayout_3 = nullptr;
    engine::GameObject *item_layout2 = nullptr, *item_layout3 = nullptr;
    engine::Button* close_Btn = nullptr;
    std::vector<TechTree_FruitChooseItem*> items2, items3;
    int posId = 0;
    TechtreePanel* owner = nullptr;

    void OnStart(int posId);
    // Plants the chosen fruit through its row, then closes.
    void ChooseFruitEvent(int fruitId);
    // The first tree position that allows the fruit (0 for none).
    static int PositionOf(int fruitId);
    // The items now shown, in order.
    std::vector<TechTree_FruitChooseItem*> ShownItems() const;

protected:
    void Awake() override;

private:
    TechTree_FruitChooseItem* itemAt(std::vector<TechTree_FruitChooseItem*>& list, engine::GameObject* proto,
                                     size_t i);
};

}  // namespace living
