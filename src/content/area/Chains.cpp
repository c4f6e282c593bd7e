/*
 * Hangs a spiked ball on a chain behind the car. AddChains starts from a kinematic body at the
 * hitch and lets AddPiece pin one piece after another to the piece before it, so the bodies must
 * be made from the hitch outwards, with the ball last. The ball's collider and body go to
 * ChainsView, and that view goes to ChainsAbility on the hitch.
 */
#include "content/area/AreaWeapons.h"
#include "content/effects/PooledEffects.h"
#include "content/guns/GunLooks.h"
#include "content/player/PlayerCar.h"
#include "engine/models/ModelInstance.h"
#include "engine/physics/BallJoint.h"
#include "gameplay/player/area/ChainsAbility.h"

namespace content::area {
namespace {

constexpr const char* Hit = "area/ChainHit";
const Vec3 HitchPoint{0, 1.15f, -1.9f};
constexpr int Links = 3;
/// As long as the model "area/chain".
constexpr float LinkLength = 1.1f;
/// To the tips of the spikes.
constexpr float BallRadius = 1.15f;
/// Above anything that driving gives, so that the ball hurts at every speed it reaches.
constexpr float HarmlessSpeed = 80;

/// A body of the chain whose front is pinned to `previous`, `distance` behind the hitch.
Rigidbody& AddPiece(SceneObject& chain, Rigidbody& previous, float distance, float length, float mass) {
    // `distance` is where the piece's front lies, while its object sits at its middle: the links
    // land at z -0.55, -1.65 and -2.75, and the ball, 1.7 long, at -3.3 - 0.85 = -4.15.
    SceneObject& piece = chain.AddChild("Piece", {0, 0, -distance - length / 2});
    auto& body = piece.Add<Rigidbody>({.Mass = mass, .Drag = 1.2f, .AngularDrag = 4});
    // The first link has distance 0 and hangs on the hitch's own origin. Later pieces hang on the
    // rear end of a link, half a LinkLength behind its centre, so `previous` has to be the hitch
    // or a link.
    piece.Add<BallJoint>({.Connected = previous,
                          .Anchor = {0, 0, length / 2},
                          .ConnectedAnchor = {0, 0, distance > 0 ? -LinkLength / 2 : 0}});
    return body;
}

}  // namespace

void DefineChains() {
    DefineBurst(Hit, {emitters::Sparks(guns::Gold, 2.2f, 6), emitters::Flash(guns::Silver, 2.6f)},
                {.Sound = "weapons/chain-hit", .Shake = 0.04f, .ShakeDuration = 0.12f});
}

void AddChains(const PlayerCar& car) {
    SceneObject& hitch = car.AddAbilityObject("Chains", HitchPoint);
    // Kinematic, so that the ball's weight never spoils the handling.
    Rigidbody* previous = &hitch.Add<Rigidbody>({.IsKinematic = true});

    SceneObject& chain = hitch.AddChild("BallAndChain");
    chain.SetActive(false);
    chain.SetLayer(Layers::Chain);
    for (int link = 0; link < Links; ++link) {
        previous = &AddPiece(chain, *previous, link * LinkLength, LinkLength, 2);
        previous->Object().Add<SphereCollider>({.Radius = 0.45f, .Material = {.Friction = 0}});
        AttachModel(previous->Object(), "area/chain");
    }

    // With a length of 1.7 the ball's joint is 0.85 from its centre, inside the radius of 1.15, so
    // the last link ends among the spikes.
    Rigidbody& body = AddPiece(chain, *previous, Links * LinkLength, 1.7f, 3);
    SceneObject& ball = body.Object();
    auto& collider = ball.Add<SphereCollider>({.Radius = BallRadius, .Material = {.Friction = 0, .Bounciness = 0.3f}});
    AttachModel(ball, "area/ball").WithBlobShadow();
    ball.Add<TrailRenderer>({.Time = 0.25f,
                             .Width = 1.7f,
                             .ColorOverLife = {guns::Silver},
                             .Opacity = {0.6f, 0},
                             .Style = {.IsFlat = true}});

    auto& view = chain.Add<ChainsView>({.ChainBall = collider,
                                        .BallBody = body,
                                        .BallForceThreshold = HarmlessSpeed,
                                        .Hitch = hitch,
                                        .HitEffect = Hit});
    hitch.Add<ChainsAbility>({.Chains = view, .MovementCore = car.Movement});
}

}  // namespace content::area
