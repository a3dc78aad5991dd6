// The three-choice build panel the last plot's marker opens, and the tip bar a marker shows when stars or
// gold are short.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "classrooms/ClassRoomBuildPanel.h"
#include "ui/UIBase.h"

namespace engine {
class CanvasGroup;
}

namespace classrooms {

struct ClassRoomBuildInPanelData : ui::UIDataBase {
    int BuildIndex = 0;
    int BuildId = 0;
    ClassRoomBuildInPanelData() = default;
    ClassRoomBuildInPanelData(int buildIndex, int buildId) : BuildIndex(buildIndex), BuildId(buildId) {}
};

// One choice of the three-choice panel.
class BuildItem : public BuildEntryBase {
public:
    std::function<void()> buildAction;
    int ClassRoomID = 0;
    void OnInit(const ClassRoomBasic_PropertyBase* row, std::function<void()> action);
    void SetTipText(const std::string& value, const std::string& colour);
    void UpdataBtnState(E_BuildItenBtnState s);

private:
    void idRule() const;
};

class ClassRoomBuildInPanel : public ui::UIBase {
public:
    std::shared_ptr<ClassRoomBuildInPanelData> data;
    std::vector<BuildItem*> BuildItemList;
    std::vector<int> UnLockClassRoomList;

    static void Show(int buildIndex, int buildId);
    void OnInit() override;
    void OnShow(const ui::UIDataPtr& d) override;
    void OnHide() override;
    void RushItemList();
    // An entry's build: checked again, paid, the panel closed and the new room revealed.
    void Build(int classRoomID);
    void Close();

protected:
    void OnDestroy() override { unlisten(); }

private:
    void unlisten();
    int goldListener_ = 0;
    int starListener_ = 0;
};

struct ClassRoomBuildTipBarData : ui::UIDataBase {
    std::string IconPath;  // bundle "/" texture, empty for no icon
    std::string ClassName;
    bool IsCoinShort = false;
    std::string TipText;
    ClassRoomBuildTipBarData() = default;
    ClassRoomBuildTipBarData(std::string icon, std::string name, bool coinShort, std::string tip)
        : IconPath(std::move(icon)),
          ClassName(std::move(name)),
          IsCoinShort(coinShort),
          TipText(std::move(tip)) {}
};

// Fully shown for 2 s, then fades over about a second and hides itself.
class ClassRoomBuildTipBar : public ui::UIBase {
public:
    std::shared_ptr<ClassRoomBuildTipBarData> data;
    float timer = 0;
    engine::CanvasGroup* canvasGroup = nullptr;

    static void Show(const ClassRoomBuildTipBarData& d);
    void OnShow(const ui::UIDataPtr& d) override;

protected:
    void Update() override;

private:
    bool fading_ = false;
};

}  // namespace classrooms
