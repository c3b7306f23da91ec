#include "settings/UndoViewReportKeys.h"

namespace nv {
namespace {

constexpr wchar_t kU[] = L"Undo";
constexpr wchar_t kV[] = L"FileView";
constexpr wchar_t kR[] = L"Report";

// Columns: section, key, variable, comment.
const SettingRow kUndoRows[] = {
    {kU, L"Log", undo::Log},
    {kU, L"Remember", undo::UndoRemember[0]},
    {kU, L"RememberOnExitWithoutSaving", undo::UndoRemember[1]},
    {kU, L"MaxLog", undo::MaxLog},
    {kU, L"MaxLogItems", undo::MaxLogItems},
    {kU, L"DateFormat", undo::DateFormat},
    {kU, L"PromptUndo", undo::PromptUndo},
    {kU, L"PromptUndoAfterMinutes", undo::PromptUndoAfterMinutes,
     L"Tweak: ask if you really want to undo a deletion if it happened more than this number of minutes ago"},
    {kU, L"PromptNonEmpty", undo::PromptNonEmpty,
     L"Tweak: ask if you really want to undo the creation of a folder if that folder is not empty now"},
    {kU, L"PromptBeforeDelete", undo::PromptBeforeDelete},
    {kU, L"DeleteToRecycler", undo::DeleteToRecycler},
    {kU, L"ToolbarPopsActions", undo::ToolbarPopsActions},
    {kU, L"ToolbarMenu", undo::ToolbarMenu},
    {kU, L"OptionsInMenu", undo::OptionsInMenu},
    {kU, L"ReverseNumbers", undo::ReverseNumbers},
    {kU, L"WatchClipboard", undo::WatchClipboard},
};

const SettingRow kFileViewRows[] = {
    {kV, L"Font", fileview::Font},
    {kV, L"LineNum", SettingRef::CheckBox(fileview::RawViewChecks[0])},
    {kV, L"Wrap", SettingRef::CheckBox(fileview::RawViewChecks[1])},
    {kV, L"Hex", SettingRef::CheckBox(fileview::RawViewChecks[2])},
    {kV, L"Extract", SettingRef::CheckBox(fileview::RawViewChecks[3])},
    {kV, L"Inter", SettingRef::CheckBox(fileview::RawViewChecks[4])},
};

// The check boxes go in this order, not in index order.
const SettingRow kReportRows[] = {
    {kR, L"CopyRecurse", SettingRef::CheckBox(report::ReportChecks[7])},
    {kR, L"CopyOnlySel", SettingRef::CheckBox(report::ReportChecks[3])},
    {kR, L"InclDate", SettingRef::CheckBox(report::ReportChecks[4])},
    {kR, L"IncludeHeaders", SettingRef::CheckBox(report::ReportChecks[6])},
    {kR, L"InclSpecs", SettingRef::CheckBox(report::ReportChecks[5])},
    {kR, L"InclVer", SettingRef::CheckBox(report::ReportChecks[15])},
    {kR, L"optRepFtype", report::optRepFtype},
    {kR, L"optSep", report::optSep},
    {kR, L"Sep", report::Sep, nullptr, kSettingQuoted},
    {kR, L"Path", report::Path},
    {kR, L"File", report::File},
    {kR, L"ClassicDumpTableWidth", report::ClassicDumpTableWidth},
};

}  // namespace

std::span<const SettingRow> UndoRows() { return kUndoRows; }
std::span<const SettingRow> FileViewRows() { return kFileViewRows; }
std::span<const SettingRow> ReportRows() { return kReportRows; }

}  // namespace nv
