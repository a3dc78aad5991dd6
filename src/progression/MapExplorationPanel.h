// The chapter map: one card per chapter with its state, entering an owned chapter and opening a new one.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

struct ChapterMap_Property;

namespace progression {

class MapAchievementPanel;

struct MapExplorationPanelData : ui::UIDataBase {};

// One chapter's card under the map's list; it refills itself once a second while shown.
class MapUIPanelItem : public engine::Component {
public:
    int curChapter = 0;
    float curTime = 0;
    const ChapterMap_Property* chapterMap = nullptr;

    engine::Image* mapIcon_img = nullptr;
    engine::Text *name_Text = nullptr, *desc_text = nullptr, *SchoolStar_text = nullptr, *Gold_text = nullptr,
                 *greenBtn_text = nullptr, *grayBtn_text = nullptr, *orangeBtn_text = nullptr,
                 *pos_text = nullptr, *Demand_text = nullptr, *DemandCount_text = nullptr,
                 *downTime_text = nullptr;
    engine::Button *green_Btn = nullptr, *gray_Btn = nullptr, *orange_Btn = nullptr,
                   *Achievement_btn = nullptr;
    engine::GameObject *posIcon = nullptr, *ShadeObj = nullptr, *Demand_obj = nullptr, *Gold_obj = nullptr,
                       *buildComplete_obj = nullptr;

    void OnStart(int index);
    void ChangeScene();
    void AddSceneAndChangeScene();
    static int ComputeOfflineTime(int chapter);
    // "hh:mm:ss", the hours as long as they need.
    static std::string GetOfflinrTimeText(int seconds);

    void Awake() override;
    void Update() override;

private:
    void setBtn();
    void UnlockItem();
    void NotUnlockItem();
    void showTimer(bool on);
    std::string loadedIcon_;  // the icon is loaded once per chapter, not on every refresh
};

class MapExplorationPanel : public ui::UIBase {
public:
    std::shared_ptr<MapExplorationPanelData> mPanelData;
    engine::Text *Power_Text = nullptr, *PowerCount_Text = nullptr, *Title_Text = nullptr;
    engine::Button* CloseBtn_Btn = nullptr;
    engine::GameObject *AchievementPanel_obj = nullptr, *baseItem = nullptr;
    engine::Transform* content = nullptr;
    MapAchievementPanel* mapAchievementPanel = nullptr;

    void OnInit() override;
    // Shows the completion view of a chapter over the cards.
    void OpenAchievementPanel(int chapterId);
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void setItem();
    // School stars summed over every chapter the save holds.
    static int GetAllSchoolStarCount();

protected:
    void Awake() override;
};

}  // namespace progression
