#pragma once

namespace app {

/// Loads and checks the content, and opens the first scene in the running world.
/// A missing or malformed asset throws, naming the file.
void StartGame();

}  // namespace app
