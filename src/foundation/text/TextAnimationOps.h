#pragma once

#include "engine/canvas/text/Text.h"

/// Animations of a text, in game time. Start one as a routine: `StartRoutine(TextAnimationOps::DOCustomCounter(...))`.
/// Every callback may be empty.
namespace foundation::TextAnimationOps {

/// In `format`, "dd", "hh", "mm" and "ss" stand for the days, hours, minutes and seconds.
std::string FormatInterval(int64_t seconds, std::string format);

/// Counts from one number to the other; without `toText` it shows whole numbers.
Task DOCustomCounter(Ref<Text> text, double from, double to, float duration,
                     std::function<std::string(double)> toText = {}, std::function<void()> onComplete = {});

/// Counts down in steps of `updateInterval` seconds, from one step above `start`, in a format of FormatInterval.
Task SimpleCountdownTimer(Ref<Text> text, double start, float updateInterval, std::string format,
                          std::function<std::string(std::string)> rewrite = {}, std::function<void()> onComplete = {},
                          std::function<void()> onUpdate = {});

/// Types the content out, one character every `delay` seconds.
Task DoPrintAnimation(Ref<Text> text, std::string content, float delay, std::function<void()> onTypingStopped = {});

}  // namespace foundation::TextAnimationOps
