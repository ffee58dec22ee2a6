/*
 * Computes a rect's size and place from its parent, anchors and pivot, and keeps the object's
 * Transform in step. The anchor reference last applied is remembered, so the anchored position is
 * the Transform's local x and y minus that reference. When the reference moves, a Sync shifts the
 * Transform by the same amount. Parent and child lookups are cached and dropped through a version
 * number that all rects share. Calls that read world poses first sync the whole chain of rects
 * above.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace engine {

RectTransform::RectTransform() {
    // Makes every rect's cached neighbours stale, since an existing object may just have gained a
    // rect.
    ++rectsVersion_;
}

RectTransform::~RectTransform() {
    // Keeps other rects from using a cached pointer to this one.
    ++rectsVersion_;
}

glm::vec2 RectTransform::anchoredPosition() {
    // Brings the remembered reference up to date before it is subtracted. Otherwise a parent
    // resize since the last Sync would give an outdated answer.
    Sync();
    return glm::vec2(transform().localPosition()) - appliedReference_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    Sync();
    glm::vec3 local = transform().localPosition();
    glm::vec2 placed = appliedReference_ + position;
    // Layout groups place every child every frame; an unchanged place must not dirty the tree.
    if (glm::vec2(local) == placed)
        return;
    transform().SetLocalPosition({placed, local.z});
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    // Settles the rect under the old anchors first. A rect never synced before would otherwise
    // record the new reference as its first and stay put, which changes its anchored position. The
    // second Sync then shifts it by the difference.
    Sync();
    anchorMin = min;
    anchorMax = max;
    Sync();
}

void RectTransform::StretchToParent(float margin) {
    SetAnchors({0, 0}, {1, 1});
    // In a parent 200 wide, a margin of 10 leaves a width of 180. The anchored x is then 0 for a
    // centred pivot and 10 for a pivot at the left edge.
    sizeDelta = glm::vec2(-2.0f * margin);
    // The pivot sits where it must for an equal margin on both sides.
    SetAnchoredPosition(margin * (1.0f - 2.0f * pivot));
}

glm::vec2 RectTransform::size() const {
    if (const RectTransform* parent = parentRect()) {
        // Recurses up to the root. With equal anchors the parent's share is zero and the size is
        // just sizeDelta.
        return parent->size() * (anchorMax - anchorMin) + sizeDelta;
    }
    return RootSize();
}

glm::vec2 RectTransform::RootSize() const {
    // Reached only for a rect without a parent rect, so a nested canvas does not size itself to
    // the screen.
    if (!parts_.canvases.empty() && parts_.canvases.front()->isScreenSpace()) {
        return parts_.canvases.front()->screenSizeInUnits();
    }
    return sizeDelta;
}

Rect RectTransform::rect() const {
    glm::vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect RectTransform::RectIn(const Rect* parentRect) const {
    // Gives the same result as rect() without climbing the tree, provided the caller passes the
    // parent's current rect.
    glm::vec2 s =
        parentRect
            ? glm::vec2(parentRect->width, parentRect->height) * (anchorMax - anchorMin) + sizeDelta
            : RootSize();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() {
    // A pending shift in any ancestor would move these corners too, so the whole chain is synced
    // before the matrix is read.
    SyncChain();
    return CornersUnder(rect(), transform().localToWorldMatrix());
}

glm::mat4 RectTransform::TargetMatrix() {
    SyncChain();
    Canvas* canvas = rootCanvas();
    const glm::mat4& world = transform().localToWorldMatrix();
    return canvas ? canvas->TargetFromWorld() * world : world;
}

Rect RectTransform::ScreenRect() {
    Canvas* canvas = rootCanvas();
    if (!canvas)
        return {};
    if (canvas->isScreenSpace())
        return BoundsUnder(rect(), TargetMatrix());
    Camera* camera = Camera::main();
    if (!camera)
        return {};
    std::array<glm::vec2, 4> projected;
    auto corners = GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        glm::vec3 p = camera->WorldToScreenPoint(corners[i]);
        // One corner behind the camera empties the whole result, because its projection would not
        // bound the element.
        if (p.z <= 0.0f)
            return {};  // behind the camera
        projected[i] = glm::vec2(p);
    }
    return BoundingBox(projected);
}

std::optional<glm::vec2> RectTransform::ScreenPointToLocal(glm::vec2 screenPoint) {
    Canvas* canvas = rootCanvas();
    if (!canvas || !canvas->isScreenSpace())
        return std::nullopt;
    return PlanePointUnder(TargetMatrix(), screenPoint);
}

std::optional<glm::vec2> PlanePointUnder(const glm::mat4& m, glm::vec2 targetPoint) {
    // Solve for the local x/y whose image lands on the point.
    glm::vec2 ax(m[0]), ay(m[1]), origin(m[3]);
    // Solves the 2 × 2 system by Cramer's rule. The determinant is the signed area that a unit
    // square of the element covers on the target, so near zero means it is flat or edge-on and has
    // no single answer.
    float det = ax.x * ay.y - ay.x * ax.y;
    if (std::abs(det) < 1e-9f)
        return std::nullopt;
    glm::vec2 d = targetPoint - origin;
    return glm::vec2((d.x * ay.y - ay.x * d.y) / det, (ax.x * d.y - d.x * ax.y) / det);
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* outermost = nullptr;
    for (const RectTransform* r = this; r; r = r->parentRect()) {
        // Keeps climbing after a match, so the last one found is the outermost.
        if (!r->parts_.canvases.empty())
            outermost = r->parts_.canvases.front();
    }
    return outermost;
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    // The version starts at 1 and the cached one at 0, so the first call always does the lookup,
    // even for an object without a parent.
    if (parent != cachedParent_ || parentVersion_ != rectsVersion_) {
        cachedParent_ = parent;
        cachedParentRect_ = parent ? RectOf(parent->gameObject()) : nullptr;
        parentVersion_ = rectsVersion_;
    }
    return cachedParentRect_;
}

const std::vector<RectTransform*>& RectTransform::childRects() const {
    const std::vector<Transform*>& children = transform().children();
    // Compares the whole list of children, so a change of sibling order refreshes the cache as
    // well as an addition or removal.
    if (children != cachedChildren_ || childrenVersion_ != rectsVersion_) {
        cachedChildren_ = children;
        cachedChildRects_.clear();
        for (Transform* child : children) {
            if (RectTransform* rect = RectOf(child->gameObject()))
                cachedChildRects_.push_back(rect);
        }
        childrenVersion_ = rectsVersion_;
    }
    return cachedChildRects_;
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    return parent ? ReferenceIn(parent->rect()) : glm::vec2(0.0f);
}

glm::vec2 RectTransform::ReferenceIn(const Rect& parentRect) const {
    const glm::vec2 parentMin(parentRect.x, parentRect.y);
    const glm::vec2 parentSize(parentRect.width, parentRect.height);
    // Interpolates between the anchors by the pivot. In a parent 400 wide with a centred pivot, x
    // runs from -200 to 200: both anchors at 1 give 200, while anchors 0 and 1 with a pivot of 0.5
    // give 0.
    return parentMin + (anchorMin + (anchorMax - anchorMin) * pivot) * parentSize;
}

void RectTransform::Sync() {
    SyncTo(AnchorReference());
}

void RectTransform::SyncIn(const Rect& parentRect) {
    SyncTo(ReferenceIn(parentRect));
}

void RectTransform::Place(glm::vec2 min, glm::vec2 max, glm::vec2 position,
                          const Rect& parentRect) {
    anchorMin = min;
    anchorMax = max;
    // Replaces the reference outright, without the shift SyncTo would make, because the position
    // passed in supersedes the old one.
    synced_ = true;
    appliedReference_ = ReferenceIn(parentRect);
    glm::vec3 local = transform().localPosition();
    glm::vec2 placed = appliedReference_ + position;
    if (glm::vec2(local) != placed)
        transform().SetLocalPosition({placed, local.z});
}

void RectTransform::SyncTo(glm::vec2 reference) {
    if (!synced_) {
        // First sight: the Transform stays where it was put.
        synced_ = true;
        appliedReference_ = reference;
        return;
    }
    // Leaves an unmoved Transform untouched, so syncing every frame does not dirty the tree.
    if (reference == appliedReference_)
        return;
    glm::vec3 local = transform().localPosition();
    // If the reference goes from 200 to 300, a local x of 190 becomes 290 and the anchored x stays
    // -10. Moves made directly on the Transform survive in the same way.
    local.x += reference.x - appliedReference_.x;
    local.y += reference.y - appliedReference_.y;
    appliedReference_ = reference;
    transform().SetLocalPosition(local);
}

void RectTransform::SyncChain() {
    std::vector<RectTransform*> chain;
    for (RectTransform* r = this; r; r = r->parentRect())
        chain.push_back(r);
    // The chain was gathered from this rect upwards, so reading it backwards starts at the root.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->Sync();
}

RectTransform& CreateUiObject(std::string name, Transform* parent) {
    GameObject& object = CreateGameObject(std::move(name), parent);
    RectTransform& rect = object.AddComponent<RectTransform>();
    // Moves the object onto its anchor point. The first Sync alone only records the reference and
    // leaves the Transform in place.
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

RectTransform& CreateUiObject(std::string name, RectTransform& parent) {
    return CreateUiObject(std::move(name), &parent.transform());
}

RectTransform* RectOf(const GameObject& object) {
    // RectTransform is final, so comparing the exact type is enough, and much cheaper than a cast.
    for (const auto& component : object.components()) {
        // typeid reports the actual component type through a reference to the object, whereas on a
        // pointer it would report the pointer's type.
        const Component& each = *component;
        if (typeid(each) == typeid(RectTransform))
            return static_cast<RectTransform*>(component.get());
    }
    return nullptr;
}

RectTransform& RequireRect(const Component& component) {
    if (auto* rect = RectOf(component.gameObject()))
        return *rect;
    // Throws instead of returning null, so callers can use the reference without a check.
    throw std::logic_error(std::string(typeid(component).name()) + " on '" + component.Name() +
                           "' needs a RectTransform: create its object with CreateUiObject");
}

}  // namespace engine
