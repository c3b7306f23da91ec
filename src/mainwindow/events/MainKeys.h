#pragma once
// The main window's own keys: a table from key and modifiers to command.
#include "mainwindow/frmMain.h"
#include <optional>

namespace nv {

// Modifier bits: Shift 1, Ctrl 2, Alt 4.
std::optional<MainKey> MainKeyFor(UINT vk, unsigned modifiers);

}  // namespace nv
