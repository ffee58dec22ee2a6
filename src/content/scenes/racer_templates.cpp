/*
 * Makes the templates for the player's racer and the bots. Both go through BuildRacer, which
 * assembles the body, the collider, the racer component and the canvases that follow it, and hands
 * the racer references to those parts. The bot template then adds the settings that only a bot
 * has.
 */
#include "content/scenes/racer_templates.h"

#include "content/art/ui_art.h"
#include "content/scenes/player_name.h"
#include "game_base/layers.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/blob_shadow.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "racers/look_at_camera.h"
#include "racers/reset_visuals.h"

namespace content {

namespace {
using namespace engine;

// A ball keeps its shape however the aim turns and leans the racer, so leaning never makes the
// body dig into the floor and start a contact that would cancel the aim. It rests on the floor
// with the racer's origin half a unit up.
constexpr float kBodyRadius = 0.5f;

// Racer can be any component with the members rgBody, layerMask, txtName, emojiParentObj and
// canMoveImage, all of which are filled in here.
template <class Racer>
Racer& BuildRacer(const char* name, const char* tag, const std::string& label) {
    GameObject& root = CreateGameObject(name);
    root.tag = tag;
    root.SetLayer(game::layers::kRacer);

    auto& body = root.AddComponent<Rigidbody>();
    body.mass = 1;
    body.drag = 1;
    // Only turning about the upright axis is left free, so the ball slides along without rolling
    // and the canvases attached to it stay upright.
    body.SetConstraints(RigidbodyConstraints::FreezeRotationX |
                        RigidbodyConstraints::FreezeRotationZ);
    auto& ball = root.AddComponent<SphereCollider>();
    ball.SetRadius(kBodyRadius);
    ball.friction = 0;
    ball.bounciness = 0.2f;

    Racer& racer = root.AddComponent<Racer>();
    racer.rgBody = body;
    racer.layerMask = game::layers::Mask({game::layers::kWall, game::layers::kBarrier});

    Canvas& nameCanvas =
        CreateWorldCanvas("NameCanvas", &root.transform(), {kNameLabelWidth, 0.6f});
    nameCanvas.transform().SetLocalPosition({0, 2.7f, 0});
    nameCanvas.gameObject().AddComponent<game::LookAtCamera>();
    // The size given here is provisional, as WriteName sets it again: "YOU" keeps 0.5, while
    // longer names shrink to fit kNameLabelWidth.
    Text& nameLabel = CreateText("NameLabel", RequireRect(nameCanvas), "", 0.5f);
    RequireRect(nameLabel).StretchToParent();
    WriteName(nameLabel, label);
    nameLabel.color = Hex(0xffffff);
    nameLabel.shadowColor = Hex(0x000000, 0.5f);
    racer.txtName = nameLabel;

    Canvas& emojiCanvas = CreateWorldCanvas("EmojiCanvas", &root.transform(), {1.2f, 1.2f});
    emojiCanvas.transform().SetLocalPosition({0, 3.6f, 0});
    emojiCanvas.gameObject().AddComponent<game::LookAtCamera>();
    racer.emojiParentObj = emojiCanvas.gameObject();

    Canvas& ready = CreateWorldCanvas("ReadyMarker", &root.transform(), {1.7f, 1.7f});
    // The origin is half a unit above the floor, so -0.45 puts the ring 0.05 above it, clear of
    // the surface.
    ready.transform().SetLocalPosition({0, -0.45f, 0});
    Image& ring = CreatePanel("ReadyRing", RequireRect(ready));
    ring.sprite = art::ReadyRing();
    ring.raycastTarget = false;
    RequireRect(ring).StretchToParent();
    racer.canMoveImage = ready.gameObject();
    root.AddComponent<game::ResetVisuals>().canMovImage = ready.gameObject();

    auto& shadow = root.AddComponent<BlobShadow>();
    shadow.radius = 0.75f;
    return racer;
}
}  // namespace

// The saved name is read when the builder function runs, not when the template is made.
Template<game::Player> PlayerTemplate() {
    return ObjectTemplate("Player", []() -> GameObject& {
        return BuildRacer<game::Player>("Player", "Player", ShownPlayerName()).gameObject();
    });
}

Template<game::PlayerBOT> BotTemplate() {
    return ObjectTemplate("Bot", []() -> GameObject& {
        game::PlayerBOT& bot = BuildRacer<game::PlayerBOT>("Bot", "Bot", "BOT");
        bot.minCoolTime = 0.8f;
        bot.maxCoolTime = 1.8f;
        bot.halfSize = {0.6f, 0.5f, 0.6f};
        bot.layerTrap = game::layers::Mask({game::layers::kTrap});
        bot.maxAngle = 60;
        return bot.gameObject();
    });
}

}  // namespace content
