// A promotion station's panel: what it promotes to with each magician's chance, the students it is busy
// with, its three gold upgrades (reward, time, places) and the chapter's chance list; and the tutorial's
// hooks. Upgrades change the save at once; a new place count shows on the campus when the panel closes.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "save/SaveTypes.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
}  // namespace engine
namespace save {
struct PromoteSave;
}

namespace living {

struct AdvancePanelData : ui::UIDataBase {
    int _promoteID = 1;
};

class Advance_Upgrade;

class AdvancePanel : public ui::UIBase {
public:
    std::shared_ptr<AdvancePanelData> mPanelData;
    save::AdvanceLevel CurLevel = save::AdvanceLevel::ZERO;
    save::PromoteSave* advancedSave = nullptr;
    engine::GameObject* ShuZhi_obj = nullptr;
    engine::Button* CloseBtn_Btn = nullptr;
    engine::GameObject* Primary_obj = nullptr;
    engine::GameObject* Intermediate_obj = nullptr;
    engine::GameObject* magicianProbPanel = nullptr;
    engine::Transform* GuidePos_Trans = nullptr;
    Advance_Upgrade* advance_Upgrade = nullptr;
    bool isUpgrade = false;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;

    void InItStart(int advanceId);
    void PrimaryInit();
    void Intermediate();
    void IsUpgrade() { isUpgrade = true; }
    void Close();
    // Fills the chance list with the chapter's magicians.
    void OpenProbList();

    // Tutorial hooks.
    engine::Transform* Guide_GetBtn() const { return GuidePos_Trans; }
    save::BigInteger Guide_NeedUpGold() const;
    void Guide_UpgradeLevel();
    engine::Transform* Guide_CloseBtn() const;
    void Guide_Close() { Close(); }

    // The star rule: the icon number of star level s, and whether star i (0 to 2) is lit.
    static int StarIconNumber(int s);
    static bool StarLit(int s, int i);
    // The three magicians an intermediate station's cards show in the chapter (zeros elsewhere).
    static std::array<int, 3> IntermediateCards(int chapter);
    // Whether the chance list shows magician id in the chapter.
    static bool ProbListShows(int chapter, int id);

protected:
    void Awake() override;

private:
    void setText(std::string_view name, const std::string& value);
};

}  // namespace living
