// The seat and path points of every classroom plot: one ClassRoomPoint per plot, holding one point set per
// classroom kind the plot can be built as.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace classrooms {

class ClassRoomTypePoint;

class ClassRoomPoint : public engine::Component {
public:
    std::vector<ClassRoomTypePoint*> _classRoomTypePointArray;
    // Collects the point sets below (inactive ones too) and reads each once.
    void Init();
    // The first point set of that classroom id, or null ("NullChairPoint:").
    ClassRoomTypePoint* GetClassRoomPoint(int classRoomID) const;
};

// Found on the scene's "ClassRoomPathMgr" object; made again at every scene start.
class ClassRoomPathMgr {
public:
    static ClassRoomPathMgr& Instance();

    // Scene start, before the classroom manager: binds every plot's points and reads them.
    void Init();
    ClassRoomPoint* GetClassRoomPoint(int buildIndex) const;
    void InitClassRoomAiPoint(int buildIndex);
    // The plot's point set for the classroom id; null ("Wrong ClassRoom:") when the plot has none.
    ClassRoomTypePoint* GetClassRoomChairPoint(int buildIndex, int classRoomID) const;

private:
    // Reads the scene again when the plots read before belong to a scene that is gone.
    void Ensure() const;
    mutable std::vector<engine::Ref<ClassRoomPoint>> _classClassRoomPointArray;
};

}  // namespace classrooms
