#pragma once
// The notification-area icon: its description record, kept while the
// program lives, and the calls that add it, change its tip and remove it.
// The system may refuse the icon (no notification area); that is not an
// error: the record and its tip are kept, and the window is not hidden.
#include "platform/Win.h"
#include <functional>
#include <string>
#include <string_view>

namespace nv {

// Notifications of the icon arrive at the record's window as this message.
inline constexpr UINT kTrayCallbackMessage = WM_APP + 0x1D0;
inline constexpr UINT kTrayIconId = 1;
inline constexpr int kTrayTipMax = 61;

// The icon's description; window is null while no icon is shown.
NOTIFYICONDATAW& NotifyIconRecord();

// The call into the shell; tests replace it (an empty function restores it).
using TrayShellCall = std::function<BOOL(DWORD message, NOTIFYICONDATAW* record)>;
void SetTrayShellCall(TrayShellCall call);

bool IsTrayIconShown();
// At most 61 characters, then "..." when the text was longer.
std::wstring TrayTipText(std::wstring_view text);
// Sets the tip of the shown icon (the record keeps it either way); the
// shell's result.
BOOL SetTrayTip(std::wstring_view text);
// Adds the icon for `window`; false when the system refused it.
bool AddTrayIcon(HWND window, HICON icon, std::wstring_view tip);
void RemoveTrayIcon();
// Hides the window into the notification area: only once the icon is
// there, so the window can always be found again.
bool HideToTray(HWND window, HICON icon, std::wstring_view tip);

}  // namespace nv
