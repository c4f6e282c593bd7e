/*
 * Builds a flat test world with the player's car, and lets tests steer it and put targets around
 * it. SetUp registers the scene before ReloadScene loads it by name, and the installer binds what
 * PlayerControls is constructed from. Car asks the container on each call, so it also finds the
 * car of a reloaded scene.
 */
#include "support/CarTest.h"

#include "content/player/PlayerTemplates.h"
#include "engine/data/Resources.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "foundation/pool/SceneObjectPool.h"
#include "gameplay/player/CommonCamera.h"
#include "gameplay/run/location/Location.h"
#include "model/entity/config/EntityLoader.h"
#include "model/levels/LevelConfig.h"

namespace app {
namespace {

constexpr const char* SceneName = "FlatGround";

class FlatLocation final : public Location {
public:
    Vec3 GetPlayerInitialPoint() override { return Vec3(0); }
    Vec3 GetClosestSpawnPoint(const Vec3& to) override { return to; }
    Vec3 GetClosestBossSpawnPoint(const Vec3& to) override { return to; }
    Vec3 GetRandomSpawnPoint() override { return Vec3(0); }
};

class Target final : public Component, public IDetectable {
public:
    Target(float hitPoints, int aimPriority) : _config(ConfigFor(hitPoints)), _aimPriority(aimPriority) {}

    SceneObject& Transform() const override { return Object(); }
    int AimPriority() const override { return _aimPriority; }
    Entity& Stats() { return _stats; }

private:
    static EntityConfig ConfigFor(float hitPoints) {
        // The number is pasted in as text: 50 becomes 50.000000, which is still a valid JSON
        // number.
        const std::string json = R"({"Groups": {"Health": {"ActiveByDefault": true, "Properties": {
            "Regeneration": 0, "RegenerationTime": 1, "WholeDuration": 0, "Resistance": 0, "Revival": 0,
            "MaxAmount": )" + std::to_string(hitPoints) +
                                 "}}}}";
        return ReadEntityConfig(Json::Parse(json), "target");
    }

    // Has to stay above _stats, which is built from it, because members are initialised in the
    // order of declaration.
    EntityConfig _config;
    Entity _stats{_config};
    int _aimPriority;
};

void InstallFlatGround(Container& container) {
    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetLayer(Layers::Environment);
    // The box is 10 high and centred at -5, so its top lies at height 0, where FlatLocation starts
    // the player.
    ground.Add<BoxCollider>({.Size = {2000, 10, 2000}, .Centre = {0, -5, 0}});
    container.BindInstance<Location>(ground.Add<FlatLocation>());

    // A copy owned by the container, so that changing InitialControlled does not touch the shared
    // resource.
    auto& level = container.Own(std::make_unique<LevelConfig>(Resources::Get<LevelConfig>("DesertTest")));
    level.InitialControlled = PlayerTemplates::Car;
    container.BindInstance(level);
    container.BindInstance(Resources::Get<EntityConfig>(PlayerEntityName));
    container.BindInstance<ISceneObjectPool>(container.Own(std::make_unique<SceneObjectPool>(container, false)));
    container.BindInstance(container.Instantiate<CommonCamera>(PlayerTemplates::Camera));
    container.Construct<PlayerControls, ISceneObjectPool, CommonCamera, LevelConfig, Location>().Eager();
}

}  // namespace

void CarTest::SetUp() {
    Launch();
    World::Get<Scenes>().Add({.Name = SceneName, .Installers = {InstallFlatGround}});
    ReloadScene();
}

void CarTest::ReloadScene() {
    World::Get<Scenes>().LoadNow(SceneName);
    RunFrames(2);
}

ControlledCar& CarTest::Car() const {
    return Resolve<PlayerControls>().ControlledObject().Object().Require<ControlledCar>();
}

void CarTest::Steer(Vec2 direction) {
    Input::Get().SetAxis("Horizontal", direction.x);
    Input::Get().SetAxis("Vertical", direction.y);
}

Health& CarTest::AddTarget(const Vec3& position, float hitPoints, int aimPriority) {
    SceneObject& object = SceneObject::Create("Target");
    // Stays inactive until its components are added, given their stats and injected, so that none
    // of them runs half set up.
    object.SetActive(false);
    object.SetLayer(Layers::Enemy);
    object.SetPosition(position);
    object.Add<CapsuleCollider>({.Centre = Axis::Up});
    object.Add<Rigidbody>({.IsKinematic = true});

    Entity& stats = object.Add<Target>(hitPoints, aimPriority).Stats();
    auto& health = object.Add<Health>();
    health.InitializePropertyGroup(stats);
    // A dead target is switched off, not destroyed, so a test can still read the returned Health.
    // The capture refers to the scene's object, which outlives this function.
    health.Died.Subscribe(this, [&object] { object.SetActive(false); });
    SceneContainer().Inject(object);
    object.SetActive(true);
    return health;
}

}  // namespace app
