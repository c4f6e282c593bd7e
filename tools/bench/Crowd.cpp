// One simulated second of upright capsules that chase a moving point, each with a ground ray in every step:
// first in a plain Bullet world, the yardstick for the other benchmarks, and then as objects of the engine.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

constexpr int StepsPerSecond = 50;
constexpr int FramesPerSecond = 60;
/// The crowd has closed up by then.
constexpr int WarmUpSeconds = 5;
constexpr float Radius = 0.4f;
constexpr float Height = 2;
constexpr float Speed = 4;
// The capsule's bottom is 1 below its centre, so the ray reaches 0.2 beyond it. A capsule higher
// than that gets no new velocity and is left to gravity.
constexpr float GroundRayLength = Height / 2 + 0.2f;
const Vec3 GroundSize(400, 2, 400);

/// The centre of a capsule, on a spiral around the origin.
Vec3 StartOf(int index) {
    // Successive capsules are about 137 degrees apart, which keeps neighbours in the sequence from
    // starting side by side. The distance grows slowly, from 5 at index 0 to 15 at index 100.
    const float turn = 2.4f * static_cast<float>(index);
    const float distance = 5 + std::sqrt(static_cast<float>(index));
    return {distance * std::cos(turn), Height / 2, distance * std::sin(turn)};
}

Vec3 ChaseVelocity(const Vec3& position, double time) {
    // The target moves at 10 / 2 = 5 units a second, faster than the capsules' 4. It takes the
    // capsule's own height, so the chase velocity is level and replaces any falling speed.
    const Vec3 target(10 * std::cos(time / 2), position.y, 10 * std::sin(time / 2));
    return Normalized(target - position) * Speed;
}

// Steers the capsules by hand before each step, with nothing of the engine's scene in between.
class BareCrowd {
public:
    explicit BareCrowd(int size) {
        _world.setGravity({0, Physics::Gravity.y, 0});
        // The box is 2 thick and centred at -1, which puts its top at y = 0, where the capsules
        // stand.
        _ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -GroundSize.y / 2, 0}));
        _world.addRigidBody(&_ground);
        for (int i = 0; i < size; ++i) {
            const Vec3 start = StartOf(i);
            btRigidBody& body = _bodies.emplace_back(1, nullptr, &_capsule);
            body.setWorldTransform(btTransform(btQuaternion::getIdentity(), {start.x, start.y, start.z}));
            // Without this the capsules would tip over, and the ray's length fits only upright
            // ones.
            body.setAngularFactor(0);
            // Keeps Bullet from putting slow bodies to sleep, which would make the later seconds
            // cheaper.
            body.setActivationState(DISABLE_DEACTIVATION);
            _world.addRigidBody(&body);
        }
    }

    void RunOneSecond() {
        for (int step = 0; step < StepsPerSecond; ++step) {
            for (btRigidBody& body : _bodies) Chase(body);
            // With 0 substeps Bullet advances by exactly the time given. Otherwise it would cut
            // the time into its own steps of 1/60 s.
            _world.stepSimulation(Time::FixedDeltaTime, 0);
            _time += Time::FixedDeltaTime;
        }
    }

private:
    void Chase(btRigidBody& body) {
        const btVector3 from = body.getCenterOfMassPosition();
        const btVector3 to = from - btVector3(0, GroundRayLength, 0);
        btCollisionWorld::ClosestRayResultCallback ray(from, to);
        // Bullet files bodies without mass under StaticFilter, so the ray can hit the ground but
        // no capsule.
        ray.m_collisionFilterMask = btBroadphaseProxy::StaticFilter;
        _world.rayTest(from, to, ray);
        if (!ray.hasHit()) return;
        const Vec3 velocity = ChaseVelocity({from.x(), from.y(), from.z()}, _time);
        body.setLinearVelocity({velocity.x, velocity.y, velocity.z});
    }

    btBoxShape _groundShape{btVector3(GroundSize.x, GroundSize.y, GroundSize.z) / 2};
    // Bullet's capsule height leaves out the round ends: 2 - 2 * 0.4 = 1.2.
    btCapsuleShape _capsule{Radius, Height - 2 * Radius};
    // A mass of 0 makes the body static.
    btRigidBody _ground{0, nullptr, &_groundShape};
    // The world keeps pointers to the bodies, and a deque doesn't move its elements when it grows
    // at the end.
    std::deque<btRigidBody> _bodies;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    // Declared after all it points to, so that it is destroyed first, while the bodies and the
    // broadphase still exist.
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    double _time = 0;
};

// The same crowd as scene objects, each steered by a routine of its own while the world ticks in
// frames.
class EngineCrowd {
public:
    explicit EngineCrowd(int size) {
        SceneObject::Create("Ground").Add<BoxCollider>({.Size = GroundSize, .Centre = {0, -GroundSize.y / 2, 0}});
        for (int i = 0; i < size; ++i) {
            SceneObject& chaser = SceneObject::Create("Chaser");
            // The ray in Chase asks for Layer::Default, so chasers on a layer of their own don't
            // count as ground.
            chaser.SetLayer(ChaserLayer);
            chaser.SetPosition(StartOf(i));
            chaser.Add<CapsuleCollider>({.Radius = Radius, .Height = Height});
            Rigidbody& body = chaser.Add<Rigidbody>({.FreezeRotation = true});
            body.StartRoutine(Chase(&body));
        }
    }

    void RunOneSecond() {
        for (int frame = 0; frame < FramesPerSecond; ++frame) _world.Tick(1.0 / FramesPerSecond);
    }

private:
    static constexpr Layer ChaserLayer{1};

    static Task Chase(Rigidbody* body) {
        while (true) {
            const Vec3 position = body->Object().Position();
            if (Physics::Raycast(position, -Axis::Up, GroundRayLength, Layer::Default)) {
                body->SetVelocity(ChaseVelocity(position, Time::Now()));
            }
            // Ties the ray and the steering to physics steps, not to the 60 frames, as in
            // BareCrowd.
            co_await NextPhysicsStep();
        }
    }

    World _world{{}};
};

template <class Crowd>
void RunCrowd(benchmark::State& state) {
    // Building and warming up stay outside the timed loop. Iterations go on with the same crowd,
    // so each times a later second.
    Crowd crowd(static_cast<int>(state.range()));
    for (int second = 0; second < WarmUpSeconds; ++second) crowd.RunOneSecond();
    for (auto _ : state) crowd.RunOneSecond();
}

BENCHMARK(RunCrowd<BareCrowd>)->Name("BarePhysics")->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(RunCrowd<EngineCrowd>)->Name("EngineCrowd")->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
