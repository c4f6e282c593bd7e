#pragma once

namespace engine {

/// Throws, naming the file, when an asset that the build made is missing, or a picture or sound is cut short or is
/// none. Those are read only at their first use, which may come in the middle of a run.
void CheckAssets();

}  // namespace engine
