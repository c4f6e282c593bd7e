#pragma once

#include "engine/models/Model.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer;

/// A model in the scene. Its own object is the root node; every other node is a descendant of the same name.
class ModelInstance : public Component {
public:
    /// Use AttachModel.
    explicit ModelInstance(const Model& model) : _model(model) {}

    const Model& Source() const { return _model; }
    /// Throws when the model has no such node.
    SceneObject& Node(std::string_view name) const;
    SceneObject& Node(size_t index) const { return *_nodes[index]; }
    const std::vector<Ref<MeshRenderer>>& Renderers() const { return _renderers; }

    /// Gives the model a blob shadow of its own size, for low quality.
    ModelInstance& WithBlobShadow();
    void SetTint(const Color& tint);
    /// Paints the model over with a colour, as far as that colour's alpha says.
    void SetFlash(const Color& flash);
    /// Places the nodes that clips move; `pose` has an entry for every node.
    void SetPose(std::span<const NodePose> pose);

private:
    friend ModelInstance& AttachModel(SceneObject& parent, const Model& model);

    const Model& _model;
    std::vector<Ref<SceneObject>> _nodes;
    std::vector<Ref<MeshRenderer>> _renderers;
};

/// Builds the model under a new child of `parent` named "Model". All instances of a model share its meshes.
ModelInstance& AttachModel(SceneObject& parent, std::string_view name);
ModelInstance& AttachModel(SceneObject& parent, const Model& model);

}  // namespace engine
