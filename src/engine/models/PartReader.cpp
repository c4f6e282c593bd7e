/*
 * Builds the mesh of a "parts" array. ReadParts makes the content of a part once and appends it at
 * each of its placements. The content is a nested group, an included model or a shape, and a shape
 * passes through fixed steps: ReadSolid, Orient and Taper, Omit, Roughen, Paint. It stays a loose
 * list of triangles until Paint gives it colours and shared vertices. Groups come back to
 * ReadParts with the same palette and include callback.
 */
#include "engine/models/PartReader.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/models/Shapes.h"

namespace engine {
namespace {

using shapes::Solid;

/// One number stands for the same value on every axis.
template <class Vector>
Vector ReadSpread(const Json& json) {
    return json.IsNumber() ? Vector(json.As<float>()) : json.As<Vector>();
}

template <class Vector>
Vector ReadSpread(const Json& part, std::string_view key, float fallback) {
    return part.Has(key) ? ReadSpread<Vector>(part[key]) : Vector(fallback);
}

template <class Vector>
Vector ReadSize(const Json& json) {
    const auto size = ReadSpread<Vector>(json);
    json.Check(glm::all(glm::greaterThan(size, Vector(0))), "a size must be above zero");
    return size;
}

template <class Point>
std::vector<Point> ReadPoints(const Json& json, size_t fewest) {
    if (json.Items().size() < fewest) json.Fail(fmt::format("expected at least {} points", fewest));
    return json.As<std::vector<Point>>();
}

// The fallback goes through the same check, so one below `fewest` makes the field compulsory, as
// with the "count" of a repeat.
int ReadCount(const Json& part, std::string_view key, int fallback, int fewest) {
    constexpr int Most = 256;
    const int count = part.Get(key, fallback);
    if (count < fewest || count > Most) part[key].Fail(fmt::format("expected {} to {}", fewest, Most));
    return count;
}

// Gives 0, 1 or 2 as an index into a vector. `json` serves to place the error.
int AxisIndex(const Json& json, std::string_view letter) {
    json.Check(letter == "x" || letter == "y" || letter == "z", "an axis is x, y or z");
    return letter[0] - 'x';
}

bool IsFlat(std::string_view shape) {
    return shape == "extrude" || shape == "plate";
}

Solid ReadSolid(const Json& part, const Json& value) {
    const std::string& shape = value.Key();
    const float bevel = std::max(part.Get("bevel", 0.f), 0.f);
    // Both counts are checked here even for a shape that does not use them. A torus needs three
    // rings, as fewer enclose no tube.
    const int sides = ReadCount(part, "sides", shape == "rod" ? 4 : 8, 3);
    const int rings = ReadCount(part, "rings", 4, shape == "torus" ? 3 : 1);

    if (shape == "box") return shapes::Box(ReadSize<Vec3>(value), bevel);
    if (shape == "wedge") return shapes::Wedge(ReadSize<Vec3>(value));
    if (shape == "sphere") return shapes::Sphere(ReadSize<Vec3>(value), sides, rings);
    if (shape == "dome") return shapes::Dome(ReadSize<Vec3>(value), sides, rings);
    if (shape == "lathe") return shapes::Lathe(ReadPoints<Vec2>(value, 2), sides);
    // Rod and Extrusion report unusable points as invalid_argument, which becomes an error at the
    // shape's own field.
    try {
        // ReadSpread accepts a radius of zero, which ReadSize would refuse, so a rod can end in a
        // point.
        if (shape == "rod") return shapes::Rod(ReadPoints<Vec3>(value, 2), ReadSpread<Vec2>(part["radius"]), sides);
        if (shape == "extrude") {
            return shapes::Extrusion(ReadPoints<Vec2>(value, 3), ReadSize<Vec2>(part["depth"]).x, bevel);
        }
    } catch (const std::invalid_argument& error) {
        value.Fail(error.what());
    }
    // The shapes left take a pair of sizes. A plate is whatever no branch has matched, so a new
    // name in ReadContent needs a branch of its own here.
    const auto size = ReadSize<Vec2>(value);
    if (shape == "cylinder") return shapes::Cylinder(size.x, size.y, sides, bevel);
    if (shape == "cone") return shapes::Cone(size.x, size.y, sides);
    if (shape == "torus") return shapes::Torus(size.x, size.y, sides, rings);
    return shapes::Plate(size);
}

/// Exchanges the shape's own axis with the one that the part asks for.
void Orient(Solid& solid, const Json& part, int ownAxis) {
    const Json* field = part.Find("axis");
    const int axis = field ? AxisIndex(*field, field->AsString()) : ownAxis;
    if (axis == ownAxis) return;
    for (shapes::Triangle& triangle : solid) {
        // Exchanging two axes mirrors the solid: from y to x, (1, 5, 2) becomes (5, 1, 2).
        // Exchanging two corners afterwards makes the faces point outwards again.
        for (Vec3& corner : triangle) std::swap(corner[axis], corner[ownAxis]);
        std::swap(triangle[1], triangle[2]);
    }
}

void Omit(Solid& solid, const Json& side) {
    static const std::map<std::string, Vec3> Sides{{"right", Axis::Right},   {"left", -Axis::Right},
                                                   {"top", Axis::Up},        {"bottom", -Axis::Up},
                                                   {"front", Axis::Forward}, {"back", -Axis::Forward}};
    const auto found = Sides.find(side.AsString());
    side.Check(found != Sides.end(), "expected top, bottom, front, back, left or right");
    std::erase_if(solid, [&](const shapes::Triangle& triangle) {
        // Takes faces up to about 18 degrees off the named direction. A slightly tapered side goes
        // too, while a 45 degree bevel, at 0.71, stays.
        return glm::dot(glm::normalize(shapes::AreaNormal(triangle)), found->second) > 0.95f;
    });
}

/// Neighbouring triangles of one face share their corners, which spares a third of the vertex work.
void AddCorner(Mesh& mesh, const Vertex& vertex) {
    constexpr size_t LookBack = 8;
    const size_t count = mesh.Vertices.size();
    // Searches no further back than eight vertices. Colour need not be compared, because within
    // one solid it depends on the height alone. Normals must agree, so a box keeps separate
    // vertices along its edges.
    size_t index = count - std::min(count, LookBack);
    while (index < count && (mesh.Vertices[index].Position != vertex.Position ||
                             glm::dot(mesh.Vertices[index].Normal, vertex.Normal) < 0.999f)) {
        ++index;
    }
    if (index == count) mesh.Vertices.push_back(vertex);
    // Without a match, `index` is the old count, which is where the new vertex has just gone.
    mesh.Indices.push_back(static_cast<uint32_t>(index));
}

Mesh Paint(const Solid& solid, const Json& part, const Palette& palette) {
    const Color top = palette.Read(part["color"]);
    const Color bottom = part.Has("bottomColor") ? palette.Read(part["bottomColor"]) : top;
    const float shade = part.Get("shade", 1.f);
    const float glow = Clamp01(part.Get("glow", 0.f));
    // Measured before placement, so the gradient turns along with the part.
    const Vec2 heights = shapes::HeightRange(solid);

    Mesh mesh;
    for (const shapes::Triangle& triangle : solid) {
        const Vec3 normal = glm::normalize(shapes::AreaNormal(triangle));
        for (const Vec3& corner : triangle) {
            const Color color = Lerp(bottom, top, InverseLerp(heights.x, heights.y, corner.y));
            // Shade leaves alpha as it is. A channel of 0.5 with shade 1.5 becomes 0.75 and is
            // stored as 191; results above 1 end at 255.
            const Vec4 shaded(Vec3(color.R, color.G, color.B) * shade, color.A);
            const glm::u8vec4 bytes(glm::round(glm::clamp(shaded, 0.f, 1.f) * 255.f));
            AddCorner(mesh, {.Position = corner, .Normal = normal, .Rgba = bytes, .Emission = glow});
        }
    }
    return mesh;
}

Mesh ReadShape(const Json& part, const Json& shape, const Palette& palette) {
    // Of the shape names, the list holds this one alone, so a second shape in the same part is an
    // error.
    part.AllowOnly({shape.Key(),   "at",    "turn",  "scale", "repeat", "mirror", "color",
                    "bottomColor", "shade", "glow",  "axis",  "taper",  "shift",  "rough",
                    "omit",        "bevel", "sides", "rings", "radius", "depth"});
    Solid solid = ReadSolid(part, shape);
    // A round shape tapers along its own axis; a flat one upwards, as a cabin cut from a side view does.
    const bool isFlat = IsFlat(shape.Key());
    if (isFlat) Orient(solid, part, 2);
    shapes::Taper(solid, ReadSpread<Vec2>(part, "taper", 1), part.Get("shift", Vec2(0)));
    if (!isFlat) Orient(solid, part, 1);
    // Sides are named as they lie after Orient but before the part's "turn". Roughen has to wait,
    // as it tilts the faces whose direction Omit compares.
    if (const Json* omitted = part.Find("omit")) {
        for (const Json& side : omitted->Items()) Omit(solid, side);
    }
    if (part.Has("rough")) shapes::Roughen(solid, part.Get<float>("rough"));
    return Paint(solid, part, palette);
}

Mesh ReadContent(const Json& part, const Palette& palette, const IncludeReader& include) {
    for (const char* name :
         {"box", "wedge", "cylinder", "cone", "sphere", "dome", "torus", "lathe", "rod", "extrude", "plate"}) {
        if (const Json* shape = part.Find(name)) return ReadShape(part, *shape, palette);
    }
    const bool isGroup = part.Has("parts");
    part.Check(isGroup || part.Has("include"), "expected a shape, 'parts' or 'include'");
    // A part with both "parts" and "include" fails here, because the list has one or the other.
    part.AllowOnly({isGroup ? "parts" : "include", "at", "turn", "scale", "repeat", "mirror"});
    return isGroup ? ReadParts(part["parts"], palette, include) : include(part["include"]);
}

/// Where each copy of the part goes.
std::vector<Mat4> ReadPlacements(const Json& part) {
    const Mat4 identity(1);
    // Works from right to left: scale, then turn, then move.
    const Mat4 first = glm::translate(identity, part.Get("at", Vec3(0))) *
                       glm::mat4_cast(Euler(part.Get("turn", Vec3(0)))) *
                       glm::scale(identity, ReadSpread<Vec3>(part, "scale", 1));
    std::vector<Mat4> placements{first};

    if (const Json* repeat = part.Find("repeat")) {
        repeat->AllowOnly({"count", "step", "turn"});
        const Vec3 step = repeat->Get("step", Vec3(0));
        const Vec3 turn = repeat->Get("turn", Vec3(0));
        for (int i = 1, count = ReadCount(*repeat, "count", 0, 1); i < count; ++i) {
            const auto times = static_cast<float>(i);
            // Copies turn about the origin of the enclosing space, not about the part, so with a
            // suitable "at" they form a circle. A step of (0, 2, 0) and a count of 3 put them 0, 2
            // and 4 higher.
            placements.push_back(glm::translate(identity, step * times) * glm::mat4_cast(Euler(turn * times)) * first);
        }
    }
    for (const char letter : part.Get<std::string>("mirror", "")) {
        Vec3 flip(1);
        flip[AxisIndex(part["mirror"], {&letter, 1})] = -1;
        // Each letter doubles what is there so far, repeats included: count 3 with "xz" gives 12
        // placements. The number is fixed beforehand because the list grows in the loop.
        for (size_t i = 0, count = placements.size(); i < count; ++i) {
            placements.push_back(glm::scale(identity, flip) * placements[i]);
        }
    }
    return placements;
}

}  // namespace

Mesh ReadParts(const Json& parts, const Palette& palette, const IncludeReader& include) {
    Mesh mesh;
    for (const Json& part : parts.Items()) {
        const Mesh content = ReadContent(part, palette, include);
        for (const Mat4& placement : ReadPlacements(part)) mesh.Append(content, placement);
    }
    return mesh;
}

}  // namespace engine
