#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/models/Clip.h"
#include "engine/render/Mesh.h"

namespace engine {

/// A tree of named, rigid nodes and the clips that move them. The file format is in docs/content.md.
struct Model {
    struct Node {
        std::string Name;
        /// An index into the nodes; the root is its own parent.
        size_t Parent = 0;
        /// The rest pose within the parent.
        Vec3 Position{0};
        Quat Rotation = NoRotation;
        /// Null for a node that only marks a place.
        MeshPtr Mesh;
        float Opacity = 1;
    };

    std::string Name;
    /// The root first, and every parent before its children.
    std::vector<Node> Nodes;
    std::vector<Clip> Clips;
    /// Empty when no clip is marked so.
    std::string DefaultClip;
    /// The nodes that any clip moves. The others are the game's to move.
    std::vector<size_t> AnimatedNodes;
    /// Every opaque node at rest, as one mesh.
    MeshPtr Merged;

    std::optional<size_t> FindNode(std::string_view name) const;
    const Clip* FindClip(std::string_view name) const;
    /// Throws when there is none.
    const Clip& GetClip(std::string_view name) const;
};

/// The model of that name, such as "cars/hell_hound", read at its first use. Throws when it is missing or wrong.
const Model& GetModel(std::string_view name);
/// The whole model as one shared mesh, for what never moves its parts.
const MeshPtr& GetModelMesh(std::string_view name);
/// Reads every model, so that a mistake in any of them shows at start.
void LoadModels();

}  // namespace engine
