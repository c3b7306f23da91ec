#include "app/config/SettingAccess.h"
#include "settings/FindKeys.h"
#include "settings/FontKeys.h"
#include "settings/GeneralKeys.h"
#include "settings/SectionKeys.h"
#include "settings/TemplateSections.h"
#include "settings/UndoViewReportKeys.h"
#include "settings/keys/SettingsKeys.h"
#include "platform/Win.h"
#include <algorithm>
#include <unordered_map>

namespace nv {

std::vector<std::wstring>& UnboundSettingKeys() {
  static std::vector<std::wstring> keys;
  return keys;
}

namespace {
// "SECTION\nKEY" in upper case: keys compare without regard to case.
std::wstring IndexKey(std::wstring_view section, std::wstring_view key) {
  std::wstring k(section);
  k += L'\n';
  k.append(key);
  ::CharUpperBuffW(k.data(), static_cast<DWORD>(k.size()));
  return k;
}

// The bound rows by section and key, built once: the start-up looks up
// several hundred keys among about 1,100 rows.
const std::unordered_map<std::wstring, const SettingRow*>& SettingIndex() {
  static const auto index = [] {
    std::unordered_map<std::wstring, const SettingRow*> m;
    for (auto rows : {SettingsKeyRows(), GeneralVersionRow(), GeneralWindowRows(), GeneralMoreRows(),
                      LayoutRows(), FontRows(), CustomCopyRows(), FileInfoTipsRows(), ThumbsRows(),
                      UndoRows(), FileViewRows(), ReportRows(), TemplateRows(), ListTypeColorRows(),
                      FindTemplateRows(), FindRows()})
      for (const SettingRow& r : rows)
        if (r.gate != &SaveOnly) m.emplace(IndexKey(r.section ? r.section : L"Settings", r.key), &r);
    return m;
  }();
  return index;
}
}  // namespace

const SettingRow* FindSetting(std::wstring_view section, std::wstring_view key) {
  const auto& index = SettingIndex();
  auto it = index.find(IndexKey(section, key));
  return it == index.end() ? nullptr : it->second;
}

namespace {
bool IsComboBox(HWND hwnd) {
  wchar_t cls[32] = {};
  ::GetClassNameW(hwnd, cls, 32);
  return ::lstrcmpiW(cls, L"ComboBox") == 0;
}

// A control's setting: what a live control shows, else the kept value.
long ControlValue(const SettingRef& ref) {
  const SettingControl& c = ref.control();
  if (!c.hwnd || !::IsWindow(c.hwnd)) return c.value;
  if (ref.kind() == SettingKind::CheckBox) return static_cast<long>(::SendMessageW(c.hwnd, BM_GETCHECK, 0, 0));
  return static_cast<long>(::SendMessageW(c.hwnd, IsComboBox(c.hwnd) ? CB_GETCURSEL : LB_GETCURSEL, 0, 0));
}

// A control's setting: the value is kept, and a live control shows it (a
// list index limited to the list's entries).
void SetControlValue(const SettingRef& ref, long v) {
  SettingControl& c = ref.control();
  c.value = static_cast<std::int16_t>(v);
  if (!c.hwnd || !::IsWindow(c.hwnd)) return;
  if (ref.kind() == SettingKind::CheckBox) {
    ::SendMessageW(c.hwnd, BM_SETCHECK, static_cast<WPARAM>(v), 0);
    return;
  }
  const bool combo = IsComboBox(c.hwnd);
  const LRESULT count = ::SendMessageW(c.hwnd, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
  const long index = count > 0 ? std::clamp(v, 0L, static_cast<long>(count - 1)) : -1;
  ::SendMessageW(c.hwnd, combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  c.value = static_cast<std::int16_t>(index);
}
}  // namespace

long GetSettingNumber(const SettingRef& ref) {
  switch (ref.kind()) {
    case SettingKind::Integer: return ref.integer();
    case SettingKind::Long: return ref.long32();
    case SettingKind::Double: return static_cast<long>(ref.real());
    case SettingKind::Boolean: return ref.boolean() ? 1 : 0;
    case SettingKind::CheckBox:
    case SettingKind::ListIndex: return ControlValue(ref);
    default: return 0;
  }
}

void SetSettingNumber(const SettingRef& ref, long v) {
  switch (ref.kind()) {
    case SettingKind::Integer: ref.integer() = static_cast<std::int16_t>(v); break;
    case SettingKind::Long: ref.long32() = static_cast<std::int32_t>(v); break;
    case SettingKind::Double: ref.real() = v; break;
    case SettingKind::Boolean: ref.boolean() = v != 0; break;
    case SettingKind::CheckBox:
    case SettingKind::ListIndex: SetControlValue(ref, v); break;
    default: break;
  }
}

namespace {
const SettingRow* Need(std::wstring_view section, std::wstring_view key) {
  const SettingRow* r = FindSetting(section, key);
  if (!r) UnboundSettingKeys().push_back(L"[" + std::wstring(section) + L"] " + std::wstring(key));
  return r;
}
}  // namespace

bool SetSetting(std::wstring_view section, std::wstring_view key, long value) {
  const SettingRow* r = Need(section, key);
  if (!r) return false;
  SetSettingNumber(r->ref, value);
  return true;
}

bool SetSettingText(std::wstring_view section, std::wstring_view key, const std::wstring& value) {
  const SettingRow* r = Need(section, key);
  if (!r || r->ref.kind() != SettingKind::String) return false;
  r->ref.text() = value;
  return true;
}

long SettingNumber(std::wstring_view section, std::wstring_view key, long missing) {
  const SettingRow* r = Need(section, key);
  return r ? GetSettingNumber(r->ref) : missing;
}

std::wstring* SettingText(std::wstring_view section, std::wstring_view key) {
  const SettingRow* r = Need(section, key);
  return r && r->ref.kind() == SettingKind::String ? &r->ref.text() : nullptr;
}

}  // namespace nv
