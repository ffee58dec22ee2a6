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
// Each enabling starts its parts afresh, and the start after the first enabling starts each used
// part once more, so on the first showing two copies of a part run side by side, each with its
// own completion steps. Steps left over from an earlier enabling are dropped, and a colour step
// waits for the tweens of all the element's graphics, so the copies never multiply.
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

    enum Part { kMove, kScale, kColor };

    void Initialize();
    void StartPart(Part part);
    Routine DoMove();
    Routine DoScale();
    Routine DoScalePoping();
    Routine DoColor();
    void OnCompleteDoMoveX();
    void ScaleOnComplete();
    void PopingOncomplete();
    void PopingOnCompleteStageTwo();
    void ColorOnComplete();
    void BoomerangColorOnComplete();

    // Calls `step` when a tween of `run` completes, unless another enabling came since.
    std::function<void()> Then(int run, void (EasyUIAnimate::*step)());
    // Tweens every graphic the element has to `to`; `step` runs once, after the last of them.
    void TweenGraphics(Color to, void (EasyUIAnimate::*step)());
    void SetGraphics(Color color);
    // The graphics the enabling found, still there.
    std::vector<Graphic*> Graphics() const;
    void DeactivateOrComplain(const Ref<GameObject>& target, const char* complaint);
    bool HasGroup();

    // Counts enablings: a chain carries the one that started it.
    int run_ = 0;
};

}  // namespace game
