#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace engine {

/// One step of a feedback sequence; see Feedbacks.h for ready ones. Any of its functions may be empty.
struct Feedback {
    /// Seconds from the start of the sequence.
    float Delay = 0;
    float Duration = 0;
    std::function<void()> Begin;
    /// Called every frame from the step's beginning, with its progress from 0 to, at last, exactly 1.
    std::function<void(float)> Apply;
    /// Called when the sequence is stopped after this step has begun, even once the step is over.
    std::function<void()> Cancel;

    /// The same step, beginning that many seconds later.
    Feedback After(float seconds) const {
        Feedback later = *this;
        later.Delay += seconds;
        return later;
    }
};

/// Plays a sequence of small effects that go together, such as a card's pop or a weapon's charging.
class FeedbackPlayer : public Component {
public:
    struct Settings {
        std::vector<Feedback> Steps;
        bool PlaysOnEnable = false;
        bool UsesUnscaledTime = false;
    };
    explicit FeedbackPlayer(Settings settings) : _settings(std::move(settings)), _stages(_settings.Steps.size()) {}

    /// Starts from the beginning; steps without a delay begin at once. It does nothing while switched off.
    void Play();
    /// Running steps jump to their end, and those that have begun are cancelled. Switching it off stops it too.
    void Stop();
    /// True until the last step has ended.
    bool IsPlaying() const { return _isPlaying; }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    enum class Stage { Waiting, Running, Over };

    void OnUpdate() override;
    void Advance();

    Settings _settings;
    std::vector<Stage> _stages;
    bool _isPlaying = false;
    float _time = 0;
};

}  // namespace engine
