#pragma once
// The main window's load phases and the start-up sequence around them.
#include "platform/Win.h"
#include <string>

namespace nv {

inline std::wstring ShortcutsFileName, UserCommandsFileName, PermanentVarsFileName, ServersFileName,
    FolderViewsFileName, LocalTagsFileName, ActionLogFileName, FolderSizeCacheFileName;
inline bool AppOnRemovableDrive = false;
// "ListsLineSpacing" times the display scale, as the load phase last computed it.
inline double ScaledLineSpacing = 0;

// The caption of a list type (0..8) in the interface language; "" outside.
std::wstring GetListTypeCaption(int listType);

// One load phase (0, 1 or 2); ok is true when the phase ran through.
void IB(int phase, bool& ok);

// The start-up sequence of the main window, before it is shown: command
// line, data folder, settings. False when the start must end.
bool MainLoad();

// The main window's handling of WM_COPYDATA; returns the message result.
LRESULT OnCopyData(HWND hwnd, WPARAM wParam, const COPYDATASTRUCT& data);
// The last command line handed over by another instance ("" for "*").
inline std::wstring LastHandedOverLine;

}  // namespace nv
