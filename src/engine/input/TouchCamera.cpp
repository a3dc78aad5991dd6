// Driving the rig from touches.
#include "engine/input/TouchCamera.h"

#include "engine/input/Input.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// Lets PanZoom steer the Camera on the same object. LateUpdate takes a view from the camera, has
// pz_ change it by the frame's touches, then writes the position to the transform and the size to
// the camera. Without a Camera the size reads 0, and SetZoomSize and LateUpdate do nothing.
float TouchCamera::zoomSize() const {
    Camera* cam = GetComponent<Camera>();
    return cam ? cam->orthographicSize : 0;
}

void TouchCamera::SetZoomSize(float size) {
    // Not held to the zoom limits until the player zooms: with a maximum of 22, a size of 30
    // stays, then one notch up gives 27, clamped to 22.
    if (Camera* cam = GetComponent<Camera>()) cam->orthographicSize = size;
}

void TouchCamera::ReadFields(const Value& f) {
    pz_.canMove = f["canMove"].AsBool(pz_.canMove);
    pz_.minZoom = f["minZoom"].AsFloat(pz_.minZoom);
    pz_.maxZoom = f["maxZoom"].AsFloat(pz_.maxZoom);
    pz_.autoScrollDamp = f["autoScrollDamp"].AsFloat(pz_.autoScrollDamp);
    pz_.groundHeight = f["groundHeight"].AsFloat(pz_.groundHeight);
    pz_.clampArea = f["clampArea"].AsBool(pz_.clampArea);
    pz_.areaMin = f["areaMin"].AsVec2(pz_.areaMin);
    pz_.areaMax = f["areaMax"].AsVec2(pz_.areaMax);
}

void TouchCamera::LateUpdate() {
    Camera* cam = GetComponent<Camera>();
    if (!cam) return;
    CameraView view = cam->View();
    // Without a world dt is 0, which ends a glide.
    float dt = World::Current() ? float(World::Current()->unscaledDeltaTime()) : 0;
    pz_.Update(view, dt, Input::Get(),
               [](int finger) { return EventSystem::Get().PressStartedOverUi(finger); });
    if (view.position != transform().position()) transform().SetPosition(view.position);
    cam->orthographicSize = view.orthographicSize;
}

}  // namespace engine
