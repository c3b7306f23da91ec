#pragma once
// The view settings of one list type (columns, sort, style and a few
// numbers), kept per pane for each of the nine list types; their built-in
// defaults; and the one-line text form a tab stores its own settings in.
#include <array>
#include <cstdint>
#include <string>

namespace nv {

struct ListViewSettings {
  std::int32_t First = 0;  // not stored in the list sections
  std::int32_t Num = 0, NumGrph = 0, AgeGrph = 0, Style = 0, View = 0;
  std::int16_t Date = 0, Time = 0;
  bool Age = false, Day = false;
  std::wstring ListTypeName;
  std::wstring Columns;  // "+Name.175,Ext.46,...": "+" visible, width at 96 DPI
  std::wstring Sort;
  bool operator==(const ListViewSettings&) const = default;
};

// List types 0 .. 8; the names also name the sections of the pane files.
inline constexpr int kListTypeCount = 9;
inline constexpr const wchar_t* kListTypeNames[kListTypeCount] = {
    L"Browse", L"Find", L"Drives", L"Network", L"Recycler",
    L"RapidAccess", L"BrowsePD", L"FindPD", L"DrivesPD"};

using PaneViewSettingsSet = std::array<ListViewSettings, kListTypeCount>;
// Index 0: pane 1, index 1: pane 2.
extern PaneViewSettingsSet PaneViewSettings[2];

// The built-in settings of a list type, columns scaled to the display
// (Store().largeScreen and Store().displayScale). Outside 0..8: an empty record.
ListViewSettings DefaultListViewSettings(int listType);
// Every list type of both panes back to its default (pane 2 a copy of pane 1).
void ResetPaneViewSettings();

// Record <-> text: twelve Tab-separated fields. toRecord false writes `text`
// from the record; true reads a non-empty text into the record (the list
// type name is kept). Returns false when a field cannot be read (a truth
// field that is no number, a 16-bit field out of range); the fields after
// it keep their old values.
bool ViewSettingsText(ListViewSettings& record, std::wstring& text, bool toRecord);

}  // namespace nv
