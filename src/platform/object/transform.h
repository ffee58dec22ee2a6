#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/component.h"

namespace engine {

using glm::quat;
using glm::vec3;

// Rotation helpers in the engine's convention: +z forward, +y up, +x right; Euler angles in degrees
// applied about z, then x, then y.
quat EulerToQuat(vec3 degrees);
vec3 QuatToEuler(quat q);
// Rotation whose forward is `forward` and whose up leans towards `up`; identity for a zero forward.
quat LookRotation(vec3 forward, vec3 up = vec3(0, 1, 0));

// Position, rotation and scale of a game object in its parent's space, and the parent link.
class Transform final : public Component {
public:
    vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(vec3 p);
    quat localRotation() const { return localRotation_; }
    void SetLocalRotation(quat q);
    vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
    void SetLocalEulerAngles(vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    vec3 localScale() const { return localScale_; }
    void SetLocalScale(vec3 s);
    // Position and rotation at once, marking the subtree moved once.
    void SetLocalPose(vec3 p, quat q);

    vec3 position() const;
    void SetPosition(vec3 p);
    quat rotation() const;
    void SetRotation(quat q);
    // World position and rotation at once, marking the subtree moved once.
    void SetPose(vec3 p, quat q);
    vec3 eulerAngles() const { return QuatToEuler(rotation()); }
    void SetEulerAngles(vec3 degrees) { SetRotation(EulerToQuat(degrees)); }
    vec3 lossyScale() const;

    vec3 forward() const { return rotation() * vec3(0, 0, 1); }
    vec3 right() const { return rotation() * vec3(1, 0, 0); }
    vec3 up() const { return rotation() * vec3(0, 1, 0); }
    void SetForward(vec3 direction) { SetRotation(LookRotation(direction)); }

    void LookAt(vec3 worldPoint, vec3 worldUp = vec3(0, 1, 0));
    // Rotates about the object's own axes by Euler degrees.
    void Rotate(vec3 degrees);
    void Translate(vec3 worldOffset) { SetPosition(position() + worldOffset); }

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    vec3 TransformPoint(vec3 local) const;

    Transform* parent() const { return parent_; }
    // Keeping the world pose is the default, as when an object is dragged under another.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    Transform* Find(const std::string& childName) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

    // Increases whenever this transform's world pose may have changed (physics syncs on it).
    std::uint64_t worldVersion() const { return version_; }
    // Increases whenever any transform's world pose may have changed, so physics can tell in one
    // look that nothing moved since its last sync.
    static std::uint64_t anyWorldVersion() { return anyVersion_; }

private:
    friend class World;
    void MarkDirty();
    void MarkSubtreeDirty();

    vec3 localPosition_{0.0f};
    quat localRotation_{1, 0, 0, 0};
    vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable glm::mat4 world_{1.0f};
    mutable bool worldDirty_ = true;
    // The world rotation as rotation() last worked it out; read far more often than it moves.
    mutable quat worldRotation_{1, 0, 0, 0};
    mutable bool rotationDirty_ = true;
    std::uint64_t version_ = 1;
    static inline std::uint64_t anyVersion_ = 0;
};

}  // namespace engine
