// The magic relic panel: a classroom's relic, its skills, and its one unlock for magic stones.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "ui/UIBase.h"

namespace engine {
class GameObject;
}

namespace classrooms {

struct MagicRelicPanelData : ui::UIDataBase {
    int ClassRoomId = 1;
    explicit MagicRelicPanelData(int classRoomId) : ClassRoomId(classRoomId) {}
};

// The relic's price after the fruit bonus `d` (percent): computed in single precision and truncated.
std::int64_t MagicRelicPrice(int unlockDiamons, float d);

class MagicRelicPanel : public ui::UIBase {
public:
    std::shared_ptr<MagicRelicPanelData> mPanelData;
    std::array<std::string, 3> skillDescList;
    std::array<std::function<void(const std::vector<int32_t>&)>, 3> skillActionList;
    std::function<void()> RushBtnStatue;
    bool isPlayRelicEff = false;
    int classRoomIndex = 0;
    bool isUnlockEff = false;
    std::int64_t price = 0;
    // The skills shown, by kind.
    std::map<int, std::vector<int32_t>> shownSkills;

    // The shown panel's idle animation object, or null while no relic panel is loaded (a test may set the
    // hook instead).
    static engine::GameObject* LoadedSkeletonAgain();
    static inline std::function<engine::GameObject*()> skeletonAgainHook;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void RushUI();
    // Unlocks the relic; false (nothing paid) when it is open already or the stones are short.
    bool Unlock();

protected:
    void OnDestroy() override { unlisten(); }

private:
    void unlisten();
    void redraw();
    void setText(const char* name, const std::string& value) const;
    int stoneListener_ = 0;
    int goldListener_ = 0;
    engine::Tween glow_;
};

}  // namespace classrooms
