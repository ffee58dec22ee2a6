#include "platform/render/animator.h"

#include <algorithm>

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/runtime/facades.h"

namespace engine {

void Animator::Pose::Rotate(const std::string& part, glm::vec3 eulerDegrees) {
    parts_[part].rotation = EulerToQuat(eulerDegrees);
}

void Animator::Pose::Move(const std::string& part, glm::vec3 offset) {
    parts_[part].position = offset;
}

void Animator::Report(const std::string& what, const std::string& name) const {
    std::string line = "Animator on " + gameObject().name + ": " + what + " " + name;
    if (std::find(reported_.begin(), reported_.end(), line) != reported_.end())
        return;
    reported_.push_back(line);
    Debug::Log(line);
}

void Animator::AddBool(const std::string& name, bool initial) {
    parameters_[name] = initial;
}

void Animator::SetBool(const std::string& name, bool value) {
    auto found = parameters_.find(name);
    if (found == parameters_.end()) {
        Report("no parameter named", name);
        return;
    }
    found->second = value;
}

bool Animator::GetBool(const std::string& name) const {
    auto found = parameters_.find(name);
    if (found == parameters_.end()) {
        Report("no parameter named", name);
        return false;
    }
    return found->second;
}

void Animator::AddState(std::string name, Condition when, PoseFunction pose) {
    states_.push_back({std::move(name), std::move(when), std::move(pose)});
}

Animator::Condition Animator::When(std::string parameter, bool value) {
    return [parameter = std::move(parameter), value](const Animator& animator) {
        return animator.GetBool(parameter) == value;
    };
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return current_ < 0 ? none : states_[static_cast<size_t>(current_)].name;
}

float Animator::blendWeight() const {
    if (blendSeconds <= 0.0f)
        return 1.0f;
    return std::clamp(blendElapsed_ / blendSeconds, 0.0f, 1.0f);
}

int Animator::ChooseState() const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (!states_[i].when || states_[i].when(*this))
            return static_cast<int>(i);
    }
    return -1;
}

Animator::Part* Animator::FindPart(const std::string& name) {
    if (auto found = parts_.find(name); found != parts_.end()) {
        return found->second.transform ? &found->second : nullptr;
    }
    std::vector<Transform*> stack(transform().children().rbegin(), transform().children().rend());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t->gameObject().name == name) {
            Part& part = parts_[name];
            part = {t, t->localPosition(), t->localRotation()};
            return &part;
        }
        stack.insert(stack.end(), t->children().rbegin(), t->children().rend());
    }
    Report("no part named", name);
    return nullptr;
}

void Animator::Apply(const Pose& pose) {
    for (const auto& [name, offset] : pose.parts_) {
        Part* part = FindPart(name);
        if (!part)
            continue;
        part->transform->SetLocalPosition(part->restPosition + offset.position);
        part->transform->SetLocalRotation(part->restRotation * offset.rotation);
    }
}

void Animator::LateUpdate() {
    int target = ChooseState();
    if (target < 0)
        return;
    if (target != current_) {
        // The very first state shows at once; later changes blend from what is on screen.
        blendElapsed_ = current_ < 0 ? blendSeconds : 0.0f;
        current_ = target;
        stateSeconds_ = 0.0f;
        from_ = shown_;
    } else {
        float dt = Time::deltaTime();
        stateSeconds_ += dt;
        blendElapsed_ += dt;
    }
    Pose goal;
    states_[static_cast<size_t>(current_)].pose(goal, stateSeconds_);
    const float weight = blendWeight();
    Pose mixed;
    auto blend = [&](const std::string& name) {
        Pose::Offset a, b;
        if (auto f = from_.parts_.find(name); f != from_.parts_.end())
            a = f->second;
        if (auto g = goal.parts_.find(name); g != goal.parts_.end())
            b = g->second;
        mixed.parts_[name] = {glm::mix(a.position, b.position, weight),
                              glm::slerp(a.rotation, b.rotation, weight)};
    };
    for (const auto& entry : from_.parts_)
        blend(entry.first);
    for (const auto& entry : goal.parts_)
        blend(entry.first);
    Apply(mixed);
    shown_ = std::move(mixed);
}

}  // namespace engine
