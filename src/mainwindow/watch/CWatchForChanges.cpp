#include "mainwindow/watch/CWatchForChanges.h"

#include "app/ErrorReport.h"
#include "util/paths/PathText.h"

namespace nv {

std::uint32_t CWatchForChanges::Now() const { return Clock ? Clock() : ::timeGetTime(); }

void CWatchForChanges::ResetSuspendCountDown(std::int32_t n) { debounce_.ResetSuspendCountDown(n, Now()); }

void CWatchForChanges::SuspendWatch() { debounce_.SuspendWatch(Now()); }

std::uint32_t CWatchForChanges::CheckHandle(HANDLE h, std::uint32_t bit, DWORD timeoutMs, bool rearm) {
  if (h == nullptr || h == INVALID_HANDLE_VALUE) return 0;
  if (::WaitForSingleObject(h, timeoutMs) != WAIT_OBJECT_0) return 0;
  if (rearm) ::FindNextChangeNotification(h);
  return bit;
}

void CWatchForChanges::CheckWatch() {
  if (paused_) return;
  std::uint32_t changes = CheckHandle(fileName_.get(), kChangeFileName, 0, true) |
                          CheckHandle(size_.get(), kChangeSize, 0, true) |
                          CheckHandle(attributes_.get(), kChangeAttributes, 0, true) |
                          CheckHandle(lastWrite_.get(), kChangeLastWrite, 0, true) |
                          CheckHandle(dirName_.get(), kChangeDirName, 0, true);
  if (auto event = debounce_.OnPoll(changes, Now()); event && ChangeDetected) {
    auto handler = ChangeDetected;  // the handler may replace or drop this watcher
    handler(event->changes, event->delayed);
  }
}

bool CWatchForChanges::IsWatching(std::wstring_view path) const {
  if (path_.empty()) return false;
  if (!watchSubfolders_) return IsSamePath(path, path_);
  if (IsSamePath(path, path_)) return true;
  if (FindNoCase(path, path_) != 0) return false;
  // Below the watched folder only when the next character starts a component:
  // a folder "Data" does not cover its sibling "Database".
  if (EndsWithChar(path_, L'\\')) return true;
  return path.size() > path_.size() && path[path_.size()] == L'\\';
}

void CALLBACK CWatchForChanges::WatchTimerProc(HWND, UINT, UINT_PTR id, DWORD) {
  auto* raw = reinterpret_cast<CWatchForChanges*>(id);
  // Keep the watcher alive while its handler runs.
  std::shared_ptr<CWatchForChanges> keep = raw->weak_from_this().lock();
  raw->CheckWatch();
}

bool CWatchForChanges::StartWatch(const std::wstring& path, bool watchSubfolders, bool paused,
                                  std::wstring& errorText) {
  if (timerWindow_) StopWatch();
  timerWindow_ = ::CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0,
                                   nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  path_ = FixTrailingBackslash(path, false);
  watchSubfolders_ = watchSubfolders;
  paused_ = paused;
  std::wstring longPath = path_;
  AddLongPathPrefix(longPath);

  struct Slot { UniqueChangeNotify* handle; DWORD filter; };
  const Slot slots[] = {
      {&fileName_, FILE_NOTIFY_CHANGE_FILE_NAME},
      {&dirName_, FILE_NOTIFY_CHANGE_DIR_NAME},
      {&attributes_, FILE_NOTIFY_CHANGE_ATTRIBUTES},
      {&size_, FILE_NOTIFY_CHANGE_SIZE},
      {&lastWrite_, FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_CREATION},
  };
  DWORD error = 0;
  for (const Slot& s : slots) {
    s.handle->reset(::FindFirstChangeNotificationW(longPath.c_str(), watchSubfolders ? TRUE : FALSE, s.filter));
    if (!*s.handle && error == 0) error = ::GetLastError() ? ::GetLastError() : ERROR_INVALID_HANDLE;
  }
  if (error != 0) {
    errorText = GetErrorText(error);
    StopWatch();
    return false;
  }
  if (!timerWindow_) return false;
  if (::SetTimer(timerWindow_, reinterpret_cast<UINT_PTR>(this), kPollMs, &WatchTimerProc) != 0) return true;
  StopWatch();
  return false;
}

void CWatchForChanges::StopWatch() {
  if (timerWindow_) {
    ::KillTimer(timerWindow_, reinterpret_cast<UINT_PTR>(this));
    ::DestroyWindow(timerWindow_);
    timerWindow_ = nullptr;
  }
  fileName_.reset();
  size_.reset();
  attributes_.reset();
  lastWrite_.reset();
  dirName_.reset();
  paused_ = false;
  path_.clear();
}

}  // namespace nv
