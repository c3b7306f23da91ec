#include "mainwindow/title/TrayIcon.h"

#include "controls/dialogs/CaptionText.h"
#include <cwchar>

namespace nv {

namespace {
TrayShellCall& ShellCall() {
  static TrayShellCall call;
  return call;
}
BOOL CallShell(DWORD message, NOTIFYICONDATAW* record) {
  if (ShellCall()) return ShellCall()(message, record);
  return ::Shell_NotifyIconW(message, record);
}
void CopyTip(NOTIFYICONDATAW& r, std::wstring_view text) {
  std::wstring tip = TrayTipText(text);
  std::wmemset(r.szTip, L'\0', ARRAYSIZE(r.szTip));
  tip.copy(r.szTip, ARRAYSIZE(r.szTip) - 1);
}
}  // namespace

NOTIFYICONDATAW& NotifyIconRecord() {
  static NOTIFYICONDATAW record = [] {
    NOTIFYICONDATAW r{};
    r.cbSize = sizeof r;
    r.uID = kTrayIconId;
    r.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    r.uCallbackMessage = kTrayCallbackMessage;
    return r;
  }();
  return record;
}

void SetTrayShellCall(TrayShellCall call) { ShellCall() = std::move(call); }

bool IsTrayIconShown() { return NotifyIconRecord().hWnd != nullptr; }

std::wstring TrayTipText(std::wstring_view text) {
  if (static_cast<int>(text.size()) > kTrayTipMax) return TruncateWithSuffix(text, kTrayTipMax);
  return std::wstring(text);
}

BOOL SetTrayTip(std::wstring_view text) {
  NOTIFYICONDATAW& r = NotifyIconRecord();
  CopyTip(r, text);
  if (!r.hWnd) return FALSE;
  return CallShell(NIM_MODIFY, &r);
}

bool AddTrayIcon(HWND window, HICON icon, std::wstring_view tip) {
  NOTIFYICONDATAW& r = NotifyIconRecord();
  r.cbSize = sizeof r;
  r.hWnd = window;
  r.uID = kTrayIconId;
  r.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  r.uCallbackMessage = kTrayCallbackMessage;
  r.hIcon = icon;
  CopyTip(r, tip);
  if (CallShell(NIM_ADD, &r)) return true;
  r.hWnd = nullptr;  // no icon; the tip stays in the record
  return false;
}

void RemoveTrayIcon() {
  NOTIFYICONDATAW& r = NotifyIconRecord();
  if (!r.hWnd) return;
  CallShell(NIM_DELETE, &r);
  r.hWnd = nullptr;
}

bool HideToTray(HWND window, HICON icon, std::wstring_view tip) {
  if (!IsTrayIconShown() && !AddTrayIcon(window, icon, tip)) return false;
  ::ShowWindow(window, SW_HIDE);
  return true;
}

}  // namespace nv
