/*
 * Formats intervals and runs text animations as coroutines that set the text and then wait for a
 * frame or a delay. Their parameters are taken by value, so that the contents and callbacks last
 * across those waits. Completion callbacks run after the last wait.
 */
#include "foundation/text/TextAnimationOps.h"

#include "engine/core/Time.h"
#include "foundation/math/MathA.h"

namespace foundation::TextAnimationOps {
namespace {

constexpr int64_t MillisecondsPerSecond = 1000;

bool IsInsideCharacter(std::string_view utf8, size_t index) {
    return index < utf8.size() && (utf8[index] & 0xC0) == 0x80;
}

}  // namespace

std::string FormatInterval(int64_t seconds, std::string format) {
    // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds. Hours wrap at 24 even if
    // the format has no "dd", so 90000 seconds in "hh:mm:ss" read 01:00:00.
    const std::pair<std::string_view, int64_t> fields[]{
        {"dd", seconds / 86400}, {"hh", seconds / 3600 % 24}, {"mm", seconds / 60 % 60}, {"ss", seconds % 60}};
    for (const auto& [name, value] : fields) {
        // Only the first occurrence of each name is replaced.
        if (const size_t at = format.find(name); at != format.npos) {
            format.replace(at, name.size(), fmt::format("{:02}", value));
        }
    }
    return format;
}

Task DOCustomCounter(Ref<Text> text, double from, double to, float duration, std::function<std::string(double)> toText,
                     std::function<void()> onComplete) {
    float elapsed = 0;
    // The body runs at least once, so a duration of zero still shows the final number.
    do {
        elapsed += Time::DeltaTime();
        // Past the end, `to` itself is used, so the count neither overshoots nor stops short of
        // it.
        const double value = elapsed < duration ? MathA::Lerp(from, to, elapsed / duration) : to;
        text->SetText(toText ? toText(value) : std::to_string(MathA::Round(value)));
        co_await NextFrame();
    } while (elapsed < duration);
    if (onComplete) onComplete();
}

Task SimpleCountdownTimer(Ref<Text> text, double start, float updateInterval, std::string format,
                          std::function<std::string(std::string)> rewrite, std::function<void()> onComplete,
                          std::function<void()> onUpdate) {
    // Whole milliseconds, so that the steps add up exactly and the last one shows zero.
    const int64_t step = MathA::Round(updateInterval * MillisecondsPerSecond);
    // With a start of 3 and an interval of 1, this runs from 4000 down to 0 and shows five texts,
    // each followed by a delay.
    for (int64_t remaining = MathA::Round(start * MillisecondsPerSecond) + step; remaining >= 0; remaining -= step) {
        // Part seconds are cut off, so 1500 milliseconds show as 1 second.
        const std::string shown = FormatInterval(remaining / MillisecondsPerSecond, format);
        text->SetText(rewrite ? rewrite(shown) : shown);
        if (onUpdate) onUpdate();
        co_await Delay(updateInterval);
    }
    if (onComplete) onComplete();
}

Task DoPrintAnimation(Ref<Text> text, std::string content, float delay, std::function<void()> onTypingStopped) {
    text->SetText({});
    for (size_t length = 1; length <= content.size(); ++length) {
        // A cut here would split a UTF-8 character, so it is skipped without a delay: a two-byte
        // letter appears whole at its second byte. The full length is never skipped, so the whole
        // content is shown in the end.
        if (IsInsideCharacter(content, length)) continue;
        text->SetText(content.substr(0, length));
        co_await Delay(delay);
    }
    if (onTypingStopped) onTypingStopped();
}

}  // namespace foundation::TextAnimationOps
