/*
 * Builds the scene objects of a model, then poses and colours them. AttachModel walks the nodes
 * once, making an object for each and a renderer for those with a mesh, and hands both lists to
 * the component on the root. The lists keep the order of the model's nodes, which the other
 * methods rely on to match objects and renderers to nodes.
 */
#include "engine/models/ModelInstance.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/shadows/BlobShadow.h"

namespace engine {
namespace {

Material MaterialOf(const Model::Node& node) {
    if (node.Opacity >= 1) return {};
    return {.Tint = Colors::White.WithAlpha(node.Opacity), .Blend = Blending::Alpha, .CastsShadow = false};
}

}  // namespace

SceneObject& ModelInstance::Node(std::string_view name) const {
    if (const auto index = _model.FindNode(name)) return Node(*index);
    throw std::runtime_error(fmt::format("The model '{}' has no node '{}'", _model.Name, name));
}

ModelInstance& ModelInstance::WithBlobShadow() {
    const Vec3 size = _model.Merged->LocalBounds().Size();
    Object().Add<BlobShadow>({.Size = {size.x, size.z}, .Height = size.y});
    return *this;
}

void ModelInstance::SetTint(const Color& tint) {
    auto renderer = _renderers.begin();
    for (const Model::Node& node : _model.Nodes) {
        // The iterator advances only for nodes with a mesh, as the renderers have no gaps for the
        // others. A tint replaces the earlier one, so the node's opacity is multiplied in again:
        // alpha 0.5 on opacity 0.4 gives 0.2.
        if (node.Mesh) (*renderer++)->SetTint(tint.WithAlpha(tint.A * node.Opacity));
    }
}

void ModelInstance::SetFlash(const Color& flash) {
    for (const Ref<MeshRenderer>& renderer : _renderers) renderer->SetFlash(flash);
}

void ModelInstance::SetPose(std::span<const NodePose> pose) {
    for (const size_t index : _model.AnimatedNodes) {
        const Model::Node& rest = _model.Nodes[index];
        SceneObject& node = Node(index);
        // The pose is relative to rest, so a default entry puts the node back there.
        node.SetLocalPosition(rest.Position + pose[index].Move);
        node.SetLocalRotation(rest.Rotation * pose[index].Turn);
        node.SetLocalScale(pose[index].Scale);
    }
}

ModelInstance& AttachModel(SceneObject& parent, std::string_view name) {
    return AttachModel(parent, GetModel(name));
}

ModelInstance& AttachModel(SceneObject& parent, const Model& model) {
    std::vector<Ref<SceneObject>> nodes;
    std::vector<Ref<MeshRenderer>> renderers;
    for (const Model::Node& node : model.Nodes) {
        // Parents come before their children in the model, so the parent's object already exists
        // here.
        SceneObject& object = (nodes.empty() ? parent : *nodes[node.Parent]).AddChild(node.Name, node.Position);
        object.SetLocalRotation(node.Rotation);
        nodes.emplace_back(object);
        if (node.Mesh)
            renderers.emplace_back(object.Add<MeshRenderer>({.Mesh = node.Mesh, .Material = MaterialOf(node)}));
    }
    auto& instance = nodes.front()->Add<ModelInstance>(model);
    instance._nodes = std::move(nodes);
    instance._renderers = std::move(renderers);
    return instance;
}

}  // namespace engine
