// The school office's reception panel: four tabs (building classrooms, the school statistics, admissions and
// student evaluations), and the admissions tab with the school-concept level and the publicity campaigns.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "classrooms/PanelWidgets.h"
#include "save/SaveTypes.h"
#include "ui/UIBase.h"

struct InstituteOfPhilosophy_PropertyBase;
struct CampaignActivity_PropertyBase;

namespace classrooms {

// The price of a campaign: the school's gold income per minute (5000 while there is none) × `Cost`.
save::BigInteger CampaignPrice(const save::BigInteger& incomePerMinute, int cost);

struct ReceptionPanelData : ui::UIDataBase {
    int EntryType = 1;  // 1: every tab; 2: admissions alone, without the tab bar
    ReceptionPanelData() = default;
    explicit ReceptionPanelData(int entry) : EntryType(entry) {}
};

// The admissions tab.
class AdmissionPanel : public PanelWidgets {
public:
    int gradle = 1;
    const InstituteOfPhilosophy_PropertyBase* institute = nullptr;
    std::function<void()> RushActivityBtnStatue;
    bool isTimeDown = false;
    float timeInterval = 0;
    int activityId = 1;
    int selected = 1;
    save::BigInteger activityPrice = 0;

    void RushHeadMoudle();
    void RushHeadSlider();
    void RushUpgradeBtn();
    void RushBottoMoudle();
    void RushActivityList(int id);
    void OnActivityStart();
    // The school-concept level; false when it is at its last level or the gold is short.
    bool UpgradeLevel();
    // Starts the selected campaign with its gold price, or campaign 4 at its fixed price.
    bool StartWithGold();
    bool StartAtFixedPrice();
    void HandleGoldChange_AdmissionPanel(std::string_view message, const save::BigInteger& gold);
    engine::Transform* Guide_GetBtnTran() const;
    void Guide_MissionUpgrade() { UpgradeLevel(); }
    save::BigInteger Guide_NeedUpGold() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool start(int id);
    save::BigInteger fixedPrice(bool& inGold) const;
    int goldListener_ = 0;
};

// The description sub-panel of the admissions tab: the applause bonus of each praise band.
class AdmissionDescPanel : public PanelWidgets {
protected:
    void Awake() override;
};

class ReceptionPanel : public ui::UIBase {
public:
    std::shared_ptr<ReceptionPanelData> data;
    std::array<engine::GameObject*, 4> BtnArr{};
    std::array<engine::GameObject*, 4> PanelArray{};
    std::array<std::string, 6> languageArr;
    bool frist = false;
    int shownTab = -1;
    // Classrooms built from the build tab since the panel opened: [build index, classroom id].
    std::vector<std::pair<int, int>> curUnlockRoomList;

    static void Show(int entryType);
    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void SetBtnListener();
    void GetTableData();
    void RushUIData();
    // Shows tab `index` (build, data, admissions, evaluations).
    void ButtonClickEffect(int index);
    void Close();
    AdmissionPanel* Guide_GetAdmissionPanel() const;
    engine::Transform* Guide_GetClooseBtn() const { return Child("CloseBtn_Btn"); }
    void HandleTaskAction() {}
    void WhenTaskFinish(int) {}
};

}  // namespace classrooms
