/*
 * Plays up to four effects on one interface element. OnEnable finds the graphics and the group,
 * then Initialize starts the parts set to run on enabling, and Start adds the switched-on parts
 * left over. Move, scale and colour go through StartPart, which numbers the run; a routine then
 * sets the start value, waits out the delay and starts a tween, whose completion returns through
 * Then and may begin the next round. The fade has no run number and goes straight to its tween.
 * OnDisable stops the routines and the tweens.
 */
#include "frontend/easy_ui_animate.h"

#include "platform/tween/tweens.h"

namespace game {

namespace {
const char* const kMoveComplaint =
    "<color=red>Missing Reference:</color><color=black> You have selected disable object "
    "OnComplete but not assigned a gameObject in <b>Animate in XY Axis</b>. Assign a "
    "gameObject.</color>";
const char* const kScaleComplaint =
    "<color=red>Missing Reference:</color> You have selected disable object OnComplete but not "
    "assigned a gameObject in <b>Animate Scale</b>. Assign a gameObject.";
}  // namespace

void EasyUIAnimate::OnEnable() {
    // The references are gathered before Initialize, because the parts it starts work on them.
    _thisRect = GetComponent<RectTransform>();
    if (auto* image = GetComponent<Image>()) {
        isImage = true;
        _image = image;
    }
    if (auto* text = GetComponent<Text>()) {
        isText = true;
        _text = text;
    }
    if (auto* raw = GetComponent<RawImage>()) {
        isRawImage = true;
        _rawImage = raw;
    }
    if (FadeCanvasGroup) {
        if (auto* group = GetComponent<CanvasGroup>()) {
            canvasGroup = group;
        } else {
            HasGroup();
        }
    }
    Initialize();
}

void EasyUIAnimate::Initialize() {
    // Cleared on each enabling, so that Start sees only what the latest one started.
    for (bool& started : startedByEnable_)
        started = false;
    if (MoveStartOnEnable && Move)
        StartPart(kMove);
    if (ScaleStartInEnable) {
        if (Scale)
            StartPart(kScale);
        // The colour part has no switch of its own: it follows the scale's.
        if (DoColorTween)
            StartPart(kColor);
    }
    // Without a group the enabling has already said so; saying it twice helps nobody.
    if (FadeInCanvasOnEnable && FadeCanvasGroup && canvasGroup)
        FadeIn();
}

void EasyUIAnimate::Start() {
    // The first enabling ran just before: a second copy of a part would run beside the first
    // for ever when the part repeats.
    if (Move && !startedByEnable_[kMove])
        StartPart(kMove);
    if (Scale && !startedByEnable_[kScale])
        StartPart(kScale);
    if (DoColorTween && !startedByEnable_[kColor])
        StartPart(kColor);
}

void EasyUIAnimate::OnDisable() {
    CustomDisable();
}

void EasyUIAnimate::StartPart(Part part) {
    startedByEnable_[part] = true;
    // A new number silences the callbacks of earlier runs: if run 1 is still tweening when run 2
    // starts, its completion finds 2 here and does nothing.
    const int run = ++runs_[part];
    switch (part) {
        case kMove:
            StartRoutine(DoMove(run));
            break;
        case kScale:
            StartRoutine(DoScale(run));
            break;
        case kColor:
            StartRoutine(DoColor(run));
            break;
        case kParts:
            break;
    }
}

std::function<void()> EasyUIAnimate::Then(Part part, int run, void (EasyUIAnimate::*step)()) {
    return [self = Ref<EasyUIAnimate>(this), part, run, step] {
        if (self && self->runs_[part] == run)
            (self.Get()->*step)();
    };
}

Routine EasyUIAnimate::DoMove(int run) {
    // Set before the wait, so the element already stands at its start position during the delay.
    _thisRect->SetAnchoredPosition({MoveStartX, MoveStartY});
    co_await WaitForSeconds{MoveDelay};
    Tweens::AnchorPos(*_thisRect, {MoveEndX, MoveEndY}, MoveTime)
        .SetUpdate(MoveIgnoreTimescale)
        .SetEase(MoveEasy)
        .OnComplete(Then(kMove, run, &EasyUIAnimate::OnCompleteDoMoveX));
}

void EasyUIAnimate::OnCompleteDoMoveX() {
    if (MoveDisableObjectOnComplete)
        DeactivateOrComplain(MoveDisableObject, kMoveComplaint);
    // Then lets only the current run get here, so the next round goes on under the same number and
    // no second chain begins.
    if (MoveRepeating)
        StartRoutine(DoMove(runs_[kMove]));
}

Routine EasyUIAnimate::DoScale(int run) {
    // The pop has a chain of its own that never reaches ScaleOnComplete, so the repeat and
    // disable-object settings of the scale do not apply to it.
    if (PopingEffect) {
        StartRoutine(DoScalePoping(run));
        co_return;
    }
    transform().SetLocalScale(vec3(StartScale));
    co_await WaitForSeconds{ScaleDelay};
    Tweens::Scale(transform(), EndScale, ScaleTime)
        .SetUpdate(ScaleIgnoreTimescale)
        .SetEase(ScaleEase)
        .OnComplete(Then(kScale, run, &EasyUIAnimate::ScaleOnComplete));
}

void EasyUIAnimate::ScaleOnComplete() {
    if (ScaleDisableObjectOnComplete)
        DeactivateOrComplain(ScaleDisableObject, kScaleComplaint);
    if (ScaleRepeating && !PopingEffect)
        StartRoutine(DoScale(runs_[kScale]));
}

Routine EasyUIAnimate::DoScalePoping(int run) {
    transform().SetLocalScale(vec3(StartScale));
    co_await WaitForSeconds{ScaleDelay};
    // Each half takes half of ScaleTime: at 0.5 s it is 0.25 s to EndScale and 0.25 s back.
    // ScaleDelay is waited out again before every pop.
    Tweens::Scale(transform(), EndScale, ScaleTime / 2)
        .SetUpdate(ScaleIgnoreTimescale)
        .SetEase(ScaleEase)
        .OnComplete(Then(kScale, run, &EasyUIAnimate::PopingOncomplete));
}

void EasyUIAnimate::PopingOncomplete() {
    // The way back does not set ScaleEase, so it runs with the tween's default ease.
    Tweens::Scale(transform(), StartScale, ScaleTime / 2)
        .SetUpdate(ScaleIgnoreTimescale)
        .OnComplete(Then(kScale, runs_[kScale], &EasyUIAnimate::PopingOnCompleteStageTwo));
}

void EasyUIAnimate::PopingOnCompleteStageTwo() {
    StartRoutine(DoScalePoping(runs_[kScale]));
}

std::vector<Graphic*> EasyUIAnimate::Graphics() const {
    std::vector<Graphic*> found;
    if (isImage && _image)
        found.push_back(_image.Get());
    if (isText && _text)
        found.push_back(_text.Get());
    if (isRawImage && _rawImage)
        found.push_back(_rawImage.Get());
    return found;
}

void EasyUIAnimate::SetGraphics(Color color) {
    for (Graphic* graphic : Graphics())
        graphic->color = color;
}

void EasyUIAnimate::TweenGraphics(Color to, void (EasyUIAnimate::*step)()) {
    const std::vector<Graphic*> graphics = Graphics();
    // Set before the first tween starts, since each completion takes one off: with two graphics it
    // goes 2, 1, 0, and the step runs at 0. With no graphics there is no tween and the step is not
    // called.
    colorTweensLeft_ = static_cast<int>(graphics.size());
    const std::function<void()> then = Then(kColor, runs_[kColor], step);
    for (Graphic* graphic : graphics) {
        Tweens::Color(*graphic, to, DoColorTime)
            .SetEase(ColorEase)
            .SetUpdate(ColorIgnoreTimescale)
            .OnComplete([self = Ref<EasyUIAnimate>(this), then] {
                if (self && --self->colorTweensLeft_ == 0)
                    then();
            });
    }
}

Routine EasyUIAnimate::DoColor(int run) {
    SetGraphics(StartColor);
    co_await WaitForSeconds{DoColorDelay};
    // A newer run may have started during the delay; going on would overwrite its tween count and
    // colour the same graphics twice.
    if (run == runs_[kColor])
        TweenGraphics(EndColor, &EasyUIAnimate::ColorOnComplete);
}

void EasyUIAnimate::ColorOnComplete() {
    // Comes at the end of each change to EndColor, so in a boomerang it happens before the way
    // back.
    if (ColorDisableObjectOnComplete)
        DeactivateOrComplain(ColorDisableObject, kMoveComplaint);
    // The boomerang takes precedence over ColorRepeating and repeats by itself: back to
    // StartColor, then DoColor again with its delay.
    if (BoomerangColor) {
        TweenGraphics(StartColor, &EasyUIAnimate::BoomerangColorOnComplete);
    } else if (ColorRepeating) {
        StartRoutine(DoColor(runs_[kColor]));
    }
}

void EasyUIAnimate::BoomerangColorOnComplete() {
    StartRoutine(DoColor(runs_[kColor]));
}

void EasyUIAnimate::DeactivateOrComplain(const Ref<GameObject>& target, const char* complaint) {
    if (target) {
        target->SetActive(false);
    } else {
        Debug::Log(complaint);
    }
}

// Reports a missing group as well as testing for it, so callers just return on false.
bool EasyUIAnimate::HasGroup() {
    if (canvasGroup)
        return true;
    Debug::Log("<color = red>CanvasGroup</color> not found, add CanvasGroup to game object " +
               gameObject().name + " or disable use Canvas Group.");
    return false;
}

void EasyUIAnimate::FadeIn() {
    if (!HasGroup())
        return;
    canvasGroup->gameObject().SetActive(true);
    // Reset first, so the fade covers the full range whatever alpha an earlier one left.
    canvasGroup->alpha = 0.0f;
    Tweens::Fade(*canvasGroup, 1.0f, CanvasGroupFadeTime);
}

void EasyUIAnimate::FadeOut() {
    if (!HasGroup())
        return;
    canvasGroup->gameObject().SetActive(true);
    canvasGroup->alpha = 1.0f;
    Ref<EasyUIAnimate> self(this);
    Tweens::Fade(*canvasGroup, 0.0f, CanvasGroupFadeTime).OnComplete([self] {
        if (self)
            self->FadeOutOnComplete();
    });
}

void EasyUIAnimate::FadeOutOnComplete() {
    canvasGroup->gameObject().SetActive(false);
}

// Both halves are needed: stopping the routines ends a chain waiting out its delay, and killing
// the tweens ends one already in motion.
void EasyUIAnimate::CustomDisable() {
    StopAllRoutines();
    CancelInvoke();
    // The tweens sit on the parts the element animates, not on its object.
    Tweens::Kill(transform());
    // Tweens are killed by target: the move sits on the rect, the colour on each graphic and the
    // fade on the group. References that were not found are skipped.
    for (const Component* target :
         {static_cast<const Component*>(_thisRect.Get()),
          static_cast<const Component*>(_image.Get()), static_cast<const Component*>(_text.Get()),
          static_cast<const Component*>(_rawImage.Get()),
          static_cast<const Component*>(canvasGroup.Get())}) {
        if (target)
            Tweens::Kill(*target);
    }
}

void EasyUIAnimate::CustomDisable2() {
    CustomDisable();
    gameObject().SetActive(false);
}

}  // namespace game
