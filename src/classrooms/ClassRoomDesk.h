// The desk of one classroom seat: its free and studying looks.
#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace world {
class AILogic;
}

namespace classrooms {

class ClassRoomDesk : public engine::Component {
public:
    engine::Transform* modelTrans = nullptr;
    world::AILogic* m_handleAiLogic = nullptr;
    int m_classRoomID = 0;
    int m_deskLevel = 1;
    bool m_studying = false;

    void Init(int classRoomID, int deskLevel, bool studying);
    void HandClassRoomDeskState(int classRoomID, int deskLevel, bool show, world::AILogic* student);
    // Where the dragon of a dragon seat rests, by chair level.
    glm::vec3 GetDragonIdlePos(int chairLev) const;
    void PlayClassRoom7_Chapter3_ProteSuccess() {}
};

}  // namespace classrooms
