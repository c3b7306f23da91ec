#pragma once
// [Undo] (action log, undo and redo), [FileView] (the info panel's raw
// view) and [Report] (the report tab and the report file), the last
// sections exchanged after [Thumbs].
//
// The check boxes are bound as SettingControl: the main window sets `hwnd`
// when it creates them; until then the loaded state is kept in `value`. The
// two option groups and the separator box are kept as values here: the main
// window selects the button / fills the box from them after a load and
// stores them back before a save.
#include "settings/keys/SettingRow.h"
#include <cstdint>
#include <span>
#include <string>

namespace nv {

namespace undo {  // [Undo]
inline std::int16_t Log = 0, PromptUndo = 0, PromptNonEmpty = 0, PromptBeforeDelete = 0,
                    DeleteToRecycler = 0, ToolbarPopsActions = 0, OptionsInMenu = 0,
                    ReverseNumbers = 0, WatchClipboard = 0;
inline std::int32_t MaxLog = 0, MaxLogItems = 0, DateFormat = 0, PromptUndoAfterMinutes = 0,
                    ToolbarMenu = 0;
// 0 "Remember" (keep the action log between sessions), 1
// "RememberOnExitWithoutSaving"; both on when 1.
inline std::int16_t UndoRemember[2] = {0, 0};
}  // namespace undo

namespace fileview {  // [FileView]
inline std::int16_t Font = 0;
// The raw view's options: 0 line numbers, 1 wrap, 2 hex, 3 extract, 4 inter.
inline SettingControl RawViewChecks[5];
}  // namespace fileview

namespace report {  // [Report]
// The check boxes the find and report tabs share, by their index there.
inline SettingControl ReportChecks[16];
inline std::int16_t optRepFtype = 0, optSep = 0;  // selected report type and separator buttons
inline std::wstring Sep;                          // the separator box's text
inline std::wstring Path, File;                   // folder and name of a report file
inline std::int32_t ClassicDumpTableWidth = 0;
}  // namespace report

std::span<const SettingRow> UndoRows();
std::span<const SettingRow> FileViewRows();
std::span<const SettingRow> ReportRows();

}  // namespace nv
