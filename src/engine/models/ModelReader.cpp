/*
 * Turns a parsed model file into a Model: a list of nodes with their own meshes, one merged mesh
 * and the clips. The ModelBuilder constructor follows the chain of "extends", gathers palette and
 * scale, then fills a list of drafts from the base upwards, so that an extending file changes what
 * its base has set up. An "include" runs a builder of its own and takes over just the merged mesh,
 * without nodes or clips. Build turns the drafts into nodes and reads the clips last, because
 * their tracks look up nodes by name.
 */
#include "engine/models/ModelReader.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/Files.h"
#include "engine/models/PartReader.h"

namespace engine {
namespace {

// Extends and includes count together along one chain: depths 0 to 11 load and the next step down
// fails. Includes side by side do not add up.
constexpr int DeepestReference = 12;

std::string FileOf(std::string_view model) {
    return fmt::format("models/{}.json", model);
}

// Looks for the file before loading it, so that the error points at the field that holds the name.
Json LoadReferenced(const Json& name, int depth) {
    name.Check(depth < DeepestReference, "the model refers back to itself");
    if (!std::filesystem::exists(AssetPath(FileOf(name.AsString())))) {
        name.Fail(fmt::format("there is no model '{}'", name.AsString()));
    }
    return LoadModelFile(name.AsString());
}

// Gives an empty list for a channel that the track does not have. `factor` applies to the values,
// not to the times.
std::vector<Clip::Key> ReadKeys(const Json& track, std::string_view channel, float length, float factor = 1) {
    std::vector<Clip::Key> keys;
    if (!track.Has(channel)) return keys;
    for (const Json& key : track[channel].Items()) {
        const auto numbers = key.As<std::vector<float>>();
        // The size comes first, since the checks below index into the numbers.
        key.Check(numbers.size() == 4, "a key is [time, x, y, z]");
        key.Check(numbers[0] >= 0 && numbers[0] <= length, "the key lies outside the clip");
        key.Check(keys.empty() || numbers[0] > keys.back().Time, "keys must be in order of time");
        keys.push_back({numbers[0], Vec3(numbers[1], numbers[2], numbers[3]) * factor});
    }
    return keys;
}

Clip ReadClip(const Json& json, const Model& model, float scale) {
    json.AllowOnly({"length", "loop", "linear", "default", "rootMotion", "events", "tracks"});
    Clip clip{.Name = json.Key(),
              .Length = json.Get<float>("length"),
              .IsLooping = json.Get("loop", false),
              .IsLinear = json.Get("linear", false),
              .RootMotion = json.Get("rootMotion", Vec3(0)) * scale};
    // Checked before tracks and events, whose times take the length as their upper limit.
    json["length"].Check(clip.Length > 0, "the length must be above zero");

    if (const Json* tracks = json.Find("tracks")) {
        for (const Json& track : tracks->Members()) {
            track.AllowOnly({"move", "turn", "scale"});
            // Tracks use the names of the finished nodes, so a mirrored "Arm" is reached as "ArmL"
            // or "ArmR".
            const auto node = model.FindNode(track.Key());
            track.Check(node.has_value(), "the model has no such node");
            // Moves are distances and grow with the model; turns and scale factors do not depend
            // on its size.
            clip.Tracks.push_back({*node, ReadKeys(track, "move", clip.Length, scale),
                                   ReadKeys(track, "turn", clip.Length), ReadKeys(track, "scale", clip.Length)});
        }
    }
    if (const Json* events = json.Find("events")) {
        for (const Json& event : events->Items()) {
            event.AllowOnly({"time", "name", "value"});
            const auto time = event.Get<float>("time");
            event["time"].Check(time >= 0 && time <= clip.Length, "the event lies outside the clip");
            // Events may stand in any order in the file. Inserting after equal times keeps ties in
            // file order: 0.5, 0.2, 0.5 becomes 0.2, the first 0.5, the second 0.5.
            const auto later = std::ranges::upper_bound(clip.Events, time, {}, &ClipEvent::Time);
            clip.Events.insert(later, {time, event.Get<std::string>("name"), event.Get("value", 0.f)});
        }
    }

    return clip;
}

/// Gathers the nodes of a file and of those it extends, all in the model's own space.
class ModelBuilder {
public:
    /// `palette` holds the colours of the model that includes this one, `depth` says how far down that is.
    ModelBuilder(const Json& file, Palette palette, int depth) : _palette(std::move(palette)), _depth(depth) {
        // Runs from the given file to the deepest base at first. _depth rises with each step, and
        // includes go on from its final value.
        _files.push_back(file);
        while (const Json* base = _files.back().Find("extends")) _files.push_back(LoadReferenced(*base, _depth++));
        for (const Json& layer : _files) {
            layer.AllowOnly({"extends", "palette", "scale", "parts", "nodes", "clips"});
            // Names already there stay, so the including model's colours win over this file's, and
            // these over its base's.
            if (const Json* colors = layer.Find("palette")) _palette.AddMissing(*colors);
            _scale *= layer.Get("scale", 1.f);
        }
        // The palette needed the extending file first; drafts and clips need the base first, so
        // that later layers override it.
        std::ranges::reverse(_files);
        // Draft 0 is the root and its own parent. It takes the parts that stand outside a node.
        _drafts.push_back({.Name = "Model"});
        for (const Json& layer : _files) Fill(0, layer, Side::Middle);
    }

    // Translucent drafts are left out, so an included model loses them too. Rotations play no
    // part, as the drafts' meshes are kept in model space.
    Mesh Merge() const {
        Mesh merged;
        for (const Draft& draft : _drafts) {
            if (draft.Opacity >= 1) merged.Append(draft.Mesh, glm::scale(Mat4(1), Vec3(_scale)));
        }
        return merged;
    }

    Model Build() const {
        Model model{.Merged = Share(Merge())};
        // A node keeps the index of its draft, which Parent relies on.
        for (const Draft& draft : _drafts) model.Nodes.push_back(BuildNode(draft));
        for (const Json& layer : _files) {
            if (const Json* clips = layer.Find("clips")) AddClips(model, *clips);
        }
        // The set sorts and drops duplicates. Since a draft is added after its parent, parents
        // come before their children in the result.
        std::set<size_t> animated;
        for (const Clip& clip : model.Clips) {
            for (const Clip::Track& track : clip.Tracks) animated.insert(track.Node);
        }
        model.AnimatedNodes.assign(animated.begin(), animated.end());
        return model;
    }

private:
    enum class Side { Middle, Right, Left };

    struct Draft {
        std::string Name;
        size_t Parent = 0;
        Vec3 Pivot{0};
        Quat Rotation = NoRotation;
        float Opacity = 1;
        engine::Mesh Mesh;
    };

    static Vec3 FlipOf(Side side) { return {side == Side::Left ? -1 : 1, 1, 1}; }

    void Fill(size_t index, const Json& json, Side side) {
        if (const Json* parts = json.Find("parts")) {
            const Mesh mesh = ReadParts(*parts, _palette, [this](const Json& name) {
                return ModelBuilder(LoadReferenced(name, _depth), _palette, _depth + 1).Merge();
            });
            _drafts[index].Mesh.Append(mesh, glm::scale(Mat4(1), FlipOf(side)));
        }
        if (!json.Has("nodes")) return;
        for (const Json& node : json["nodes"].Items()) {
            if (node.Get("mirror", false)) {
                node["mirror"].Check(side == Side::Middle, "the node's parent is mirrored already");
                // Right keeps the coordinates as written, Left negates x. The side passes down to
                // the children, which get the same suffix.
                AddNode(index, node, Side::Right);
                AddNode(index, node, Side::Left);
            } else {
                AddNode(index, node, side);
            }
        }
    }

    void AddNode(size_t parent, const Json& json, Side side) {
        json.AllowOnly({"name", "pivot", "lookAt", "mirror", "replace", "opacity", "parts", "nodes"});
        std::string name = json.Get<std::string>("name");
        if (side != Side::Middle) name += side == Side::Left ? 'L' : 'R';
        // Searches the whole model, not just below this parent. A node that is there already is
        // changed in place and keeps its parent.
        const size_t index = std::ranges::find(_drafts, name, &Draft::Name) - _drafts.begin();
        if (index == _drafts.size())
            _drafts.push_back({.Name = name, .Parent = parent, .Pivot = _drafts[parent].Pivot});

        Draft& draft = _drafts[index];
        // Comes before lookAt, which is measured from the pivot. A new node without a pivot keeps
        // its parent's, which has been flipped already.
        if (json.Has("pivot")) draft.Pivot = json.Get<Vec3>("pivot") * FlipOf(side);
        // A point in model space, not a direction: pivot (0, 1, 0) and lookAt (0, 1, 5) give (0,
        // 0, 5).
        if (json.Has("lookAt")) draft.Rotation = LookRotation(json.Get<Vec3>("lookAt") * FlipOf(side) - draft.Pivot);
        if (json.Get("replace", false)) draft.Mesh = {};
        draft.Opacity = json.Get("opacity", draft.Opacity);
        // `draft` must not be used after this call: nested nodes can grow _drafts and leave the
        // reference dangling.
        Fill(index, json, side);
    }

    Model::Node BuildNode(const Draft& draft) const {
        const Draft& parent = _drafts[draft.Parent];
        // Takes model space into the parent's. Without rotation and at scale 2, pivot (0, 3, 0)
        // below a parent at (0, 1, 0) gives position (0, 4, 0).
        const Quat intoParent = glm::conjugate(parent.Rotation);
        Model::Node node{.Name = draft.Name,
                         .Parent = draft.Parent,
                         .Position = intoParent * (draft.Pivot - parent.Pivot) * _scale,
                         .Rotation = intoParent * draft.Rotation,
                         .Opacity = draft.Opacity};
        if (!draft.Mesh.Indices.empty()) {
            // Undoes the node's resting place: the pivot moves to the origin, then scale and
            // inverse rotation follow.
            const Mat4 turned = glm::scale(glm::mat4_cast(glm::conjugate(draft.Rotation)), Vec3(_scale));
            Mesh local;
            local.Append(draft.Mesh, glm::translate(turned, -draft.Pivot));
            node.Mesh = Share(std::move(local));
        }
        return node;
    }

    void AddClips(Model& model, const Json& clips) const {
        for (const Json& json : clips.Members()) {
            // An extending file replaces a clip of the same name as a whole, tracks included.
            std::erase_if(model.Clips, [&](const Clip& clip) { return clip.Name == json.Key(); });
            model.Clips.push_back(ReadClip(json, model, _scale));
            if (json.Get("default", false)) model.DefaultClip = json.Key();
        }
    }

    Palette _palette;
    int _depth;
    float _scale = 1;
    /// The base first.
    std::vector<Json> _files;
    std::vector<Draft> _drafts;
};

}  // namespace

Json LoadModelFile(std::string_view name) {
    return Json::LoadAsset(FileOf(name));
}

Model ReadModel(const Json& file) {
    return ModelBuilder(file, {}, 0).Build();
}

}  // namespace engine
