#include "settings/keys/SettingsWalker.h"
#include <algorithm>

namespace nv {
namespace {

void NoteIssue(SettingsWalkResult& result, std::wstring line) {
  ::OutputDebugStringW((L"Settings: " + line + L"\n").c_str());
  result.issues.push_back(std::move(line));
}

// Clamps a loaded number into the row's range; returns true when it moved.
template <class T> bool ClampToRow(const SettingRow& row, T& value) {
  const std::int32_t v = value;
  const std::int32_t clamped = std::clamp(v, row.min, row.max);
  if (clamped == v) return false;
  value = static_cast<T>(std::clamp<std::int32_t>(clamped, std::numeric_limits<T>::min(),
                                                  std::numeric_limits<T>::max()));
  return true;
}

void ExchangeControl(CProfile& profile, const SettingRow& row) {
  SettingControl& c = row.ref.control();
  if (!c.hwnd || !::IsWindow(c.hwnd)) {
    profile.ExchangeValue(row.key, c.value);
    return;
  }
  const int v = row.ref.kind() == SettingKind::CheckBox ? profile.ExchangeCheckBox(row.key, c.hwnd)
                                                        : profile.ExchangeListIndex(row.key, c.hwnd);
  c.value = static_cast<std::int16_t>(v);
}

void ExchangeRow(CProfile& profile, const SettingRow& row, SettingsWalkResult& result) {
  const std::wstring_view comment = row.comment ? row.comment : L"";
  const bool quoted = row.flags & kSettingQuoted;
  const bool multiLine = row.flags & kSettingMultiLine;
  const SettingRef& ref = row.ref;
  bool clamped = false;
  switch (ref.kind()) {
    case SettingKind::Integer:
      profile.ExchangeValue(row.key, ref.integer(), comment, quoted, multiLine, row.emptyDefault);
      clamped = profile.ReadMode() && ClampToRow(row, ref.integer());
      break;
    case SettingKind::Long:
      profile.ExchangeValue(row.key, ref.long32(), comment, quoted, multiLine, row.emptyDefault);
      clamped = profile.ReadMode() && ClampToRow(row, ref.long32());
      break;
    case SettingKind::Double:
      profile.ExchangeValue(row.key, ref.real(), comment, quoted, multiLine, row.emptyDefault);
      break;
    case SettingKind::Boolean:
      profile.ExchangeValue(row.key, ref.boolean(), comment, quoted, multiLine, row.emptyDefault);
      break;
    case SettingKind::String:
      profile.ExchangeValue(row.key, ref.text(), comment, quoted, multiLine, row.emptyDefault);
      break;
    case SettingKind::CheckBox:
    case SettingKind::ListIndex:
      ExchangeControl(profile, row);
      break;
  }
  if (clamped) {
    const std::int32_t now =
        ref.kind() == SettingKind::Integer ? ref.integer() : ref.long32();
    NoteIssue(result, L"[" + std::wstring(row.section) + L"] " + row.key +
                          L": value out of range, clamped to " + std::to_wstring(now));
  }
}

}  // namespace

SettingsWalkResult ExchangeSettingRows(CProfile& profile, std::span<const SettingRow> rows) {
  SettingsWalkResult result;
  const bool loading = profile.ReadMode();
  for (const SettingRow& row : rows) {
    if (row.gate && !row.gate(loading)) continue;
    if (profile.Section() != row.section) profile.SetSection(row.section);
    const size_t issuesBefore = profile.LoadIssues().size();
    ExchangeRow(profile, row, result);
    // Values the INI object refused (out of the variable's range) load as
    // missing; pass them on so the caller can log them.
    const auto& refused = profile.LoadIssues();
    for (size_t i = issuesBefore; i < refused.size(); ++i) NoteIssue(result, refused[i]);
    ++result.exchanged;
  }
  return result;
}

}  // namespace nv
