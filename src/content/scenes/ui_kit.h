#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/render/color.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

// The game's look for interface elements: rounded, gradient, bold and bright.
namespace content::ui {

namespace palette {
inline constexpr engine::Color orangeTop = engine::Hex(0xffc04d);
inline constexpr engine::Color orangeBottom = engine::Hex(0xff7a1a);
inline constexpr engine::Color greenTop = engine::Hex(0x8ef06a);
inline constexpr engine::Color greenBottom = engine::Hex(0x35b52e);
inline constexpr engine::Color blueTop = engine::Hex(0x6fd2ff);
inline constexpr engine::Color blueBottom = engine::Hex(0x2b7ff0);
inline constexpr engine::Color purpleTop = engine::Hex(0xc08cff);
inline constexpr engine::Color purpleBottom = engine::Hex(0x7a3ff0);
inline constexpr engine::Color cardTop = engine::Hex(0xffffff);
inline constexpr engine::Color cardBottom = engine::Hex(0xe6eefc);
inline constexpr engine::Color ink = engine::Hex(0x24304a);
inline constexpr engine::Color gold = engine::Hex(0xffd23a);
inline constexpr engine::Color white = engine::Hex(0xffffff);
inline constexpr engine::Color shadow = engine::Hex(0x000000, 0.35f);
inline constexpr engine::Color dim = engine::Hex(0x0b1430, 0.6f);
}  // namespace palette

// Points of a parent to anchor at.
inline constexpr glm::vec2 kTop{0.5f, 1.0f};
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline constexpr glm::vec2 kBottom{0.5f, 0.0f};

// Where a screen's bottom row may start: clear of the run's bottom banner, whose taps go to the
// ad.
float AboveTheBanner();

// The rect of a UI component's object.
inline engine::RectTransform& Rect(const engine::Component& c) {
    return engine::RequireRect(c);
}

// Anchors a rect at a point of its parent (0..1 each way) with its centre `offset` away.
engine::RectTransform& Place(engine::RectTransform& rect, glm::vec2 anchor, glm::vec2 offset,
                             glm::vec2 size);
engine::RectTransform& Fill(engine::RectTransform& rect);

// An empty holder of other elements, stretched over its parent; never blocks the pointer.
engine::RectTransform& Group(const std::string& name, engine::RectTransform& parent);
// The root of a screen made from a template over the whole canvas: a flat colour that blocks
// the pointer, growing in each time it shows, its making and going reported like the scene's
// own screens.
engine::RectTransform& ScreenOnDemand(const std::string& name, engine::Color color);
// Grows the object in from nothing each time it shows. AnimateContent does the same but is one
// instance a scene, so it sits on the consent card alone; the main scene's panels show side by
// side.
void GrowInOnShow(engine::GameObject& object);
// A rounded gradient card.
engine::Image& Card(const std::string& name, engine::RectTransform& parent, glm::vec2 size,
                    engine::Color top, engine::Color bottom, float radius = 28);
// A flat colour over the whole parent; `blocking` keeps presses from reaching what lies behind.
engine::Image& Backdrop(const std::string& name, engine::RectTransform& parent, engine::Color color,
                        bool blocking);
// A label; a headline is bold with a soft drop shadow.
engine::Text& Label(const std::string& name, engine::RectTransform& parent, const std::string& text,
                    float fontSize, engine::Color color, glm::vec2 size, bool headline = false);
// A rounded gradient button with a bold label named "<name>Label".
engine::Button& StyledButton(const std::string& name, engine::RectTransform& parent,
                             const std::string& label, glm::vec2 size, engine::Color top,
                             engine::Color bottom, float fontSize = 40);
// An input field in the game's look: a white rounded card with centred dark text.
engine::InputField& TextField(const std::string& name, engine::RectTransform& parent,
                              const std::string& placeholder, glm::vec2 size);
// A big tick box with its caption, in the game's look.
engine::Toggle& Switch(const std::string& name, engine::RectTransform& parent,
                       const std::string& caption, glm::vec2 size);
// The game's name, bobbing from the moment it first shows, over its tagline, at the top of
// the parent.
void GameTitle(engine::RectTransform& parent);
// A progress bar that only shows its value: a dark rounded track, a gold face revealed from the
// left up to the value, and a coin riding at its end. Parts, after the bar's name: "<name>Track",
// "<name>Fill" (with its face "<name>Face") and "<name>Coin".
engine::Slider& ProgressBar(const std::string& name, engine::RectTransform& parent, glm::vec2 size);
// A picture at its own aspect ratio.
engine::Image& Picture(const std::string& name, engine::RectTransform& parent,
                       engine::SpriteRef sprite, glm::vec2 size);

}  // namespace content::ui
