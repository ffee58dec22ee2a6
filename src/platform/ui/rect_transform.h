#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/render/ui_draw_list.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class RectMask;
class Selectable;

// The UI components of an element's object that are enabled now. Each joins its object's rect
// when enabled and leaves when disabled, so the per-frame walk never searches components.
struct UiParts {
    std::vector<Canvas*> canvases;
    std::vector<Graphic*> graphics;  // the first one draws
    std::vector<CanvasGroup*> groups;
    std::vector<RectMask*> masks;
    std::vector<LayoutGroup*> layouts;
    std::vector<Selectable*> controls;
};

// The layout of a UI element inside its parent's rect, next to the object's Transform.
//
// The rect owns the Transform's local x and y: they hold the pivot's place, the anchor reference
// point plus `anchoredPosition`. Rotation, scale and any move of the Transform (a tween of local
// y, say) stay the Transform's, so they compose with the layout: a moved Transform simply reads
// back as a different anchored position. When the parent's size, the anchors or the pivot change,
// Sync shifts the Transform so the anchored position is kept; re-parenting keeps it too, as UI
// code expects when it instantiates a panel under a container.
//
// Units are the canvas's: reference pixels on screen canvases, world units on world canvases.
// A rect whose parent has no RectTransform is a root: its size is sizeDelta and its Transform is
// placed by hand, except that a root screen-space canvas sizes itself to the screen.
class RectTransform final : public Component {
public:
    RectTransform();
    ~RectTransform() override;

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};

    glm::vec2 anchoredPosition();
    void SetAnchoredPosition(glm::vec2 position);
    // Both anchors at once; the anchored position is kept.
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    // Fills the parent, inset by `margin` on every side.
    void StretchToParent(float margin = 0.0f);

    glm::vec2 size() const;
    // In own units around the pivot, which sits at the origin.
    Rect rect() const;
    // The rect it has inside a parent rect of `parentRect` (a root's own with none), for layout
    // code that walks down the tree and so already knows the parent's.
    Rect RectIn(const Rect* parentRect) const;
    // Lower left, upper left, upper right, lower right, in the world space of the object tree.
    std::array<glm::vec3, 4> GetWorldCorners();
    // Own units to the canvas's target space (screen pixels or world units).
    glm::mat4 TargetMatrix();
    // Screen pixels, origin at the bottom left: the bounding box of the element as shown. Empty
    // under no canvas, or under a world canvas while there is no main camera.
    Rect ScreenRect();
    // The screen point in own units; only for screen canvases, and not for a squashed element.
    std::optional<glm::vec2> ScreenPointToLocal(glm::vec2 screenPoint);

    // The outermost enabled canvas on this object or above it, or null.
    Canvas* rootCanvas() const;
    RectTransform* parentRect() const;
    // The rects of the object's children in sibling order, active or not; children without one
    // are left out.
    const std::vector<RectTransform*>& childRects() const;
    UiParts& parts() { return parts_; }
    const UiParts& parts() const { return parts_; }

    // Keeps the anchored position through changes of the parent's size, the anchors or the pivot.
    void Sync();
    // Sync, inside a parent rect the caller already knows.
    void SyncIn(const Rect& parentRect);
    // Sync for this rect and every rect above it, top down, before reading world poses.
    void SyncChain();
    // Sets the anchors and the anchored position at once, inside a parent rect the caller
    // already knows; the Transform moves only when its place changes.
    void Place(glm::vec2 min, glm::vec2 max, glm::vec2 position, const Rect& parentRect);

private:
    glm::vec2 AnchorReference() const;
    glm::vec2 ReferenceIn(const Rect& parentRect) const;
    glm::vec2 RootSize() const;
    void SyncTo(glm::vec2 reference);

    glm::vec2 appliedReference_{0.0f};
    bool synced_ = false;
    UiParts parts_;
    // Lookups of neighbouring rects, made again only when the parent or the children change, or
    // when any rect comes or goes (`rectsVersion_`, so a raw pointer kept here is never stale).
    mutable const Transform* cachedParent_ = nullptr;
    mutable RectTransform* cachedParentRect_ = nullptr;
    mutable std::uint64_t parentVersion_ = 0;
    mutable std::vector<Transform*> cachedChildren_;
    mutable std::vector<RectTransform*> cachedChildRects_;
    mutable std::uint64_t childrenVersion_ = 0;
    static inline std::uint64_t rectsVersion_ = 1;
};

// Keeps a UI component in its rect's parts while it is enabled: Join from OnEnable, Leave from
// OnDisable.
template <class T>
class UiPartLink {
public:
    void Join(T& part, std::vector<T*> UiParts::*list);
    void Leave(T& part, std::vector<T*> UiParts::*list) {
        if (RectTransform* rect = rect_.Get())
            std::erase(rect->parts().*list, &part);
        rect_ = {};
    }

private:
    Ref<RectTransform> rect_;
};

// A new object carrying a RectTransform at anchored position zero.
RectTransform& CreateUiObject(std::string name, Transform* parent = nullptr);
RectTransform& CreateUiObject(std::string name, RectTransform& parent);

// The point of an element's plane that `m` carries onto `targetPoint`, seen along z; nullopt when
// the element is squashed flat.
std::optional<glm::vec2> PlanePointUnder(const glm::mat4& m, glm::vec2 targetPoint);

// The RectTransform of a UI component's object; engine misuse when it has none.
RectTransform& RequireRect(const Component& component);
// The object's RectTransform, or null.
RectTransform* RectOf(const GameObject& object);

template <class T>
void UiPartLink<T>::Join(T& part, std::vector<T*> UiParts::*list) {
    RectTransform& rect = RequireRect(part);
    rect_ = &rect;
    auto& joined = rect.parts().*list;
    if (std::find(joined.begin(), joined.end(), &part) == joined.end())
        joined.push_back(&part);
}

}  // namespace engine
