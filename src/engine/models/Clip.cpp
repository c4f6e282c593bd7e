/*
 * Turns keyed tracks into node poses, and finds the events and root motion of a stretch of playing
 * time. Sample folds the time of a looping clip into one pass and writes only channels that have
 * keys, so the pose must come in with values for the rest. CollectEvents and RootMotionBetween
 * need times that keep growing over the passes, not folded ones.
 */
#include "engine/models/Clip.h"

namespace engine {
namespace {

using Keys = std::span<const Clip::Key>;

Vec3 Slope(Keys keys, size_t from) {
    return (keys[from + 1].Value - keys[from].Value) / (keys[from + 1].Time - keys[from].Time);
}

/// The speed at a key: none at the ends and where the motion turns back, so that the curve never overshoots.
Vec3 Tangent(Keys keys, size_t index) {
    Vec3 tangent(0);
    if (index == 0 || index + 1 == keys.size()) return tangent;
    const Vec3 in = Slope(keys, index - 1);
    const Vec3 out = Slope(keys, index);
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis gets its own harmonic mean: slopes 2 and 6 give 3.
        if (in[axis] * out[axis] > 0) tangent[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
    }
    return tangent;
}

Vec3 Evaluate(Keys keys, float time, bool isLinear) {
    // Finds the first key later than `time`, which needs keys sorted by time. A time right on a
    // key starts the span after it, so the span used below is longer than zero.
    const size_t next = std::ranges::upper_bound(keys, time, {}, &Clip::Key::Time) - keys.begin();
    if (next == 0) return keys.front().Value;
    if (next == keys.size()) return keys.back().Value;

    const Clip::Key& from = keys[next - 1];
    const Clip::Key& to = keys[next];
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    if (isLinear) return glm::mix(from.Value, to.Value, t);
    const Vec3 bend = Tangent(keys, next - 1) * (1 - t) - Tangent(keys, next) * t;
    return glm::mix(from.Value, to.Value, t * t * (3 - 2 * t)) + bend * span * t * (1 - t);
}

}  // namespace

NodePose NodePose::Mix(const NodePose& from, const NodePose& to, float share) {
    return {glm::mix(from.Move, to.Move, share), glm::slerp(from.Turn, to.Turn, share),
            glm::mix(from.Scale, to.Scale, share)};
}

void Clip::Sample(double time, std::span<NodePose> pose) const {
    const auto local = static_cast<float>(IsLooping ? std::fmod(time, Length) : time);
    for (const Track& track : Tracks) {
        NodePose& node = pose[track.Node];
        if (!track.Move.empty()) node.Move = Evaluate(track.Move, local, IsLinear);
        // The angles are blended before they become a quaternion, so keys at 0 and 720 degrees
        // make two whole turns.
        if (!track.Turn.empty()) node.Turn = Euler(Evaluate(track.Turn, local, IsLinear));
        if (!track.Scale.empty()) node.Scale = Evaluate(track.Scale, local, IsLinear);
    }
}

void Clip::CollectEvents(double from, double to, std::vector<const ClipEvent*>& events) const {
    if (Events.empty()) return;
    // One pass back, for an event on the very end of that pass.
    const int first = IsLooping ? std::max(static_cast<int>(from / Length) - 1, 0) : 0;
    const int last = IsLooping ? static_cast<int>(to / Length) : 0;
    for (int pass = first; pass <= last; ++pass) {
        for (const ClipEvent& event : Events) {
            // With a length of 2, an event at 0.5 comes at 0.5, 2.5 and so on; playing from 2 to 3
            // tries passes 0 and 1 and meets it at 2.5.
            const double time = static_cast<double>(pass) * Length + event.Time;
            if (time >= from && time < to) events.push_back(&event);
        }
    }
}

Vec3 Clip::RootMotionBetween(double from, double to) const {
    // Without looping both times stop at the length: at length 1, playing from 0.75 to 1.5 gives a
    // quarter of the motion.
    const double played = IsLooping ? to - from : std::min<double>(to, Length) - std::min<double>(from, Length);
    return RootMotion * static_cast<float>(played / Length);
}

}  // namespace engine
