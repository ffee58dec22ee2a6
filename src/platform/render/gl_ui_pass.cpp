/*
 * Uploads the whole UI geometry into one vertex stream, then draws its batches in list order,
 * binding a texture for each. The order matters because later batches blend over earlier ones. The
 * vertex shader passes the untransformed position along, so the fragment shader can test it
 * against the clip rectangle in the same space.
 */
#include "platform/render/gl_ui_pass.h"

#include <cstddef>

namespace engine {

namespace {
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClip;
uniform mat4 uToClip;
out vec2 vUv;
// A quad's colour and clip rectangle are the same at its corners: taken from one corner, they
// cost a fragment nothing to interpolate.
flat out vec4 vColor;
flat out vec4 vClip;
out vec2 vTarget;
void main() {
    vUv = aUv;
    vColor = aColor;
    vClip = aClip;
    vTarget = aPosition.xy;
    gl_Position = uToClip * vec4(aPosition, 1.0);
}
)";

// The clip rectangle is min x, min y, max x, max y with its edges included: with a clip of 10, 10,
// 50, 30, a fragment at x 50 stays and one at 50.5 is discarded.
const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
flat in vec4 vColor;
flat in vec4 vClip;
in vec2 vTarget;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    if (vTarget.x < vClip.x || vTarget.y < vClip.y || vTarget.x > vClip.z || vTarget.y > vClip.w)
        discard;
    fragColor = texture(uTexture, vUv) * vColor;
}
)";
}  // namespace

GlUiPass::GlUiPass(GlTextureCache& textures, GlRenderTargets& targets)
    : textures_(textures), targets_(targets), program_("ui", kUiVertex, kUiFragment) {
    // The indices 0 to 3 must match the layout locations in the vertex shader.
    stream_.Attribute(0, 3, sizeof(UiVertex), offsetof(UiVertex, position));
    stream_.Attribute(1, 2, sizeof(UiVertex), offsetof(UiVertex, uv));
    stream_.Attribute(2, 4, sizeof(UiVertex), offsetof(UiVertex, color));
    stream_.Attribute(3, 4, sizeof(UiVertex), offsetof(UiVertex, clip));
}

int GlUiPass::Draw(const UiGeometry& geometry, const glm::mat4& toClip) {
    if (geometry.vertices.empty())
        return 0;
    program_.Use();
    program_.Set("uToClip", toClip);
    program_.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    // Alpha uses a source factor of one so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 *
    // 0.5 = 0.75, where GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    stream_.Bind();
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(UiVertex)),
                 geometry.vertices.data(), GL_STREAM_DRAW);
    int calls = 0;
    for (const UiBatch& batch : geometry.batches) {
        if (batch.count == 0)
            continue;
        // A render target takes precedence over a sprite; with neither, the cache's white texture
        // leaves the vertex colour as it is.
        glBindTexture(GL_TEXTURE_2D,
                      batch.target ? targets_.ColorOf(batch.target) : textures_.Get(batch.texture));
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++calls;
    }
    glBindVertexArray(0);
    // Depth writes must come back on, since glClear also obeys the mask and would leave the depth
    // buffer uncleared.
    glDepthMask(GL_TRUE);
    return calls;
}

}  // namespace engine
