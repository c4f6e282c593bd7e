#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/particles/Particle.h"

namespace engine {

/// An effect made of emitters; see Emitters.h for ready ones. Play, Stop and Pause also reach the particle
/// systems of the objects below. Switching the object off clears the effect without raising Stopped.
class ParticleSystem : public Renderer {
public:
    /// What becomes of the object once the effect has stopped.
    enum class Ending { Stay, SwitchOff, Destroy };

    struct Settings {
        std::vector<Emitter> Emitters;
        /// The length of one cycle: how long steady emitters run, and how often a looping effect repeats its bursts.
        float Duration = 1;
        bool IsLooping = false;
        bool PlaysOnEnable = true;
        Ending WhenStopped = Ending::Stay;
        /// Keeps the emitters' axes those of the world, however the object is turned.
        bool IgnoresRotation = false;
        bool UsesUnscaledTime = false;
    };
    explicit ParticleSystem(Settings settings);

    /// Starts a cycle, unless it is emitting already or merely paused. The first particles are born at the end of the
    /// frame, so the object may still be placed and scaled.
    void Play();
    /// Ends the emission; living particles finish their lives.
    void Stop();
    /// Starts a new cycle even in the middle of one.
    void Restart() {
        Stop();
        Play();
    }
    /// Freezes the effect until the next Play.
    void Pause();

    /// From Play until Stop or the death of its last particle, pauses aside.
    bool IsPlaying() const { return _state == State::Playing && !_isPaused; }
    bool IsStopped() const { return _state != State::Playing; }
    bool IsPaused() const { return _isPaused; }
    size_t ParticleCount() const;
    /// What it was made with.
    const Settings& GetSettings() const { return _settings; }

    /// Scales the speed of all its particles, and the length of those that face their velocity.
    void SetSpeedMultiplier(float multiplier) { _effect.SpeedMultiplier = multiplier; }
    float SpeedMultiplier() const { return _effect.SpeedMultiplier; }
    /// Multiplies the colours of all its particles.
    void SetTint(const Color& tint) { _effect.Tint = tint; }

    /// Raised when emission is over and the last particle has died, those of the systems below included.
    Event<> Stopped;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Submit(DrawList& list) const override;

private:
    friend class ParticleClock;

    enum class State { Idle, Playing, Fading };

    /// The running part of one emitter.
    struct Stream {
        std::vector<Particle> Particles;
        /// The part of a particle that steady emission has built up.
        float Owed = 0;
    };

    void PlayOwn();
    EffectPose CurrentPose() const;
    void Advance();
    void Emit(const Emitter& emitter, Stream& stream, const EffectState& before, float elapsedBefore);
    bool IsEmitting() const;
    void Finish();

    Settings _settings;
    State _state = State::Idle;
    bool _isPaused = false;
    bool _isClocked = false;
    /// Seconds since Play; none before the first frame.
    std::optional<float> _elapsed;
    /// The time after which an effect that does not loop emits nothing more.
    float _emissionLength = 0;
    EffectState _effect;
    std::vector<Stream> _streams;
};

}  // namespace engine
