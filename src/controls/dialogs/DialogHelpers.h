#pragma once
// Small helpers shared by the dialogs.
#include "platform/Win.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nv {

// Appends the non-empty parts of `text` (split at `separator`; the whole
// text when it is empty) to a drop-down list and selects `index` (> -1).
void FillComboBox(HWND combo, const std::wstring& text, const std::wstring& separator, int index);
// The same after translating the whole text in the "dropdown" context.
void FillComboBoxTranslated(HWND combo, const std::wstring& text, const std::wstring& separator,
                            int index);
// Enables or disables a control; in dark mode the disabled look comes from
// the "button" theme and the enabled look from our own colours.
void SetControlEnabled(HWND control, bool enabled);
// "Move", "Copy", "Delete", ... of an operation number (bit 0x10 ignored).
std::wstring FileOperationName(int operation, bool lower);
// The locale name of a language identifier, put into `templ` at "%" when given.
std::wstring LocaleNameOf(LCID id, const std::wstring& templ);
void StripTrailingBackslash(std::wstring& path);
// The path with its last component spelled as stored on disk.
std::wstring GetCasedPath(std::wstring path, bool keepWhenMissing);

// Copies (or reverses) an array; returns the number of elements copied.
int CopyArray(const std::vector<std::wstring>& source, std::vector<std::wstring>& target,
              bool reverse);
// Flips (step 0) or steps through 0..step an Integer setting, wrapping, and
// marks the settings as changed.
void ToggleSetting(int16_t& setting, int16_t step = 0);
extern std::function<void()> gSettingsChanged;
// Window geometry of the quick file viewers and floating previews (the
// settings QFVWrap, QFVLeft, QFVTop, QFVWidth, QFVWidthHex, QFVHeight), and
// which viewer opened the info box modeless.
struct ViewerGeometrySettings {
  int QFVWrap = 0, QFVLeft = 0, QFVTop = 0, QFVWidth = 0, QFVWidthHex = 0, QFVHeight = 0;
  bool textViewerOpen = false, otherViewerOpen = false;
};
ViewerGeometrySettings& ViewerGeometry();
// Stores a closing viewer's geometry (only when its state is 0, normal);
// the text viewer also its wrap choice and the hex view its own width.
void SaveTextViewerGeometry(HWND hwnd, int state, bool wrap, bool hex);
void SaveViewerGeometry(HWND hwnd, int state);
// The modeless list dialog closing: its geometry, and the floating preview
// marked closed (the toolbar's "fp" button released through the hook).
void StorePreviewGeometry(HWND hwnd, int state);
extern std::function<void()> gFloatingPreviewClosed;

// The window's rectangle, or with `normal` its restored rectangle (moved to
// screen coordinates with toScreen). False when the window has none.
bool GetWindowRectEx(RECT& rect, HWND hwnd, bool normal, bool toScreen);

}  // namespace nv
