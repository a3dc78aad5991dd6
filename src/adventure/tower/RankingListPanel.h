// The ranking list: the robots' top with the school among them, one row drawn a frame, and the countdown
// to the next ranking reward.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "save/PlayerData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace adventure {

class RewardListPanel;

class RankingListItem : public engine::Component {
public:
    std::array<engine::GameObject*, 3> rankingIcon{};
    engine::Image* headImg = nullptr;
    engine::Text *rankText = nullptr, *nameText = nullptr, *powerText = nullptr, *floorText = nullptr;
    engine::GameObject* playerBg = nullptr;
    save::RankingRobotData RankingSave;
    bool hasRobot = false;
    std::int32_t NameIndex = -1;

    // Draws position `i`; returns this row when it shows the school.
    RankingListItem* OnBegin(std::int32_t i);
    void IsPlayer(std::int32_t i);
    void ChangeName();
    void changeAvatar();

    void Awake() override;

private:
    void setRank(std::int32_t i);
};

class RankingListPanel : public engine::Component {
public:
    std::vector<RankingListItem*> itemList;
    RankingListItem* playerItem = nullptr;
    // Nothing is drawn before the first showing.
    std::size_t cursor = 1000;
    float offlineTimer = 0;
    engine::GameObject *Content = nullptr, *ItemTemplate = nullptr;
    engine::Text* CountDown_Text = nullptr;
    engine::Button *Close_Btn = nullptr, *Reward_Btn = nullptr;
    RewardListPanel* rewardListPanel = nullptr;

    // The school's row takes a new name or avatar; "空" when that row was not drawn yet.
    void ChangeName();
    void ChangeAvatar();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void createRows();
};

}  // namespace adventure
