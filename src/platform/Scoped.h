#pragma once
// Scope guards for Windows state that is borrowed rather than owned:
// device contexts, selections, locks, the clipboard and COM apartments.
#include "platform/Win.h"
#include <utility>

namespace nv {

// GetDC / ReleaseDC.
class WindowDC {
public:
  explicit WindowDC(HWND hwnd) noexcept : hwnd_(hwnd), dc_(::GetDC(hwnd)) {}
  ~WindowDC() { if (dc_) ::ReleaseDC(hwnd_, dc_); }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  HDC get() const noexcept { return dc_; }
  operator HDC() const noexcept { return dc_; }
private:
  HWND hwnd_;
  HDC dc_;
};

// BeginPaint / EndPaint.
class PaintDC {
public:
  explicit PaintDC(HWND hwnd) noexcept : hwnd_(hwnd) { dc_ = ::BeginPaint(hwnd, &ps_); }
  ~PaintDC() { ::EndPaint(hwnd_, &ps_); }
  PaintDC(const PaintDC&) = delete;
  PaintDC& operator=(const PaintDC&) = delete;
  HDC get() const noexcept { return dc_; }
  operator HDC() const noexcept { return dc_; }
  const RECT& area() const noexcept { return ps_.rcPaint; }
private:
  HWND hwnd_;
  PAINTSTRUCT ps_{};
  HDC dc_;
};

// SelectObject with the previous object put back on scope exit.
class SelectGuard {
public:
  SelectGuard(HDC dc, HGDIOBJ obj) noexcept : dc_(dc), old_(obj ? ::SelectObject(dc, obj) : nullptr) {}
  ~SelectGuard() { if (old_) ::SelectObject(dc_, old_); }
  SelectGuard(const SelectGuard&) = delete;
  SelectGuard& operator=(const SelectGuard&) = delete;
private:
  HDC dc_;
  HGDIOBJ old_;
};

// SaveDC / RestoreDC.
class SavedDC {
public:
  explicit SavedDC(HDC dc) noexcept : dc_(dc), id_(::SaveDC(dc)) {}
  ~SavedDC() { if (id_) ::RestoreDC(dc_, id_); }
  SavedDC(const SavedDC&) = delete;
  SavedDC& operator=(const SavedDC&) = delete;
private:
  HDC dc_;
  int id_;
};

// GlobalLock / GlobalUnlock, with the block's size for bounded reads.
template <typename T = void>
class GlobalLockGuard {
public:
  explicit GlobalLockGuard(HGLOBAL h) noexcept
      : h_(h), p_(h ? static_cast<T*>(::GlobalLock(h)) : nullptr), size_(p_ ? ::GlobalSize(h) : 0) {}
  ~GlobalLockGuard() { if (p_) ::GlobalUnlock(h_); }
  GlobalLockGuard(const GlobalLockGuard&) = delete;
  GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;
  T* get() const noexcept { return p_; }
  SIZE_T bytes() const noexcept { return size_; }
  explicit operator bool() const noexcept { return p_ != nullptr; }
private:
  HGLOBAL h_;
  T* p_;
  SIZE_T size_;
};

// OpenClipboard / CloseClipboard.
class ClipboardGuard {
public:
  explicit ClipboardGuard(HWND owner) noexcept : open_(::OpenClipboard(owner) != FALSE) {}
  ~ClipboardGuard() { if (open_) ::CloseClipboard(); }
  ClipboardGuard(const ClipboardGuard&) = delete;
  ClipboardGuard& operator=(const ClipboardGuard&) = delete;
  bool isOpen() const noexcept { return open_; }
private:
  bool open_;
};

// CoInitializeEx / CoUninitialize on this thread.
class ComApartment {
public:
  explicit ComApartment(DWORD model = COINIT_APARTMENTTHREADED) noexcept
      : hr_(::CoInitializeEx(nullptr, model)) {}
  ~ComApartment() { if (SUCCEEDED(hr_)) ::CoUninitialize(); }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  bool ok() const noexcept { return SUCCEEDED(hr_); }
private:
  HRESULT hr_;
};

// OLE on this thread (drag and drop, the clipboard's data objects), undone
// on every exit path when it was started here.
class OleApartment {
public:
  OleApartment() noexcept : hr_(::OleInitialize(nullptr)) {}
  ~OleApartment() { if (SUCCEEDED(hr_)) ::OleUninitialize(); }
  OleApartment(const OleApartment&) = delete;
  OleApartment& operator=(const OleApartment&) = delete;
  bool ok() const noexcept { return SUCCEEDED(hr_); }
private:
  HRESULT hr_;
};

// Sets a wait cursor and puts the previous one back on every exit path.
class BusyCursor {
public:
  BusyCursor() noexcept : old_(::SetCursor(::LoadCursorW(nullptr, IDC_WAIT))) {}
  ~BusyCursor() { ::SetCursor(old_); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
private:
  HCURSOR old_;
};

}  // namespace nv
