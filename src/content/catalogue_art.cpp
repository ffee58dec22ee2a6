/*
 * Builds the skin catalogue from its file and gives the entries box-shaped models. BuildCatalogue
 * hands BuildSkinData one maker for skins and one for chairs; both call Figure with the entry's
 * name and main colour, and only skins get the animation parts.
 */
#include "content/catalogue_art.h"

#include "content/catalogue_file.h"
#include "platform/render/animator.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "racers/player_move_animation.h"

namespace content {

namespace {
using namespace engine;

ObjectTemplate Figure(const std::string& name, Color color, bool animated) {
    // The captures are copies because the template keeps this lambda beyond the call to Figure,
    // when the parameters are gone.
    return ObjectTemplate(name, [name, color, animated]() -> GameObject& {
        GameObject& root = CreateGameObject(name);
        auto& mesh = root.AddComponent<MeshRenderer>();
        mesh.mesh = std::make_shared<Mesh>(MeshBuilder::Box({0.6f, 0.8f, 0.4f}));
        mesh.material = MakeMaterial(color);
        if (animated) {
            auto& animator = root.AddComponent<Animator>();
            for (const char* p : {"IsDrag", "IsRelease", "IsCollide", "IsWin"}) animator.AddBool(p);
            root.AddComponent<game::PlayerMoveAnimation>();
        }
        return root;
    });
}
}  // namespace

std::shared_ptr<game::SkinData> BuildCatalogue() {
    CatalogueFile file = CatalogueFile::Load();
    return file.BuildSkinData(
        [](const SkinFileEntry& e) { return EntryArt{Figure(e.name, e.look.body, true), Figure(e.name, e.look.body, true), nullptr}; },
        [](const ChairFileEntry& e) { return EntryArt{Figure(e.name, e.look.seat, false), Figure(e.name, e.look.seat, false), nullptr}; });
}

}  // namespace content
