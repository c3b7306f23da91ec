#pragma once
// The delayed start of folder sizes: after a fill each pane arms one
// one-shot timer; when it fires, that pane's folder-size pass runs. A
// second start before it fires replaces the first, so a quick series of
// fills leads to one pass.
#include <cstdint>
#include <functional>
#include <string>

namespace nv {

// command 0 start (stop a running timer of the pane, then arm delayMs),
// 100/101 the timer of pane 0/1 fired, -1 stop. Other commands do nothing.
void FolderSizeTimer(std::int32_t command, std::int32_t pane, std::int32_t delayMs);
// The pass a pane runs when its timer fires; empty: nothing runs.
std::function<void()>& FolderSizePass(std::int32_t pane);
// Set once the main window begins to close: a firing timer only clears its id.
bool& FolderSizesClosing();
// The timer id of a pane (0 none).
std::uintptr_t FolderSizeTimerId(std::int32_t pane);

struct FolderSizeRules {
  bool foldersOn = false;          // the pane's folder-size mode is on
  bool everywhere = false;         // also on the network and other slow places
  bool forced = false;             // pane option 0x10000
};
// Whether automatic folder sizes apply to a pane showing `location`.
bool AllowAutoFolderSizesFor(const FolderSizeRules& rules, const std::wstring& location);

}  // namespace nv
