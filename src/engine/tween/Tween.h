#pragma once

#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vectors.h"
#include "engine/tween/Ease.h"

namespace engine {

class SceneObject;

namespace detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo, Incremental };

/// The handle of a running animation, which dies with its target. It first moves in the next tween phase, so it can be
/// set up after it is made. Every operation on an empty or ended handle does nothing.
/// `co_await tween` waits for its end, and gives false when it was killed.
class Tween : public Wait {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    /// `begin` runs at the start and gives the distance to cover; `apply` takes the eased progress.
    Tween(const Tracked* target, float duration, std::function<float()> begin, std::function<void(float)> apply);
    virtual ~Tween() = default;

    /// OutQuad unless set.
    Tween& SetEase(Ease ease);
    Tween& SetEase(Curve curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// The duration given is a speed, in units per second.
    Tween& SetSpeedBased();
    /// Runs in real time, whatever the time scale.
    Tween& SetUnscaled();
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    void Pause();
    void Play();
    void Kill();
    /// Jumps to the end and calls the completion callback.
    void Complete();

    /// Neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;

    bool IsOver() override { return !IsActive(); }
    bool await_resume() const noexcept;

protected:
    friend class Sequence;

    std::shared_ptr<detail::TweenState> _state;
};

/// Tweens and calls on one time line, run as one tween.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Tracked* target);

    Sequence& Append(const Tween& tween);
    /// Starts together with what was appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);
};

namespace Tweens {

/// Takes a float, a vector or a colour from what `get` gives at the start to `to`.
template <class T, class Getter, class Setter>
Tween To(const Tracked* target, Getter get, Setter set, T to, float duration) {
    const auto from = std::make_shared<T>();
    const auto begin = [=]() -> float {
        *from = get();
        if constexpr (std::same_as<T, Color>) {
            return 1;
        } else {
            return glm::distance(*from, to);
        }
    };
    return {target, duration, begin, [=](float t) mutable { set(t == 1 ? to : *from + (to - *from) * t); }};
}

template <class T, class Setter>
Tween Value(const Tracked* target, T from, T to, float duration, Setter set) {
    return To(target, [from] { return from; }, std::move(set), to, duration);
}

Tween Move(SceneObject& object, const Vec3& to, float duration);
Tween LocalMove(SceneObject& object, const Vec3& to, float duration);
Tween Scale(SceneObject& object, const Vec3& to, float duration);
Tween Scale(SceneObject& object, float to, float duration);
/// Takes the shortest way.
Tween LocalRotate(SceneObject& object, const Quat& to, float duration);

/// These tremble up to `strength` on each axis, `vibrato` times a second, fade, and end where they began.
Tween ShakePosition(SceneObject& object, const Vec3& strength, float duration, float vibrato = 10);
Tween ShakeRotation(SceneObject& object, const Vec3& strength, float duration, float vibrato = 10);

Tween DelayedCall(const Tracked* target, float seconds, std::function<void()> callback);

/// Kills the tweens and sequences of this target; with `complete` they jump to their ends first.
/// A step of a sequence goes only with that sequence.
void Kill(const Tracked* target, bool complete = false);
/// Makes room ahead for that many at once.
void Reserve(size_t count);

}  // namespace Tweens

}  // namespace engine
