#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/component.h"
#include "platform/object/ref.h"

namespace engine {

// A small state machine of procedural poses. Boolean parameters choose the state; each state is a
// function that poses named parts (descendants of the animator's object, found by name) as
// offsets from their rest pose over the time spent in the state. Changing state blends from the
// pose shown at that moment to the new state over `blendSeconds`. Runs in scaled time, after
// Update; a disabled animator holds its last pose.
class Animator final : public Component {
public:
    // What a state's pose function writes: per part, a turn (Euler degrees) and a shift, both
    // relative to the part's rest pose. Parts a state leaves alone return to rest.
    class Pose {
    public:
        void Rotate(const std::string& part, glm::vec3 eulerDegrees);
        void Move(const std::string& part, glm::vec3 offset);

    private:
        friend class Animator;
        struct Offset {
            glm::vec3 position{0.0f};
            glm::quat rotation{1, 0, 0, 0};
        };
        std::map<std::string, Offset> parts_;
    };
    using PoseFunction = std::function<void(Pose& pose, float stateSeconds)>;
    using Condition = std::function<bool(const Animator&)>;

    float blendSeconds = 0.15f;

    // Parameters must be declared before use; setting or reading an undeclared one writes a
    // debug line naming the object and the parameter, and does nothing.
    void AddBool(const std::string& name, bool initial = false);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    // States are tried in the order added: the first whose condition holds (or that has none) is
    // the one to show.
    void AddState(std::string name, Condition when, PoseFunction pose);
    static Condition When(std::string parameter, bool value = true);

    const std::string& currentState() const;
    float stateSeconds() const { return stateSeconds_; }
    // 0 at a change of state, 1 once the blend is over.
    float blendWeight() const;

    void LateUpdate() override;

private:
    struct State {
        std::string name;
        Condition when;
        PoseFunction pose;
    };
    struct Part {
        Ref<Transform> transform;
        glm::vec3 restPosition;
        glm::quat restRotation;
    };

    int ChooseState() const;
    Part* FindPart(const std::string& name);
    void Report(const std::string& what, const std::string& name) const;
    void Apply(const Pose& pose);

    std::map<std::string, bool> parameters_;
    std::vector<State> states_;
    std::map<std::string, Part> parts_;
    // Names already reported missing, so a content mistake logs once rather than every frame.
    mutable std::vector<std::string> reported_;
    int current_ = -1;
    float stateSeconds_ = 0.0f;
    float blendElapsed_ = 0.0f;
    // The pose on screen when the current state began; the blend starts from it.
    Pose from_;
    Pose shown_;
};

}  // namespace engine
