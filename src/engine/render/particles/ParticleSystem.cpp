/*
 * Runs effects from `Play` to their end. `Play` enters a system with the shared `ParticleClock`,
 * which advances it in each presentation phase: clocks move on, dead particles go, new ones are
 * born, and `Finish` closes the effect once emission is over and nothing lives. `Stop` leads from
 * Playing to Fading, which lets particles die out without new ones. `Submit` only reads the state
 * that the last advance left behind.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {
/// An object that moves further than this in one frame was put there, and leaves no particles on the way.
constexpr float LongestStride = 10;
}  // namespace

/// Advances the particle systems that are running; idle ones cost nothing.
class ParticleClock : public System {
public:
    ParticleClock() { World::At(Phase::Presentation).Subscribe(this, &ParticleClock::Advance); }

    // The flag stays set until the sweep in `Advance` drops the system, so one that ends and is
    // played again within a frame is not entered twice.
    void Add(ParticleSystem& system) {
        if (!std::exchange(system._isClocked, true)) _running.emplace_back(system);
    }
    // One counter serves every system, so effects started together still look different.
    uint32_t NextSeed() { return ++_seed; }

private:
    // Systems may be added during the loop, which can move the vector's storage. It therefore goes
    // by index, and up to the count at the start; newcomers have their first turn in the next
    // frame.
    void Advance() {
        // A listener of one system may start or destroy others.
        for (size_t i = 0, count = _running.size(); i < count; ++i) {
            if (ParticleSystem* system = _running[i].Get()) system->Advance();
        }
        std::erase_if(_running, [](const Ref<ParticleSystem>& system) {
            if (system) system->_isClocked = system->_state != ParticleSystem::State::Idle;
            return !system || !system->_isClocked;
        });
    }

    std::vector<Ref<ParticleSystem>> _running;
    uint32_t _seed = 0;
};

// `_emissionLength` becomes the latest moment at which an emitter still has something to do: a
// burst delayed by 0.1 and a stream delayed by 0.2 with Duration 1 give 1.2. Without emitters it
// is the duration, so an empty system works as a timer.
ParticleSystem::ParticleSystem(Settings settings)
    : _settings(std::move(settings)), _streams(_settings.Emitters.size()) {
    // `Emit` divides by the duration to count cycles.
    if (_settings.IsLooping && _settings.Duration <= 0)
        throw std::invalid_argument("A looping effect needs a duration");
    if (_settings.Emitters.empty()) _emissionLength = _settings.Duration;
    for (const Emitter& emitter : _settings.Emitters) {
        const bool isSteady = emitter.Rate > 0 || emitter.RatePerDistance > 0;
        _emissionLength = std::max(_emissionLength, emitter.Delay + (isSteady ? _settings.Duration : 0));
    }
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->PlayOwn();
}

void ParticleSystem::PlayOwn() {
    // A sibling may play it from its own OnEnable, before this one has had its turn.
    if (!IsEnabled() || !Object().IsActive()) return;
    const bool wasPaused = std::exchange(_isPaused, false);
    // Resuming from a pause continues the old cycle. Otherwise a new one starts as soon as
    // emission is over, even if particles of the last one still live; those stay.
    if (wasPaused || IsEmitting()) return;
    _state = State::Playing;
    _elapsed.reset();
    World::Get<ParticleClock>().Add(*this);
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) {
        // Ends a pause as well, or the frozen particles would never finish their lives.
        system->_isPaused = false;
        if (system->_state == State::Playing) system->_state = State::Fading;
    }
}

void ParticleSystem::Pause() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>())
        system->_isPaused = system->_state != State::Idle;
}

size_t ParticleSystem::ParticleCount() const {
    size_t count = 0;
    for (const Stream& stream : _streams) count += stream.Particles.size();
    return count;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Plays only itself, as the systems below decide by their own setting when they are enabled.
    if (_settings.PlaysOnEnable) PlayOwn();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    for (Stream& stream : _streams) stream.Particles.clear();
    _state = State::Idle;
    _isPaused = false;
}

EffectPose ParticleSystem::CurrentPose() const {
    // Particles know a single scale, so the largest axis counts, regardless of sign: (1, -3, 2)
    // gives 3.
    const Vec3 scale = glm::abs(Object().WorldScale());
    return {Object().Position(), _settings.IgnoresRotation ? NoRotation : Object().Rotation(),
            std::max({scale.x, scale.y, scale.z})};
}

bool ParticleSystem::IsEmitting() const {
    // Without an elapsed time the first frame is still to come, which counts as emitting; a second
    // `Play` before it changes nothing.
    return _state == State::Playing && (_settings.IsLooping || !_elapsed || *_elapsed < _emissionLength);
}

void ParticleSystem::Advance() {
    if (_state == State::Idle) return;
    EffectState before = _effect;
    // The pose is followed even during a pause, so movement in that time leaves no trail on
    // resuming.
    _effect.Pose = CurrentPose();
    if (_isPaused) return;
    // With both poses equal, the distance travelled is zero and nothing is strewn along the jump.
    if (!_elapsed || glm::distance(before.Pose.Position, _effect.Pose.Position) > LongestStride)
        before.Pose = _effect.Pose;

    const float deltaTime = _settings.UsesUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    _effect.Clock.Time += deltaTime;
    _effect.Clock.Travel += deltaTime * _effect.SpeedMultiplier;
    // Taken before the time moves on, so the frame in which emission ends still emits its last
    // part.
    const bool wasEmitting = IsEmitting();
    // Before the first frame lies no time, yet a burst at 0 is still to come.
    const float elapsedBefore = _elapsed.value_or(-1e-6f);
    _elapsed = _elapsed.value_or(0) + deltaTime;

    for (size_t i = 0; i < _streams.size(); ++i) {
        std::erase_if(_streams[i].Particles,
                      [this](const Particle& particle) { return particle.IsDeadAt(_effect.Clock.Time); });
        if (wasEmitting) Emit(_settings.Emitters[i], _streams[i], before, elapsedBefore);
    }
    if (!IsEmitting() && ParticleCount() == 0) Finish();
}

void ParticleSystem::Emit(const Emitter& emitter, Stream& stream, const EffectState& before, float elapsedBefore) {
    ParticleClock& clock = World::Get<ParticleClock>();
    // The frame's start and end, counted from the end of the emitter's delay.
    const float from = elapsedBefore - emitter.Delay;
    const float to = *_elapsed - emitter.Delay;
    if (to < 0) return;

    // Due when the frame crosses the end of the delay or, in a loop, the start of a cycle: with
    // Duration 2, a frame from 3.9 to 4.1 passes from cycle 1 to 2. A frame that spans several
    // cycles still gives one burst.
    const bool isBurstDue = from < 0 || (_settings.IsLooping &&
                                         std::floor(from / _settings.Duration) < std::floor(to / _settings.Duration));
    for (int i = 0; isBurstDue && i < emitter.Burst; ++i)
        stream.Particles.push_back(Particle::Born(emitter, clock.NextSeed(), _effect.Clock, _effect.Pose));

    if (!_settings.IsLooping && from >= _settings.Duration) return;
    // Time within the delay does not count towards the rate.
    const float gained = emitter.Rate * (to - std::max(from, 0.f)) +
                         emitter.RatePerDistance * glm::distance(before.Pose.Position, _effect.Pose.Position);
    // Spread over the frame's time and way, a stream stays even at any speed and frame rate.
    for (stream.Owed += gained; stream.Owed >= 1; --stream.Owed) {
        // The share of the frame that has passed since this birth. With 0.5 owed and 2 gained,
        // particles are born at 0.75 and 0.25 of the frame ago, and 0.5 stays owed. Less than 1 is
        // left over each time, so reaching 1 means `gained` is above zero and `back` stays below
        // 1.
        const float back = (stream.Owed - 1) / gained;
        const EffectClock birth{std::lerp(_effect.Clock.Time, before.Clock.Time, back),
                                std::lerp(_effect.Clock.Travel, before.Clock.Travel, back)};
        EffectPose origin = _effect.Pose;
        origin.Position = Lerp(origin.Position, before.Pose.Position, back);
        stream.Particles.push_back(Particle::Born(emitter, clock.NextSeed(), birth, origin));
    }
}

void ParticleSystem::Finish() {
    // While a system below is busy this one keeps its state, so the clock brings it back here on
    // the next frame.
    for (const SceneObject* child : Object().Children()) {
        for (const ParticleSystem* system : child->GetAllInChildren<ParticleSystem>()) {
            if (system->_state != State::Idle) return;
        }
    }
    // Idle before the event, so that a listener may play the effect again. The check after it then
    // spares a restarted effect from being switched off or destroyed.
    _state = State::Idle;
    Stopped.Raise();
    if (_state != State::Idle) return;
    if (_settings.WhenStopped == Ending::SwitchOff) Object().SetActive(false);
    if (_settings.WhenStopped == Ending::Destroy) Object().Destroy();
}

void ParticleSystem::Submit(DrawList& list) const {
    if (_state == State::Idle) return;
    for (size_t i = 0; i < _streams.size(); ++i)
        DrawParticles(list, _settings.Emitters[i], _streams[i].Particles, _effect);
}

}  // namespace engine
