/*
 * Shows averaged timings and current memory use as text in the top-left corner, rewritten on each
 * update. Two recorders time the stretches between pairs of frame phases. They exist only while
 * the component is enabled, so the averages start afresh after it was switched off, whereas the
 * text object comes from OnCreate and stays.
 */
#include "foundation/devtools/ProfilerRecord.h"

#include <numeric>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Text.h"
#include "engine/platform/MemoryUse.h"

namespace foundation {

constexpr size_t BytesPerMegabyte = 1048576;
constexpr int TopmostSortingOrder = 10000;

ProfilerRecord::Recorder::Recorder(Phase from, Phase to, size_t samplesKept) {
    using std::chrono::steady_clock;
    // Until `from` first comes round, a sample counts from the recorder's construction, where
    // _start gets its first value.
    World::At(from).Subscribe(this, [this] { _start = steady_clock::now(); });
    World::At(to).Subscribe(this, [this, samplesKept] {
        _samples.push_back(std::chrono::duration<double, std::milli>(steady_clock::now() - _start).count());
        // With 15 kept, the sixteenth sample pushes out the first.
        if (_samples.size() > samplesKept) _samples.pop_front();
    });
}

double ProfilerRecord::Recorder::AverageMilliseconds() const {
    return _samples.empty() ? 0 : std::reduce(_samples.begin(), _samples.end()) / static_cast<double>(_samples.size());
}

const std::string& ProfilerRecord::StatsText() const {
    return _statsText->GetText();
}

void ProfilerRecord::OnCreate() {
    Object().Add<Canvas>({.SortingOrder = TopmostSortingOrder});
    SceneObject& area = Object().AddChild("Stats");
    const Vec2 topLeft(0, 1);
    area.Add<RectTransform>({topLeft, topLeft, topLeft, {10, -30}, {250, 70}});
    _statsText = area.Add<Text>({.Style = {.Size = 15, .Align = TextAlign::Left, .MinSize = 15}});
}

void ProfilerRecord::OnEnable() {
    // Built in place, because the recorder's subscriptions capture its address.
    _mainThreadTimeRecord.emplace(Phase::SceneLoad, Phase::Destruction, 15);
    _renderingTime.emplace(Phase::BeforeDraw, Phase::DrawOverlay, 100);
}

void ProfilerRecord::OnDisable() {
    _mainThreadTimeRecord.reset();
    _renderingTime.reset();
    // Blanks the figures, which would otherwise stay frozen on screen when only this component is
    // disabled.
    if (_statsText) _statsText->SetText({});
}

void ProfilerRecord::OnUpdate() {
    const MemoryUse memory = MemoryUse::Measure();
    // The rendering average loses its fraction: 4.9 ms shows as 4.
    _statsText->SetText(fmt::format(
        "Frame Time: {:.1f}\u00a0ms\nGC Memory: {}\u00a0MB\nSystem Memory: {}\u00a0MB\nRendering: {}\u00a0ms",
        _mainThreadTimeRecord->AverageMilliseconds(), memory.Heap / BytesPerMegabyte,
        memory.Resident / BytesPerMegabyte, static_cast<int>(_renderingTime->AverageMilliseconds())));
}

}  // namespace foundation
