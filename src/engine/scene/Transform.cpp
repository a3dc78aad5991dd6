// Transform placement math and hierarchy changes.
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HierarchyEpoch.h"
#include "engine/scene/MatrixProduct.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
unsigned long long g_epoch = 0;

float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

// 1 on the diagonal and a zero of either sign everywhere else.
bool identityUpToZeroSigns(const glm::mat4& m) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (m[c][r] != (c == r ? 1.0f : 0.0f)) return false;
    return true;
}

// Finiteness read from the bits without a branch between the parts, as a walking figure's every move asks.
bool finiteBits(float f) {
    return (std::bit_cast<std::uint32_t>(f) & 0x7f800000u) != 0x7f800000u;
}
bool notNegativeZero(float f) {
    return std::bit_cast<std::uint32_t>(f) != 0x80000000u;
}
bool finitePoint(const glm::vec3& p) {
    return finiteBits(p.x) & finiteBits(p.y) & finiteBits(p.z);
}
// Every part finite and none a negative zero: parts that any sum with zeros of either sign gives back
// unchanged.
bool plainPoint(const glm::vec3& p) {
    return finitePoint(p) & notNegativeZero(p.x) & notNegativeZero(p.y) & notNegativeZero(p.z);
}

bool finiteRotation(const glm::quat& q) {
    return finiteBits(q.x) & finiteBits(q.y) & finiteBits(q.z) & finiteBits(q.w);
}

glm::vec3 safeDivide(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 r;
    for (int i = 0; i < 3; ++i) r[i] = std::abs(b[i]) > 1e-12f ? a[i] / b[i] : 0.0f;
    return r;
}

}  // namespace

glm::quat EulerToQuat(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 QuatToEuler(const glm::quat& q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll share an axis; put it all in yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {wrapDegrees(d.x), wrapDegrees(d.y), wrapDegrees(d.z)};
}

unsigned long long HierarchyEpoch() {
    return g_epoch;
}
void HierarchyChanged() {
    ++g_epoch;
}

Transform::~Transform() = default;

void Transform::markDirty() {
    ++changes_;
    positionKnown_ = false;
    // A dirty transform's whole subtree is dirty already: a matrix is only recomputed after its
    // parent's, so no descendant can be clean below a dirty one. Further writes in the same frame stop here.
    if (dirty_) return;
    dirty_ = true;
    if (!cleanChild_) return;
    cleanChild_ = false;
    for (auto& child : children_) child->transform_.markDirty();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    markDirty();
}

void Transform::SetLocalRotation(const glm::quat& r) {
    localRotation_ = r;
    markDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    markDirty();
}

glm::vec3 Transform::localEulerAngles() const {
    return QuatToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

void Transform::refresh() const {
    // The rotation is the product of the ancestors' as rotation() always computed it, so a cached value
    // is the one a walk up the tree would give, bit for bit.
    const glm::mat4 local = MatrixProduct(
        MatrixProduct(glm::translate(glm::mat4(1.0f), localPosition_), glm::mat4_cast(localRotation_)),
        glm::scale(glm::mat4(1.0f), localScale_));
    if (parent_) {
        world_ = MatrixProduct(parent_->localToWorldMatrix(), local);
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        parent_->cleanChild_ = true;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
    inverseStale_ = true;
    identityWorld_ = identityUpToZeroSigns(world_);
}

const glm::mat4& Transform::worldToLocalMatrix() const {
    if (dirty_) refresh();
    if (inverseStale_) {
        inverse_ = glm::inverse(world_);
        inverseStale_ = false;
    }
    return inverse_;
}

// A known position was worked out while the parent was clean: any later change to the parent's
// placement, its own or an ancestor's, counts in the parent's changes.
glm::vec3 Transform::workOutPosition() const {
    // A figure that walks asks for its position every frame, and nothing may ask for its whole matrix
    // before it moves again: only the matrix's last column is worked out here, with the very float steps
    // refresh() takes for it, and the matrix stays stale. The local matrix's last column is the local
    // position plus zero (a negative zero comes out positive), as long as the rotation and the position
    // are finite; otherwise the whole matrix is refreshed, NaNs and all. As the matrix stays stale, a move
    // of an ancestor before it is refreshed does not count in changeCount().
    const glm::quat& q = localRotation_;
    const glm::vec3& p = localPosition_;
    if (!(finiteRotation(q) && finitePoint(p))) {
        refresh();
        return glm::vec3(world_[3]);
    }
    const glm::vec4 local(p.x + 0.0f, p.y + 0.0f, p.z + 0.0f, 1.0f);
    knownPosition_ =
        parent_ ? glm::vec3(MatrixProductColumn(parent_->localToWorldMatrix(), local)) : glm::vec3(local);
    knownParentChanges_ = parent_ ? parent_->changes_ : 0;
    positionKnown_ = true;
    return knownPosition_;
}

void Transform::SetPosition(const glm::vec3& p) {
    if (!parent_) return SetLocalPosition(p);
    // Under a parent at the origin, unturned and unscaled (the pool that holds the walking figures), the
    // trip through its inverse and back is a sum of each part with zeros: the inverse of such a matrix is
    // one too, and a finite part that is not a negative zero comes out of such sums unchanged. So the
    // local and the world position are the point itself, bit for bit, and a walking figure's move skips
    // both matrix products. A rotation that is not finite takes the full path below, as position() does.
    if (!parent_->dirty_ && parent_->identityWorld_ && plainPoint(p) && finiteRotation(localRotation_)) {
        SetLocalPosition(p);
        knownPosition_ = p;
        knownParentChanges_ = parent_->changes_;
        positionKnown_ = true;
        return;
    }
    SetLocalPosition(parent_->InverseTransformPoint(p));
    // The parent's matrix is fresh from the line above: working out the position now is cheap, and what
    // moves by its world position (a walking figure) reads it back before it moves again.
    (void)position();
}

glm::quat Transform::rotation() const {
    if (dirty_) refresh();
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& r) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

glm::vec3 Transform::eulerAngles() const {
    return QuatToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(MatrixTimes(localToWorldMatrix(), glm::vec4(p, 1.0f)));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(MatrixTimes(worldToLocalMatrix(), glm::vec4(p, 1.0f)));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& d) const {
    return rotation() * d;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(rotation()) * d;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &children_[static_cast<size_t>(index)]->transform_;
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : (owner_->scene_ ? owner_->scene_->roots_ : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == owner_) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (owner_->scene_ ? &owner_->scene_->roots_ : nullptr);
    if (!list || list->empty()) return;
    int from = GetSiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    HierarchyChanged();
    auto item = std::move((*list)[static_cast<size_t>(from)]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(item));
    if (parent_) parent_->owner_->notifyChildrenChanged();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;  // tolerate "a//b" and a trailing slash
        const Transform* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name() == part) {
                next = &child->transform_;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return &child->transform_;
        if (Transform* t = child->transform_.FindDeep(name)) return t;
    }
    return nullptr;
}

std::unique_ptr<GameObject> Transform::detach() {
    HierarchyChanged();
    std::unique_ptr<GameObject> out;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->get() == owner_) {
                out = std::move(*it);
                list.erase(it);
                return;
            }
        }
    };
    if (parent_) {
        take(parent_->children_);
        parent_ = nullptr;
    } else if (owner_->scene_) {
        take(owner_->scene_->roots_);
        owner_->scene_ = nullptr;
    }
    return out;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) {
        log::Error("SetParent: {} cannot move under its own descendant {}", owner_->name(),
                   parent->owner_->name());
        return;
    }
    Scene* scene = owner_->scene();
    if (!parent && !scene) return;
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();
    Transform* oldParent = parent_;
    std::unique_ptr<GameObject> self = detach();
    if (!self) return;
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        owner_->scene_ = scene;
        scene->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        if (parent_) {
            localPosition_ = parent_->InverseTransformPoint(worldPos);
            localRotation_ = glm::inverse(parent_->rotation()) * worldRot;
            localScale_ = safeDivide(worldScale, parent_->lossyScale());
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    markDirty();
    Ref<GameObject> alive(owner_);
    if (oldParent) oldParent->owner_->notifyChildrenChanged();
    if (!alive) return;
    owner_->notifyParentChanged();
    if (parent_ && alive) parent_->owner_->notifyChildrenChanged();
    if (alive) owner_->refreshActive();
}

}  // namespace engine
