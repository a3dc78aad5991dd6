// The point-list mover: walks its scene object along a list of world points, by speed or by time.
#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "engine/scene/Component.h"

namespace world {

enum class SimpleNavigateMoveModel { MoveBySpeed = 0, MoveByTime = 1 };

// Knows nothing of errands: the owner hands it a path, watches IsMoving() and acts once it turns false.
// Every path operation copies the caller's points, so a shared route list may feed any number of movers.
class SimpleNavigate : public engine::Component {
public:
    // Settings stored with the actor's template.
    float MoveSpeed = 5;
    bool EnableRotation = true;
    float RotationSpeed = 0.5f;
    bool IsLoop = false;
    float StopDistanc = 0.1f;

    std::vector<glm::vec3> m_pointList;
    int m_pointCount = 0;
    int m_curIndex = 0;
    int m_endIndex = -1;  // -1: no end index set
    bool m_isMoving = false;
    SimpleNavigateMoveModel simpleNavigateMoveModel = SimpleNavigateMoveModel::MoveBySpeed;
    glm::vec3 m_nextPoint{0};
    glm::vec3 newRotatinForward{0};
    float m_moveByTime_Speed = 0;

    bool IsMoving() const { return m_isMoving; }
    // The frames from the next on in which the walker's owner, whichever of the two updates first, finds
    // the walker where it is now: the rest of a headless walk still ahead (0 when none).
    int RestFramesAhead() const { return resting_ && updatesSkipping() ? restFrames_ - SkippedUpdates() : 0; }

    void MoveToPoint(const glm::vec3& target);
    // A null list is ignored: a running walk goes on and a stopped mover stays stopped.
    void MoveToPointList(const std::vector<glm::vec3>* list);
    void MoveToPointList(const std::vector<glm::vec3>& list) { MoveToPointList(&list); }
    // The speed is fixed now so that the path takes `time` seconds; a time of 0 (or less) arrives at once.
    void MoveToPointListByTime(const glm::vec3& target, float time);
    void MoveToPointListByTime(const std::vector<glm::vec3>* list, float time);
    void MoveToPointListByTime(const std::vector<glm::vec3>& list, float time) {
        MoveToPointListByTime(&list, time);
    }

    // From the object to the first point, then point to point.
    float GetTotalDistanc(const std::vector<glm::vec3>& list) const;
    // Re-times a running by-time walk on the straight distance to the final point.
    void ResetMoveByTimeSpeed(float time);
    glm::vec3 GetTargetPoint();
    // Unit direction towards the point the next-point rule gives (with that rule's effects).
    glm::vec3 GetDesiredVelocity();
    // The same before it is made a unit vector: from the object to that point.
    glm::vec3 GetDesiredOffset() { return GetNextPoint() - transform().position(); }
    glm::vec3 GetCurIndexPostion(int index) const;

    void Stop() {
        catchUpRest();
        m_isMoving = false;
    }
    void StartMove() { setMoving(true); }
    void MoveToIndex(int index);
    void MoveToEnd();
    void SetMoveSpeed(float speed) { MoveSpeed = speed; }
    void SetLoop(bool loop) { IsLoop = loop; }
    void SetEnableRotate(bool enable) { EnableRotation = enable; }

    // One frame of the walk over `dt` scaled seconds; Update runs it while moving.
    void Step(float dt);

    // Fields: "MoveSpeed", "EnableRotation", "RotationSpeed", "IsLoop", "StopDistanc".
    void ReadFields(const engine::Value& fields) override;

protected:
    void Update() override;
    void OnDisable() override { catchUpRest(); }

private:
    // A walk asks twice a frame: the common case, a point of the path ahead, is inline.
    glm::vec3 GetNextPoint() {
        if (m_pointCount > 0 && m_curIndex < m_pointCount && (m_endIndex == -1 || m_curIndex <= m_endIndex))
            return pointAt(m_curIndex);
        return nextPointOffPath();
    }
    // No path, a finished one (which stops the walk or loops it) or an end index behind the walk.
    glm::vec3 nextPointOffPath();
    // A mover at rest leaves the update pass until something sets it walking again.
    void setMoving(bool moving) {
        m_isMoving = moving;
        if (moving) ResumeUpdates();
    }
    void setPath(const std::vector<glm::vec3>& points, SimpleNavigateMoveModel mode);
    // Point `index` of the path through a copy of the last one read: a walk asks for the same point every
    // frame, and the path's own storage would cost a cache miss per walking figure each time.
    const glm::vec3& pointAt(int index) {
        if (index != cachedIndex_) {
            cachedPoint_ = m_pointList[size_t(index)];
            cachedIndex_ = index;
        }
        return cachedPoint_;
    }
    // The path is over before it began: stand on its final point and stop.
    void arriveNow();
    // Headless, nothing shows the walk between two points: a walker whose next point is frames away rests
    // for those frames and then walks them in one step, on the same straight line. Anything that reads or
    // changes the walk meanwhile (a new path, a stop, a disable) first walks the rested frames.
    void rest(float dt);
    void catchUpRest();
    bool resting_ = false;
    int restFrames_ = 0;     // the frames the rest leaves out
    glm::vec3 restFrom_{0};  // where the rest began: a walker placed elsewhere meanwhile has not walked

    glm::vec3 cachedPoint_{0};
    int cachedIndex_ = -1;  // -1: none; every new path clears it
};

}  // namespace world
