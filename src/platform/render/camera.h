#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/object/component.h"
#include "platform/object/layer_mask.h"
#include "platform/render/color.h"
#include "platform/render/render_texture.h"

namespace engine {

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;  // unit length
};

// A perspective camera looking along its object's +z. Screen points are pixels with the origin
// at the bottom left; their z is the distance in front of the camera. A camera with a target
// texture draws into it, every frame, instead of onto the screen.
class Camera final : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // A target texture's camera clears to it alpha and all, so what it shows can sit on a panel.
    Color backgroundColor = Hex(0x87c6e8);
    // The layers it draws: bit n for layer n.
    LayerMask cullingMask = kAllLayers;
    RenderTextureRef targetTexture;

    // The first enabled camera whose object is tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera on an active object, in creation order.
    static const std::vector<Camera*>& allCameras();

    // Of the target texture, else of the screen.
    float aspect() const;
    glm::mat4 viewMatrix() const;        // world to camera space (+z forward)
    glm::mat4 projectionMatrix() const;  // camera space to clip space

    void OnEnable() override;
    void OnDisable() override;

    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;

private:
    // Pixels of what it draws into: the target texture or the screen.
    glm::vec2 PixelSize() const;
};

}  // namespace engine
