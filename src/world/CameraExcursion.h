// The camera director: glides the camera rig to a chapter's look points, sets the zoom per room kind and
// locks the player's dragging for a while.
#pragma once

#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/input/TouchCamera.h"
#include "ui/Eff_Id.h"

namespace ui {
struct UpgradeEff;
}

namespace world {

class CameraExcursion : public core::Singleton<CameraExcursion> {
public:
    using Callback = std::function<void()>;

    static constexpr float kGlideTime = 0.5f;
    static constexpr float kJumpTime = 0.01f;
    static constexpr float kLockTime = 10.0f;  // seconds before a lock ends by itself

    engine::Ref<engine::TouchCamera> panZoomCamera;
    // Entry n - 1 belongs to slot or room n.
    std::vector<glm::vec3> LookClassRoomPos;
    std::vector<glm::vec3> LookLiveRoomPos;
    std::vector<glm::vec3> LookOfficeRoomPos;  // only entry 0 is used
    std::vector<glm::vec3> LookCanTingRoomPos;
    std::vector<glm::vec3> LookShopRoomPos;
    std::vector<glm::vec3> LookPromotePos;
    std::vector<glm::vec3> LookCashCheckPos;
    std::vector<glm::vec3> LookReceptionPosList;
    std::vector<glm::vec3> LookLiExamPosList;  // only entry 0 is used
    glm::vec3 LookLockerPos{0};
    glm::vec3 LookTechTreePos{0};
    glm::vec3 LookWishHousePos{0};
    glm::vec3 LookFountainPos{0};
    glm::vec3 LookVendingPos{0};
    glm::vec3 LookDoorPos{0};
    glm::vec3 LookLibraryPos{0};
    glm::vec3 LookSpecShopPos{0};
    // Shots of the big classroom's upgrade: 0 to 2 in chapter 3, 0 to 4 in chapter 4.
    std::vector<glm::vec3> classRoom7 = std::vector<glm::vec3>(3, glm::vec3(0));
    float CamSize = 11.5f;
    glm::vec3 doorEff_chapter4{0};
    std::vector<int32_t> liftArr_4{2, 4, 8};  // chapter-4 stages shown from shot 0
    std::vector<int32_t> midArr_4{3, 5, 9};   // shown from shot 2
    std::vector<int32_t> rightArr_4{6, 10};   // the default shot 1; nothing reads it
    float openCameraDowdtime = 0;             // seconds left before dragging is allowed again

    // Reads the chapter's "camera_chapter{0}" template, then finds the controller.
    void OnInit();
    // Takes the touch-camera controller from this object.
    void Init();
    // Shows a room: a 0.5 s glide to the kind's look point of 1-based `_roomIndex`, with the kind's zoom;
    // `immediateChange` jumps to classroom slot `_roomIndex` whatever the kind. The callback runs when the
    // glide ends, except for the kinds that never call it, and never when nothing moves.
    void UpdateChangeCamPos(ui::Eff_Id _eff, int _roomIndex, bool immediateChange,
                            Callback UnlockClassRoom = nullptr);
    // The upgrade shots of the chapter-3 big classroom (build slot 7) and the chapter-4 one (slot 6).
    void UpdateClassRoom7MoveCam(const ui::UpgradeEff& eff, Callback UnlockClassRoom = nullptr);
    void UpdateClassRoom7MoveCam_chapter4(const ui::UpgradeEff& eff, Callback UnlockClassRoom = nullptr);
    // True allows the player's dragging; false forbids it for 10 s of game time outside the tutorial.
    void IsShowMoveCamera(bool Open);
    // The tutorial's fixed moves: no zoom change, no callback; `index` is 0-based here.
    void NovuceGuidChangeCamPos(ui::Eff_Id _pos, int index);

    void ReadFields(const engine::Value& fields) override;

    static std::string TemplateName(int chapterId) { return "camera_chapter" + std::to_string(chapterId); }

protected:
    void Start() override;
    void Update() override;

private:
    // Glides the rig; the callback (if any) runs when the tween completes.
    void moveRig(const glm::vec3& target, float duration, Callback done);
    void setZoom(float size);
    float zoom() const;
};

}  // namespace world
