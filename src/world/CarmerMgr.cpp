// Camera look-ups for the other subsystems.
#include "world/CarmerMgr.h"

#include "engine/scene/GameObject.h"

namespace world {

// Getters for the scene's cameras, built on one another: MainCameraTrans goes through MainCamera,
// while UICamera and PanZoomCamera go through UICameraTrans. A search that finds nothing stores
// nothing, so the next call searches again. Callers must be ready for null from any of them.
CarmerMgr* CarmerMgr::Instance() {
    if (!instanec) instanec = engine::FindObjectOfType<CarmerMgr>();
    return instanec.get();
}

engine::Camera* CarmerMgr::MainCamera() {
    if (!m_MainCamera) m_MainCamera = engine::Camera::main();
    return m_MainCamera.get();
}

engine::Transform* CarmerMgr::MainCameraTrans() {
    if (!m_MainCameraTrans)
        if (engine::Camera* camera = MainCamera()) m_MainCameraTrans = &camera->gameObject();
    return m_MainCameraTrans ? &m_MainCameraTrans->transform() : nullptr;
}

engine::Transform* CarmerMgr::UICameraTrans() {
    if (!m_UICameraTrans) m_UICameraTrans = engine::FindObject("UICamera");
    return m_UICameraTrans ? &m_UICameraTrans->transform() : nullptr;
}

engine::Camera* CarmerMgr::UICamera() {
    if (!m_UICamera)
        if (engine::Transform* t = UICameraTrans())
            m_UICamera = t->gameObject().GetComponent<engine::Camera>();
    return m_UICamera.get();
}

engine::TouchCamera* CarmerMgr::PanZoomCamera() {
    if (!m_panZoomCamera) {
        if (engine::Transform* t = UICameraTrans())
            m_panZoomCamera = t->gameObject().GetComponent<engine::TouchCamera>();
        // Reached with no interface camera as well as with one that carries no controller.
        // Whichever controller is found is kept, so the main camera's stays in use for as long as
        // it exists.
        if (!m_panZoomCamera)
            if (engine::Transform* t = MainCameraTrans())
                m_panZoomCamera = t->gameObject().GetComponent<engine::TouchCamera>();
    }
    return m_panZoomCamera.get();
}

// An object without a controller is left alone.
void CameraSetting::Start() {
    if (auto* controller = GetComponent<engine::TouchCamera>())
        controller->SetAutoScrollDamp(kAutoScrollDamp);
}

}  // namespace world
