#pragma once

namespace kit {

/// Base of what a dialog is opened with: `struct Args : DialogArgs { std::function<void()> Exited; };`.
struct DialogArgs {};

}  // namespace kit
