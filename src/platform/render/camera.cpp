/*
 * Keeps the current world's enabled cameras in a sorted list and converts between world, camera
 * and pixel coordinates. OnEnable and OnDisable maintain the list that main and allCameras read.
 * The conversions work from the transform and PixelSize at the time of the call, so nothing needs
 * refreshing when the camera moves or its target changes.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/game_object.h"
#include "platform/runtime/world.h"
#include "platform/system/screen.h"

namespace engine {

namespace {
// The cameras that are enabled on active objects, in creation order, so that finding the main
// one each frame needs no walk over every object.
class CameraList : public Subsystem {
public:
    explicit CameraList(World&) : Subsystem(SubsystemSlot::kCameras) {}
    std::vector<Camera*> cameras;
};

std::vector<Camera*>& EnabledCameras() {
    return World::Current().GetSubsystem<CameraList>().cameras;
}
}  // namespace

const std::vector<Camera*>& Camera::allCameras() {
    return EnabledCameras();
}

Camera* Camera::main() {
    for (Camera* camera : EnabledCameras()) {
        if (camera->gameObject().tag == "MainCamera")
            return camera;
    }
    return nullptr;
}

void Camera::OnEnable() {
    auto& cameras = EnabledCameras();
    // Inserting before the first larger id returns a re-enabled camera to its old place: 5 goes
    // between 3 and 9.
    auto later = std::find_if(cameras.begin(), cameras.end(),
                              [this](const Camera* c) { return c->InstanceId() > InstanceId(); });
    cameras.insert(later, this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

glm::vec2 Camera::PixelSize() const {
    if (targetTexture)
        return {targetTexture->width, targetTexture->height};
    return {Screen::width(), Screen::height()};
}

float Camera::aspect() const {
    const glm::vec2 size = PixelSize();
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // The object's scale is left out, so it does not stretch the view.
    glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    // Half the height of the view at that depth: at 60 degrees and depth 10, tan(30°) * 10 is
    // about 5.77. Pixel x 600 of 800 then gives ndcX 0.5, half way from the centre to the right
    // edge.
    float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * screen.z;
    const glm::vec2 pixels = PixelSize();
    float ndcX = 2.0f * screen.x / pixels.x - 1.0f;
    float ndcY = 2.0f * screen.y / pixels.y - 1.0f;
    glm::vec3 local(ndcX * halfHeight * aspect(), ndcY * halfHeight, screen.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const Transform& t = transform();
    glm::vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    // Behind the camera this is negative, which mirrors x and y, so callers must look at the
    // returned z first.
    float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * local.z;
    float ndcX = local.x / (halfHeight * aspect());
    float ndcY = local.y / halfHeight;
    const glm::vec2 pixels = PixelSize();
    return {(ndcX + 1.0f) * 0.5f * pixels.x, (ndcY + 1.0f) * 0.5f * pixels.y, local.z};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    // Two depths under the same pixel give the direction; the ray starts on the near plane, not at
    // the camera's position.
    glm::vec3 origin = ScreenToWorldPoint({screen, nearClipPlane});
    glm::vec3 far = ScreenToWorldPoint({screen, nearClipPlane + 1.0f});
    return {origin, glm::normalize(far - origin)};
}

}  // namespace engine
