#pragma once
// Watches one folder (optionally with its subfolders) for changes on disk
// through five change-notification handles, one per kind of change, polled
// every 150 ms from a window timer on the user-interface thread. Bursts are
// debounced (ChangeDebouncer) and reported through ChangeDetected.
//
// Own it through std::shared_ptr: the timer callback then holds a reference
// while the handler runs, so a handler may drop the owner's reference.
#include "mainwindow/watch/ChangeDebouncer.h"
#include "platform/Unique.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace nv {

class CWatchForChanges : public std::enable_shared_from_this<CWatchForChanges> {
public:
  static constexpr UINT kPollMs = 150;
  // changes by reference, as handlers may look at and clear it.
  using ChangeHandler = std::function<void(std::uint32_t& changes, bool delayed)>;

  CWatchForChanges() = default;
  CWatchForChanges(const CWatchForChanges&) = delete;
  CWatchForChanges& operator=(const CWatchForChanges&) = delete;
  ~CWatchForChanges() { StopWatch(); }

  ChangeHandler ChangeDetected;

  bool Paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }
  void ResetSuspendCountDown(std::int32_t n);
  // One poll; the timer calls it every 150 ms.
  void CheckWatch();
  const std::wstring& WatchedPath() const { return path_; }
  // Whether `path` lies in what is watched. With subfolders: the watched
  // folder or anything below it, compared by whole path components.
  bool IsWatching(std::wstring_view path) const;
  bool StartWatch(const std::wstring& path, bool watchSubfolders, bool paused, std::wstring& errorText);
  void StopWatch();
  bool IsActive() const { return timerWindow_ != nullptr; }
  void SuspendWatch();

  // Test seam: the millisecond clock (timeGetTime unless replaced).
  std::function<std::uint32_t()> Clock;

private:
  static std::uint32_t CheckHandle(HANDLE h, std::uint32_t bit, DWORD timeoutMs, bool rearm);
  static void CALLBACK WatchTimerProc(HWND, UINT, UINT_PTR id, DWORD);
  std::uint32_t Now() const;

  UniqueChangeNotify fileName_, size_, attributes_, lastWrite_, dirName_;
  HWND timerWindow_ = nullptr;
  std::wstring path_;
  bool watchSubfolders_ = false;
  bool paused_ = false;
  ChangeDebouncer debounce_;
};

}  // namespace nv
