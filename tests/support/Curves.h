#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/Ease.h"

/// Expects values seen one frame (1/60 s) apart to follow a tween from one value to the other along that curve, and
/// for a tween of more legs back and forth, back again along the same curve. The first was seen within the tween's
/// first four frames: a tween that waited out a delay may begin within a frame, and the first value tells when.
inline void ExpectEased(const std::vector<float>& seen, float from, float to, engine::Ease ease, float duration,
                        int legs = 1) {
    ASSERT_FALSE(seen.empty());
    const auto along = [&](double time) {
        const double legsIn = std::min(time / duration, static_cast<double>(legs));
        const int leg = std::min(static_cast<int>(legsIn), legs - 1);
        const auto part = static_cast<float>(legsIn - leg);
        return from + (to - from) * engine::Evaluate(ease, leg % 2 == 0 ? part : 1 - part);
    };
    constexpr double Frame = 1.0 / 60;
    double start = 0;
    for (double time = 0; time <= 4 * Frame; time += Frame / 200) {
        if (std::abs(along(time) - seen[0]) < std::abs(along(start) - seen[0])) start = time;
    }
    const float tolerance = std::max(0.01f, 0.01f * std::abs(to - from));
    for (size_t frame = 0; frame < seen.size() && start + static_cast<double>(frame) * Frame <= legs * duration;
         ++frame) {
        EXPECT_NEAR(seen[frame], along(start + static_cast<double>(frame) * Frame), tolerance) << "frame " << frame;
    }
}
