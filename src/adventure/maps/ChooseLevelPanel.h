// The level choice of one map: pages of five levels, the selection, paging, the group drop-down and the
// start of a battle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Toggle;
}

namespace adventure {

class BattlePanel;
class BattleingPanel;
class RunMap;

class ChooseLevelPanel : public engine::Component {
public:
    static constexpr float kPageWidth = 610.0f;
    static constexpr float kBgPageWidth = 628.0f;

    std::int32_t mapId = 0;
    std::int32_t maxLeveCount = 0;
    std::int32_t curIldeLevel = 1;
    std::int32_t curLevelChapter = 1;
    float CurClockTime = -100.0f;
    bool isJump = false;
    float stripX = 0;  // the strip's horizontal position
    std::int32_t dropdownGroup = 0;
    std::vector<std::int32_t> markers;  // the level of every marker, index = level - 1
    std::string heading, tip;

    BattlePanel* battlePanel = nullptr;
    BattleingPanel* battle = nullptr;
    RunMap* runMap = nullptr;
    std::vector<engine::Toggle*> dropdownToggles;

    void OnBegin(std::int32_t mapId);
    // Moves the selection; false when the level is already selected.
    bool JumpToLevel(std::int32_t level, std::int32_t battleLevel);
    void OnClickLevel(std::int32_t level);
    void OnLeft();
    void OnRight();
    void OnDropdown(std::int32_t group);
    // The go button: settles the attempts and starts the selected level.
    bool StartBattle();
    void OnBack();
    void SetDropdown(std::vector<engine::Toggle*> toggles);
    void SetLevelName(const std::string& name, bool wide);
    void SetTipsText(const std::string& text);

private:
    void followPage();
    void slideTo(std::int32_t page);
};

}  // namespace adventure
