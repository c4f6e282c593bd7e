#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/Vectors.h"

namespace engine {

/// How far a node is from its rest pose.
struct NodePose {
    Vec3 Move{0};
    Quat Turn = NoRotation;
    Vec3 Scale{1};

    static NodePose Mix(const NodePose& from, const NodePose& to, float share);
};

/// A named moment of a clip.
struct ClipEvent {
    float Time = 0;
    std::string Name;
    float Value = 0;
};

/// Keyed transforms of a model's nodes.
struct Clip {
    struct Key {
        float Time = 0;
        Vec3 Value;
    };
    struct Track {
        /// An index into the model's nodes.
        size_t Node = 0;
        std::vector<Key> Move;
        /// Pitch, yaw and roll in degrees, so that two keys can be whole turns apart.
        std::vector<Key> Turn;
        std::vector<Key> Scale;
    };

    std::string Name;
    float Length = 1;
    bool IsLooping = false;
    bool IsLinear = false;
    /// The way travelled in one pass.
    Vec3 RootMotion{0};
    std::vector<Track> Tracks;
    /// In order of time.
    std::vector<ClipEvent> Events;

    /// Writes the pose of the nodes it moves. Past its length a clip starts over if it loops, and holds if not.
    void Sample(double time, std::span<NodePose> pose) const;
    /// Appends the events met while playing from `from` (included) to `to` (excluded), over as many passes as that is.
    void CollectEvents(double from, double to, std::vector<const ClipEvent*>& events) const;
    Vec3 RootMotionBetween(double from, double to) const;
};

}  // namespace engine
