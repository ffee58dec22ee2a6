/*
 * Passes each pointer event to DirectionMN::Instance on every level, and on the first level also
 * keeps the tutorial in step. Awake restores currentindex; a press or drag hides the hint image,
 * and a release brings it back, saves the index and moves it on. ShowFeedback picks its text by
 * that shared index. On the first level Tutorial::ins must be set before Awake runs here.
 */
#include "racers/input_control.h"

#include <string>

#include "game_base/store_keys.h"
#include "racers/direction_mn.h"
#include "racers/tutorial.h"

namespace game {

namespace {
// Highest index ShowFeedback may ask for, so tut_Feedback_Text needs six entries; with fewer, at()
// throws.
constexpr int kLastFeedback = 5;

// With no level stored the default 0 is read, so a new install counts as the first level.
bool OnFirstLevel() {
    return Store::GetInt(keys::level, 0) == 0;
}
}  // namespace

void InputControl::Awake() {
    if (OnFirstLevel()) {
        for (auto& text : Tutorial::ins->tut_Feedback_Text)
            text->gameObject().SetActive(false);
    }
    currentindex = Store::GetInt(keys::Feedbacktxt, 0);
    // A stored index outside 0..5 (an older or edited save) would pick no text; start over.
    if (currentindex < 0 || currentindex > kLastFeedback)
        currentindex = 0;
    Debug::Log("Level No id_: " + std::to_string(Store::GetInt(keys::level, 0)));
}

void InputControl::OnPointerDown() {
    DirectionMN::Instance->OnDown();
    if (!OnFirstLevel())
        return;
    if (currentindex == kLastFeedback)
        currentindex = 0;
    Tutorial::ins->Tutorial_Img->SetActive(false);
}

void InputControl::OnPointerDrag() {
    DirectionMN::Instance->OnDrag();
    if (!OnFirstLevel())
        return;
    if (currentindex == kLastFeedback) {
        currentindex = 0;
        Debug::Log("////////////////////////");
    }
    Tutorial::ins->Tutorial_Img->SetActive(false);
}

void InputControl::OnPointerUp() {
    DirectionMN::Instance->OnUp();
    if (!OnFirstLevel())
        return;
    Tutorial& tutorial = *Tutorial::ins.get();
    tutorial.Tutorial_Img->SetActive(true);
    // Saved before the step: from 2 it stores 2 and goes on with 3, so a restart resumes at 2.
    Store::SetInt(keys::Feedbacktxt, currentindex);
    currentindex = currentindex == kLastFeedback ? 0 : currentindex + 1;
    // Read after OnUp, so the flags are as that call left them.
    const DirectionMN& aim = *DirectionMN::Instance.get();
    for (auto& text : tutorial.tut_Feedback_Text) {
        text->gameObject().SetActive(false);
        if (!aim.isBeginDrag && !aim.isDrag) {
            StartRoutine(Delay_Off_Text());
            Debug::Log("--------------------");
        }
    }
}

// A pull the system took away launches nothing; on the first level the hint comes back.
void InputControl::OnPointerCancel() {
    DirectionMN::Instance->CancelAim();
    if (OnFirstLevel())
        Tutorial::ins->Tutorial_Img->SetActive(true);
}

void InputControl::ShowFeedback(bool on) {
    Tutorial::ins->tut_Feedback_Text.at(static_cast<size_t>(currentindex))
        ->gameObject()
        .SetActive(on);
}

Routine InputControl::Delay_Off_Text() {
    co_await WaitForSeconds{0.3};
    ShowFeedback(true);
    co_await WaitForSeconds{1.2};
    ShowFeedback(false);
}

}  // namespace game
