#pragma once

#include "game_base/engine_access.h"
#include "platform/render/color.h"
#include "platform/tween/ease.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

// A configurable animator for an interface element, in four independent parts: a move of its
// anchored position, a scale (once, repeating, or an endless pop), a colour change of its
// graphics (once, repeating, or swinging back and forth), and a fade of its group's alpha.
//
// Each part runs as one chain at a time: starting a part again supersedes the chain before,
// a colour step waits for the tweens of all the element's graphics, and the start after the
// first enabling leaves alone what that enabling already started.
class EasyUIAnimate : public Component {
public:
    bool Move = false;
    float MoveStartX = 0.0f;
    float MoveStartY = 0.0f;
    float MoveEndX = 0.0f;
    float MoveEndY = 0.0f;
    float MoveTime = 0.5f;
    float MoveDelay = 0.0f;
    bool MoveIgnoreTimescale = true;
    bool MoveStartOnEnable = true;
    bool MoveRepeating = false;
    bool MoveDisableObjectOnComplete = false;
    Ref<GameObject> MoveDisableObject;
    Ease MoveEasy = Ease::Linear;

    bool Scale = false;
    bool PopingEffect = false;
    float StartScale = 0.0f;
    float EndScale = 1.0f;
    float ScaleTime = 0.5f;
    float ScaleDelay = 0.0f;
    bool ScaleIgnoreTimescale = true;
    bool ScaleStartInEnable = true;
    bool ScaleRepeating = false;
    bool ScaleDisableObjectOnComplete = false;
    Ref<GameObject> ScaleDisableObject;
    Ease ScaleEase = Ease::Linear;

    bool DoColorTween = false;

private:
    bool isImage = false;
    bool isText = false;
    bool isRawImage = false;

public:
    Color StartColor{1, 1, 1, 0};
    Color EndColor{1, 1, 1, 1};
    bool ColorIgnoreTimescale = true;
    float DoColorTime = 1.0f;
    float DoColorDelay = 1.0f;
    bool ColorDisableObjectOnComplete = false;
    bool ColorRepeating = false;
    bool BoomerangColor = false;
    Ref<GameObject> ColorDisableObject;
    Ease ColorEase = Ease::Linear;

    Ref<CanvasGroup> canvasGroup;
    bool FadeCanvasGroup = false;
    bool FadeInCanvasOnEnable = true;
    float CanvasGroupFadeTime = 0.5f;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void FadeIn();
    void FadeOut();
    void FadeOutOnComplete();
    void CustomDisable();
    void CustomDisable2();

private:
    Ref<RectTransform> _thisRect;
    Ref<Image> _image;
    Ref<Text> _text;
    Ref<RawImage> _rawImage;

    // Which parts run: a chain checks, before each step, that its run is still the current one.
    enum Part { kMove, kScale, kColor, kParts };

    void Initialize();
    void StartPart(Part part);
    Routine DoMove(int run);
    Routine DoScale(int run);
    Routine DoScalePoping(int run);
    Routine DoColor(int run);
    void OnCompleteDoMoveX();
    void ScaleOnComplete();
    void PopingOncomplete();
    void PopingOnCompleteStageTwo();
    void ColorOnComplete();
    void BoomerangColorOnComplete();

    // Calls `step` when the tween of `run` completes, if that run is still the part's current.
    std::function<void()> Then(Part part, int run, void (EasyUIAnimate::*step)());
    // Tweens every graphic the element has to `to`; `step` runs once, after the last of them.
    void TweenGraphics(Color to, void (EasyUIAnimate::*step)());
    void SetGraphics(Color color);
    // The graphics the enabling found, still there.
    std::vector<Graphic*> Graphics() const;
    void DeactivateOrComplain(const Ref<GameObject>& target, const char* complaint);
    bool HasGroup();

    int runs_[kParts] = {0, 0, 0};
    bool startedByEnable_[kParts] = {false, false, false};
    int colorTweensLeft_ = 0;
};

}  // namespace game
