/*
 * Drives an element's move, scale, colour and fade from the fields set on it. OnEnable finds the
 * components to animate, Initialize counts the enabling in run_ and starts the chosen parts, and
 * Start starts parts again. A part is a routine that sets the starting value, waits its delay and
 * starts a tween; the tween's completion step may start the routine again, which is how repeats
 * run. Then ties those steps to their enabling. Fades stand apart, with no routine and no run
 * count.
 */
#include "frontend/easy_ui_animate.h"

#include <memory>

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
            // Called for its log message; a group already assigned to the field passes silently.
            HasGroup();
        }
    }
    Initialize();
}

void EasyUIAnimate::Initialize() {
    // Counted before any part starts, because the routines started below copy run_ for their
    // completion steps.
    ++run_;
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

// Right after the first enabling: a part that enabling started gets a second copy beside it.
void EasyUIAnimate::Start() {
    if (Move)
        StartPart(kMove);
    if (Scale)
        StartPart(kScale);
    if (DoColorTween)
        StartPart(kColor);
}

void EasyUIAnimate::OnDisable() {
    CustomDisable();
}

void EasyUIAnimate::StartPart(Part part) {
    switch (part) {
        case kMove:
            StartRoutine(DoMove());
            break;
        case kScale:
            StartRoutine(DoScale());
            break;
        case kColor:
            StartRoutine(DoColor());
            break;
    }
}

// A tween can outlive the element or its enabling, so the callback tests both before it calls the
// step. A tween begun in run 1 that completes after a second enabling finds run_ at 2 and does
// nothing.
std::function<void()> EasyUIAnimate::Then(int run, void (EasyUIAnimate::*step)()) {
    return [self = Ref<EasyUIAnimate>(this), run, step] {
        if (self && self->run_ == run)
            (self.Get()->*step)();
    };
}

Routine EasyUIAnimate::DoMove() {
    // Copied before the wait, so the tween made after it still belongs to the enabling that began
    // this routine.
    const int run = run_;
    _thisRect->SetAnchoredPosition({MoveStartX, MoveStartY});
    co_await WaitForSeconds{MoveDelay};
    Tweens::AnchorPos(*_thisRect, {MoveEndX, MoveEndY}, MoveTime)
        .SetUpdate(MoveIgnoreTimescale)
        .SetEase(MoveEasy)
        .OnComplete(Then(run, &EasyUIAnimate::OnCompleteDoMoveX));
}

void EasyUIAnimate::OnCompleteDoMoveX() {
    if (MoveDisableObjectOnComplete)
        DeactivateOrComplain(MoveDisableObject, kMoveComplaint);
    if (MoveRepeating)
        StartRoutine(DoMove());
}

Routine EasyUIAnimate::DoScale() {
    const int run = run_;
    if (PopingEffect) {
        // The pop has a chain of its own that does not reach ScaleOnComplete, so ScaleRepeating
        // and ScaleDisableObject have no effect on it.
        StartRoutine(DoScalePoping());
        co_return;
    }
    transform().SetLocalScale(vec3(StartScale));
    co_await WaitForSeconds{ScaleDelay};
    Tweens::Scale(transform(), EndScale, ScaleTime)
        .SetUpdate(ScaleIgnoreTimescale)
        .SetEase(ScaleEase)
        .OnComplete(Then(run, &EasyUIAnimate::ScaleOnComplete));
}

void EasyUIAnimate::ScaleOnComplete() {
    if (ScaleDisableObjectOnComplete)
        DeactivateOrComplain(ScaleDisableObject, kScaleComplaint);
    if (ScaleRepeating && !PopingEffect)
        StartRoutine(DoScale());
}

Routine EasyUIAnimate::DoScalePoping() {
    const int run = run_;
    transform().SetLocalScale(vec3(StartScale));
    co_await WaitForSeconds{ScaleDelay};
    // Half of ScaleTime goes to EndScale and half comes back: 0.5 gives 0.25 s each way, with
    // ScaleDelay before each pop.
    Tweens::Scale(transform(), EndScale, ScaleTime / 2)
        .SetUpdate(ScaleIgnoreTimescale)
        .SetEase(ScaleEase)
        .OnComplete(Then(run, &EasyUIAnimate::PopingOncomplete));
}

// Reached through Then, so run_ still names the enabling that began the pop and can be passed on
// as it is.
void EasyUIAnimate::PopingOncomplete() {
    Tweens::Scale(transform(), StartScale, ScaleTime / 2)
        .SetUpdate(ScaleIgnoreTimescale)
        .OnComplete(Then(run_, &EasyUIAnimate::PopingOnCompleteStageTwo));
}

void EasyUIAnimate::PopingOnCompleteStageTwo() {
    StartRoutine(DoScalePoping());
}

std::vector<Graphic*> EasyUIAnimate::Graphics() const {
    std::vector<Graphic*> found;
    // The reference is tested along with the flag, because the flag stays set even if the graphic
    // is gone later.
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
    // With no graphics no tween starts, so the step does not run and the colour chain ends here.
    const std::vector<Graphic*> graphics = Graphics();
    // One completion step per swing, not one per graphic: each would start a chain of its own,
    // doubling them at every swing.
    auto left = std::make_shared<int>(static_cast<int>(graphics.size()));
    const std::function<void()> then = Then(run_, step);
    for (Graphic* graphic : graphics) {
        Tweens::Color(*graphic, to, DoColorTime)
            .SetEase(ColorEase)
            .SetUpdate(ColorIgnoreTimescale)
            .OnComplete([left, then] {
                // With an image and a text the count goes 2, 1, 0, and the last tween to finish
                // calls the step. The tweens share the count, which outlives this function.
                if (--*left == 0)
                    then();
            });
    }
}

Routine EasyUIAnimate::DoColor() {
    SetGraphics(StartColor);
    co_await WaitForSeconds{DoColorDelay};
    TweenGraphics(EndColor, &EasyUIAnimate::ColorOnComplete);
}

void EasyUIAnimate::ColorOnComplete() {
    if (ColorDisableObjectOnComplete)
        DeactivateOrComplain(ColorDisableObject, kMoveComplaint);
    // The swing back takes precedence over ColorRepeating and repeats by itself: with a delay and
    // a time of 1 s each, a round takes 3 s, for the wait, the way out and the way back.
    if (BoomerangColor) {
        TweenGraphics(StartColor, &EasyUIAnimate::BoomerangColorOnComplete);
    } else if (ColorRepeating) {
        StartRoutine(DoColor());
    }
}

void EasyUIAnimate::BoomerangColorOnComplete() {
    StartRoutine(DoColor());
}

void EasyUIAnimate::DeactivateOrComplain(const Ref<GameObject>& target, const char* complaint) {
    if (target) {
        target->SetActive(false);
    } else {
        Debug::Log(complaint);
    }
}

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
    // The alpha is set outright, so the fade covers the full range even if the group was partly
    // faded.
    canvasGroup->alpha = 0.0f;
    Tweens::Fade(*canvasGroup, 1.0f, CanvasGroupFadeTime);
}

void EasyUIAnimate::FadeOut() {
    if (!HasGroup())
        return;
    canvasGroup->gameObject().SetActive(true);
    canvasGroup->alpha = 1.0f;
    // CustomDisable leaves this fade running, so the element may be gone when it completes; the
    // reference is tested first.
    Ref<EasyUIAnimate> self(this);
    Tweens::Fade(*canvasGroup, 0.0f, CanvasGroupFadeTime).OnComplete([self] {
        if (self)
            self->FadeOutOnComplete();
    });
}

void EasyUIAnimate::FadeOutOnComplete() {
    canvasGroup->gameObject().SetActive(false);
}

void EasyUIAnimate::CustomDisable() {
    StopAllRoutines();
    CancelInvoke();
    // Only tweens made on the object itself: this component's own sit on the element's rect,
    // transform, graphics and group, so one already running completes.
    Tweens::Kill(gameObject());
}

void EasyUIAnimate::CustomDisable2() {
    CustomDisable();
    gameObject().SetActive(false);
}

}  // namespace game
