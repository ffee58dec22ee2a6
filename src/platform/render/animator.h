#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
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
//
// Each part is looked up by name once, the first time a pose names it (a part missing then is
// reported and left alone from then on), and its Transform is written only when its pose moves.
class Animator final : public Component {
public:
    // What a state's pose function writes: per part, a turn (Euler degrees) and a shift, both
    // relative to the part's rest pose. Parts a state leaves alone return to rest.
    class Pose {
    public:
        void Rotate(std::string_view part, glm::vec3 eulerDegrees);
        void Move(std::string_view part, glm::vec3 offset);

    private:
        friend class Animator;
        Pose() = default;
        struct Offset {
            glm::vec3 position{0.0f};
            glm::quat rotation{1, 0, 0, 0};
            bool set = false;
        };
        Offset& At(std::string_view part);
        const Offset* Find(size_t part) const {
            return part < offsets_.size() && offsets_[part].set ? &offsets_[part] : nullptr;
        }
        void Clear();

        Animator* owner_ = nullptr;
        std::vector<Offset> offsets_;  // by the animator's part index
    };
    using PoseFunction = std::function<void(Pose& pose, float stateSeconds)>;
    using Condition = std::function<bool(const Animator&)>;

    Animator();

    float blendSeconds = 0.15f;

    // Parameters must be declared before use; setting or reading an undeclared one writes a
    // debug line naming the object and the parameter, and does nothing.
    void AddBool(const std::string& name, bool initial = false);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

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
        std::string name;
        Ref<Transform> transform;  // empty when no descendant has the name
        glm::vec3 restPosition{0.0f};
        glm::quat restRotation{1, 0, 0, 0};
    };

    int ChooseState() const;
    // The index of the part with this name, looked up among the descendants on first use.
    size_t PartIndex(std::string_view name);
    void Report(std::string_view what, std::string_view name) const;
    void Blend(float weight);
    void Apply(const Pose& pose);

    std::vector<std::pair<std::string, bool>> parameters_;
    std::vector<State> states_;
    std::vector<Part> parts_;
    // Names already reported missing, so a content mistake logs once rather than every frame.
    mutable std::vector<std::string> reported_;
    int current_ = -1;
    float stateSeconds_ = 0.0f;
    float blendElapsed_ = 0.0f;
    // The pose on screen when the current state began; the blend starts from it. All four keep
    // their storage from frame to frame.
    Pose from_;
    Pose goal_;
    Pose shown_;
    Pose mixed_;
};

}  // namespace engine
