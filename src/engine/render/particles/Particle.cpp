/*
 * Draws particles without simulating them step by step. `Born` stores little more than a seed, a
 * lifetime and the birth; on each draw, `Follow` rolls the same dice again and computes the
 * particle's present state directly from its age. `DrawParticles` then turns that state into a
 * mesh instance or a flat card. This works only while the numbers are drawn in the same order on
 * every frame, so no draw may depend on something that changes during a particle's life.
 */
#include "engine/render/particles/Particle.h"

#include "engine/render/ColorVectors.h"
#include "engine/render/effects/Dice.h"
#include "engine/render/passes/DrawList.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

// Uses up one number even when Min equals Max, so widening a fixed value into a spread leaves the
// later draws as they were.
float Pick(const Spread& spread, Dice& dice) {
    return glm::mix(spread.Min, spread.Max, dice.Next());
}

// A start in the emitter's own axes, before offset, scale and rotation are applied.
struct Launch {
    Vec3 Position;
    Vec3 Direction;
};

Launch DrawLaunch(const Emitter& emitter, Dice& dice) {
    switch (emitter.Shape) {
        case EmitterShape::Sphere:
        case EmitterShape::Dome: {
            // The argument is the lowest upward part allowed: -1 gives the whole sphere, 0 its
            // upper half, and the cone below passes the cosine of its angle.
            const Vec3 direction = dice.Direction(emitter.Shape == EmitterShape::Dome ? 0 : -1);
            // The cube root fills the ball evenly: half the radius holds an eighth of the volume,
            // and a draw of 0.125 gives 0.5.
            return {direction * (emitter.Radius * std::cbrt(dice.Next())), direction};
        }
        case EmitterShape::Disc:
        case EmitterShape::Circle: {
            const Vec3 direction = dice.Level();
            // For an area the square root does the same: a draw of 0.25 gives half the radius.
            return {direction * (emitter.Radius * (emitter.Shape == EmitterShape::Disc ? std::sqrt(dice.Next()) : 1)),
                    direction};
        }
        case EmitterShape::Cone:
        case EmitterShape::Box: break;
    }
    // Directions are drawn around the up axis and then turned, so the cone's disc stands at right
    // angles to `Direction`.
    const Quat toAxis = FromToRotation(Axis::Up, emitter.Direction);
    const Vec3 direction = toAxis * dice.Direction(std::cos(glm::radians(emitter.Angle)));
    // Braces evaluate the three draws from left to right; in a call with parentheses their order
    // would be open.
    if (emitter.Shape == EmitterShape::Box)
        return {(Vec3{dice.Next(), dice.Next(), dice.Next()} - 0.5f) * emitter.BoxSize, direction};
    const float distance = emitter.Radius * std::sqrt(dice.Next());
    return {toAxis * dice.Level() * distance, direction};
}

/// A particle at one moment of its life.
struct Moment {
    Vec3 Position;
    Vec3 Velocity;
    Vec3 TumbleAxis;
    float Size;
    /// In radians.
    float Rotation;
    Color Tint;
};

Moment Follow(const Emitter& emitter, const Particle& particle, const EffectState& state) {
    // The inverted seed starts another sequence than the one `Born` takes the lifetime from. With
    // the same seed, the number that chose the lifetime would also shape the launch.
    Dice dice(~particle.Seed);
    const EffectPose& pose = emitter.IsLocal ? state.Pose : particle.Origin;
    // Age and flight differ when the speed multiplier is not 1: a faster particle flies further
    // but dies no sooner. Subtracting as doubles before narrowing keeps short ages exact on a
    // clock that has run for long.
    const auto age = static_cast<float>(state.Clock.Time - particle.Birth.Time);
    const auto flight = static_cast<float>(state.Clock.Travel - particle.Birth.Travel);
    const float life = age / particle.Lifetime;

    const Launch launch = DrawLaunch(emitter, dice);
    const Vec3 velocity = pose.Rotation * launch.Direction * (Pick(emitter.Speed, dice) * pose.Scale);
    // Not turned by the pose, so particles fall along the world's vertical however the object is
    // tilted.
    const Vec3 gravity(0, -emitter.Gravity * pose.Scale, 0);
    // The closed form of flight under gravity with a drag that is proportional to speed.
    const bool hasDrag = emitter.Drag > 0.01f;
    // `kept` is the share of speed left, `coasted` the seconds' worth of launch speed covered, and
    // `fallen` the same for gravity. With Drag 4 and a flight of 0.5 they are about 0.135, 0.216
    // and 0.071; without drag `fallen` would be 0.125. Tiny drags take the plain formulas, as the
    // others divide by it.
    const float kept = std::exp(-emitter.Drag * flight);
    const float coasted = hasDrag ? (1 - kept) / emitter.Drag : flight;
    const float fallen = hasDrag ? (flight - coasted) / emitter.Drag : flight * flight / 2;

    Moment moment;
    moment.Position = pose.Position + pose.Rotation * ((emitter.Offset + launch.Position) * pose.Scale) +
                      velocity * coasted + gravity * fallen;
    moment.Velocity = velocity * kept + gravity * coasted;
    moment.Size = Pick(emitter.Size, dice) * emitter.SizeOverLife.At(life) * pose.Scale;
    moment.Rotation = glm::radians(Pick(emitter.Rotation, dice));
    // Spin follows age, not flight, so the speed multiplier leaves it alone.
    moment.Rotation += glm::radians(Pick(emitter.Spin, dice) * age);
    // Drawn last, so giving an emitter a mesh does not shift the other draws. Only `DrawMesh`
    // reads the axis.
    if (emitter.Mesh) moment.TumbleAxis = dice.Direction();
    moment.Tint = emitter.ColorOverLife.At(life) * state.Tint;
    moment.Tint.A *= emitter.Opacity.At(life);
    return moment;
}

void DrawMesh(DrawList& list, const Emitter& emitter, const Moment& moment) {
    Vec3 position = moment.Position;
    // The computed path goes on below the ground; holding the centre 0.3 of the size above it
    // makes the chunk come to rest there.
    position.y = std::max(position.y, list.GetLighting().GroundHeight + moment.Size * 0.3f);
    const Mat4 matrix = glm::scale(glm::rotate(glm::translate(Mat4(1), position), moment.Rotation, moment.TumbleAxis),
                                   Vec3(moment.Size));
    list.AddMesh(emitter.Mesh, {}, matrix, {.Tint = Vec4(Rgb(moment.Tint), 1)});
}

/// A picture in space: its centre, and the ways from there to its right and top edges.
struct Card {
    Vec3 Center;
    Vec3 Right;
    Vec3 Up;
};

// Half lengths, as a card reaches both ways from its centre. A positive rotation turns it
// clockwise: at 90 degrees, Up points along `right`.
Card TurnedCard(const Emitter& emitter, const Moment& moment, const Vec3& right, const Vec3& up) {
    const float cos = std::cos(moment.Rotation) * moment.Size / 2;
    const float sin = std::sin(moment.Rotation) * moment.Size / 2;
    return {moment.Position, right * cos - up * sin, (up * cos + right * sin) * emitter.Aspect};
}

Card PlaceCard(const DrawList& list, const Emitter& emitter, const Moment& moment, const EffectState& state) {
    const View& view = list.GetView();
    if (emitter.Facing == ParticleFacing::Ground) {
        const Vec3 ahead = emitter.IsLocal ? state.Pose.Rotation * Vec3(0, 0, 1) : Vec3(0, 0, 1);
        // Only the heading of a local emitter's object counts. When its forward axis is almost
        // vertical the heading would be unstable, so 0 is used.
        const auto [right, up] = LevelAxes(std::abs(ahead.y) < 0.99f ? std::atan2(ahead.x, ahead.z) : 0);
        Card card = TurnedCard(emitter, moment, right, up);
        card.Center.y = std::max(card.Center.y, list.GetLighting().GroundHeight + GroundClearance);
        return card;
    }

    const Vec3 sight = view.SightThrough(moment.Position);
    Card card = TurnedCard(emitter, moment, view.Right, view.Up);
    // Removes the part along the line of sight, which leaves the motion as it appears on the
    // screen.
    const Vec3 seenVelocity = moment.Velocity - sight * glm::dot(moment.Velocity, sight);
    // A particle that hardly moves, or flies straight at the viewer, has no direction to point in
    // and keeps the turned card. The test also prevents a division by zero.
    if (const float speed = glm::length(seenVelocity); emitter.Facing == ParticleFacing::Velocity && speed > 1e-4f) {
        // With size 0.17, aspect 1.2, speed 3 and stretch 0.08 the length is 0.204 + 0.24 = 0.444.
        const float length = (moment.Size * emitter.Aspect + speed * emitter.Stretch) * state.SpeedMultiplier;
        card.Up = seenVelocity / speed * (length / 2);
        card.Right = glm::cross(seenVelocity / speed, sight) * (moment.Size / 2);
    }

    // Brought nearer, and shrunk so as to look the same, the picture is not cut off by the ground it stands on.
    const float distance = glm::distance(moment.Position, view.Position);
    // At most half the way to the viewer, so the card cannot pass behind it.
    const float pull = std::min(moment.Size / 2, distance / 2);
    // At size 2 and distance 10 the card moves 1 nearer and shrinks to 0.9. An orthographic view
    // shows the same size at any distance and needs no shrinking.
    const float shrink = view.IsOrthographic || distance == 0 ? 1 : 1 - pull / distance;
    return {card.Center - sight * pull, card.Right * shrink, card.Up * shrink};
}

}  // namespace

Particle Particle::Born(const Emitter& emitter, uint32_t seed, const EffectClock& birth, const EffectPose& origin) {
    Dice dice(seed);
    return {seed, Pick(emitter.Lifetime, dice), birth, origin};
}

void DrawParticles(DrawList& list, const Emitter& emitter, std::span<const Particle> particles,
                   const EffectState& state) {
    if (emitter.Mesh) {
        for (const Particle& particle : particles) DrawMesh(list, emitter, Follow(emitter, particle, state));
        return;
    }
    if (particles.empty()) return;

    const EffectAtlas::Region& picture = list.Picture(emitter.Picture);
    // One batch takes the whole emitter, chosen in the air by the system's position and not by
    // that of each particle.
    EffectBatch& batch = emitter.Facing == ParticleFacing::Ground ? list.OnGround(GroundOrder::Particles)
                                                                  : list.InAir(state.Pose.Position);
    for (const Particle& particle : particles) {
        const Moment moment = Follow(emitter, particle, state);
        const Card card = PlaceCard(list, emitter, moment, state);
        // The corners lie at the centre plus or minus Right and Up, so the sum of the absolute
        // values is half the extent of the box around them.
        if (list.Sees(Bounds::Around(card.Center, glm::abs(card.Right) + glm::abs(card.Up))))
            batch.AddPicture(picture, card.Center, card.Right, card.Up, EffectColor(moment.Tint, emitter.Glow));
    }
}

}  // namespace engine
