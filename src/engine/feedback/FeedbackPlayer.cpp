#include "engine/feedback/FeedbackPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

/// A step that fails must not leave the sequence playing for ever: others wait for its end.
template <class Function, class... Args>
void Call(const Function& function, Args... args) {
    if (function) Guarded([&] { function(args...); });
}

}  // namespace

void FeedbackPlayer::Play() {
    Stop();
    if (!IsEnabled() || !Object().IsActive()) return;
    _isPlaying = true;
    _time = 0;
    Advance();
}

void FeedbackPlayer::Stop() {
    _isPlaying = false;
    for (size_t i = 0; i < _stages.size(); ++i) {
        const Stage stage = std::exchange(_stages[i], Stage::Waiting);
        if (stage == Stage::Running) Call(_settings.Steps[i].Apply, 1.f);
        if (stage != Stage::Waiting) Call(_settings.Steps[i].Cancel);
    }
}

void FeedbackPlayer::OnEnable() {
    if (_settings.PlaysOnEnable) Play();
}

void FeedbackPlayer::OnUpdate() {
    if (!_isPlaying) return;
    _time += _settings.UsesUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Advance();
}

void FeedbackPlayer::Advance() {
    // A step may stop the sequence.
    for (size_t i = 0; i < _stages.size() && _isPlaying; ++i) {
        const Feedback& step = _settings.Steps[i];
        if (_stages[i] == Stage::Waiting && _time >= step.Delay) {
            _stages[i] = Stage::Running;
            Call(step.Begin);
        }
        if (_stages[i] != Stage::Running) continue;
        const float progress = step.Duration > 0 ? Clamp01((_time - step.Delay) / step.Duration) : 1;
        if (progress == 1) _stages[i] = Stage::Over;
        Call(step.Apply, progress);
    }
    if (std::ranges::all_of(_stages, [](Stage stage) { return stage == Stage::Over; })) _isPlaying = false;
}

}  // namespace engine
