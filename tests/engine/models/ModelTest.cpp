/*
 * Feeds small JSON model texts to the reader and checks the meshes, nodes, clips and errors that
 * come out. Read and OnePart build a model from a few fields, and Volume and
 * NormalsAgainstTheirFaces then judge its merged mesh by geometry. Clips are either read from text
 * or built in code, then asked for poses, travel or events. The tests on nodes and tints attach a
 * model to scene objects and find its renderers by node name. Two tests also use the game's own
 * soldiers/shambler and so depend on what it holds.
 */
#include "engine/models/ModelInstance.h"
#include "engine/models/ModelReader.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::ThrowsMessage;
using ModelTest = EngineTest;

// The name given to the parser stands in for a file name, which is why the tests of mistakes
// expect messages with "toy.json" in them.
Model Read(const std::string& text) {
    return ReadModel(Json::Parse(text, "toy.json"));
}

// Takes the inside of a JSON object without its braces. It must not be empty, since the colour
// before it already ends in a comma.
std::string OnePart(const std::string& fields) {
    return R"({"parts": [{"color": "red", )" + fields + "}]}";
}

/// Comes out right only for a closed surface whose faces all look outwards.
float Volume(const Mesh& mesh) {
    // Sums the signed volumes of the tetrahedra between the origin and each triangle. Those of
    // faces turned towards the origin count as negative, so what lies outside a closed surface
    // cancels out.
    float volume = 0;
    for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
        // The shift leaves the volume of a closed surface as it is. Without it, a hole in a plane
        // through the origin would go unnoticed, because a triangle there adds nothing.
        const auto corner = [&](size_t n) { return mesh.Vertices[mesh.Indices[i + n]].Position + Vec3(1, 2, 3); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

/// The corners whose normal looks away from the side that their triangle faces, which lighting would show dark.
int NormalsAgainstTheirFaces(const Mesh& mesh) {
    int against = 0;
    for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.Vertices[mesh.Indices[i + n]]; };
        // The cross product follows the winding of the corners and so gives the side that the
        // triangle faces; its length does not matter, as only the sign of the dot product is used.
        const Vec3 face = glm::cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position);
        // Zero counts as against too, so a normal that lies in its face is caught, and so is a
        // triangle without area, whose cross product is zero.
        for (const size_t n : {0, 1, 2}) against += glm::dot(corner(n).Normal, face) <= 0;
    }
    return against;
}

// The expected volumes follow from geometry. A taper of 0 makes the 2 by 3 by 2 box a pyramid of 2
// * 2 * 3 / 3 = 4. Mirroring a unit box in x and z gives four, and repeating them twice gives 8.
// The rod is 3 long with a cross-section of 2, the area of a square whose corners lie 1 from the
// axis. The extruded outline is an L of area 3, which a depth of 2 makes 6.
TEST_F(ModelTest, EveryShapeIsClosedAndFacesOutwards) {
    const std::pair<std::string, float> cases[] = {
        {R"("box": [1, 2, 3])", 6},
        {R"("box": [2, 2, 2], "bevel": 1e-3)", 8},
        {R"("box": [2, 3, 2], "taper": 0)", 4},
        {R"("box": [1, 1, 1], "at": [2, 0, 2], "mirror": "xz", "repeat": {"count": 2, "step": [0, 2, 0]})", 8},
        {R"("wedge": [1, 2, 3])", 3},
        {R"("cylinder": [1, 2], "sides": 64, "axis": "x")", 2 * Pi},
        {R"("cone": [1, 3], "sides": 64, "axis": "z")", Pi},
        {R"("sphere": 1, "sides": 64, "rings": 32)", 4 * Pi / 3},
        {R"("dome": [1, 3, 1], "sides": 64, "rings": 16)", 2 * Pi},
        {R"("torus": [2, 0.5], "sides": 64, "rings": 64)", Pi * Pi},
        {R"("rod": [[0, 0, 0], [0, -1, 0], [0, -3, 0]], "radius": 1)", 6},
        {R"("extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2, "axis": "y")", 6},
    };
    for (const auto& [fields, volume] : cases) {
        const Model model = Read(OnePart(fields));
        // The tolerance is one percent of the volume, as flat facets cut inside a round shape: a
        // circle of 64 sides loses about 0.16 percent of its area. The tiny bevel fits in it as
        // well.
        EXPECT_NEAR(Volume(model.Merged->Data()), volume, volume * 0.01f) << fields;
        EXPECT_EQ(NormalsAgainstTheirFaces(model.Merged->Data()), 0) << fields;
    }
}

// A plate encloses nothing, so Volume says nothing about it. The area vectors of its triangles are
// added instead: they reach the full 2 * 3 = 6 only if they point the same way, and a back side
// would cancel them to zero.
TEST_F(ModelTest, APlateIsOneFlatFaceOfItsSize) {
    const Model model = Read(OnePart(R"("plate": [2, 3])"));
    const Mesh& plate = model.Merged->Data();
    Vec3 area(0);
    for (size_t i = 0; i < plate.Indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return plate.Vertices[plate.Indices[i + n]].Position; };
        area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)) / 2.f;
    }
    EXPECT_NEAR(glm::length(area), 6, 1e-4f) << "its triangles cover it once, all facing one way";
}

// Each text holds one mistake, and the message must contain the path to it, with list positions
// counted from 0. In the palette case two colours name each other in a circle, so the expected
// text stops at "palette." and either of the two may be the one reported.
TEST_F(ModelTest, AMistakeNamesItsFileAndField) {
    const std::pair<std::string, std::string> cases[] = {
        {OnePart(R"("box": [1, 0, 1])"), "toy.json: parts[0].box"},
        {OnePart(R"("box": 1, "bevle": 1)"), "parts[0].bevle"},
        {OnePart(R"("cone": [1, 1], "sides": 2)"), "parts[0].sides"},
        {OnePart(R"("rod": [[0, 0, 0], [0, 0, 0]], "radius": 1)"), "parts[0].rod"},
        {R"({"nodes": [{"name": "A", "parts": [{"box": 1, "color": "rde"}]}]})", "nodes[0].parts[0].color"},
        {R"({"palette": {"red": "a", "a": "red"}, "parts": [{"box": 1, "color": "red"}]})", "toy.json: palette."},
        {R"({"extends": "nothing"})", "toy.json: extends"},
        {R"({"clips": {"Run": {"length": 1, "tracks": {"Leg": {}}}}})", "clips.Run.tracks.Leg"},
        {R"({"clips": {"Run": {"length": 1, "tracks": {"Model": {"move": [[1,0,0,0], [0,0,0,0]]}}}}})", "move[1]"},
    };
    for (const auto& [text, field] : cases)
        EXPECT_THAT([&] { Read(text); }, ThrowsMessage<JsonError>(HasSubstr(field)));
}

// Both ends of the clip count as inside it: a key or event at 0 or at the length of 1 is accepted.
// Events may be listed in any order, as the first text shows with 1 before 0, but keys must rise
// in time, and two keys at the same time are refused.
TEST_F(ModelTest, AClipsKeysAndEventsLieWithinItsLengthOneAfterAnother) {
    // The closing braces end the clip, the list of clips and the file, so the fields are given
    // without any of them.
    const auto clip = [](const std::string& fields) { return R"({"clips": {"Run": {"length": 1, )" + fields + "}}}"; };
    EXPECT_NO_THROW(Read(clip(R"("tracks": {"Model": {"move": [[0, 0, 0, 0], [1, 0, 1, 0]]}},
                                 "events": [{"time": 1, "name": "Land"}, {"time": 0, "name": "Start"}])")));
    // Each entry holds the text, the place that the message must name and the reason it must give.
    // Checking both keeps a text from passing because it was refused for something else.
    const std::tuple<std::string, std::string, std::string> refused[] = {
        {clip(R"("tracks": {"Model": {"turn": [[-0.5, 0, 0, 0], [0.5, 0, 90, 0]]}})"), "turn[0]", "outside the clip"},
        {clip(R"("tracks": {"Model": {"scale": [[0, 1, 1, 1], [1.5, 2, 2, 2]]}})"), "scale[1]", "outside the clip"},
        {clip(R"("events": [{"time": -1, "name": "Step"}])"), "events[0].time", "outside the clip"},
        {clip(R"("events": [{"time": 0.5, "name": "Step"}, {"time": 2, "name": "Step"}])"), "events[1].time",
         "outside the clip"},
        {clip(R"("tracks": {"Model": {"move": [[0, 0, 0, 0], [0, 0, 1, 0]]}})"), "move[1]", "in order of time"},
        {clip(R"("tracks": {"Model": {"move": [[0, 0, 0, 0, 1]]}})"), "move[0]", "[time, x, y, z]"},
        {clip(R"("tracks": {"Model": {"move": [[0, 0, 0]]}})"), "move[0]", "[time, x, y, z]"},
        {R"({"clips": {"Run": {"length": 0}}})", "clips.Run.length", "above zero"},
    };
    for (const auto& [text, field, reason] : refused) {
        EXPECT_THAT([&] { Read(text); }, ThrowsMessage<JsonError>(AllOf(HasSubstr(field), HasSubstr(reason)))) << text;
    }
}

// A key is its time followed by x, y and z. With a scale of 2, the move of 1 upwards becomes 2 and
// the root motion of 1.5 becomes 3, while the turn stays at 90 degrees and the scale at 3, since
// neither is a distance.
TEST_F(ModelTest, AModelsScaleSizesItsClipsMovesAndWayButNotTheirTurnsOrScales) {
    const Model model = Read(R"({"scale": 2, "clips": {"Walk": {"length": 1, "rootMotion": [0, 0, 1.5],
        "tracks": {"Model": {"move": [[0, 0, 1, 0]], "turn": [[0, 0, 90, 0]], "scale": [[0, 3, 3, 3]]}}}}})");
    const Clip& walk = model.GetClip("Walk");
    EXPECT_EQ(walk.RootMotion, Vec3(0, 0, 3));
    // Sample fills one pose per node, and the span of one pose is enough here because the model
    // has a single track, that of "Model". With one key, the time asked for makes no difference.
    NodePose pose;
    walk.Sample(0.5, std::span(&pose, 1));
    EXPECT_EQ(pose.Move, Vec3(0, 2, 0));
    // A quarter turn about the y axis takes forward to the right. The rotation is computed in
    // floats, hence a small distance instead of equality.
    EXPECT_LT(glm::distance(pose.Turn * Axis::Forward, Axis::Right), 1e-5f);
    EXPECT_EQ(pose.Scale, Vec3(3));
}

// The names are followed from paint to trim to primer to rust. The palette does not define rust,
// so the chain has to end at a colour that the reader knows by itself.
TEST_F(ModelTest, AColourMayBeNamedThroughEveryOtherNameOfThePalette) {
    const Model model = Read(R"({"palette": {"paint": "trim", "trim": "primer", "primer": "rust"},
                                  "parts": [{"box": 1, "color": "paint"}]})");
    EXPECT_THAT(model.Merged->Data().Vertices, Each(testing::Field(&Vertex::Rgba, glm::u8vec4(0xb0, 0x55, 0x2b, 255))));
}

// Pivots are given in the model's space, even for a node inside another: Hand at x 3 is scaled to
// 6 and mirrored to -6, without the pivot of Arm being added. The box at x 4 ends up at -8 in the
// same way. Arm looks from (1, 2, 0) to (3, 1, 0), which is (2, -1, 0), or (-2, -1, 0) on the
// mirrored side.
TEST_F(ModelTest, NodesStandWhereTheFileSaysAndShareTheirMeshes) {
    const Model model = Read(R"({"scale": 2, "nodes": [{
        "name": "Arm", "pivot": [1, 2, 0], "lookAt": [3, 1, 0], "mirror": true,
        "nodes": [{"name": "Hand", "pivot": [3, 1, 0], "parts": [{"box": 1, "at": [4, 1, 0], "color": "red"}]}]}]})");
    const ModelInstance& first = AttachModel(SceneObject::Create("First"), model);
    const ModelInstance& second = AttachModel(SceneObject::Create("Second"), model);

    const auto& hand = first.Node("HandL").Require<MeshRenderer>();
    EXPECT_LT(glm::distance(hand.Object().Position(), Vec3(-6, 2, 0)), 1e-4f);
    EXPECT_LT(glm::distance(hand.WorldBounds().Center(), Vec3(-8, 2, 0)), 1e-4f);
    EXPECT_LT(Angle(first.Node("ArmL").Forward(), Vec3(-2, -1, 0)), 0.1f);
    // Both instances must refer to the same mesh, so attaching a model again does not copy its
    // geometry.
    EXPECT_EQ(hand.GetMesh(), second.Node("HandL").Require<MeshRenderer>().GetMesh());
    // Mirroring renames the nodes inside the mirrored one as well, so the plain name finds
    // nothing, and the error quotes the name that was asked for.
    EXPECT_THAT([&] { first.Node("Hand"); }, ThrowsMessage<std::runtime_error>(HasSubstr("'Hand'")));
}

// Body already exists in the base, so the variant's entry of that name adds its box there and the
// number of nodes stays the same. The box brings 6 faces of 2 triangles, hence 12 more. The
// default clip is inherited, as the variant names none.
TEST_F(ModelTest, AVariantRecoloursAndAddsToItsBase) {
    const Model& base = GetModel("soldiers/shambler");
    const Model variant = Read(R"({"extends": "soldiers/shambler", "palette": {"shirt": "#010203"},
                                   "nodes": [{"name": "Body", "parts": [{"box": 1, "color": "red"}]}]})");
    EXPECT_EQ(variant.Nodes.size(), base.Nodes.size());
    EXPECT_EQ(variant.DefaultClip, "Run");
    EXPECT_EQ(variant.Merged->Data().TriangleCount(), base.Merged->Data().TriangleCount() + 12);
    // The new shirt colour must appear on vertices that came from the base, since the added box is
    // red.
    EXPECT_THAT(variant.Merged->Data().Vertices, Contains(testing::Field(&Vertex::Rgba, glm::u8vec4(1, 2, 3, 255))));
}

TEST_F(ModelTest, EveryModelOfTheGameLoads) {
    EXPECT_NO_THROW(LoadModels());
}

// The keys climb from 0 through 10 to 30 and drop back to 0 at the end. Played linearly, time 2
// lies midway between 10 and 30, and 3.5 midway between 30 and 0. Played smoothly, the clip must
// still meet its keys, and at time 9 it holds the last one.
TEST_F(ModelTest, AClipPassesThroughItsKeysWithoutOvershootingAndLoopsOrHolds) {
    Clip clip{.Length = 4, .Tracks = {{.Move = {{0, Vec3(0)}, {1, Vec3(10)}, {3, Vec3(30)}, {4, Vec3(0)}}}}};
    // The clip is captured by reference, so the changes to IsLinear and IsLooping below take
    // effect in later calls.
    const auto at = [&](double time) {
        NodePose pose;
        clip.Sample(time, std::span(&pose, 1));
        return pose.Move.x;
    };
    clip.IsLinear = true;
    EXPECT_FLOAT_EQ(at(2), 20);
    EXPECT_FLOAT_EQ(at(3.5), 15);
    clip.IsLinear = false;
    for (const auto& [time, value] : {std::pair(0.0, 0.f), {1, 10}, {3, 30}, {4, 0}, {9, 0}})
        EXPECT_NEAR(at(time), value, 1e-4f) << time;
    EXPECT_GT(at(2), 10);
    EXPECT_LT(at(2), 30);
    float highest = 0;
    // Samples the whole clip finely, because a curve could meet its keys and still swing past 30
    // between them.
    for (double time = 0; time <= 4; time += 0.05) highest = std::max(highest, at(time));
    EXPECT_LE(highest, 30 + 1e-4f) << "it turns back at its highest key, not beyond";
    EXPECT_GT(at(0.5), 0);
    EXPECT_LT(at(0.5), 10);
    clip.IsLooping = true;
    // Time 5 is 1 into the second pass, where the key says 10.
    EXPECT_NEAR(at(5), 10, 1e-4f);
}

TEST_F(ModelTest, ASmoothClipSetsOffFromRestAndArrivesAtRestWhereverItsEndsLie) {
    // One axis climbs and another sinks, neither through zero, and the first key comes late.
    using Keys = std::vector<Clip::Key>;
    const Keys cases[] = {
        {{0.5f, {1, 1, 3}}, {1, {2, 2, 2}}, {1.5f, {3, 3, 1}}},
        {{0.25f, {-2, 4, -1}}, {1, {-4, 5, -3}}, {1.5f, {-5, 7, -4}}, {2, {-6, 8, -6}}},
    };
    constexpr float moment = 0.01f;
    for (const Keys& keys : cases) {
        // The clip runs on to 3, past the last key, so neither end of the keys coincides with an
        // end of the clip.
        const Clip clip{.Length = 3, .Tracks = {{.Move = keys}}};
        // Both ends go through the same check: the first key looks forwards to the second, the
        // last looks backwards to the one before it, hence the negative step.
        for (const auto& [end, next, step] :
             {std::tuple(keys.front(), keys[1], moment), std::tuple(keys.back(), keys[keys.size() - 2], -moment)}) {
            NodePose pose;
            clip.Sample(end.Time + step, std::span(&pose, 1));
            // How far an even pace would go in that moment. In the first case x climbs by 1 in 0.5
            // seconds, which is 0.02 in 0.01 seconds, so the smooth clip may move by less than
            // 0.005. The two keys must differ on each axis, as nothing is less than a steady move
            // of zero.
            const Vec3 steady = (next.Value - end.Value) / (next.Time - end.Time) * step;
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_LT(std::abs(pose.Move[axis] - end.Value[axis]), std::abs(steady[axis]) / 4)
                    << "axis " << axis << " by the key at " << end.Time;
            }
        }
    }
}

// Times 0 and 0.25 lie before the first key, 0.75 and 1.25 between equal ones. The last is the
// hard case: the climb to 2 that begins at 1.5 must not bend the curve before it. The value has to
// be exact.
TEST_F(ModelTest, ASmoothClipShowsItsFirstKeyBeforeItAndHoldsStillBetweenEqualKeys) {
    const Clip clip{.Length = 3, .Tracks = {{.Move = {{0.5f, Vec3(1)}, {1, Vec3(1)}, {1.5f, Vec3(1)}, {2, Vec3(2)}}}}};
    for (const double time : {0.0, 0.25, 0.75, 1.25}) {
        NodePose pose;
        clip.Sample(time, std::span(&pose, 1));
        EXPECT_EQ(pose.Move, Vec3(1)) << time;
    }
}

// Root motion is the travel of one full pass, here 4 in 2 seconds. From 1 to 5, a clip that stops
// at 2 covers half a pass, or 2, while a looping one covers two passes, or 8.
TEST_F(ModelTest, AClipThatDoesNotLoopTravelsOnlyWhileItPlays) {
    Clip clip{.Length = 2, .RootMotion = {0, 0, 4}};
    EXPECT_EQ(clip.RootMotionBetween(1, 5), Vec3(0, 0, 2));
    EXPECT_EQ(clip.RootMotionBetween(3, 5), Vec3(0));
    clip.IsLooping = true;
    EXPECT_EQ(clip.RootMotionBetween(1, 5), Vec3(0, 0, 8));
}

// The start of a stretch belongs to it and its end does not, so stretches that follow each other
// neither repeat nor lose an event. From 1 to 2.6 the clip meets End at 1, Step at 1.5, End at 2
// and Step at 2.5.
TEST_F(ModelTest, ALoopingClipsEventsComeOncePerPassEvenOnItsEnd) {
    Clip clip{.Length = 1, .IsLooping = true, .Events = {{.Time = 0.5f, .Name = "Step"}, {.Time = 1, .Name = "End"}}};
    const auto met = [&](double from, double to) {
        std::vector<const ClipEvent*> events;
        clip.CollectEvents(from, to, events);
        std::string names;
        for (const ClipEvent* event : events) names += event->Name + " ";
        return names;
    };
    EXPECT_EQ(met(0, 0.5), "");
    EXPECT_EQ(met(0.5, 1), "Step ");
    EXPECT_EQ(met(1, 2.6), "End Step End Step ");
    clip.IsLooping = false;
    // Without looping, the event at the very end still comes, and just once, however far the
    // stretch runs on.
    EXPECT_EQ(met(0.9, 5), "End ");
    EXPECT_EQ(Clip{}.RootMotionBetween(0, 1), Vec3(0));
}

TEST_F(ModelTest, SeeThroughNodesBlendAndTintsAndFlashesReachEveryPart) {
    const Model model = Read(R"({"nodes": [{"name": "Hull", "parts": [{"box": 1, "color": "red"}]},
        {"name": "Glass", "opacity": 0.5, "parts": [{"box": 1, "color": "red"}]}]})");
    ModelInstance& instance = AttachModel(SceneObject::Create("Car"), model);
    const auto& hull = instance.Node("Hull").Require<MeshRenderer>();
    const auto& glass = instance.Node("Glass").Require<MeshRenderer>();
    EXPECT_EQ(hull.Tint(), Colors::White);
    EXPECT_EQ(glass.Tint().A, 0.5f);
    instance.SetTint(Color{0, 1, 0, 0.8f});
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(hull.Tint(), (Color{0, 1, 0, 0.8f}));
    EXPECT_EQ(glass.Tint(), (Color{0, 1, 0, 0.4f}));
    instance.SetFlash(Colors::White);
    EXPECT_EQ(glass.Flash(), Colors::White);
    EXPECT_THAT([] { GetModel("soldiers/shambler").GetClip("Somersault"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("'soldiers/shambler' has no clip 'Somersault'")));
}

}  // namespace
}  // namespace engine
