// The point-list mover's path operations and frame step.
#include "world/SimpleNavigate.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "engine/app/FramesDrawn.h"
#include "engine/log/Log.h"
#include "engine/scene/Value.h"
#include "engine/time/Time.h"

namespace world {

namespace {

constexpr int kMaxTurnsPerStep = 8;
// At most this many frames of rest: whatever looks at a walker's place mid-walk sees it at most this late.
constexpr int kMaxRestFrames = 4;
constexpr const char* kNoPath = "请先使用 SetPath() 去设置路径点！";

// `distance` is the length of `to - from`, which the caller has worked out already.
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float distance, float maxDelta) {
    if (distance <= maxDelta || distance == 0) return to;
    return from + (to - from) / distance * maxDelta;
}

}  // namespace

void SimpleNavigate::ReadFields(const engine::Value& fields) {
    MoveSpeed = fields.GetFloat("MoveSpeed", MoveSpeed);
    EnableRotation = fields.GetBool("EnableRotation", EnableRotation);
    RotationSpeed = fields.GetFloat("RotationSpeed", RotationSpeed);
    IsLoop = fields.GetBool("IsLoop", IsLoop);
    StopDistanc = fields.GetFloat("StopDistanc", StopDistanc);
}

void SimpleNavigate::setPath(const std::vector<glm::vec3>& points, SimpleNavigateMoveModel mode) {
    catchUpRest();
    m_isMoving = false;
    m_pointList.assign(points.begin(), points.end());
    cachedIndex_ = -1;
    m_pointCount = int(m_pointList.size());
    m_curIndex = 0;
    m_endIndex = m_pointCount - 1;
    simpleNavigateMoveModel = mode;
    // An empty path has nothing to reach: the walk is over before it starts.
    if (m_pointCount == 0) {
        engine::log::Error("{}", kNoPath);
        return;
    }
    setMoving(true);
}

void SimpleNavigate::arriveNow() {
    if (m_pointCount == 0) return;
    transform().SetPosition(m_pointList.back());
    m_curIndex = m_endIndex = m_pointCount - 1;
    m_nextPoint = m_pointList.back();
    m_moveByTime_Speed = 0;
    m_isMoving = false;
}

void SimpleNavigate::MoveToPoint(const glm::vec3& target) {
    setPath({target}, SimpleNavigateMoveModel::MoveBySpeed);
}

void SimpleNavigate::MoveToPointList(const std::vector<glm::vec3>* list) {
    if (!list) return;
    setPath(*list, SimpleNavigateMoveModel::MoveBySpeed);
}

void SimpleNavigate::MoveToPointListByTime(const glm::vec3& target, float time) {
    catchUpRest();
    float distance = glm::distance(transform().position(), target);
    setPath({target}, SimpleNavigateMoveModel::MoveByTime);
    if (time <= 0) return arriveNow();
    m_moveByTime_Speed = distance / time;
}

void SimpleNavigate::MoveToPointListByTime(const std::vector<glm::vec3>* list, float time) {
    if (!list) return;
    catchUpRest();
    float distance = list->empty() ? 0 : GetTotalDistanc(*list);
    setPath(*list, SimpleNavigateMoveModel::MoveByTime);
    if (time <= 0) return arriveNow();
    m_moveByTime_Speed = distance / time;
}

float SimpleNavigate::GetTotalDistanc(const std::vector<glm::vec3>& list) const {
    if (list.empty()) return 0;
    float total = glm::distance(transform().position(), list.front());
    for (size_t i = 1; i < list.size(); ++i) total += glm::distance(list[i - 1], list[i]);
    return total;
}

void SimpleNavigate::ResetMoveByTimeSpeed(float time) {
    catchUpRest();
    if (m_pointCount == 0) return;
    if (time <= 0) return arriveNow();
    m_moveByTime_Speed = glm::distance(transform().position(), m_pointList.back()) / time;
}

glm::vec3 SimpleNavigate::GetTargetPoint() {
    if (m_pointCount <= 0 || m_pointList.empty()) {
        engine::log::Error("{}", kNoPath);
        return glm::vec3(0);
    }
    return m_pointList[size_t(m_pointCount - 1)];
}

glm::vec3 SimpleNavigate::nextPointOffPath() {
    if (m_pointCount <= 0) {
        engine::log::Error("{}", kNoPath);
        return glm::vec3(0);
    }
    if (m_curIndex < m_pointCount) {
        if (m_endIndex == -1 || m_curIndex <= m_endIndex) return pointAt(m_curIndex);
        return m_pointList[0];
    }
    if (IsLoop) {
        m_curIndex = 0;
        return m_pointList[0];
    }
    m_isMoving = false;
    return m_pointList[size_t(m_curIndex - 1)];
}

glm::vec3 SimpleNavigate::GetDesiredVelocity() {
    glm::vec3 d = GetDesiredOffset();
    float len = glm::length(d);
    return len > 0 ? d / len : glm::vec3(0);
}

glm::vec3 SimpleNavigate::GetCurIndexPostion(int index) const {
    if (index < 0 || index >= int(m_pointList.size())) {
        engine::log::Error("下标越界！");
        return glm::vec3(0);
    }
    return m_pointList[size_t(index)];
}

void SimpleNavigate::MoveToIndex(int index) {
    catchUpRest();
    m_endIndex = index;
    setMoving(true);
}

void SimpleNavigate::MoveToEnd() {
    catchUpRest();
    m_endIndex = int(m_pointList.size()) - 1;
    setMoving(true);
}

void SimpleNavigate::Update() {
    if (!m_isMoving) return SuspendUpdates();  // every way of setting it walking resumes it
    const float dt = float(engine::Time::deltaTime());
    int frames = 1;
    if (resting_) {
        resting_ = false;
        if (transform().position() == restFrom_) frames += SkippedUpdates();
    }
    Step(dt * float(frames));
    rest(dt);
}

void SimpleNavigate::rest(float dt) {
    if (engine::FramesDrawn() || !m_isMoving || m_pointCount <= 0) return;
    const float speed =
        simpleNavigateMoveModel == SimpleNavigateMoveModel::MoveBySpeed ? MoveSpeed : m_moveByTime_Speed;
    const float perFrame = dt * speed;
    if (!(perFrame > 0)) return;
    // Frames whose whole step stays short of the point by more than the stop distance, less one: the step
    // after the rest walks them all and still ends short of the point or on it.
    const float d = glm::distance(transform().position(), m_nextPoint);
    const int frames = int((d - StopDistanc) / perFrame) - 1;
    if (frames < 2) return;
    restFrames_ = std::min(frames, kMaxRestFrames);
    SkipUpdates(restFrames_);
    resting_ = updatesSkipping();
    restFrom_ = transform().position();
}

void SimpleNavigate::catchUpRest() {
    if (!resting_) return;
    resting_ = false;
    const int frames = SkippedUpdates();
    if (frames > 0 && m_isMoving && transform().position() == restFrom_)
        Step(float(engine::Time::deltaTime()) * float(frames));
}

void SimpleNavigate::Step(float dt) {
    if (!m_isMoving) return;
    if (m_pointCount <= 0) {
        // Nothing to walk to: report the walk as over rather than heading for the origin.
        engine::log::Error("{}", kNoPath);
        m_isMoving = false;
        return;
    }
    engine::Transform& t = transform();
    const glm::vec3 start = t.position();
    const float speed =
        simpleNavigateMoveModel == SimpleNavigateMoveModel::MoveBySpeed ? MoveSpeed : m_moveByTime_Speed;
    // A point reached within the step turns the walker to the next one with the rest of the step, as the
    // arrival rule would at the next frame: the walk takes the same time however long a frame is (a coarse
    // headless step would otherwise lose part of a frame at every point). A path of points on one spot
    // ends the round after a few turns.
    float budget = dt * speed;
    glm::vec3 to = start;
    for (int turns = 0; turns < kMaxTurnsPerStep; ++turns) {
        m_nextPoint = GetNextPoint();
        if (!m_isMoving) break;  // an ended path, found by the next-point rule
        const float d = glm::distance(to, m_nextPoint);
        const bool reached = d <= budget;
        to = MoveTowards(to, m_nextPoint, d, budget);
        budget = reached ? budget - d : 0;
        if (!reached && d >= StopDistanc) break;
        const int index = m_curIndex;
        if (m_curIndex != m_endIndex) {
            ++m_curIndex;
        } else if (IsLoop) {
            m_curIndex = 0;
        } else {
            m_isMoving = false;
        }
        if (!m_isMoving || budget <= 0 || !reached || m_curIndex == index) break;
    }
    if (to != start) t.SetPosition(to);
    if (EnableRotation) {
        newRotatinForward = m_nextPoint - to;
        if (newRotatinForward != glm::vec3(0)) {
            float k = std::clamp(dt * RotationSpeed, 0.0f, 1.0f);
            glm::vec3 fwd = t.forward();
            glm::vec3 blended = fwd + (newRotatinForward - fwd) * k;
            float len = glm::length(blended);
            if (len > 1e-6f) {
                blended /= len;
                glm::vec3 up(0, 1, 0);
                if (std::abs(glm::dot(blended, up)) > 0.9999f) up = glm::vec3(0, 0, 1);
                t.SetRotation(glm::quatLookAtLH(blended, up));
            }
        }
    }
}

}  // namespace world
