#pragma once
// The location menu shared by the tree's fly-out, the breadcrumb bar and the
// file list: open commands (returned as open flags: 1 go, 2 open, 4 new tab,
// 8 other pane) and copy commands (carried out here).
#include "controls/menus/PopupMenu.h"
#include "platform/Win.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nv {

// True when an open command was chosen; flags then holds the open flags.
bool ShowLocationMenu(const std::wstring& path, bool showOpen, int32_t& flags, HWND owner = nullptr);

// The menu's ten entries for a location (a folder when its file-system form ends with "\").
std::vector<PopupItem> BuildLocationMenu(const std::wstring& path, bool showOpen);
// Carries out a chosen entry; true for the open commands.
bool RunLocationMenuChoice(const std::wstring& path, int id, int32_t& flags);
// Tests choose an entry instead of the user (the popup menu is modal).
using LocationMenuChooser = std::function<int(std::vector<PopupItem>& items)>;
void SetLocationMenuChooser(LocationMenuChooser chooser);

// A drive-letter path in UNC form: a mapped drive's connection, else
// \\COMPUTER\C$; other paths unchanged.
std::wstring UncPathOf(const std::wstring& path);
// Puts files on the clipboard as a file list with a preferred drop effect.
bool ClipboardSetFiles(const std::vector<std::wstring>& files, DWORD dropEffect);

}  // namespace nv
