/*
 * Looks up nodes and clips by name, and loads models through a shared store. GetModel asks the
 * store first and reads the file only if nothing is found; GetModelMesh and LoadModels go through
 * it too.
 */
#include "engine/models/Model.h"

#include "engine/data/Files.h"
#include "engine/data/Resources.h"
#include "engine/models/ModelReader.h"

namespace engine {

std::optional<size_t> Model::FindNode(std::string_view name) const {
    // The first of several nodes with the same name wins.
    const auto found = std::ranges::find(Nodes, name, &Node::Name);
    return found == Nodes.end() ? std::nullopt : std::optional<size_t>(found - Nodes.begin());
}

const Clip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(Clips, name, &Clip::Name);
    return found == Clips.end() ? nullptr : &*found;
}

const Clip& Model::GetClip(std::string_view name) const {
    if (const Clip* clip = FindClip(name)) return *clip;
    throw std::runtime_error(fmt::format("The model '{}' has no clip '{}'", Name, name));
}

const Model& GetModel(std::string_view name) {
    if (const Model* loaded = Resources::Find<Model>(name)) return *loaded;
    // The model is added only once it is read and named, so a read that throws leaves nothing
    // half-built behind.
    auto model = std::make_unique<Model>(ReadModel(LoadModelFile(name)));
    model->Name = name;
    return Resources::Add(name, std::move(model));
}

const MeshPtr& GetModelMesh(std::string_view name) {
    return GetModel(name).Merged;
}

void LoadModels() {
    for (const std::string& name : ListAssets("models", ".json")) GetModel(name);
}

}  // namespace engine
