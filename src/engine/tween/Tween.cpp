#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {

struct TweenState {
    struct Child {
        float Start;
        std::shared_ptr<TweenState> State;
        bool IsFinished = false;
    };
    enum class Status { Active, Completed, Killed };

    bool IsActive() const { return State == Status::Active && Target.IsAlive(); }
    bool RunsOn(const Tracked& target) const { return Target == target.GetLifeline() && IsActive() && !IsInSequence; }
    /// A loop without end counts once inside a sequence, and when it is completed by hand.
    float Length() const { return Delay + Duration * static_cast<float>(std::max(Loops, 1)); }

    /// Shows the moment `time`, counted from before the delay. Tells whether that is the end.
    bool Seek(double time) {
        if (time < Delay && !HasBegun) return false;
        if (!std::exchange(HasBegun, true) && Begin) {
            const float distance = Begin();
            if (IsSpeedBased) Duration = Duration > 0 ? distance / Duration : 0;
        }

        constexpr float RoundingTolerance = 1e-5f;
        const bool isEnd = Duration <= 0 || (Loops != Tween::Forever && time + RoundingTolerance >= Length());
        const double cycles = isEnd ? 0 : std::max(time - Delay, 0.0) / Duration;
        const int cycle = isEnd ? std::max(Loops, 1) - 1 : static_cast<int>(cycles);
        const float part = isEnd ? 1 : static_cast<float>(cycles - cycle);
        for (; !Children.empty() && Cycle < cycle; ++Cycle) {
            Show(Cycle, 1);
            if (Loop != LoopType::Yoyo) RewindChildren(0);
        }
        Show(cycle, part);
        if (Updated && IsActive()) Updated();
        return isEnd;
    }

    void Show(int cycle, float part) {
        const bool isBackwards = Loop == LoopType::Yoyo && cycle % 2 == 1;
        if (isBackwards) part = 1 - part;
        const float progress = EaseCurve.IsEmpty() ? Evaluate(Easing, part) : EaseCurve.Evaluate(part);
        if (Apply) Apply(Loop == LoopType::Incremental ? static_cast<float>(cycle) + progress : progress);
        isBackwards ? RewindChildren(progress * Duration) : AdvanceChildren(progress * Duration);
    }

    void AdvanceChildren(float time) {
        for (size_t i = 0; i < Children.size() && IsActive(); ++i) {
            const Child child = Children[i];
            if (child.IsFinished || time < child.Start || !child.State->IsActive()) continue;
            Children[i].IsFinished = child.State->Seek(time - child.Start);
            if (Children[i].IsFinished && child.State->Completed) child.State->Completed();
        }
    }

    void RewindChildren(float time) {
        for (size_t i = Children.size(); i-- > 0 && IsActive();) {
            TweenState& child = *Children[i].State;
            if (!child.HasBegun || time > Children[i].Start + child.Length() || !child.IsActive()) continue;
            Children[i].IsFinished = false;
            child.Cycle = 0;
            child.RewindChildren(0);
            if (child.Apply) child.Seek(time - Children[i].Start);
        }
    }

    void AdvanceTo(double time) {
        try {
            Elapsed = time;
            if (!Seek(time) || !IsActive()) return;
            State = Status::Completed;
            if (Completed) Completed();
        } catch (...) {
            State = Status::Killed;
            Log::Exception(std::current_exception());
        }
    }

    void Complete() {
        // Its own update callback may ask again on the way.
        if (!IsActive() || std::exchange(IsCompleting, true)) return;
        Loops = std::max(Loops, 1);
        AdvanceTo(std::numeric_limits<float>::max());
    }

    void Kill() {
        if (State == Status::Active) State = Status::Killed;
    }

    Lifeline Target;
    float Duration = 0;
    std::function<float()> Begin;
    std::function<void(float)> Apply;
    std::function<void()> Updated;
    std::function<void()> Completed;
    /// In the order of their starts.
    std::vector<Child> Children;
    Curve EaseCurve;
    Ease Easing = Ease::OutQuad;
    LoopType Loop = LoopType::Restart;
    Status State = Status::Active;
    double Elapsed = 0;
    float Delay = 0;
    float LastAppendedAt = 0;
    int Loops = 1;
    int Cycle = 0;
    bool HasBegun = false;
    bool IsCompleting = false;
    bool IsSpeedBased = false;
    bool IsUnscaled = false;
    bool IsPaused = false;
    bool IsInSequence = false;
};

}  // namespace detail

namespace {

using detail::TweenState;

class TweenSystem : public System {
public:
    TweenSystem() { World::At(Phase::Tweens).Subscribe(this, &TweenSystem::Advance); }

    std::vector<std::shared_ptr<TweenState>> Running;

private:
    void Advance() {
        for (size_t i = 0, count = Running.size(); i < count; ++i) {
            TweenState& tween = *Running[i];
            if (!tween.IsActive() || tween.IsPaused || tween.IsInSequence) continue;
            const float delta = tween.IsUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
            tween.AdvanceTo(tween.Elapsed + delta);
        }
        std::erase_if(Running, [](const auto& tween) { return !tween->IsActive() || tween->IsInSequence; });
    }
};

template <class T>
void Set(const std::shared_ptr<TweenState>& state, T TweenState::* field, std::type_identity_t<T> value) {
    if (state && state->IsActive()) (*state).*field = std::move(value);
}

}  // namespace

Tween::Tween(const Tracked* target, float duration, std::function<float()> begin, std::function<void(float)> apply)
    : _state(std::make_shared<TweenState>(target->GetLifeline(), duration, std::move(begin), std::move(apply))) {
    World::Get<TweenSystem>().Running.push_back(_state);
}

Tween& Tween::SetEase(Ease ease) {
    Set(_state, &TweenState::Easing, ease);
    return *this;
}
Tween& Tween::SetEase(Curve curve) {
    Set(_state, &TweenState::EaseCurve, std::move(curve));
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    Set(_state, &TweenState::Delay, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    Set(_state, &TweenState::Loops, count);
    Set(_state, &TweenState::Loop, type);
    return *this;
}

Tween& Tween::SetSpeedBased() {
    Set(_state, &TweenState::IsSpeedBased, true);
    return *this;
}
Tween& Tween::SetUnscaled() {
    Set(_state, &TweenState::IsUnscaled, true);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    Set(_state, &TweenState::Updated, std::move(callback));
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    Set(_state, &TweenState::Completed, std::move(callback));
    return *this;
}
void Tween::Pause() {
    Set(_state, &TweenState::IsPaused, true);
}
void Tween::Play() {
    Set(_state, &TweenState::IsPaused, false);
}

void Tween::Kill() {
    if (_state) _state->Kill();
}

void Tween::Complete() {
    if (const std::shared_ptr state = _state) state->Complete();
}

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}
bool Tween::IsPlaying() const {
    return IsActive() && !_state->IsPaused;
}
bool Tween::await_resume() const noexcept {
    return _state && _state->State == TweenState::Status::Completed;
}

Sequence::Sequence(const Tracked* target) : Tween(target, 0, {}, {}) {
    SetEase(Ease::Linear);
}

Sequence& Sequence::Append(const Tween& tween) {
    if (_state) _state->LastAppendedAt = _state->Duration;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    return _state ? Insert(_state->LastAppendedAt, tween) : *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (!_state || !tween._state) return *this;
    tween._state->IsInSequence = true;
    tween._state->Loops = std::max(tween._state->Loops, 1);
    auto& children = _state->Children;
    children.insert(std::ranges::upper_bound(children, time, {}, &TweenState::Child::Start), {time, tween._state});
    _state->Duration = std::max(_state->Duration, time + tween._state->Length());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (_state) _state->LastAppendedAt = std::exchange(_state->Duration, _state->Duration + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    AppendInterval(0);
    return _state ? InsertCallback(_state->Duration, std::move(callback)) : *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (!_state) return *this;
    Tween call;
    call._state = std::make_shared<TweenState>(_state->Target);
    return Insert(time, call.OnComplete(std::move(callback)));
}

Tween Tweens::DelayedCall(const Tracked* target, float seconds, std::function<void()> callback) {
    return Tween(target, seconds, {}, {}).OnComplete(std::move(callback));
}

void Tweens::Kill(const Tracked* target, bool complete) {
    auto& running = World::Get<TweenSystem>().Running;
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState& tween = *running[i];
        if (tween.RunsOn(*target)) complete ? tween.Complete() : tween.Kill();
    }
}

void Tweens::Reserve(size_t count) {
    World::Get<TweenSystem>().Running.reserve(count);
}

}  // namespace engine
