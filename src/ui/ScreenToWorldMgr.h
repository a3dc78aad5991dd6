// Interface elements over world objects (a student's bars and bubbles): two follow layers scaled with
// the camera's zoom, and the conversion of a world position into the first layer.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/Singleton.h"

namespace engine {
class RectTransform;
}

namespace ui {

class ScreenToWorldMgr : public core::Singleton<ScreenToWorldMgr> {
public:
    static constexpr float kReferenceZoom = 11.5f;

    engine::Transform* FollowParentTrans = nullptr;
    engine::Transform* FollowParentTrans_2 = nullptr;
    engine::RectTransform* FollowParentRectTrans = nullptr;
    float CarmerOriginalOrthographicSize = 0;
    glm::vec3 TargetScale{1};
    bool isSetScale = false;
    float cameraRate = 1;
    glm::vec3 screenPoint{0};
    glm::vec2 uiLocalPostion{0};

    void AddChild(engine::Transform* element, bool firstLayer);
    glm::vec2 GetUILocalPostion(const glm::vec3& worldPosition);

    // Fields: "FollowParentTrans", "FollowParentTrans_2" (names of the layers under the object).
    void ReadFields(const engine::Value& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    std::string firstName_ = "FollowParent", secondName_ = "FollowParent_2";
};

}  // namespace ui
