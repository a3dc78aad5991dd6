// Lazy access to the main camera, the interface camera and the touch-camera controller of the scene.
#pragma once

#include "engine/input/TouchCamera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Component.h"

namespace world {

class CarmerMgr : public engine::Component {
public:
    // The scene's CarmerMgr, searched for on first use and again once its scene is gone; null when the
    // scene has none.
    static CarmerMgr* Instance();

    // Each is cached on first use and looked up again once its object is destroyed.
    engine::Camera* MainCamera();
    engine::Transform* MainCameraTrans();
    engine::Transform* UICameraTrans();  // the object named "UICamera"
    engine::Camera* UICamera();
    // The controller on the interface camera's object, else the main camera's (the rig).
    engine::TouchCamera* PanZoomCamera();
    void SetCamMoveCamera(bool /*canMove*/) {}

private:
    static inline engine::Ref<CarmerMgr> instanec;
    engine::Ref<engine::GameObject> m_MainCameraTrans;  // the transforms' objects: transforms are not tracked
    engine::Ref<engine::Camera> m_MainCamera;
    engine::Ref<engine::GameObject> m_UICameraTrans;
    engine::Ref<engine::Camera> m_UICamera;
    engine::Ref<engine::TouchCamera> m_panZoomCamera;
};

// Sets the glide damping of the controller on its own object when the scene starts.
class CameraSetting : public engine::Component {
public:
    static constexpr float kAutoScrollDamp = 600;

protected:
    void Start() override;
};

}  // namespace world
