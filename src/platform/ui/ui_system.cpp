/*
 * Keeps a world's canvases and layout groups and serves both the pointer and the renderer from the
 * same tree walk. The constructor hooks it to both: HandlePointer applies the layout groups and
 * lets gesture_ walk on demand, while Collect walks for drawing and OnRender stands in when no
 * renderer is attached. Each side has its own node buffer, so a walk for one leaves the other's
 * list alone.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/object/game_object.h"
#include "platform/render/renderer.h"
#include "platform/runtime/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_draw.h"

namespace engine {

UiSystem::UiSystem(World& world) : Subsystem(SubsystemSlot::kUi), world_(world) {
    world.GetSubsystem<PointerInput>().SetCapture(this);
    world.GetSubsystem<UiFrame>().collect = [this](UiDrawList& list) { Collect(list); };
}

UiSystem& UiSystem::Current() {
    return World::Current().GetSubsystem<UiSystem>();
}

void UiSystem::AddCanvas(Canvas& canvas) {
    // A canvas added twice keeps its first place, which decides the draw order among equal sort
    // orders.
    bool known = std::any_of(canvases_.begin(), canvases_.end(),
                             [&](const Ref<Canvas>& c) { return c.Get() == &canvas; });
    if (!known)
        canvases_.emplace_back(&canvas);
}

void UiSystem::RemoveCanvas(const Canvas& canvas) {
    // Refs that no longer resolve are swept out along the way.
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

void UiSystem::AddLayout(LayoutGroup& layout) {
    // Held as a raw pointer, so RemoveLayout must run before the group is destroyed.
    if (std::find(layouts_.begin(), layouts_.end(), &layout) == layouts_.end())
        layouts_.push_back(&layout);
}

void UiSystem::RemoveLayout(const LayoutGroup& layout) {
    std::erase(layouts_, &layout);
}

void UiSystem::ApplyLayouts() {
    layoutOrder_.clear();
    for (LayoutGroup* layout : layouts_) {
        // A group on a root object gets depth 1 and one on its child 2. Outer groups must go
        // first, because an inner group's box comes from a parent rect that an outer one may just
        // have placed.
        int depth = 0;
        for (const Transform* t = &layout->transform(); t; t = t->parent())
            ++depth;
        layoutOrder_.emplace_back(depth, layout);
    }
    std::stable_sort(layoutOrder_.begin(), layoutOrder_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, layout] : layoutOrder_) {
        const RectTransform* parent = RequireRect(*layout).parentRect();
        const Rect parentBox = parent ? parent->rect() : Rect{};
        layout->Apply(parent ? &parentBox : nullptr);
    }
}

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() const {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* canvas = ref.Get();
        if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
            roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        // The kind outranks the order: a world canvas with sortOrder 5 still comes before a screen
        // canvas with 0.
        if (a->isScreenSpace() != b->isScreenSpace())
            return !a->isScreenSpace();
        return a->sortOrder < b->sortOrder;
    });
    return roots;
}

std::vector<UiNode> UiSystem::Walk() const {
    std::vector<UiNode> nodes;
    WalkInto(nodes);
    return nodes;
}

// The returned reference is `nodes` itself, so its contents last until the next walk into the same
// buffer.
const std::vector<UiNode>& UiSystem::WalkInto(std::vector<UiNode>& nodes) const {
    WalkUi(CanvasesInDrawOrder(), nodes);
    return nodes;
}

void UiSystem::Collect(UiDrawList& list) {
    CollectUiDraw(WalkInto(frameNodes_), list);
}

void UiSystem::OnRender() {
    // A renderer that draws walks through Collect in this same phase.
    const Renderer* renderer = world_.FindSubsystem<Renderer>();
    if (!unseen_ && (!renderer || !renderer->attached()))
        WalkInto(frameNodes_);
}

RectTransform* UiSystem::FindElement(const std::string& name) const {
    std::vector<UiNode> nodes = Walk();
    // The walk is in draw order, so searching from the back finds the topmost of several elements
    // with the same name.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (it->rect->gameObject().name == name)
            return it->rect;
    }
    return nullptr;
}

bool UiSystem::HandlePointer(const PointerInput& pointer) {
    ApplyLayouts();
    // Each look walks afresh, so it sees what earlier callbacks changed.
    return gesture_.Handle(
        pointer, [this]() -> const std::vector<UiNode>& { return WalkInto(pointerNodes_); });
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
    // The lookup has just laid out the tree, so this rect is current.
    return element->ScreenRect();
}

}  // namespace engine
