#include "panes/list/read/FolderSizeStart.h"
#include "platform/Win.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/PathText.h"

namespace nv {

namespace {

UINT_PTR timerIds[2] = {0, 0};

void CALLBACK FirstPaneFired(HWND, UINT, UINT_PTR, DWORD) { FolderSizeTimer(100, 0, 0); }
void CALLBACK SecondPaneFired(HWND, UINT, UINT_PTR, DWORD) { FolderSizeTimer(101, 0, 0); }

void Stop(std::int32_t pane) {
  if (timerIds[pane] != 0) ::KillTimer(nullptr, timerIds[pane]);
  timerIds[pane] = 0;
}

}  // namespace

std::function<void()>& FolderSizePass(std::int32_t pane) {
  static std::function<void()> passes[2];
  return passes[pane == 1 ? 1 : 0];
}

bool& FolderSizesClosing() {
  static bool closing = false;
  return closing;
}

std::uintptr_t FolderSizeTimerId(std::int32_t pane) { return pane == 0 || pane == 1 ? timerIds[pane] : 0; }

void FolderSizeTimer(std::int32_t command, std::int32_t pane, std::int32_t delayMs) {
  if (command == 100 || command == 101) {
    const std::int32_t fired = command - 100;
    Stop(fired);
    if (FolderSizesClosing()) return;
    // Copied: the pass may start another fill, which re-arms this slot.
    std::function<void()> pass = FolderSizePass(fired);
    if (pass) pass();
    return;
  }
  if (pane != 0 && pane != 1) return;
  if (command == -1) {
    Stop(pane);
  } else if (command == 0) {
    Stop(pane);
    timerIds[pane] = ::SetTimer(nullptr, 0, static_cast<UINT>(delayMs < 0 ? 0 : delayMs),
                                pane == 0 ? &FirstPaneFired : &SecondPaneFired);
  }
}

bool AllowAutoFolderSizesFor(const FolderSizeRules& rules, const std::wstring& location) {
  if (!rules.foldersOn && !rules.forced) return false;
  if (rules.forced || rules.everywhere) return true;
  if (IsPaperPath(location) || !IsDriveOrUNC(location)) return false;
  return !IsNetworkLocation(location, true);
}

}  // namespace nv
