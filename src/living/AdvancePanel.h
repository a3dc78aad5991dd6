// A promotion station's panel: what it promotes to with each magician's chance, the students it is busy
// with, its three gold upgrades (reward, time, places) and the chapter's chance list; and the tutorial's
// hooks. Upgrades change the save at once; a new place count shows on the campus when the panel closes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "save/SaveTypes.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace progression {
class MakeFullBtn;
}
namespace save {
struct PromoteSave;
}
namespace ui {
struct UpgradeEff;
}

namespace living {

struct AdvancePanelData : ui::UIDataBase {
    int _promoteID = 1;
};

class AdvancePanel : public ui::UIBase {
public:
    // One upgrade row (`Advance_UpgradeItem`).
    struct UpgradeItem {
        engine::Text* resultCount_Text = nullptr;
        engine::Button* Updrage_btn = nullptr;
        engine::GameObject* Gray_btn = nullptr;
        engine::GameObject* Tick_btn = nullptr;
        engine::Text* upGold_Text = nullptr;
        engine::Text* grayGold_Text = nullptr;
        engine::GameObject* Glod_obj = nullptr;
        engine::GameObject* Chip_obj = nullptr;
        progression::MakeFullBtn* makeFull = nullptr;
        std::string greenLabel;
    };
    enum Row { kFee = 0, kTime = 1, kPeople = 2 };

    std::shared_ptr<AdvancePanelData> mPanelData;
    save::AdvanceLevel CurLevel = save::AdvanceLevel::ZERO;
    save::PromoteSave* advancedSave = nullptr;
    std::array<UpgradeItem, 3> ad_Up_Items;
    engine::GameObject* RedLindImg = nullptr;
    engine::GameObject* ShuZhi_obj = nullptr;
    engine::Text* UsePro_text = nullptr;
    engine::Button* CloseBtn_Btn = nullptr;
    engine::GameObject* Primary_obj = nullptr;
    engine::GameObject* Intermediate_obj = nullptr;
    engine::GameObject* magicianProbPanel = nullptr;
    engine::Transform* GuidePos_Trans = nullptr;
    float curTime = 0;
    bool isUpgrade = false;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;

    void InItStart(int advanceId);
    void PrimaryInit();
    void Intermediate();
    // Every row's value, cost and buttons from the record.
    void BtnRenderOrHide();
    // The three upgrades; each checks its level and price again at the tap (false when refused).
    bool upgradeFee();
    bool upgradeTime();
    bool upPeopleNum();
    void CheckBuild();
    void Close();
    // Fills the chance list with the chapter's magicians.
    void OpenProbList();

    // Tutorial hooks.
    engine::Transform* Guide_GetBtn() const { return GuidePos_Trans; }
    save::BigInteger Guide_NeedUpGold() const;
    void Guide_UpgradeLevel() { upgradeTime(); }
    engine::Transform* Guide_CloseBtn() const;
    void Guide_Close() { Close(); }

    // The star rule: the icon number of star level s, and whether star i (0 to 2) is lit.
    static int StarIconNumber(int s);
    static bool StarLit(int s, int i);
    // The three magicians an intermediate station's cards show in the chapter (zeros elsewhere).
    static std::array<int, 3> IntermediateCards(int chapter);
    // Whether the chance list shows magician id in the chapter.
    static bool ProbListShows(int chapter, int id);
    // The people-number descriptor the panel registers while open.
    static ui::UpgradeEff& Descriptor();

protected:
    void Awake() override;
    void Update() override;

private:
    void setText(std::string_view name, const std::string& value);
    bool buy(Row row);
};

}  // namespace living
