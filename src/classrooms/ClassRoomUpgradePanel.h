// The classroom upgrade panel: level, seats and study time of one open classroom, the arrows to its
// neighbours, and the course-skill strip with the relic button and the skill reveal. Purchases change the
// save at once; the campus shows them after the closing sequence.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/TextureSprite.h"
#include "save/PlayerData.h"
#include "ui/UIBase.h"

struct ClassRoomBasic_PropertyBase;
struct ClassRoomStage_PropertyBase;
struct ClassRoomSeat_PropertyBase;
struct ClassRoomStudyTime_PropertyBase;

namespace engine {
class Button;
class Image;
class Text;
class GridLayoutGroup;
}  // namespace engine
namespace progression {
class MakeFullBtn;
}
namespace ui {
class ButtonClick;
}

namespace classrooms {

struct ClassRoomUpgradePanelData : ui::UIDataBase {
    int m_buildIndex = 1;
    int m_classRoomID = 1;
    ClassRoomUpgradePanelData() = default;
    ClassRoomUpgradePanelData(int buildIndex, int classRoomID)
        : m_buildIndex(buildIndex), m_classRoomID(classRoomID) {}
};

class ClassRoomUpgradePanel : public ui::UIBase {
public:
    // Plays a shared interface particle under `parent` at `local`; its manager takes it back afterwards.
    static void playParticle(engine::GameObject* effect, engine::Transform* parent, glm::vec3 local);
    std::shared_ptr<ClassRoomUpgradePanelData> mPanelData;
    int stage = 1;
    int gradle = 1;
    save::ClassRoomSave m_classRoomSave;
    const ClassRoomBasic_PropertyBase* m_roomBasicData = nullptr;
    const ClassRoomStage_PropertyBase* m_roomStageData = nullptr;
    const ClassRoomSeat_PropertyBase* m_roomSeatData = nullptr;
    const ClassRoomStudyTime_PropertyBase* m_roomStudyData = nullptr;
    int nowStudyTimeLevel = 1;
    float nowStudyTime = 0;
    save::BigInteger mUpSitCost = 0;
    save::BigInteger mUpStudyTimeCost = 0;
    // The course-skill strip and reveal.
    int SkillAnimIndex = 0;
    int SkillIndex = 0;
    std::function<void()> RushSkillState;
    std::array<glm::vec3, 4> SkillPositionArr{glm::vec3(-251, -424, 0), glm::vec3(-126, -424, 0),
                                              glm::vec3(0, -424, 0), glm::vec3(124, -424, 0)};
    std::map<std::string, engine::assets::SpritePtr> skillSpriteDict;
    bool isUnloadSkill = false;
    bool isUnloadMagic = false;
    float timeInterval = -100;
    std::vector<engine::GameObject*> TimeIconDi;
    engine::Component* MakeFullBtn1_UpSit = nullptr;
    engine::Component* MakeFullBtn3_UpRoomLev = nullptr;
    glm::vec3 layout3Vec{0, 35, 0};
    glm::vec3 layout4Vec{-40, 35, 0};

    // Opens the panel on a classroom (the campus tap, the build tab, the tutorial).
    static void Show(int buildIndex, int classRoomID);
    // The card's skeleton events, forwarded to the open panel and to a listener a test may set.
    static void AnimState(const std::string& eventName);
    static inline std::function<void(const std::string&)> animStateHook;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;

    void RefreshUIData();
    void HandleUIData();
    void RushAdvanMoudle();
    void RushSitMoudle();
    void RushTimeMoudle();
    void RushBottomMoudle();
    void UpdateLvProgram();
    save::BigInteger UpgradeCost();

    // The buttons; each checks price, stars and maximum again and pays nothing when refused.
    bool BuyLevel();
    bool BuySeat();
    bool BuyStudyTime();
    void Close();

    void UpgradeClassRoom_Guide();
    void UpgradeSit_Guide();
    void ClooseUI_Guide();
    engine::Transform* GetGuideHandPos(int which);
    void HandleTaskAction();
    void WhenTaskFinish(int taskId);

    void CheckUpdateSkillMoudle();
    void RushSkillMoudle();
    void PlayMagicRelicParticle();
    void OnAnimState(const std::string& eventName);
    void AnimClick();

    int buildIndex() const { return mPanelData ? mPanelData->m_buildIndex : 1; }
    int classRoomID() const { return mPanelData ? mPanelData->m_classRoomID : 1; }
    // The study-time track's last level, 0 when it has none.
    int studyLevelCount() const { return studyLevelCount_; }
    const std::string& shownStageTexture() const { return stageTexture_; }

protected:
    void Update() override;

private:
    engine::Text* text(const char* name) const;
    engine::Button* button(const char* name) const;
    void setText(const char* name, const std::string& value) const;
    void show(const char* name, bool on) const;
    void setInteractable(const char* name, bool on) const;
    int starNeed() const;
    void switchTo(int step);
    void checkSkillTrigger();
    engine::assets::SpritePtr icon(const std::string& bundle, const std::string& name, bool& mark);

    ui::ButtonClick* levelHold_ = nullptr;
    engine::GridLayoutGroup* gridLayout = nullptr;
    int studyLevelCount_ = 0;
    std::string stageTexture_;
};

}  // namespace classrooms
