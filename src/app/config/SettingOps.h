#pragma once
// Short forms of the changes the start-up makes to settings by key: switch
// on, set, fill when empty or zero, clamp. A key that nothing binds yet is
// passed over (and recorded in UnboundSettingKeys).
#include "app/config/SettingAccess.h"
#include "platform/Win.h"
#include <algorithm>
#include <initializer_list>

namespace nv::setting_ops {

inline void On(const wchar_t* section, std::initializer_list<const wchar_t*> keys) {
  for (const wchar_t* k : keys) SetSetting(section, k, 1);
}
// Truth values: -1 in a 16-bit Integer setting, true in a Boolean one.
inline void True(const wchar_t* section, std::initializer_list<const wchar_t*> keys) {
  for (const wchar_t* k : keys) {
    const SettingRow* r = FindSetting(section, k);
    if (!r) {
      SetSetting(section, k, 1);  // records the unbound key
      continue;
    }
    SetSettingNumber(r->ref, r->ref.kind() == SettingKind::Integer ? -1 : 1);
  }
}
struct Value {
  const wchar_t* section;
  const wchar_t* key;
  long value;
};
inline void Values(std::initializer_list<Value> values) {
  for (const Value& v : values) SetSetting(v.section, v.key, v.value);
}
struct Text {
  const wchar_t* section;
  const wchar_t* key;
  const wchar_t* value;
};
inline void Texts(std::initializer_list<Text> texts) {
  for (const Text& t : texts) SetSettingText(t.section, t.key, t.value);
}

inline void IfZero(const wchar_t* section, const wchar_t* key, long value) {
  if (const SettingRow* r = FindSetting(section, key))
    if (GetSettingNumber(r->ref) == 0) SetSettingNumber(r->ref, value);
}
inline void IfNotPositive(const wchar_t* section, const wchar_t* key, long value) {
  if (const SettingRow* r = FindSetting(section, key))
    if (GetSettingNumber(r->ref) <= 0) SetSettingNumber(r->ref, value);
}
inline void Clamp(const wchar_t* section, const wchar_t* key, long lo, long hi) {
  if (const SettingRow* r = FindSetting(section, key))
    SetSettingNumber(r->ref, std::clamp(GetSettingNumber(r->ref), lo, hi));
}
inline void OutsideBecomes(const wchar_t* section, const wchar_t* key, long lo, long hi, long value) {
  if (const SettingRow* r = FindSetting(section, key)) {
    long v = GetSettingNumber(r->ref);
    if (v < lo || v > hi) SetSettingNumber(r->ref, value);
  }
}
inline void EmptyText(const wchar_t* section, const wchar_t* key, const wchar_t* value) {
  const SettingRow* r = FindSetting(section, key);
  if (r && r->ref.kind() == SettingKind::String && r->ref.text().empty()) r->ref.text() = value;
}
inline void LowerText(const wchar_t* section, const wchar_t* key) {
  const SettingRow* r = FindSetting(section, key);
  if (r && r->ref.kind() == SettingKind::String && !r->ref.text().empty())
    ::CharLowerBuffW(r->ref.text().data(), static_cast<DWORD>(r->ref.text().size()));
}

}  // namespace nv::setting_ops
