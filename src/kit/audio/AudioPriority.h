#pragma once

namespace kit {

/// What becomes of a sound when every source is busy: a default one is dropped, a high one gets a new source.
enum class AudioPriority { Default, High };

}  // namespace kit
