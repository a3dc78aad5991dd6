// One floor of the tower column: its needs against the school's totals, its reward, and the challenge or
// the sweep.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "save/PlayerData.h"

struct RankTower_PropertyBase;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace adventure {

class RankTowerPanel;

enum class RankTowerItemNeedType : int {
    E_NeedCombat = 0,
    E_NeedAttack,
    E_NeedDefense,
    E_NeedBless,
    E_NeedCure
};
enum class RankTowerItemProgress : int { E_Lock = 0, E_InProgress, E_Complete, E_CanPassAgain };

struct RankTowerItemInfo {
    std::int32_t Floor = 1;
    RankTowerItemProgress ItemStatues = RankTowerItemProgress::E_Lock;
};

// The floor's two needs: the first and the last need that is not 0 (combat power when none is).
std::pair<RankTowerItemNeedType, RankTowerItemNeedType> NeedTypes(const std::array<std::int32_t, 5>& needs);
// Whether a try passes: the second need raw, the first with the floor's margin, in single precision.
bool PassesNeed1(std::int32_t need, std::int32_t cur, float floatValue);

class RankTowerItem : public engine::Component {
public:
    engine::Text *title = nullptr, *need1 = nullptr, *need2 = nullptr, *reward = nullptr, *passText = nullptr,
                 *playerCountTxt = nullptr;
    // The head slots of the floor's players, and whether their pictures are still to be drawn.
    std::vector<engine::Image*> playerIconList;
    bool isFirst = true;
    engine::Button *challengeBtn = nullptr, *sweepBtn = nullptr;
    engine::GameObject *lockObj = nullptr, *passObj = nullptr, *warnObj = nullptr, *need2Obj = nullptr,
                       *needsObj = nullptr;

    RankTowerItemNeedType NeedType1 = RankTowerItemNeedType::E_NeedCombat,
                          NeedType2 = RankTowerItemNeedType::E_NeedCombat;
    bool isPass1 = false, isPass2 = false, rawMet = false;
    std::array<std::int32_t, 5> needArr{};
    // Tries lost with the raw needs met; a row forgets it when the game restarts.
    std::int32_t challegeCount = 0;
    RankTowerItemInfo info;
    const RankTower_PropertyBase* row = nullptr;
    save::BigInteger amount = 0;
    RankTowerPanel* panel = nullptr;

    void InitContent(RankTowerItemInfo info);
    // The challenge button; false when no climb was spent.
    bool Challenge();
    bool Sweep();

    void Awake() override;

private:
    void setContent();
    void setPass();
    // How many schools stand on this floor: a face for each of the first five, "+N" for the rest.
    void SetPlayerIconList();
    // A locked floor: its needs block hidden, the lock in its place and the challenge disabled.
    void showLocked(bool locked);
    void beginCombat();
};

}  // namespace adventure
