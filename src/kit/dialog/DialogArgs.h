#pragma once

namespace kit {

/// Base of what a dialog is opened with: `struct ResultDialogArgs : DialogArgs { bool IsVictory = false; };`.
struct DialogArgs {};

}  // namespace kit
