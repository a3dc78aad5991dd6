// The achievements of a chapter: the list panel with claimable goals first and claimed ones last, its rows,
// the medal counts, and the manager that counts the campus's progress into the records.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/BigInt.h"
#include "core/Singleton.h"
#include "save/records/AchievementKinds.h"
#include "services/ShopUpgradePanel.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

struct Achievement_PropertyBase;

namespace save {
struct AchievementSave;
}

namespace progression {

enum class Achie_State : int { None = 0, AS_porpering = 1, AS_WiatReceive = 2, AS_Got = 3 };

// One row of the list.
class Achie_Item : public services::ShopWidgets {
public:
    Achie_State achie_State = Achie_State::None;
    const Achievement_PropertyBase* achievData = nullptr;
    save::AchievementSave* amentSave = nullptr;
    int awardVariety = 0;
    core::BigInteger awardAmount = 0;
    std::string progressText;
    float fill = 0;

    void OnStart(int position);
    void Init();
    void changePropering();
    void changeFinishState();
    void ChangeGot();
    void GetAward();

protected:
    void OnEnable() override;

private:
    engine::Image* image(const char* name);
    bool wired_ = false;
};

struct AchievementPanelData : ui::UIDataBase {};

class AchievementPanel : public ui::UIBase {
public:
    std::shared_ptr<AchievementPanelData> mPanelData;
    engine::Text *Title_Text = nullptr, *GoldCount_text = nullptr, *SilverCount_text = nullptr,
                 *CuprumCount_text = nullptr;
    engine::Button* CloseBtn_Btn = nullptr;
    engine::Transform* Content_trans = nullptr;
    engine::GameObject* baseAchie_item = nullptr;
    std::vector<Achie_Item*> achie_ItemsList;

    static void Open();
    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void InitItem();
    void RankOfItemAll();
    void RankOfItem(int rowId);
    void updateItem(int index);
    void setMedalCountText();
    // Claimed medals of the current chapter by colour: gold, silver, copper.
    static std::array<int, 3> MedalCounts();

protected:
    void Awake() override;
};

// Counts the campus's progress into the current chapter's achievements, a few times a minute.
class AchievementMgr : public core::Singleton<AchievementMgr> {
public:
    static constexpr float kInterval = 2;
    // Raises every unclaimed record of this kind about this object (0: about none) to at least `value`; a
    // claimed record stays claimed.
    void SetAchievementCount(save::EAchievemId id, int value, int propId = 0);
    // Reads the kinds the campus keeps in the save and counts them.
    void Refresh();

protected:
    void Update() override;

private:
    float wait_ = 0;
};

}  // namespace progression
