#include "settings/keys/SettingsWalker.h"
#include "settings/StoreServices.h"
#include <algorithm>

namespace nv {
namespace {

void NoteIssue(SettingsWalkResult& result, std::wstring line) {
  Store().debugLog(L"Settings: " + line);
  result.issues.push_back(std::move(line));
}

// A loaded number outside the row's range loads as if the key were missing
// (the row's empty value, kept inside the range). Returns true when it did.
template <class T> bool KeepInRange(const SettingRow& row, T& value) {
  const std::int32_t v = value;
  if (v >= row.min && v <= row.max) return false;
  const std::int32_t fallback = std::clamp(row.emptyDefault, row.min, row.max);
  value = static_cast<T>(std::clamp<std::int32_t>(fallback, std::numeric_limits<T>::min(),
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
  bool replaced = false;
  switch (ref.kind()) {
    case SettingKind::Integer:
      profile.ExchangeValue(row.key, ref.integer(), comment, quoted, multiLine, row.emptyDefault);
      replaced = profile.ReadMode() && KeepInRange(row, ref.integer());
      break;
    case SettingKind::Long:
      profile.ExchangeValue(row.key, ref.long32(), comment, quoted, multiLine, row.emptyDefault);
      replaced = profile.ReadMode() && KeepInRange(row, ref.long32());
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
  if (replaced) {
    const std::int32_t now = ref.kind() == SettingKind::Integer ? ref.integer() : ref.long32();
    NoteIssue(result, L"[" + std::wstring(row.section) + L"] " + row.key +
                          L": value out of range, loaded as " + std::to_wstring(now));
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
    // missing; it has logged them, pass them on to the caller.
    const auto& refused = profile.LoadIssues();
    result.issues.insert(result.issues.end(), refused.begin() + issuesBefore, refused.end());
    ++result.exchanged;
  }
  return result;
}

}  // namespace nv
