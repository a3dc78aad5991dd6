// A desk's looks: the open book (model child 1) while its seat studies, the closed one (child 0) otherwise.
#include "classrooms/ClassRoomDesk.h"

#include "engine/scene/GameObject.h"

namespace classrooms {

namespace {

void showBooks(engine::Transform* model, bool studying) {
    if (!model || model->childCount() < 2) return;
    model->GetChild(0)->gameObject().SetActive(!studying);
    model->GetChild(1)->gameObject().SetActive(studying);
}

}  // namespace

void ClassRoomDesk::Init(int classRoomID, int deskLevel, bool studying) {
    modelTrans = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    m_classRoomID = classRoomID;
    m_deskLevel = deskLevel;
    m_studying = studying;
    showBooks(modelTrans, studying);
}

void ClassRoomDesk::HandClassRoomDeskState(int classRoomID, int deskLevel, bool show,
                                           world::AILogic* student) {
    m_handleAiLogic = student;
    m_classRoomID = classRoomID;
    m_deskLevel = deskLevel;
    m_studying = show;
    showBooks(modelTrans, show);
}

glm::vec3 ClassRoomDesk::GetDragonIdlePos(int chairLev) const {
    // A bigger dragon rests a little further back from its desk.
    return transform().position() + glm::vec3(0, 0, 0.4f + 0.05f * static_cast<float>(chairLev));
}

}  // namespace classrooms
