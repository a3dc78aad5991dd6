// The ranking reward bands: one row per band with its jewels and special award.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "save/SaveTypes.h"

struct Tower_RankingAward_Property;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace adventure {

class RewardListItem : public engine::Component {
public:
    engine::Text *rankText = nullptr, *jewelText = nullptr, *timeText = nullptr, *probText = nullptr;
    engine::GameObject* specObj = nullptr;
    engine::Image* specIcon = nullptr;
    engine::Button* tipBtn = nullptr;
    const Tower_RankingAward_Property* rankingAward_prop = nullptr;

    void Onbegain(std::int32_t position);

    void Awake() override;
};

class RewardListPanel : public engine::Component {
public:
    std::vector<RewardListItem*> rewardListItem;
    engine::GameObject *Content = nullptr, *ItemTemplate = nullptr;
    engine::Button* Close_Btn = nullptr;

    void OnitnitItem();

    void Awake() override;
    void Start() override;
};

// The rank text of band row `i` of `count`: "No.1", "No.a-b", and "No.a+" for the last.
std::string BandRankText(std::int32_t i, std::int32_t count, const Tower_RankingAward_Property& row);
// The picture of a special-award kind ("phb2_icon1" for `all` ...), shown once loaded.
void SetSpecAwardIcon(engine::Image* img, save::RankingSpecAwardType kind);
// The special award's tip: its kind, bonus and hours.
void OpenSpecAwardTip(const Tower_RankingAward_Property& row);

}  // namespace adventure
