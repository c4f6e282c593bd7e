#pragma once

#include <chrono>
#include <deque>

#include "engine/core/World.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace foundation {

/// For developers: shows frame, memory and drawing figures in the screen's corner. Put it on an object of its own.
class ProfilerRecord final : public Component {
public:
    const std::string& StatsText() const;

private:
    /// Times the stretch between two phases of the latest frames.
    class Recorder : public Tracked {
    public:
        Recorder(Phase from, Phase to, size_t samplesKept);
        /// 0 without samples.
        double AverageMilliseconds() const;

    private:
        std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
        std::deque<double> _samples;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Ref<Text> _statsText;
    std::optional<Recorder> _mainThreadTimeRecord;
    std::optional<Recorder> _renderingTime;
};

}  // namespace foundation
