#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/pointer_input.h"
#include "platform/object/ref.h"
#include "platform/render/ui_draw_list.h"
#include "platform/runtime/subsystem.h"
#include "platform/ui/ui_gesture.h"
#include "platform/ui/ui_tree.h"

namespace engine {

class Canvas;
class InputField;
class LayoutGroup;
class RectTransform;
class World;

// The UI of one world: its canvases, layout, pointer routing and drawing. It is created with the
// first enabled canvas; it then takes the pointer before the world (PointerInput's capture) and
// fills the renderer's UiFrame.
//
// Layout is a walk of the tree, made once a frame after LateUpdate: by the renderer's draw-list
// collection when a renderer draws, else by this system itself, so it works headless too. The
// pointer phase walks only on the frames a gesture needs to know what lies under the pointer (a
// press, or the release that ends it); before that it applies the layout groups alone, so code
// in Update and LateUpdate finds rows and cells in place.
class UiSystem final : public Subsystem, public PointerCapture {
public:
    explicit UiSystem(World& world);
    static UiSystem& Current();

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(const Canvas& canvas);
    void AddLayout(LayoutGroup& layout);
    void RemoveLayout(const LayoutGroup& layout);
    // The enabled root canvases: world canvases first, then screen canvases by sort order;
    // canvases of equal order keep the order in which they were enabled.
    std::vector<Canvas*> CanvasesInDrawOrder() const;
    // Lays everything out and lists the active elements in draw order.
    std::vector<UiNode> Walk() const;
    void Collect(UiDrawList& list);

    // The topmost active element with this object name, or null.
    RectTransform* FindElement(const std::string& name) const;

    InputField* focused() const { return gesture_.focused(); }
    void SetFocus(InputField& field) { gesture_.SetFocus(field); }
    void ClearFocus(const InputField& field) { gesture_.ClearFocus(field); }

    bool HandlePointer(const PointerInput& pointer) override;
    // With no renderer the interface is still laid out every frame, as a window would, unless
    // nobody will ever see the run (WorldConfig::unseen): then only the pointer and lookups lay
    // it out.
    void OnRender() override;

private:
    // Walks into `nodes`, whose storage is kept from frame to frame.
    const std::vector<UiNode>& WalkInto(std::vector<UiNode>& nodes) const;
    // Every enabled layout group, outer ones first.
    void ApplyLayouts();

    World& world_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<LayoutGroup*> layouts_;  // enabled ones, in the order they were enabled
    std::vector<std::pair<int, LayoutGroup*>> layoutOrder_;
    UiGesture gesture_;
    std::vector<UiNode> frameNodes_;
    std::vector<UiNode> pointerNodes_;
};

// Lookups for the script runner and tests.
namespace UI {
RectTransform* FindElement(const std::string& name);
// The element's screen rect (pixels, origin bottom left), or nullopt when no such element is
// active.
std::optional<Rect> ScreenRectOf(const std::string& name);
}  // namespace UI

}  // namespace engine
