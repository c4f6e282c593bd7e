/*
 * Drives a model's nodes through a state machine once per animation phase. Advance first takes at
 * most one transition, then moves the clip time, poses the model, and reports root motion and clip
 * events for the stretch just played. Play is the one way into a state, for the constructor,
 * transitions, callers and switching off alike. Handlers may call back into the animator, so the
 * order of the steps in Advance matters.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

Animator::Animator(Settings settings) : _settings(std::move(settings)) {
    if (_settings.States.empty()) throw std::invalid_argument("An animator needs at least one state");
    const Model& model = _settings.Model->Source();
    for (State& state : _settings.States) state.Clip = model.GetClip(state.Clip.empty() ? state.Name : state.Clip).Name;
    // Looked up only so that a misspelt state throws now, and not when its transition is first taken.
    for (const Transition& transition : _settings.Transitions) {
        if (!transition.From.empty()) IndexOf(transition.From);
        IndexOf(transition.To);
    }
    // Has to come before Play, which copies this pose as the one to fade from; ShowPose indexes
    // both by node and needs equal sizes.
    _pose.resize(model.Nodes.size());
    Play(CurrentState());
}

void Animator::SetFloat(std::string_view name, float value) {
    _parameters.insert_or_assign(std::string(name), value);
}

float Animator::GetFloat(std::string_view name, float unset) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? unset : found->second;
}

// An unknown name throws in IndexOf before anything has changed. With a fade of 0, ShowPose skips
// the mixing.
void Animator::Play(std::string_view stateName, float fade) {
    _state = IndexOf(stateName);
    _clip = &_settings.Model->Source().GetClip(_settings.States[_state].Clip);
    _time = 0;
    // Fading from the pose on show, rather than from a clip, lets one fade interrupt another without a jump.
    _fadingPose = _pose;
    _fadeLength = _fadeLeft = fade;
}

void Animator::OnCreate() {
    World::At(Phase::Animation).Subscribe(this, &Animator::Advance);
}

// Parameters have to be set again after this. The nodes keep their last pose, since Play changes
// only the animator's own state.
void Animator::OnDisable() {
    _parameters.clear();
    if (_settings.Model) Play(_settings.States.front().Name);
}

size_t Animator::IndexOf(std::string_view stateName) const {
    const auto found = std::ranges::find(_settings.States, stateName, &State::Name);
    if (found == _settings.States.end()) {
        throw std::invalid_argument(
            fmt::format("The animator of '{}' has no state '{}'", _settings.Model->Source().Name, stateName));
    }
    return found - _settings.States.begin();
}

// A parameter that was never set reads as 0, so IsFalse holds for it, and so does Less with a
// threshold of 1. Triggered tests like IsTrue; it differs only in being reset by TakeTransition.
bool Animator::Holds(const Condition& condition) const {
    const float value = GetFloat(condition.Parameter);
    switch (condition.Is) {
        case Test::IsTrue:
        case Test::Triggered: return value != 0;
        case Test::IsFalse: return value == 0;
        case Test::Greater: return value > condition.Threshold;
        case Test::Less: return value < condition.Threshold;
    }
    return false;
}

bool Animator::Applies(const Transition& transition) const {
    // A named From may equal To, which restarts the state; an empty From never does.
    const bool leavesHere =
        transition.From.empty() ? transition.To != CurrentState() : transition.From == CurrentState();
    // The time is not wrapped in a loop, so it counts passes: an exit time of 1 on a 2-second clip
    // is due once the time exceeds 2.
    const bool isDue = !transition.ExitTime || _time > static_cast<double>(*transition.ExitTime) * _clip->Length;
    return leavesHere && isDue && std::ranges::all_of(transition.When, std::bind_front(&Animator::Holds, this));
}

void Animator::TakeTransition() {
    const auto taken = std::ranges::find_if(_settings.Transitions, std::bind_front(&Animator::Applies, this));
    if (taken == _settings.Transitions.end()) return;
    // Only the triggers of the transition taken are used up; others stay set for later frames.
    for (const Condition& condition : taken->When) {
        if (condition.Is == Test::Triggered) SetBool(condition.Parameter, false);
    }
    Play(taken->To, taken->Fade);
}

void Animator::Advance() {
    if (_isFrozen || !IsActiveAndEnabled() || !_settings.Model) return;
    TakeTransition();

    const State& state = _settings.States[_state];
    // Kept apart from `_clip`, which a RootMoved handler may change through Play; the events below
    // still belong to the clip that played.
    const Clip& clip = *_clip;
    const float elapsed = Time::DeltaTime();
    const double from = _time;
    // A negative speed holds the clip still instead of running it backwards. Speed 1.5 with a
    // parameter of 2 moves it 0.06 s in a frame of 0.02 s.
    const double to = from + elapsed * std::max(state.Speed * GetFloat(state.SpeedParameter, 1), 0.f);
    // Stored before any handler runs, so that a Play from a handler keeps its time of 0.
    _time = to;
    // Fades run on frame time, whatever the state's speed.
    _fadeLeft -= elapsed;
    ShowPose();

    const SceneObject& root = _settings.Model->Object();
    RootMoved.Raise(root.Rotation() * (root.WorldScale() * clip.RootMotionBetween(from, to)));
    RaiseEvents(clip, from, to);
}

void Animator::ShowPose() {
    std::ranges::fill(_pose, NodePose{});
    _clip->Sample(_time, _pose);
    if (_fadeLeft > 0) {
        // Falls smoothly from 1 to 0: with 0.05 s left of a 0.2 s fade, the old pose still has a
        // share of about 0.16.
        const float oldShare = glm::smoothstep(0.f, _fadeLength, _fadeLeft);
        for (size_t i = 0; i < _pose.size(); ++i) _pose[i] = NodePose::Mix(_pose[i], _fadingPose[i], oldShare);
    }
    _settings.Model->SetPose(_pose);
}

void Animator::RaiseEvents(const Clip& clip, double from, double to) {
    std::vector<const ClipEvent*> passed;
    clip.CollectEvents(from, to, passed);
    for (const ClipEvent* event : passed) {
        // Asked for each event, because a handler may switch the animator off; the remaining
        // events are then dropped.
        if (IsActiveAndEnabled()) On(event->Name).Raise(event->Value);
    }
}

}  // namespace engine
