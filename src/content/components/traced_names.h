#pragma once

#include <string>
#include <vector>

#include "platform/object/component.h"

namespace content {

// The screens and labels whose showing, hiding and text an outside test follows in the trace.
const std::vector<std::string>& TracedNames();

// On a screen made from a template: its making and its going report to the trace as the
// showing and hiding of the scene's own screens do (`active` {name, on}), when its name is
// traced.
class TracedLife : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void Report(bool on) const;
};

}  // namespace content
