// The follow layers' zoom scale, updated after everything else has moved this frame.
#include "ui/ScreenToWorldMgr.h"

#include "engine/render/ModelRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Value.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ui {

// Names absent from the fields keep their defaults. They matter only if read before Awake(), which
// does the search.
void ScreenToWorldMgr::ReadFields(const engine::Value& f) {
    firstName_ = f.GetString("FollowParentTrans", firstName_);
    secondName_ = f.GetString("FollowParentTrans_2", secondName_);
}

void ScreenToWorldMgr::Awake() {
    // A layer that was assigned beforehand is kept; the search by name only fills the gaps.
    if (!FollowParentTrans) FollowParentTrans = transform().FindDeep(firstName_);
    if (!FollowParentTrans_2) FollowParentTrans_2 = transform().FindDeep(secondName_);
}

void ScreenToWorldMgr::Start() {
    if (FollowParentTrans)
        FollowParentRectTrans = FollowParentTrans->gameObject().GetComponent<engine::RectTransform>();
}

void ScreenToWorldMgr::LateUpdate() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const float zoom = camera->orthographicSize;
    // The stored size starts at 0, so the first nonzero zoom sets it to kReferenceZoom, once.
    if (!isSetScale && zoom != CarmerOriginalOrthographicSize) {
        CarmerOriginalOrthographicSize = kReferenceZoom;
        isSetScale = true;
    }
    // Guards the division below; the layers then keep their last scale.
    if (zoom <= 0) return;
    // A zoom of 11.5 gives scale 1.5 and a zoom of 23 gives 0.75, so the elements shrink as the
    // view widens.
    const float scale = CarmerOriginalOrthographicSize * 1.5f / zoom;
    cameraRate = scale;
    TargetScale = glm::vec3(scale);
    if (FollowParentTrans) FollowParentTrans->SetLocalScale(TargetScale);
    if (FollowParentTrans_2) FollowParentTrans_2->SetLocalScale(TargetScale);
}

void ScreenToWorldMgr::AddChild(engine::Transform* element, bool firstLayer) {
    engine::Transform* layer = firstLayer ? FollowParentTrans : FollowParentTrans_2;
    if (!element || !layer) return;
    element->SetParent(layer, false);
    // Scale and position are reset after the parent is set, so they are relative to the new layer.
    element->SetLocalScale(glm::vec3(1));
    element->SetLocalPosition(glm::vec3(0));
}

glm::vec2 ScreenToWorldMgr::GetUILocalPostion(const glm::vec3& worldPosition) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {0, 0};
    screenPoint = camera->WorldToScreenPoint(worldPosition);
    // The conversion is relative to the first layer only. Without its rectangle the last stored
    // result is returned.
    if (FollowParentRectTrans)
        engine::ScreenPointToLocalPointInRectangle(*FollowParentRectTrans, glm::vec2(screenPoint),
                                                   uiLocalPostion);
    return uiLocalPostion;
}

}  // namespace ui
