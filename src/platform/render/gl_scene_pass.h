#pragma once

#include "platform/render/gl_api.h"

#include "platform/render/frame_plan.h"
#include "platform/render/gl_mesh_cache.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_texture_cache.h"
#include "platform/render/gl_vertex_stream.h"

namespace engine {

// The 3D part of a frame: solid meshes, see-through meshes far to near, then the effects (ground
// shadows, lines, particles) in one draw. Per-vertex light from one directional light plus
// ambient; linear fog on the view depth.
class GlScenePass {
public:
    GlScenePass(GlMeshCache& meshes, GlTextureCache& textures);
    GlScenePass(const GlScenePass&) = delete;
    GlScenePass& operator=(const GlScenePass&) = delete;

    // Returns the number of draw calls made.
    int Draw(const FramePlan& plan);

private:
    int DrawMeshes(const FramePlan& plan, const std::vector<MeshDraw>& draws);
    int DrawEffects(const FramePlan& plan);

    GlMeshCache& meshes_;
    GlTextureCache& textures_;
    GlProgram lit_;
    GlProgram litTextured_;
    GlProgram effects_;
    GlVertexStream effectStream_;
};

}  // namespace engine
