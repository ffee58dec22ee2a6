/*
 * Picks a state each frame, lets its function write part offsets into goal_, blends them with
 * from_ into mixed_, and writes the result to the part transforms. The poses are indexed by
 * position in parts_, which only grows, so an index once given out stays valid. Each shown frame
 * ends with mixed_ swapped into shown_, and a change of state swaps shown_ into from_, so a new
 * blend starts from the last pose shown even if that was itself half blended.
 */
#include "platform/render/animator.h"

#include <algorithm>

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/runtime/facades.h"
#include "platform/runtime/world.h"

namespace engine {

void Animator::Pose::Rotate(std::string_view part, glm::vec3 eulerDegrees) {
    At(part).rotation = EulerToQuat(eulerDegrees);
}

void Animator::Pose::Move(std::string_view part, glm::vec3 offset) {
    At(part).position = offset;
}

Animator::Pose::Offset& Animator::Pose::At(std::string_view part) {
    const size_t index = owner_->PartIndex(part);
    // The part may first have been named through another pose, so this one's storage can be
    // shorter than the index.
    if (index >= offsets_.size())
        offsets_.resize(index + 1);
    Offset& offset = offsets_[index];
    // Clear only drops the flag, so a slot can still hold an earlier frame's values. Resetting
    // both fields lets a state that only turns a part leave its shift at zero.
    if (!offset.set)
        offset = {glm::vec3(0.0f), glm::quat(1, 0, 0, 0), true};
    return offset;
}

void Animator::Pose::Clear() {
    for (Offset& offset : offsets_)
        offset.set = false;
}

Animator::Animator() {
    for (Pose* pose : {&from_, &goal_, &shown_, &mixed_})
        pose->owner_ = this;
}

void Animator::Report(std::string_view what, std::string_view name) const {
    std::string line =
        "Animator on " + gameObject().name + ": " + std::string(what) + " " + std::string(name);
    if (std::find(reported_.begin(), reported_.end(), line) != reported_.end())
        return;
    reported_.push_back(line);
    Debug::Log(line);
}

void Animator::AddBool(const std::string& name, bool initial) {
    // Declaring a known parameter again resets its value instead of adding a second entry.
    for (auto& [known, value] : parameters_) {
        if (known == name) {
            value = initial;
            return;
        }
    }
    parameters_.emplace_back(name, initial);
}

void Animator::SetBool(std::string_view name, bool value) {
    for (auto& [known, stored] : parameters_) {
        if (known == name) {
            stored = value;
            return;
        }
    }
    Report("no parameter named", name);
}

bool Animator::GetBool(std::string_view name) const {
    for (const auto& [known, value] : parameters_) {
        if (known == name)
            return value;
    }
    Report("no parameter named", name);
    return false;
}

void Animator::AddState(std::string name, Condition when, PoseFunction pose) {
    states_.push_back({std::move(name), std::move(when), std::move(pose)});
}

Animator::Condition Animator::When(std::string parameter, bool value) {
    // The value is read each time the condition is tried. An undeclared parameter reads as false,
    // so a condition asking for false holds for it.
    return [parameter = std::move(parameter), value](const Animator& animator) {
        return animator.GetBool(parameter) == value;
    };
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return current_ < 0 ? none : states_[static_cast<size_t>(current_)].name;
}

float Animator::blendWeight() const {
    // Without a blend time the weight is simply 1, which also avoids dividing by zero. Otherwise
    // 0.06 s into a blend of 0.15 s gives 0.4.
    if (blendSeconds <= 0.0f)
        return 1.0f;
    return std::clamp(blendElapsed_ / blendSeconds, 0.0f, 1.0f);
}

int Animator::ChooseState() const {
    for (size_t i = 0; i < states_.size(); ++i) {
        // A state without a condition ends the search, so states added after it are never reached.
        if (!states_[i].when || states_[i].when(*this))
            return static_cast<int>(i);
    }
    return -1;
}

size_t Animator::PartIndex(std::string_view name) {
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (parts_[i].name == name)
            return i;
    }
    // The entry is added before the search, so a name that is not found keeps an index too and is
    // not searched for again; Apply skips its empty transform.
    Part& part = parts_.emplace_back();
    part.name = name;
    // Children go on the stack in reverse, so the walk is depth first in child order and the first
    // of several equal names wins.
    std::vector<Transform*> stack(transform().children().rbegin(), transform().children().rend());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t->gameObject().name == name) {
            part.transform = t;
            part.restPosition = t->localPosition();
            part.restRotation = t->localRotation();
            return parts_.size() - 1;
        }
        stack.insert(stack.end(), t->children().rbegin(), t->children().rend());
    }
    Report("no part named", name);
    return parts_.size() - 1;
}

void Animator::Blend(float weight) {
    mixed_.Clear();
    for (size_t i = 0; i < parts_.size(); ++i) {
        const Pose::Offset* from = from_.Find(i);
        const Pose::Offset* goal = goal_.Find(i);
        if (!from && !goal)
            continue;
        // A part set on one side only blends to or from this zero offset. It stays set at weight
        // 1, so it lands exactly on its rest pose.
        const Pose::Offset rest;
        const Pose::Offset& a = from ? *from : rest;
        const Pose::Offset& b = goal ? *goal : rest;
        if (i >= mixed_.offsets_.size())
            mixed_.offsets_.resize(parts_.size());
        mixed_.offsets_[i] = {glm::mix(a.position, b.position, weight),
                              glm::slerp(a.rotation, b.rotation, weight), true};
    }
}

void Animator::Apply(const Pose& pose) {
    for (size_t i = 0; i < parts_.size(); ++i) {
        const Pose::Offset* offset = pose.Find(i);
        Transform* t = parts_[i].transform.Get();
        if (!offset || !t)
            continue;
        // The shift is added along the parent's axes, while the turn is applied in the part's own
        // rest orientation.
        const glm::vec3 position = parts_[i].restPosition + offset->position;
        const glm::quat rotation = glm::normalize(parts_[i].restRotation * offset->rotation);
        if (position != t->localPosition() || rotation != t->localRotation())
            t->SetLocalPose(position, rotation);
    }
}

void Animator::LateUpdate() {
    int target = ChooseState();
    // With no matching state the last pose stays and the clocks stand still.
    if (target < 0)
        return;
    // Nobody sees the parts: the state and its clock go on, the pose is left undone.
    if (World::Current().config().unseen) {
        if (target != current_) {
            current_ = target;
            stateSeconds_ = 0.0f;
        } else {
            stateSeconds_ += Time::deltaTime();
        }
        return;
    }
    if (target != current_) {
        // The very first state shows at once; later changes blend from what is on screen.
        blendElapsed_ = current_ < 0 ? blendSeconds : 0.0f;
        current_ = target;
        stateSeconds_ = 0.0f;
        // shown_ now holds the old from_, which is stale; the swap at the end of this call
        // replaces it.
        std::swap(from_, shown_);
    } else {
        float dt = Time::deltaTime();
        stateSeconds_ += dt;
        blendElapsed_ += dt;
    }
    goal_.Clear();
    // The pose function can add to parts_, so it must run before Blend and Apply loop over them.
    states_[static_cast<size_t>(current_)].pose(goal_, stateSeconds_);
    Blend(blendWeight());
    Apply(mixed_);
    std::swap(shown_, mixed_);
}

}  // namespace engine
