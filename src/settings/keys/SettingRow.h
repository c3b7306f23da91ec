#pragma once
// A settings table is data: one row per INI key, walked in file order by one
// routine in both directions (ExchangeSettingRows). A row names its section
// and key, binds one setting variable (or a control) by reference, and
// carries the options the INI object needs: the "Tweak:" comment written
// above the key, quoting and line-break escaping on save, the value a load
// gives a missing key, a gate that limits the row to one direction, and the
// range a loaded number must lie in.
#include "platform/Win.h"
#include <cstdint>
#include <limits>
#include <string>

namespace nv {

enum class SettingKind : std::uint8_t {
  Integer,    // 16-bit signed; also the 16-bit truth values (-1/0, written "-1")
  Long,       // 32-bit signed
  Double,
  Boolean,    // a real truth value, written "1"/"0"
  String,
  CheckBox,   // the state (0, 1, 2) of a check box
  ListIndex,  // the selected index of a list or combo box (-1: none)
};

// A control bound to a key. The window that owns the control sets `hwnd`
// when it creates it; until then (and after it is gone) the key's value is
// kept in `value`, so a load before the window exists is not lost and a
// save writes what was loaded.
struct SettingControl {
  HWND hwnd = nullptr;
  std::int16_t value = 0;
};

// A typed reference to the variable a row binds.
class SettingRef {
public:
  constexpr SettingRef(std::int16_t& v) noexcept : kind_(SettingKind::Integer), target_(&v) {}
  constexpr SettingRef(std::int32_t& v) noexcept : kind_(SettingKind::Long), target_(&v) {}
  constexpr SettingRef(double& v) noexcept : kind_(SettingKind::Double), target_(&v) {}
  constexpr SettingRef(bool& v) noexcept : kind_(SettingKind::Boolean), target_(&v) {}
  constexpr SettingRef(std::wstring& v) noexcept : kind_(SettingKind::String), target_(&v) {}
  static constexpr SettingRef CheckBox(SettingControl& c) noexcept {
    return SettingRef(SettingKind::CheckBox, &c);
  }
  static constexpr SettingRef ListIndex(SettingControl& c) noexcept {
    return SettingRef(SettingKind::ListIndex, &c);
  }

  constexpr SettingKind kind() const noexcept { return kind_; }
  std::int16_t& integer() const noexcept { return *static_cast<std::int16_t*>(target_); }
  std::int32_t& long32() const noexcept { return *static_cast<std::int32_t*>(target_); }
  double& real() const noexcept { return *static_cast<double*>(target_); }
  bool& boolean() const noexcept { return *static_cast<bool*>(target_); }
  std::wstring& text() const noexcept { return *static_cast<std::wstring*>(target_); }
  SettingControl& control() const noexcept { return *static_cast<SettingControl*>(target_); }
  constexpr const void* address() const noexcept { return target_; }

private:
  constexpr SettingRef(SettingKind kind, void* target) noexcept : kind_(kind), target_(target) {}
  SettingKind kind_;
  void* target_;
};

// Option bits of a row.
enum SettingFlags : std::uint8_t {
  kSettingPlain = 0,
  kSettingQuoted = 1,     // save: enclose the text in double quotes (keeps outer blanks)
  kSettingMultiLine = 2,  // save: CR LF becomes "¶" Tab; load: line breaks restored
};

// Decides whether a row runs in this pass; `loading` is the direction.
using SettingGate = bool (*)(bool loading);
inline bool LoadOnly(bool loading) { return loading; }
inline bool SaveOnly(bool loading) { return !loading; }

struct SettingRow {
  const wchar_t* section;
  const wchar_t* key;
  SettingRef ref;
  const wchar_t* comment = nullptr;  // "Tweak: ..." written above the key on save
  std::uint8_t flags = kSettingPlain;
  std::int32_t emptyDefault = 0;     // a load of a missing or empty key gives this (0: zero value)
  SettingGate gate = nullptr;        // nullptr: both directions
  // A loaded number outside [min, max] loads as if the key were missing
  // (emptyDefault, kept inside the range) and is logged. The kind's own
  // range always applies as well.
  std::int32_t min = std::numeric_limits<std::int32_t>::min();
  std::int32_t max = std::numeric_limits<std::int32_t>::max();
};

}  // namespace nv
