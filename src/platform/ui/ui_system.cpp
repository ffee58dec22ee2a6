#include "platform/ui/ui_system.h"

#include <algorithm>
#include <utility>

#include "platform/object/game_object.h"
#include "platform/runtime/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_draw.h"

namespace engine {

UiSystem::UiSystem(World& world) {
    world.GetSubsystem<PointerInput>().SetCapture(this);
    world.GetSubsystem<UiFrame>().collect = [this](UiDrawList& list) { Collect(list); };
}

UiSystem& UiSystem::Current() {
    return World::Current().GetSubsystem<UiSystem>();
}

void UiSystem::AddCanvas(Canvas& canvas) {
    bool known = std::any_of(canvases_.begin(), canvases_.end(),
                             [&](const Ref<Canvas>& c) { return c.Get() == &canvas; });
    if (!known)
        canvases_.emplace_back(&canvas);
}

void UiSystem::RemoveCanvas(const Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() const {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* canvas = ref.Get();
        if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
            roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->isScreenSpace() != b->isScreenSpace())
            return !a->isScreenSpace();
        return a->sortOrder < b->sortOrder;
    });
    return roots;
}

std::vector<UiNode> UiSystem::Walk() const {
    return WalkUi(CanvasesInDrawOrder());
}

void UiSystem::Collect(UiDrawList& list) const {
    CollectUiDraw(Walk(), list);
}

RectTransform* UiSystem::FindElement(const std::string& name) const {
    std::vector<UiNode> nodes = Walk();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (it->rect->gameObject().name == name)
            return it->rect;
    }
    return nullptr;
}

bool UiSystem::HandlePointer(const PointerInput& pointer) {
    // Every frame, so layout is settled before Update; a gesture's first look reuses this walk,
    // later ones walk again to see what its callbacks changed.
    std::vector<UiNode> laidOut = Walk();
    bool fresh = true;
    return gesture_.Handle(pointer, [&] { return std::exchange(fresh, false) ? laidOut : Walk(); });
}

RectTransform* UI::FindElement(const std::string& name) {
    World* world = World::CurrentOrNull();
    UiSystem* ui = world ? world->FindSubsystem<UiSystem>() : nullptr;
    return ui ? ui->FindElement(name) : nullptr;
}

std::optional<Rect> UI::ScreenRectOf(const std::string& name) {
    RectTransform* element = FindElement(name);
    if (!element)
        return std::nullopt;
    return element->ScreenRect();
}

}  // namespace engine
