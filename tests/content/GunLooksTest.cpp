/*
 * Checks the pictures that gun effects submit for drawing, four corners to each. One test follows
 * a muzzle flash on a moving car and allows an offset only along the camera's sight; the other
 * plays the flame jets by themselves and compares the long side of each tongue with the jet's
 * direction.
 */
#include "engine/camera/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "foundation/effects/PlayEffect.h"
#include "foundation/pool/ISceneObjectPool.h"
#include "support/RaceTest.h"
#include "support/Submitted.h"

namespace app {
namespace {

TEST_F(RaceTest, AShotsFlashStaysAtTheMuzzleWhileTheCarDrivesOn) {
    StartQuietRace();
    Do("stick 0 1");
    RunFor(2);
    ParticleSystem* flash = nullptr;
    // Several systems may bear this name; the last one found is used.
    for (ParticleSystem* system : FindActive<ParticleSystem>())
        if (system->Object().Name() == "Flash") flash = system;
    ASSERT_TRUE(flash);
    flash->Play();
    // Each of its pictures is drawn a little way towards the eye, and else stands on the muzzle, wherever that has
    // gone.
    const Vec3 start = flash->Object().Position();
    int frames = 0;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames(1);
        Submitted drawn(*flash);
        const std::vector<EffectVertex>& corners = drawn.InAir();
        // Counts the frames that drew something. The check of the corners passes on an empty
        // frame, so the count below is what proves that there was a flash.
        frames += !corners.empty();
        const Vec3 muzzle = flash->Object().Position();
        const Vec3 sight = glm::normalize(muzzle - Camera::Main()->Object().Position());
        for (size_t i = 0; i + 3 < corners.size(); i += 4) {
            const Vec3 off =
                (corners[i].Position + corners[i + 1].Position + corners[i + 2].Position + corners[i + 3].Position) /
                    4.f -
                muzzle;
            // Takes away the part of the offset that lies along the sight. A picture 0.3 m nearer
            // to the eye leaves 0, while one left 0.3 m behind across the sight keeps its 0.3 and
            // fails.
            EXPECT_LT(glm::length(off - glm::dot(off, sight) * sight), 0.02f) << "frame " << frame;
        }
    }
    EXPECT_GE(frames, 4);
    EXPECT_GT(glm::distance(flash->Object().Position(), start), 0.5f) << "the car drives on";
    Do("stick 0 0");
}

TEST_F(RaceTest, AFlamethrowersTonguesLickAlongItsJet) {
    StartQuietRace();
    for (const char* jet : {"guns/FlameJet", "guns/FlameEvolutionJet"}) {
        SCOPED_TRACE(jet);
        ParticleSystem& system =
            *PlayEffect(Resolve<ISceneObjectPool>(), jet, Car().Object().Position() + Axis::Up * 1.f);
        SceneObject& fire = system.Object();
        // A quarter turn about the vertical takes the jet from z to x.
        fire.SetRotation(Euler(0, 90, 0));
        RunFor(0.3);
        Submitted drawn(system);
        const std::vector<EffectVertex>& corners = drawn.InAir();
        // The tongues are the pictures twice as long as they are wide; the smoke's are round.
        int tongues = 0;
        for (size_t i = 0; i + 3 < corners.size(); i += 4) {
            const Vec3 across = corners[i + 1].Position - corners[i].Position;
            const Vec3 along = corners[i + 2].Position - corners[i + 1].Position;
            // Leaves out the round pictures: 1 by 2 m is a tongue, 1 by 1.2 m is not.
            if (glm::length(along) < 1.5f * glm::length(across)) continue;
            ++tongues;
            // The sign is dropped because a tongue's corners may run up or down the jet.
            EXPECT_GT(std::abs(glm::normalize(along).x), 0.9f) << "the jet runs along x";
        }
        EXPECT_GT(tongues, 5);
        system.Stop();
    }
}

}  // namespace
}  // namespace app
