#include "app/script_runner.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/frames/input_recorder.h"
#include "app/stop_signals.h"
#include "platform/input/pointer_input.h"
#include "platform/system/printable.h"
#include "platform/system/screen.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace app {

namespace {
using Kind = ScriptAction::Kind;

int FramesFor(double seconds) {
    return static_cast<int>(std::lround(seconds * 60.0));
}

// Names and texts come from the script and the screen: keep control bytes off the terminal.
std::string At(const ScriptAction& a, const std::string& what) {
    return "line " + std::to_string(a.line) + ": " + engine::Printable(what, 1000);
}

engine::GameObject* ActiveNamed(engine::World& world, const std::string& name) {
    return world.Find(name);
}
}  // namespace

std::string ScriptRunner::Run(const Script& script) {
    for (const ScriptAction& action : script.actions) {
        if (StopRequested())
            return "";
        std::string failure = Do(action);
        if (!failure.empty())
            return failure;
    }
    return "";
}

void ScriptRunner::Frames(int count, double dt) {
    for (int i = 0; i < count && !StopRequested(); ++i) {
        if (step_) {
            step_(dt);
        } else {
            StepFrame(world_, dt);
        }
    }
}

glm::vec2 ScriptRunner::ToScreen(float x, float y) const {
    float sx = static_cast<float>(engine::Screen::width()) / engine::Screen::kReferenceWidth;
    float sy = static_cast<float>(engine::Screen::height()) / engine::Screen::kReferenceHeight;
    return {x * sx, (engine::Screen::kReferenceHeight - y) * sy};
}

std::string ScriptRunner::Do(const ScriptAction& a) {
    auto& pointer = world_.GetSubsystem<engine::PointerInput>();
    switch (a.kind) {
        case Kind::Wait:
            Frames(FramesFor(a.seconds));
            break;
        case Kind::Frames:
            Frames(a.frames, a.frameSeconds);
            break;
        case Kind::WaitFor: {
            const int most = FramesFor(a.seconds);
            for (int frame = 0; !engine::UI::ScreenRectOf(a.name); ++frame) {
                if (StopRequested())
                    return "";
                if (frame == most) {
                    return At(a, "wait-for " + a.name + ": no UI element of that name came up in " +
                                     std::to_string(most) + " frames");
                }
                Frames(1);
            }
            break;
        }
        case Kind::Tap: {
            std::optional<engine::Rect> rect = engine::UI::ScreenRectOf(a.name);
            if (!rect)
                return At(a, "tap " + a.name + ": no active UI element has that name");
            pointer.Press(rect->center());
            Frames(1);
            pointer.Release(rect->center());
            Frames(1);
            break;
        }
        case Kind::Press:
            pointer.Press(ToScreen(a.x1, a.y1));
            Frames(1);
            break;
        case Kind::Move:
            pointer.Move(ToScreen(a.x1, a.y1));
            Frames(1);
            break;
        case Kind::Release:
            pointer.Release(pointer.position());
            Frames(1);
            break;
        case Kind::Drag: {
            glm::vec2 from = ToScreen(a.x1, a.y1), to = ToScreen(a.x2, a.y2);
            pointer.Press(from);
            Frames(1);
            int steps = std::max(1, FramesFor(a.seconds));
            for (int i = 1; i <= steps; ++i) {
                pointer.Move(from +
                             (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
                Frames(1);
            }
            pointer.Release(to);
            Frames(1);
            break;
        }
        case Kind::Type: {
            engine::GameObject* object = ActiveNamed(world_, a.name);
            auto* field = object ? object->GetComponent<engine::InputField>() : nullptr;
            if (!field)
                return At(a, "type " + a.name + ": no active input field has that name");
            field->ActivateInputField();
            field->SetText(a.text);
            field->DeactivateInputField();
            if (auto* recorder = world_.FindSubsystem<InputRecorder>())
                recorder->NoteLine("type " + a.name + " " + a.text);
            Frames(1);
            break;
        }
        case Kind::Background:
            world_.SetApplicationPaused(true);
            Frames(1);
            break;
        case Kind::Foreground:
            world_.SetApplicationPaused(false);
            Frames(1);
            break;
        case Kind::TimeScale:
            world_.time().timeScale = a.scale;
            break;
        case Kind::Screenshot:
            if (!screenshot_) {
                world_.log().Log("screenshot " + a.name + " skipped: no renderer in this run");
                break;
            }
            try {
                screenshot_(a.name);
            } catch (const std::exception& error) {
                return At(a, error.what());
            }
            break;
        case Kind::ExpectActive:
        case Kind::ExpectInactive:
        case Kind::ExpectText:
        case Kind::ExpectStore:
        case Kind::ExpectScene:
            return Check(a);
        case Kind::InputPress:
            pointer.Press({a.x1, a.y1});
            break;
        case Kind::InputMove:
            pointer.Move({a.x1, a.y1});
            break;
        case Kind::InputRelease:
            pointer.Release({a.x1, a.y1});
            break;
        case Kind::InputCancel:
            pointer.Cancel({a.x1, a.y1});
            break;
        case Kind::InputText:
            world_.GetSubsystem<engine::TextInput>().Type(a.text);
            break;
        case Kind::InputKey: {
            const auto& names = EditingKeyNames();
            auto index = std::find(names.begin(), names.end(), a.name) - names.begin();
            world_.GetSubsystem<engine::TextInput>().PressKey(
                static_cast<engine::TextInput::Key>(index));
            break;
        }
        case Kind::InputBackground:
        case Kind::InputForeground:
            world_.SetApplicationPaused(a.kind == Kind::InputBackground);
            break;
        case Kind::InputScreen:
            engine::Screen::SetSize(a.width, a.height);
            break;
    }
    return "";
}

std::string ScriptRunner::Check(const ScriptAction& a) {
    switch (a.kind) {
        case Kind::ExpectActive:
            if (!ActiveNamed(world_, a.name))
                return At(a, "expected " + a.name + " to be active");
            break;
        case Kind::ExpectInactive:
            if (ActiveNamed(world_, a.name))
                return At(a, "expected " + a.name + " to be inactive");
            break;
        case Kind::ExpectText: {
            engine::GameObject* object = ActiveNamed(world_, a.name);
            auto* label = object ? object->GetComponent<engine::Text>() : nullptr;
            if (!label)
                return At(a,
                          "expected the label " + a.name + ", but no active label has that name");
            if (label->text() != a.text) {
                return At(a, "expected " + a.name + " to show \"" + a.text + "\", but it shows \"" +
                                 label->text() + "\"");
            }
            break;
        }
        case Kind::ExpectStore: {
            // What a restart would find: the file after a flush, not just memory.
            auto shown = [](const std::optional<engine::SettingsStore::Value>& value) {
                if (!value)
                    return std::string("(nothing)");
                if (const int* number = std::get_if<int>(&*value))
                    return std::to_string(*number);
                return std::get<std::string>(*value);
            };
            const auto saved = world_.store().FindSaved(a.name);
            if (!saved || shown(saved) != a.text) {
                const auto inMemory = world_.store().Find(a.name);
                std::string holds = shown(saved);
                if (shown(inMemory) != holds)
                    holds += " (the game has " + shown(inMemory) + " but could not save it)";
                return At(a, "expected the store to hold " + a.text + " under " + a.name +
                                 ", but it holds " + holds);
            }
            break;
        }
        case Kind::ExpectScene:
            if (world_.activeSceneName() != a.name) {
                return At(a, "expected the scene " + a.name + ", but " + world_.activeSceneName() +
                                 " is the active one");
            }
            break;
        default:
            break;
    }
    return "";
}

}  // namespace app
