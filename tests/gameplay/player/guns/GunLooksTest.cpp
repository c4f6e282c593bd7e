/*
 * Checks how particles look on screen by rebuilding their quads from the vertices submitted for
 * drawing. The tests bring a gun to fire, collect the cards of its flash or jet through Drawn, and
 * compare their positions or proportions with the muzzle or the direction of fire.
 */
#include "GunTest.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/passes/DrawList.h"
#include "gameplay/player/view/BaseGunView.h"

namespace app {
namespace {

using Id = PropertyGroupId;

/// Hands in what a renderer would draw, as a drawn frame does.
struct SubmitOf : Renderer {
    // Submit is named through the derived type, which would pass for a protected member too. The
    // pointer still has the type of the class that declares it, so it can be applied to a renderer
    // that is no SubmitOf.
    static void Into(const Renderer& renderer, DrawList& list) { (renderer.*&SubmitOf::Submit)(list); }
};

/// A particle's picture as the main camera draws it: from its centre to its right edge and to its top.
struct Card {
    Vec3 Centre;
    Vec3 Right;
    Vec3 Up;
};

std::vector<Card> Drawn(const ParticleSystem& system) {
    const Vec2 screen(Screen::Get().Size());
    DrawList list;
    list.Begin(Camera::Main()->ViewFor(screen.x / screen.y), Lighting{}, false);
    SubmitOf::Into(system, list);
    const std::vector<EffectVertex>& corners = list.InAir({}).Vertices();
    std::vector<Card> cards;
    // Four corners in a row make one quad. Corners (0,0), (2,0), (2,4), (0,4) give the centre
    // (1,2), Right (1,0) and Up (0,2). Adding 3 to i, rather than taking 3 from the size, keeps an
    // empty list from wrapping round.
    for (size_t i = 0; i + 3 < corners.size(); i += 4) {
        const Vec3 centre = (corners[i].Position + corners[i + 2].Position) / 2.f;
        cards.push_back({centre, (corners[i + 1].Position - corners[i].Position) / 2.f,
                         (corners[i + 2].Position - corners[i + 1].Position) / 2.f});
    }
    return cards;
}

TEST_F(GunTest, AMuzzlesFlashGoesWithTheTurretAsTheCarDrives) {
    Arm(Id::JustAGun);
    Steer({0, 1});
    RunFor(2);
    const SceneObject& car = Car().Object();
    Watch(car.Position() + car.Forward() * 9.f + car.Right() * 2.f);
    const ParticleSystem& flash = FindActive<BaseGunView>().at(0)->Object().Find("Flash")->Require<ParticleSystem>();
    ASSERT_TRUE(RunUntil([&] { return flash.IsPlaying(); }));
    // Where the middle of its particles stands against the muzzle, frame by frame.
    std::vector<Vec3> offsets;
    const Vec3 start = car.Position();
    while (flash.IsPlaying()) {
        RunFrames(1);
        const std::vector<Card> cards = Drawn(flash);
        // A frame without particles has no middle; recorded, it would count as one at the world's
        // origin.
        if (cards.empty()) continue;
        Vec3 middle(0);
        for (const Card& card : cards) middle += card.Centre / static_cast<float>(cards.size());
        offsets.push_back(middle - flash.Object().Position());
    }
    ASSERT_GE(offsets.size(), 5u);
    EXPECT_GT(glm::distance(car.Position(), start), 1) << "the car drove on while it flashed";
    // The car has moved by more than 1 meanwhile, so particles left behind in the world would
    // drift past this limit.
    for (const Vec3& offset : offsets) EXPECT_LT(glm::distance(offset, offsets[0]), 0.4f);
}

TEST_F(GunTest, AFlamesTonguesStretchTheWayTheJetGoes) {
    for (const auto& [gun, jet] :
         {std::pair(Id::Flamethrower, "guns/FlameJet"), {Id::FlamethrowerEvolution, "guns/FlameEvolutionJet"}}) {
        SCOPED_TRACE(jet);
        Arm(gun);
        Watch({5, 0, 0});
        ASSERT_TRUE(RunUntil([&] { return !InUse(jet).empty(); }));
        RunFor(0.3);
        std::vector<Card> cards;
        // The flame may have several jets switched on at once, so the cards of all of them are
        // pooled.
        for (const SceneObject* object : InUse(jet))
            std::ranges::copy(Drawn(object->Require<ParticleSystem>()), std::back_inserter(cards));
        int tongues = 0;
        for (const Card& card : cards) {
            // Cards less than one and a half times as long as wide have no clear direction and are
            // left out.
            if (glm::length(card.Up) < 1.5f * glm::length(card.Right)) continue;
            ++tongues;
            // The target lies along +x, so the x part of the unit vector is the cosine of the
            // angle to the jet. The absolute value lets a tongue point either way along it.
            EXPECT_LT(glm::degrees(std::acos(std::abs(glm::normalize(card.Up).x))), 20)
                << "along the jet, to the right";
        }
        EXPECT_GT(tongues, 5);
    }
}

}  // namespace
}  // namespace app
