/*
 * Keeps each object's local pose and its links to parent and children, and works out the world
 * pose on demand. Pose setters write local values and end in MarkDirty, which flags the whole
 * subtree and moves the version counters; world setters first convert into the parent's space.
 * Readers rebuild a flagged matrix or rotation by asking the parent first, then clear the flag, so
 * repeated reads cost nothing until the next move. A local field written without MarkDirty would
 * leave stale cached values in the subtree.
 */
#include "platform/object/transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/game_object.h"

namespace engine {

namespace {
// fmod keeps the sign of its input: 725 gives 5, while -90 stays -90 and needs the added turn to
// become 270.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f)
        wrapped += 360.0f;
    // fmod can leave 360 itself after rounding; report it as 0 like the platform does.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

quat EulerToQuat(vec3 degrees) {
    vec3 r = glm::radians(degrees);
    quat qx = glm::angleAxis(r.x, vec3(1, 0, 0));
    quat qy = glm::angleAxis(r.y, vec3(0, 1, 0));
    quat qz = glm::angleAxis(r.z, vec3(0, 0, 1));
    return qy * qx * qz;
}

// Undoes EulerToQuat, though not always to the same numbers: x comes from asin and so lies within
// 90 degrees of zero, and (100, 0, 0) returns as the equal rotation (80, 180, 180).
vec3 QuatToEuler(quat q) {
    // M = Ry * Rx * Rz; glm matrices are column-major, so m[c][r] is row r, column c.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the element slightly past 1, where asin would give NaN.
    float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis and only their
        // combination is defined, so y takes all of it.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    vec3 d = glm::degrees(vec3(x, y, z));
    return {Wrap360(d.x), Wrap360(d.y), Wrap360(d.z)};
}

quat LookRotation(vec3 forward, vec3 up) {
    float length = glm::length(forward);
    if (length < 1e-6f)
        return quat(1, 0, 0, 0);
    vec3 z = forward / length;
    vec3 x = glm::cross(up, z);
    // A forward along `up` leaves no usable cross product. For straight up and straight down the
    // substitute keeps +x as the right-hand side.
    if (glm::length(x) < 1e-6f)
        x = glm::cross(z.y > 0 ? vec3(0, 0, -1) : vec3(0, 0, 1), z);
    x = glm::normalize(x);
    vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

void Transform::SetLocalPosition(vec3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(quat q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalPose(vec3 p, quat q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(vec3 s) {
    localScale_ = s;
    MarkDirty();
}

// Scale applies first, then rotation, translation and the parent's matrix. The reference is to the
// cache, so its contents change when a read follows a move.
const glm::mat4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                          glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

vec3 Transform::position() const {
    return vec3(localToWorldMatrix()[3]);
}

void Transform::SetPosition(vec3 p) {
    SetLocalPosition(parent_ ? vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}

// Composed from quaternions, not read off the matrix, so scale in the chain does not disturb it. A
// root needs no cache.
quat Transform::rotation() const {
    if (!parent_)
        return localRotation_;
    if (rotationDirty_) {
        worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
        rotationDirty_ = false;
    }
    return worldRotation_;
}

// Solves parent * local = q for local.
void Transform::SetRotation(quat q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPose(vec3 p, quat q) {
    if (!parent_) {
        SetLocalPose(p, q);
        return;
    }
    SetLocalPose(vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)),
                 glm::inverse(parent_->rotation()) * q);
}

// Multiplies scales per axis and ignores rotations between levels, so under a turned parent with
// uneven scale it only approximates what the matrix does.
vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::LookAt(vec3 worldPoint, vec3 worldUp) {
    vec3 direction = worldPoint - position();
    if (glm::length(direction) < 1e-6f)
        return;
    SetRotation(LookRotation(direction, worldUp));
}

void Transform::Rotate(vec3 degrees) {
    SetLocalRotation(localRotation_ * EulerToQuat(degrees));
}

vec3 Transform::TransformPoint(vec3 local) const {
    return vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_)
        return;
    gameObject().RefuseWhileTearingDown("a new parent");
    if (newParent)
        newParent->gameObject().RefuseWhileTearingDown("a new child");
    // A cycle would make the recursive walks up and down the tree endless, so it is refused before
    // any link changes.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        throw std::logic_error("cannot parent " + Name() + " under its own descendant");
    }
    // These must be read while the old parent is still linked; afterwards they would describe the
    // new place.
    vec3 worldPosition = position();
    quat worldRotation = rotation();
    vec3 worldScale = lossyScale();
    if (parent_)
        std::erase(parent_->children_, this);
    parent_ = newParent;
    ++GameObject::structureVersion_;
    if (parent_)
        parent_->children_.push_back(this);
    if (worldPositionStays) {
        worldDirty_ = true;
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // A world scale of 6 under a parent scale of 2 becomes a local scale of 3.
        vec3 parentScale = parent_ ? parent_->lossyScale() : vec3(1.0f);
        SetLocalScale(worldScale / parentScale);
    } else {
        MarkDirty();
    }
    gameObject().RefreshActiveInHierarchy();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range(Name() + " has no child " + std::to_string(index));
    }
    return children_[static_cast<size_t>(index)];
}

// Takes one path part per level: "a/b" looks for a child "a", then for "b" among its children. The
// first sibling with the name wins, without trying later ones of the same name, and a missing part
// gives null.
Transform* Transform::Find(const std::string& path) const {
    const Transform* node = this;
    size_t start = 0;
    while (node && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (const Transform* child : node->children_) {
            if (child->Name() == part) {
                next = child;
                break;
            }
        }
        node = next;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return const_cast<Transform*>(node == this ? nullptr : node);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor)
            return true;
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

int Transform::GetSiblingIndex() const {
    if (!parent_)
        return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // Clamped after the removal, so the largest index is the last place: among three siblings, 5
    // becomes 2.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// Moves the shared counter once per change, however large the subtree; the recursion moves each
// transform's own.
void Transform::MarkDirty() {
    ++anyVersion_;
    MarkSubtreeDirty();
}

void Transform::MarkSubtreeDirty() {
    // Every descendant's version moves too: physics watches versions to notice moves by code.
    // Recursion, as deep as the tree and no deeper, needs no list of its own.
    worldDirty_ = true;
    rotationDirty_ = true;
    ++version_;
    for (Transform* child : children_)
        child->MarkSubtreeDirty();
}

}  // namespace engine
