#pragma once
// Data that travels with a drag and drop: the file list a data object
// carries, our own file-list data object for the panes' drags, the shell's
// data object for a location, and the one containment rule every drop
// target applies.
#include "platform/ComPtr.h"
#include "platform/Win.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

// True when `target` is `source` itself or lies inside it: whole path
// components, case ignored ("C:\A" contains "c:\a\b", not "C:\AB").
bool IsDropIntoItself(const std::wstring& source, const std::wstring& target);
// True when any of the dragged paths contains the target (as above).
bool AnyDropIntoItself(const std::vector<std::wstring>& sources, const std::wstring& target);
// The names of a CF_HDROP block joined by `sep`, read by hand and bounded
// by the block's size (wide and ANSI lists).
std::wstring FileListText(HGLOBAL block, std::wstring_view sep, bool firstOnly);
// The file names a data object carries (CF_HDROP); empty when none.
std::vector<std::wstring> DroppedFiles(IDataObject* data, bool firstOnly);
// The shell's data object for one location (empty when the shell has none).
ComPtr<IDataObject> ShellDataObject(const std::wstring& path);
// The shell's data object for items of one folder; empty when they lie in
// several folders or the shell has none.
ComPtr<IDataObject> ShellDataObject(const std::vector<std::wstring>& paths);
// A data object of our own that offers the paths as a file list (CF_HDROP)
// and keeps whatever other formats a caller or a drop target sets on it.
ComPtr<IDataObject> FileListDataObject(const std::vector<std::wstring>& paths);
// The drop source of our drags: the drag ends when the mouse buttons come
// up or Esc is pressed, and the system cursors show the effect.
ComPtr<IDropSource> ButtonDropSource();

// What a drop target is told: the button of the drag (1 left, 2 right, 4
// middle) and the Shift (1), Ctrl (2) and Alt (4) keys from the key state,
// and the drop point in the client pixels of window.
std::int16_t DropButton(DWORD keys);
std::int16_t DropShift(DWORD keys);
POINT DropPoint(HWND window, POINTL screen);

}  // namespace nv
