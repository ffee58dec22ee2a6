/*
 * Draws the 3D view of a planned frame into whatever framebuffer and viewport are bound. Draw sets
 * the per-frame uniforms, then runs three stages whose GL state builds on the one before: opaque
 * meshes, blended meshes, effects. Meshes and textures come from caches owned elsewhere, which
 * must outlive the pass. Every vertex goes through Place, which gives each shader its clip matrix
 * and fog plane in the same form.
 */
#include "platform/render/gl_scene_pass.h"

#include <cstddef>
#include <string>

#include <glm/gtc/matrix_access.hpp>

namespace engine {

namespace {
// Shared by the plain and the textured variant; the textured one defines TEXTURED. Light,
// vertex colour and base colour are multiplied per vertex (exact where either is flat across a
// triangle, as on our faceted and single-coloured parts), so a fragment interpolates two values.
const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModelToClip;
uniform mat3 uNormalMatrix;
uniform vec4 uFogPlane;  // clear of fog = dot(plane, model position)
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec4 uBaseColor;
uniform vec3 uEmissive;
uniform int uUnlit;
out vec4 vShade;
out float vClear;
#ifdef TEXTURED
out vec2 vUv;
#endif
void main() {
    vec4 position = vec4(aPosition, 1.0);
    vec3 normal = normalize(uNormalMatrix * aNormal);
    float facing = max(dot(normal, -uLightDirection), 0.0);
    vec3 light = uUnlit != 0 ? vec3(1.0) : uAmbient + uLightColor * facing;
    vec4 color = aColor * uBaseColor;
#ifdef TEXTURED
    vShade = vec4(color.rgb * light, color.a);
    vUv = aUv;
#else
    vShade = vec4(color.rgb * light + uEmissive, color.a);
#endif
    // Linear in view depth, so it interpolates exactly; clamped per fragment.
    vClear = dot(uFogPlane, position);
    gl_Position = uModelToClip * position;
}
)";

// Emissive light is added after the picture is multiplied in, so a dark texel does not dim it; the
// plain variant already has it in vShade. Fog comes last and so covers emissive colour too, while
// alpha is left alone.
const char* kLitFragment = R"(
in vec4 vShade;
in float vClear;
uniform vec3 uFogColor;
#ifdef TEXTURED
in vec2 vUv;
uniform vec3 uEmissive;
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
void main() {
    vec4 color = vShade;
#ifdef TEXTURED
    vec4 picture = texture(uTexture, vUv);
    color = vec4(color.rgb * picture.rgb + uEmissive, color.a * picture.a);
#endif
    fragColor = vec4(mix(uFogColor, color.rgb, clamp(vClear, 0.0, 1.0)), color.a);
}
)";

// GLSL wants the version line before anything else, so the define goes between it and the source,
// which must not carry a version of its own.
std::string Variant(const char* source, bool textured) {
    return std::string("#version 330 core\n") + (textured ? "#define TEXTURED\n" : "") + source;
}

const char* kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aSoft;
uniform mat4 uModelToClip;
uniform vec4 uFogPlane;
// Colour and softness are the same at a quad's corners: taken from one, they are not
// interpolated.
flat out vec4 vColor;
out vec2 vUv;
flat out float vSoft;
out float vClear;
void main() {
    vec4 position = vec4(aPosition, 1.0);
    vColor = aColor;
    vUv = aUv;
    vSoft = aSoft;
    vClear = dot(uFogPlane, position);
    gl_Position = uModelToClip * position;
}
)";

// A soft quad becomes a round spot: uv is mapped to -1..1 and alpha falls as (1 - d²)², so it is
// whole at the centre, 0.5625 halfway out (k = 0.75) and 0 from the rim to the corners. Fog also
// scales alpha, so a fully fogged effect vanishes instead of leaving a fog-coloured shape.
const char* kEffectFragment = R"(#version 330 core
flat in vec4 vColor;
in vec2 vUv;
flat in float vSoft;
in float vClear;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    float alpha = vColor.a;
    if (vSoft > 0.5) {
        vec2 d = vUv * 2.0 - 1.0;
        float k = clamp(1.0 - dot(d, d), 0.0, 1.0);
        alpha *= k * k;
    }
    float clear = clamp(vClear, 0.0, 1.0);
    fragColor = vec4(mix(uFogColor, vColor.rgb, clear), alpha * clear);
}
)";

// How clear of fog a point is, as a linear function of its view depth: 1 up to the fog's start,
// 0 from its end on. Without fog everything is clear.
glm::vec2 FogFactors(const FramePlan& plan) {
    if (!plan.fog)
        return {0.0f, 1.0f};
    const float span = plan.fogEnd - plan.fogStart;
    // With fog from 10 to 30 this gives (-0.05, 1.5): depth 10 yields 1, depth 20 yields 0.5 and
    // depth 30 yields 0. Values outside 0..1 are left for the fragment shader to clamp.
    return {-1.0f / span, plan.fogEnd / span};
}

// Puts a model in view: one matrix to clip space, and the fog as a plane in the model's own
// space (view depth is linear in the position), so a vertex costs one product and one dot.
void Place(GlProgram& program, const FramePlan& plan, const glm::mat4& model) {
    program.Set("uModelToClip", plan.projection * plan.view * model);
    // Row 2 dotted with (position, 1) is the view-space z, which grows away from the camera in
    // this left-handed view.
    const glm::vec4 viewDepth = glm::row(plan.view * model, 2);
    const glm::vec2 fog = FogFactors(plan);
    // The constant goes into w because the position's w is 1. With the factors (-0.05, 1.5), a
    // depth row of (0, 0, 1, 5) becomes (0, 0, -0.05, 1.25), and a point at z = 5, depth 10, gets
    // 1.
    program.Set("uFogPlane", viewDepth * fog.x + glm::vec4(0.0f, 0.0f, 0.0f, fog.y));
}
}  // namespace

GlScenePass::GlScenePass(GlMeshCache& meshes, GlTextureCache& textures)
    : meshes_(meshes),
      textures_(textures),
      lit_("lit", Variant(kLitVertex, false).c_str(), Variant(kLitFragment, false).c_str()),
      litTextured_("lit textured", Variant(kLitVertex, true).c_str(),
                   Variant(kLitFragment, true).c_str()),
      effects_("effects", kEffectVertex, kEffectFragment) {
    // Index and component count must match the layout locations in kEffectVertex.
    effectStream_.Attribute(0, 3, sizeof(EffectVertex), offsetof(EffectVertex, position));
    effectStream_.Attribute(1, 4, sizeof(EffectVertex), offsetof(EffectVertex, color));
    effectStream_.Attribute(2, 2, sizeof(EffectVertex), offsetof(EffectVertex, uv));
    effectStream_.Attribute(3, 1, sizeof(EffectVertex), offsetof(EffectVertex, softDisc));
}

int GlScenePass::Draw(const FramePlan& plan) {
    if (!plan.hasCamera)
        return 0;
    // Uniforms belong to a program, so both variants need the frame's values.
    for (GlProgram* program : {&lit_, &litTextured_}) {
        program->Use();
        program->Set("uFogColor", glm::vec3(plan.fogColor));
        program->Set("uLightDirection", glm::normalize(plan.lightDirection));
        program->Set("uLightColor", glm::vec3(plan.lightColor));
        program->Set("uAmbient", glm::vec3(plan.ambientColor));
    }
    // Relies on the loop ending with litTextured_ in use. Its sampler reads unit 0, the unit made
    // active next, which DrawMeshes binds textures to.
    litTextured_.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);

    int calls = 0;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    // Our faces wind counter-clockwise about their outward normal in a left-handed world, which
    // puts them clockwise on screen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    calls += DrawMeshes(plan, plan.opaque);

    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over an empty target stores 0.5,
    // where the colour factors would store 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are still hidden by opaque ones but do not hide each other or the
    // effects, so their list order decides the blending.
    glDepthMask(GL_FALSE);
    calls += DrawMeshes(plan, plan.transparent);

    glDisable(GL_CULL_FACE);
    calls += DrawEffects(plan);
    // glClear obeys the depth mask, so leaving it off would keep a later clear from resetting the
    // depth buffer.
    glDepthMask(GL_TRUE);
    return calls;
}

int GlScenePass::DrawMeshes(const FramePlan& plan, const std::vector<MeshDraw>& draws) {
    int calls = 0;
    // Tracks the last material so that a run of draws sharing one sets its uniforms once. It
    // starts empty on each call because other passes change the program and texture in between.
    // Each draw needs a material, as the program is chosen from it.
    const Material* bound = nullptr;
    GlProgram* program = nullptr;
    for (const MeshDraw& draw : draws) {
        // Get may upload, which unbinds the vertex array, so it has to come before the bind below.
        const GlMeshCache::Buffers& buffers = meshes_.Get(draw.mesh);
        if (buffers.indexCount == 0)
            continue;
        if (draw.material.get() != bound) {
            bound = draw.material.get();
            GlProgram* wanted = bound->texture ? &litTextured_ : &lit_;
            if (wanted != program) {
                program = wanted;
                program->Use();
            }
            // Set on every material change, even within one program, since a program keeps its old
            // uniform values.
            program->Set("uBaseColor", bound->baseColor);
            program->Set("uEmissive", glm::vec3(bound->emissive));
            program->Set("uUnlit", bound->unlit ? 1 : 0);
            if (bound->texture)
                glBindTexture(GL_TEXTURE_2D, textures_.Get(bound->texture));
        }
        Place(*program, plan, draw.model);
        // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
        // scales a normal's x by 0.5. The shader restores unit length.
        program->Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(draw.model))));
        glBindVertexArray(buffers.vertexArray);
        glDrawElements(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr);
        ++calls;
    }
    glBindVertexArray(0);
    return calls;
}

int GlScenePass::DrawEffects(const FramePlan& plan) {
    if (plan.effects.empty())
        return 0;
    effects_.Use();
    effects_.Set("uFogColor", glm::vec3(plan.fogColor));
    // Effect vertices are already in world space, hence the identity model.
    Place(effects_, plan, glm::mat4(1.0f));
    effectStream_.Bind();
    // Fills the buffer bound to GL_ARRAY_BUFFER, so the stream must be bound first. The whole
    // store is replaced each time, whatever the last frame's count.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(plan.effects.size() * sizeof(EffectVertex)),
                 plan.effects.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(plan.effects.size()));
    GlVertexStream::Unbind();
    return 1;
}

}  // namespace engine
