// The promotion result: for a magician kind the player did not own before, an effect plays over the
// student's figure, which turns into the new magician at the effect's "change"; "bt" brings in the name,
// the promotion text and a tip. Results queued meanwhile play one after another.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/UIBase.h"

namespace engine {
class Button;
class CanvasGroup;
class SkeletonGraphic;
class Text;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine
namespace ui {
class SkeletonHelp_UIAnim;
}

namespace living {

// One result: the figure shown first, the new magician, where it happened and whether a station made it.
struct PromoteUpgradetID {
    int oldMaigicanID = 0;
    int newMaigicanID = 0;
    int promoteID = 0;  // the station id, or the classroom index for a classroom result
    bool isPromote = false;
};

struct PromoteUpSkeletonPanelData : ui::UIDataBase {
    // The queue itself, shared with the skeletal-animation manager that fills it.
    std::shared_ptr<std::vector<PromoteUpgradetID>> promoteUpID;
};

class PromoteUpSkeletonPanel : public ui::UIBase {
public:
    std::shared_ptr<PromoteUpSkeletonPanelData> mPanelData;
    engine::GameObject* All_obj = nullptr;
    engine::Text* MagicianName_Text = nullptr;
    engine::Text* Desc_Text = nullptr;
    engine::Text* Tips_Text = nullptr;
    engine::Text* Head_Text = nullptr;
    engine::SkeletonGraphic* effectSkeleton = nullptr;
    ui::SkeletonHelp_UIAnim* effectLoader = nullptr;
    ui::SkeletonHelp_UIAnim* magicianLoader = nullptr;
    engine::Button* CloseBG_Btn = nullptr;
    engine::GameObject* TextObj_Alpha = nullptr;
    engine::CanvasGroup* textGroup = nullptr;
    std::shared_ptr<engine::TrackEntry> trackEntry;
    std::vector<std::string> unloadName;
    int shownNewID = 0;  // the magician of the result on screen
    int shownFigureID = 0;  // the magician the figure shows now
    float waitPlayCam = 1;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    // Shows the first queued result.
    void PlaySkeletonAnimation();
    // The effect's named events: "change" swaps the figure, "bt" shows the texts.
    void state_Event(const std::string& event);
    // A tap: closes only during the effect's last second (or once it has none).
    void ClosePromoteUI();
    void StopSkeletonAnimetion();
    // The tip's classroom for a new magician in the chapter: 4 for 10004, 2 for 10002, else the classroom
    // of the first course skill that favours it (0 when none).
    static int TipClassRoom(int magicianId);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine IplayAnima(PromoteUpgradetID result);
    void showFigure(int magicianId);
};

}  // namespace living
