#pragma once
// The program's word-break rules for EDIT windows, and setting a control's font.
#include "platform/Win.h"
#include <string>

namespace nv {

// Installs the path rule (words end only at "\", "/", "?" and "|") or the
// general rule (the word delimiters and line breaks) with on, or the
// system's default rule without.
void SetEditWordBreak(HWND edit, bool on, bool pathMode);

// The word-break procedures themselves (EDITWORDBREAKPROCW).
int CALLBACK GeneralWordBreakProc(LPWSTR text, int pos, int count, int action);
int CALLBACK PathWordBreakProc(LPWSTR text, int pos, int count, int action);

// Sets a control's font by name and size. An empty name changes nothing.
// readBack: `name` receives the face the system actually chose. size > 0
// sets that size in points; else defaultSize gives DefaultFontSize(); else
// the control's current size is kept. Fonts are shared and kept for the process.
void SetControlFont(HWND control, std::wstring& name, bool readBack, bool defaultSize,
                    float& size);

}  // namespace nv
