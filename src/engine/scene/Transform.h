// Position, rotation and scale of a scene object, and its place in the object tree.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Every GameObject has exactly one Transform (a member, not a component). The hierarchy lives here:
// a Transform owns its children's objects, in sibling order. Euler angles are degrees applied in the
// order Z, then X, then Y (yaw last), the convention game content is authored in.
class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    GameObject& gameObject() const { return *owner_; }

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& r);
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World space.
    // A clean matrix's column, or the position kept since the last move: inline, as walking figures ask
    // several times a frame.
    glm::vec3 position() const {
        if (!dirty_) return glm::vec3(world_[3]);
        if (positionKnown_ && (!parent_ || parent_->changes_ == knownParentChanges_)) return knownPosition_;
        return workOutPosition();
    }
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& r);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // Scale relative to the world, ignoring shear.
    glm::vec3 lossyScale() const;

    // Cached; recomputed after this transform or an ancestor changed.
    const glm::mat4& localToWorldMatrix() const {
        if (dirty_) refresh();
        return world_;
    }
    const glm::mat4& worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;  // rotation only
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    // Counts changes to this transform's world placement (own or an ancestor's); for caches.
    unsigned long long changeCount() const { return changes_; }

    // Hierarchy. A null parent puts the object at the root of its scene. With worldPositionStays the
    // world position, rotation and (approximately, without shear) scale are kept; otherwise the
    // local values are. Moving under a descendant of itself is refused with an error log.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // null when out of range
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped into range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    Transform* root();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too

    // A direct child by name, or a path of names "a/b/c" below this one; inactive objects included.
    // The first child of a name wins at each step.
    Transform* Find(std::string_view path) const;
    // The first descendant of that name, depth first, inactive included.
    Transform* FindDeep(std::string_view name) const;

private:
    friend class GameObject;
    friend class Scene;
    friend class World;
    explicit Transform(GameObject* owner) : owner_(owner) {}
    void markDirty();
    // Recomputes the cached world matrix and rotation from the parent's.
    void refresh() const;
    // position() of a stale matrix whose position is not known.
    glm::vec3 workOutPosition() const;
    std::unique_ptr<GameObject> detach();  // removes from parent or scene, giving ownership back

    // What a move and the matrix refresh after it touch comes first, packed onto as few cache lines as
    // it fits; the children and the inverse, which a moving figure rarely needs, come last.
    GameObject* owner_;
    Transform* parent_ = nullptr;
    unsigned long long changes_ = 0;
    mutable bool dirty_ = true;  // world_ and worldRotation_ are stale
    mutable bool inverseStale_ = true;
    // Set when a child computes its matrix, cleared when the children are marked dirty: while it is
    // clear no child is clean, and a change need not visit them.
    mutable bool cleanChild_ = false;
    // position() of a stale matrix, kept until this transform or its parent's placement changes (the
    // parent's change count says so): a walking figure asks for its position more than once a frame.
    mutable bool positionKnown_ = false;
    // world_ is the identity up to the signs of its zeros (set by refresh): a child's move by world
    // position needs no matrix at all then (see SetPosition).
    mutable bool identityWorld_ = false;
    mutable glm::vec3 knownPosition_{0.0f};
    mutable unsigned long long knownParentChanges_ = 0;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::mat4 world_{1.0f};
    std::vector<std::unique_ptr<GameObject>> children_;
    mutable glm::mat4 inverse_{1.0f};  // of world_, once asked for after a refresh
};

// Degrees in the Z-X-Y convention above to a rotation, and back (each angle in [0, 360)).
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);

}  // namespace engine
