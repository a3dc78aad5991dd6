// The battle area of a map card: the level choice while no battle runs, the battle view while one does.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "save/records/AdventureRecords.h"

namespace engine {
class GameObject;
}

namespace adventure {

class BattleingPanel;
class ChooseLevelPanel;
class MagicianTowerItemPanel;

class BattlePanel : public engine::Component {
public:
    ChooseLevelPanel* chooseLevel = nullptr;
    BattleingPanel* battle = nullptr;
    MagicianTowerItemPanel* card = nullptr;
    engine::GameObject* expObj = nullptr;
    std::int32_t ChapterMapID = 0;
    std::string levelName;  // the heading this area last wrote

    void OnBegin(std::int32_t mapId);
    void ChangeToChoosePanel();
    void ChangeToHomepage();
    void SetExpFill(const save::HaveWizardGuideSave& save, std::int32_t oldLevel, bool isTrain);
    void SetHomePageCambatTipPos();
    void SetLevelName(const std::string& name);
    void SetExpObjAcive(bool active);
};

}  // namespace adventure
