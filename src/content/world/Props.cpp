/*
 * Defines the templates of the props that cars run into or over, and gives solid things their
 * colliders. DefineBreakables first defines the effects and parts, then a table whose rows refer
 * to them, and BuildBreakable turns a row into an object with a trigger, a shadow and a
 * DestructibleObject. Ramps and speed areas get triggers with components of their own.
 * AddSolidProp defines no template: it adds an obstacle straight to an object, for things that do
 * not break.
 */
#include "content/world/Props.h"

#include "content/effects/PooledEffects.h"
#include "engine/models/ModelInstance.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/shadows/BakedShadow.h"
#include "gameplay/Layers.h"
#include "gameplay/player/movement/CarPathAccelerator.h"
#include "gameplay/player/movement/PBSpeedArea.h"
#include "gameplay/run/props/DestructibleObject.h"
#include "gameplay/run/props/NonDestructibleObject.h"

namespace content {

namespace {

using enum DestructibleObject::Actions;

constexpr float RecoverDelay = 12;
constexpr Surface Slippery{.Friction = 0};
constexpr Color Wood = Color::Hex(0xdba660);
constexpr Color DustColor = Color::Hex(0xf4e8d0);
constexpr Color Snow = Color::Hex(0xffffff);
constexpr Color LampLight = Color::Hex(0xffdf8a);

/// A prop that breaks: it leaves a stump, or flies into parts, or else the nodes of its model come loose.
struct Breakable {
    // The names here are views, and a template's builder keeps a copy of the prop with the same
    // views in it. The text behind them must therefore live as long as the template, as a string
    // literal does.
    std::string_view Name;
    std::string_view Model;
    std::string_view Sound;
    Template Effect;
    // The model that replaces the whole one. It is used only when Parts is empty.
    std::string_view Stump;
    // One entry for each piece, so a template may be repeated: the crate lists its plank four
    // times.
    std::vector<Template> Parts;
    /// The radius of the pool of light that it throws.
    float LightRadius = 0;
    HapticPattern Vibration = HapticPattern::LightImpact;
};

/// Chunks that fly wide enough to be seen around the car that made them.
Emitter Chunks(const Color& color, int count) {
    return emitters::Debris(color, 5.5f, count);
}

// Makes a piece that physics can throw about. Its body starts out kinematic, so gravity and bumps
// do not move it while the prop is whole. The box is returned for BuildBreakable, which lists the
// loose nodes by their colliders.
Collider& MakeLoose(SceneObject& piece, const Bounds& bounds) {
    piece.SetLayer(Layers::Debris);
    piece.Add<Rigidbody>({.IsKinematic = true, .Drag = 0.4f, .AngularDrag = 0.8f});
    // The box is 85% of the bounds, but no thinner than 0.25 along any axis: a board of 2 x 0.1 x
    // 0.4 gets a box of 1.7 x 0.25 x 0.34.
    return piece.Add<BoxCollider>(
        {.Size = glm::max(bounds.Size() * 0.85f, 0.25f), .Centre = bounds.Center(), .Material = {.Bounciness = 0.25f}});
}

Template DefinePart(std::string_view name, std::string_view model) {
    // The builder holds the model's name as a view and looks the mesh up when it runs, so the name
    // must outlive the template.
    return Template::Define(name, [model](SceneObject& root) {
        const MeshPtr& mesh = GetModelMesh(model);
        root.Add<MeshRenderer>({.Mesh = mesh});
        MakeLoose(root, mesh->LocalBounds());
        root.Add<DestructibleObjectPart>();
    });
}

// Makes a flat fan of 14 triangles around the origin. The centre is half transparent and the rim
// has no opacity at all, so the light fades out towards its edge.
MeshPtr MakeLightPool(float radius) {
    constexpr uint32_t Sides = 14;
    Mesh mesh;
    mesh.Vertices.push_back({.Normal = Axis::Up, .Rgba = {255, 200, 90, 110}});
    for (uint32_t i = 0; i < Sides; ++i) {
        const Vec3 rim = Euler(0, 360.f * i / Sides, 0) * Axis::Forward * radius;
        mesh.Vertices.push_back({.Position = rim, .Normal = Axis::Up, .Rgba = {255, 170, 90, 0}});
        // Vertex 0 is the centre and the rim starts at 1. The remainder closes the circle: the
        // last triangle, with i = 13, is 0, 14, 1.
        mesh.Indices.insert(mesh.Indices.end(), {0, i + 1, (i + 1) % Sides + 1});
    }
    return Share(std::move(mesh));
}

// Builds one prop from its row. The three ways of breaking exclude one another, and each adds its
// own action to the shared ones. The pool of light may be null, for a prop that throws none.
void BuildBreakable(SceneObject& root, const Breakable& prop, const MeshPtr& lightPool) {
    const MeshPtr& mesh = GetModelMesh(prop.Model);
    const Bounds& bounds = mesh->LocalBounds();
    // The "Heart" marks where the effect appears: at the middle of the prop's height, but no
    // higher than 1.2 units. A post whose middle is 3 units up still bursts at 1.2, near the car.
    DestructibleObject::Settings settings{
        .Actions = IsRecoverable | SpawnParticle | PlaySound | HaveSlowSound | PlayVibration | SetActiveObjects,
        .RecoverDelay = RecoverDelay,
        .Sounds = {Sound(prop.Sound), Sound("car/bump")},
        .ParticleTemplate = prop.Effect,
        .DestroyParticlePosition = root.AddChild("Heart", {0, std::min(bounds.Center().y, 1.2f), 0}),
        .PartsTemplates = prop.Parts,
        .VibrationType = prop.Vibration};

    // What goes out when the prop breaks.
    SceneObject& underlay = root.AddChild("Underlay", {0, 0.05f, 0});
    underlay.Add<StillShadow>(mesh);
    // The pool shares its object with the shadow, so switching off that one object puts out both.
    if (lightPool)
        underlay.Add<MeshRenderer>({.Mesh = lightPool, .Material = {.Blend = Blending::Additive, .IsLit = false}});

    // Parts come before a stump, and a prop with neither crumbles: the barrel flies into parts,
    // the cactus leaves a stump and the cone comes loose node by node.
    if (!prop.Parts.empty()) {
        settings.Actions |= DestructIntoParts;
        root.Add<MeshRenderer>({.Mesh = mesh});
    } else if (!prop.Stump.empty()) {
        settings.Actions |= SwapMeshes;
        // The renderer is listed with the whole mesh as well as the stump's, which keeps at hand
        // the one to return to when the prop recovers.
        settings.SwappingMeshes = {{root.Add<MeshRenderer>({.Mesh = mesh}), mesh, GetModelMesh(prop.Stump)}};
        settings.ActivityChangedObjects = {underlay};
    } else {
        settings.Actions |= Crumbly;
        const ModelInstance& model = AttachModel(root, prop.Model);
        // Node 0 is skipped and stays in place. The nodes after it must each have a mesh, since
        // its bounds are read here without a check; a model with a single node would have nothing
        // to come loose.
        for (size_t node = 1; node < model.Source().Nodes.size(); ++node)
            settings.CrumblyObjects.emplace_back(
                MakeLoose(model.Node(node), model.Source().Nodes[node].Mesh->LocalBounds()));
        settings.ActivityChangedObjects = {underlay};
    }

    root.SetLayer(Layers::DestructibleObject);
    // The trigger reaches 0.3 units past the model on each side along x and z, so a car sets it
    // off slightly before it touches the model. Being a trigger, it does not stop the car.
    root.Add<BoxCollider>({.Size = bounds.Size() + Vec3(0.6f, 0, 0.6f), .Centre = bounds.Center(), .IsTrigger = true});
    // The settings are moved away here, so whatever fills them has to come earlier.
    root.Add<DestructibleObject>(std::move(settings));
}

void DefineBreakables() {
    using namespace emitters;
    const Template splinters = DefineBurst("effects/props/Splinters", {Dust(DustColor, 4.5f), Chunks(Wood, 6)});
    const Template clang = DefineBurst(
        "effects/props/Clang", {Smoke(Color::Hex(0xdfe4ee), 2.4f), Sparks(LampLight, 3.5f), Flash(LampLight, 2.4f)});
    const Template puff = DefineBurst("effects/props/Puff", {Dust(DustColor, 4.5f), Flash(Snow, 1.6f)});
    const Template pulp = DefineBurst("effects/props/Pulp", {Dust(DustColor, 4.5f), Chunks(Color::Hex(0x56bb5e), 16)});
    const Template needles = DefineBurst("effects/props/Needles", {Smoke(Snow, 3), Chunks(Color::Hex(0x2f9a78), 14)});
    const Template flurry = DefineBurst("effects/props/Flurry", {Smoke(Snow, 3.4f, 9), Chunks(Snow, 8)});
    const Template shards = DefineBurst("effects/props/Shards", {Chunks(Color::Hex(0xa4c8f0), 14), Twinkles(Snow, 3)});
    const Template glass = DefineBurst("effects/props/Glass", {Sparks(LampLight, 4, 14), Flash(LampLight, 3)});
    const Template jet = DefineBurst("effects/props/Jet", {{.Picture = "fx/dot",
                                                            .Rate = 70,
                                                            .Shape = EmitterShape::Cone,
                                                            .Angle = 14,
                                                            .Lifetime = {0.8f, 1.2f},
                                                            .Speed = {7, 10},
                                                            .Gravity = 16,
                                                            .Size = {0.3f, 0.6f},
                                                            .ColorOverLife = {Snow, Color::Hex(0x6cc8f4)}}});

    // The pieces are shared among the props: the plank serves the bench, the crate and both
    // fences.
    const Template plank = DefinePart("props/parts/Plank", "props/plank");
    const Template scrap = DefinePart("props/parts/Scrap", "props/scrap");
    const Template board = DefinePart("props/parts/Board", "props/board");

    constexpr auto Heavy = HapticPattern::MediumImpact;
    // The rows are filled by position, so a new field in the middle of Breakable would shift them.
    // A row that needs a late field must write out the ones before it: the lamp post gives an
    // empty stump, no parts and a radius of 0 to reach Heavy. Rows that end sooner keep the
    // defaults, no light and a light vibration.
    const Breakable breakables[] = {
        {Props::Barrel, "props/barrel", "props/barrel", clang, {}, {scrap, scrap, scrap}, 0, Heavy},
        {Props::Barrier, "props/barrier", "props/wood", puff, {}, {board, board, board}},
        {Props::Bench, "props/bench", "props/wood", splinters, {}, {plank, plank, plank}},
        {Props::Crate, "props/crate", "props/wood", splinters, {}, {plank, plank, plank, plank}},
        {Props::Fence, "props/fence", "props/wood", splinters, {}, {plank, plank, plank}},
        {Props::SnowyFence, "props/snowy_fence", "props/wood", flurry, {}, {plank, plank, plank}},
        {Props::Cactus, "props/cactus", "props/plant", pulp, "props/cactus_stump"},
        {Props::Sapling, "props/sapling", "props/plant", needles, "props/sapling_stump"},
        {Props::Ice, "props/ice", "props/ice", shards, "props/ice_stump"},
        {Props::Hydrant, "props/hydrant", "props/metal", jet, "props/hydrant_stump", {}, 0, Heavy},
        {Props::Cone, "props/cone", "car/bump", puff},
        {Props::Tyres, "props/tyres", "car/bump", puff},
        {Props::Snowman, "props/snowman", "props/stone", flurry},
        {Props::LampPost, "props/lamp_post", "props/metal", glass, {}, {}, 0, Heavy},
        {Props::StreetLight, "props/street_light", "props/glass", glass, {}, {}, 5.5f, Heavy},
    };
    for (const Breakable& prop : breakables) {
        // The mesh is made once per template and shared by the props built from it. In this table
        // the street light alone has a radius; the others get null.
        const MeshPtr lightPool = prop.LightRadius > 0 ? MakeLightPool(prop.LightRadius) : nullptr;
        // The prop is captured by copy, because the table is local and is gone once this function
        // returns.
        Template::Define(prop.Name, [prop, lightPool](SceneObject& root) { BuildBreakable(root, prop, lightPool); });
    }
}

void BuildRamp(SceneObject& root) {
    const Vec3 size{5, 1.1f, 5};
    root.SetLayer(Layers::Environment);
    // The centre is half the height up, so the ramp stands on the ground at the object's origin.
    root.Add<RampCollider>({.Size = size, .Centre = {0, size.y / 2, 0}, .Material = Slippery});

    // The launcher lies inside the ramp, which runs from -2.5 to 2.5 along z: its trigger spans
    // -1.7 to -1.3. It is 3.4 wide against the ramp's 5, so a car that only clips the ramp's side
    // can miss it.
    SceneObject& launcher = root.AddChild("Launcher", {0, 0, -1.5f});
    launcher.SetLayer(Layers::Zone);
    launcher.Add<BoxCollider>({.Size = {3.4f, 2, 0.4f}, .Centre = {0, 1, 0}, .IsTrigger = true});
    // The path rises to 2.7 at 10 units and ends at 15 units with a height of 2.4, so it lets go
    // of the car while it is still in the air.
    launcher.Add<CarPathAccelerator>({.Path = CurvedPath({{0, 0, 0}, {0, 1.5f, 5}, {0, 2.7f, 10}, {0, 2.4f, 15}}),
                                      .Duration = 0.75f,
                                      .EntryAngleRange = Vec2(-25, 25),
                                      .CullingRange = Vec2(-60, 60),
                                      .StartInteractionSound = Sound("car/ramp"),
                                      .EndInteractionSound = Sound("car/land")});
}

void BuildSpeedArea(SceneObject& root) {
    root.SetLayer(Layers::Zone);
    root.Add<BoxCollider>({.Size = {4, 2, 15}, .Centre = {0, 1, 0}, .IsTrigger = true});
    root.Add<PBSpeedArea>({.VelocityMultiplier = 1.6f, .EnterSound = Sound("car/boost")});
}

}  // namespace

void DefinePropTemplates() {
    DefineBreakables();
    Template::Define(Props::Ramp, BuildRamp);
    Template::Define(Props::SpeedArea, BuildSpeedArea);
}

// Puts colliders under the parent in a child of their own, so the Obstacle layer is set on that
// child. The footprint is in the parent's space and its height is ignored. Its extents along x and
// z must be above zero, because the radius is a divisor below.
SceneObject& AddSolidProp(SceneObject& parent, const Bounds& footprint) {
    // A model's bounds reach to its farthest twig.
    constexpr float Snugness = 0.85f;
    constexpr float WallHeight = 2;
    constexpr float SoundMargin = 0.3f;

    SceneObject& solid = parent.AddChild("Solid");
    solid.SetLayer(Layers::Obstacle);
    const Vec3 extents = footprint.Extents() * Snugness;
    // The radius is the smaller extent, so the reach cannot be negative. It is zero when z is not
    // the longer side, and one capsule is then made.
    const float radius = std::min(extents.x, extents.z);
    const float reach = extents.z - radius;
    const Vec3 centre{footprint.Center().x, WallHeight / 2, footprint.Center().z};

    // Upright capsules, which no car can climb; a thing that is long along z gets a row of them.
    const int extra = static_cast<int>(std::round(reach / radius * 1.5f));
    // Extents of 2 along x and 5 along z shrink to 1.7 and 4.25. The radius is then 1.7, the reach
    // 2.55 and extra round(2.25) = 2, which gives five capsules 1.275 apart, from -2.55 to 2.55.
    // The max below keeps a lone capsule from dividing by zero.
    for (int i = -extra; i <= extra; ++i) {
        const Vec3 offset = Axis::Forward * (reach * i / std::max(extra, 1));
        // The height includes the round caps, so the straight part is WallHeight tall and stands
        // from the ground up to 2. With a radius of 1.7 the lower cap lies wholly below the
        // ground, where its curve cannot lift a car.
        solid.Add<CapsuleCollider>(
            {.Radius = radius, .Height = WallHeight + 2 * radius, .Centre = centre + offset, .Material = Slippery});
    }
    const float outer = radius + SoundMargin;
    // One lying capsule surrounds the whole row with a margin of 0.3, so a car enters it before it
    // hits the wall. In the example above it is 2 * (2 + 2.55) = 9.1 long.
    solid.Add<CapsuleCollider>({.Radius = outer,
                                .Height = 2 * (outer + reach),
                                .Centre = centre,
                                .Direction = Axis::Forward,
                                .IsTrigger = true});
    solid.Add<NonDestructibleObject>({Sound("car/crash"), Sound("car/bump")});
    return solid;
}

}  // namespace content
