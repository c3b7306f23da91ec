#include "settings/keys/SettingsKeys.h"
#include "settings/keys/SettingVars.h"
#include "platform/Unique.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <set>
#include <sstream>
#include <vector>

namespace nv {
namespace {

using namespace settings;


// A value that differs from row to row and lies in the row's range.
void GiveDistinctValue(const SettingRow& r, int i) {
  const auto inRange = [&](std::int32_t v) {
    if (v >= r.min && v <= r.max) return v;
    return r.min + i % (r.max - r.min + 1);
  };
  switch (r.ref.kind()) {
    case SettingKind::Integer: r.ref.integer() = static_cast<std::int16_t>(inRange(i + 1)); break;
    case SettingKind::Long: r.ref.long32() = inRange(100000 + i); break;
    case SettingKind::Double: r.ref.real() = i + 0.25; break;
    case SettingKind::Boolean: r.ref.boolean() = i % 2 == 0; break;
    case SettingKind::String: {
      std::wstring v = L"v" + std::to_wstring(i) + L" " + r.key;
      if (r.flags & kSettingQuoted) v = L"  " + v + L" ";
      if (r.flags & kSettingMultiLine) v += L"\r\nsecond line";
      r.ref.text() = v;
      break;
    }
    case SettingKind::CheckBox: r.ref.control().value = static_cast<std::int16_t>(i % 3); break;
    case SettingKind::ListIndex: r.ref.control().value = 2; break;
  }
}

// Snapshot of a row's variable as text, for comparing before and after.
std::wstring Show(const SettingRow& r) {
  std::wostringstream s;
  switch (r.ref.kind()) {
    case SettingKind::Integer: s << r.ref.integer(); break;
    case SettingKind::Long: s << r.ref.long32(); break;
    case SettingKind::Double: s << r.ref.real(); break;
    case SettingKind::Boolean: s << r.ref.boolean(); break;
    case SettingKind::String: s << L"[" << r.ref.text() << L"]"; break;
    case SettingKind::CheckBox:
    case SettingKind::ListIndex: s << r.ref.control().value; break;
  }
  return s.str();
}

void Zero(const SettingRow& r) {
  switch (r.ref.kind()) {
    case SettingKind::Integer: r.ref.integer() = 0; break;
    case SettingKind::Long: r.ref.long32() = 0; break;
    case SettingKind::Double: r.ref.real() = 0; break;
    case SettingKind::Boolean: r.ref.boolean() = false; break;
    case SettingKind::String: r.ref.text().clear(); break;
    case SettingKind::CheckBox:
    case SettingKind::ListIndex: r.ref.control().value = 0; break;
  }
}

std::wstring SaveSettings(const std::wstring& file) {
  CProfile p;
  p.SetFileName(file);
  p.SetReadMode(false);
  p.SetBuffered(true);
  IniWRSettings(p, false);
  EXPECT_TRUE(p.Flush(false, L"", false));
  return p.BuildFileText(L"", false);
}

SettingsWalkResult LoadSettings(const std::wstring& file) {
  CProfile p;
  p.SetFileName(file);
  p.SetReadMode(true);
  p.LoadBuffer(true, true, false, false);
  return IniWRSettings(p, true);
}

std::vector<std::wstring> Lines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  std::wistringstream in(text);
  for (std::wstring l; std::getline(in, l);) {
    if (!l.empty() && l.back() == L'\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

TEST(SettingsKeys, TableHasEveryKeyOnceInItsKindCounts) {
  std::set<std::wstring> keys;
  int kinds[7] = {};
  int comments = 0;
  for (const SettingRow& r : SettingsKeyRows()) {
    keys.insert(r.key);
    ++kinds[static_cast<int>(r.ref.kind())];
    if (r.comment) {
      ++comments;
      EXPECT_EQ(std::wstring_view(r.comment).substr(0, 7), L"Tweak: ") << r.key;
    }
  }
  EXPECT_EQ(keys.size(), 952u);
  EXPECT_EQ(SettingsKeyRows().size(), 954u);  // two keys hold one row per case
  EXPECT_EQ(kinds[static_cast<int>(SettingKind::Integer)], 595);
  EXPECT_EQ(kinds[static_cast<int>(SettingKind::Long)], 192);
  EXPECT_EQ(kinds[static_cast<int>(SettingKind::String)], 151);
  EXPECT_EQ(kinds[static_cast<int>(SettingKind::Double)], 7);
  EXPECT_EQ(kinds[static_cast<int>(SettingKind::Boolean)], 4);
  EXPECT_EQ(kinds[static_cast<int>(SettingKind::CheckBox)], 4);
  EXPECT_EQ(kinds[static_cast<int>(SettingKind::ListIndex)], 1);
  EXPECT_EQ(comments, 146);
}

TEST(SettingsKeys, EveryKeyRoundTripsInFileOrder) {
  FixedMiniTree = 0;
  const auto rows = SettingsKeyRows();
  for (size_t i = 0; i < rows.size(); ++i) GiveDistinctValue(rows[i], static_cast<int>(i));
  ClrBtnface = 0x123456;
  std::vector<std::wstring> before;
  for (const SettingRow& r : rows) before.push_back(Show(r));

  const std::wstring file = nvtest::ScratchDir() + L"\\roundtrip.ini";
  const std::vector<std::wstring> lines = Lines(SaveSettings(file));
  for (const SettingRow& r : rows) Zero(r);
  const SettingsWalkResult loaded = LoadSettings(file);
  EXPECT_TRUE(loaded.issues.empty());

  // Every key comes back, except that ClrBtnfacePrev is saved from the
  // current button face and MiniTreePathsFixed is not saved when not fixed.
  for (size_t i = 0; i < rows.size(); ++i) {
    const SettingRow& r = rows[i];
    if (r.ref.address() == &ClrBtnface || r.ref.address() == &MiniTreePathsFixed) continue;
    if (r.ref.address() == &ClrBtnfacePrev) {
      EXPECT_EQ(ClrBtnfacePrev, 0x123456);
      continue;
    }
    EXPECT_EQ(Show(r), before[i]) << r.key;
  }

  // The saved section holds the keys in table order, each once, a comment
  // directly above its key.
  std::vector<std::wstring> keysInFile;
  size_t at = 0;
  while (at < lines.size() && lines[at] != L"[Settings]") ++at;
  ASSERT_LT(at, lines.size());
  std::wstring pendingComment;
  std::vector<std::pair<std::wstring, std::wstring>> commentOf;
  for (++at; at < lines.size() && !lines[at].empty(); ++at) {
    if (lines[at].starts_with(L"; ")) {
      pendingComment = lines[at].substr(2);
      continue;
    }
    const std::wstring key = lines[at].substr(0, lines[at].find(L'='));
    keysInFile.push_back(key);
    commentOf.emplace_back(key, pendingComment);
    pendingComment.clear();
  }
  std::vector<std::wstring> expected;
  size_t row = 0;
  for (const SettingRow& r : rows) {
    if (r.gate && !r.gate(false)) continue;
    expected.push_back(r.key);
    EXPECT_EQ(commentOf.at(row).second, r.comment ? r.comment : L"") << r.key;
    ++row;
  }
  EXPECT_EQ(keysInFile, expected);
  EXPECT_EQ(keysInFile.size(), 952u);
}

void WriteIni(const std::wstring& file, const std::wstring& text) {
  FILE* f = _wfopen(file.c_str(), L"wb");
  ASSERT_NE(f, nullptr);
  const wchar_t bom = 0xFEFF;
  fwrite(&bom, sizeof bom, 1, f);
  fwrite(text.data(), sizeof(wchar_t), text.size(), f);
  fclose(f);
}

// The values a saved text gives a key, in order (a key saved twice shows twice).
std::vector<std::wstring> ValuesOf(const std::vector<std::wstring>& lines, std::wstring_view key) {
  std::vector<std::wstring> values;
  const std::wstring prefix = std::wstring(key) + L"=";
  for (const std::wstring& l : lines)
    if (l.starts_with(prefix)) values.push_back(l.substr(prefix.size()));
  return values;
}

TEST(SettingsKeys, BadValuesLoadAsMissingAndNeverStopTheLoad) {
  ShowSystemItems = 7;  // its key is missing: a load resets it
  TabCrumbMatchOptions[2] = 0;
  const std::wstring file = nvtest::ScratchDir() + L"\\bad.ini";
  WriteIni(file,
           L"[Settings]\r\n"
           L"ShowHiddenItems=40000\r\n"            // beyond a 16-bit setting
           L"RLPCount=-5\r\n"                      // a negative count
           L"CEA_TabDoubleClickOnWhite=9\r\n"      // no such action
           L"GFPatternList=\"  *.tmp \"\r\n"
           L"GliderScript=one\u00B6\ttwo\r\n"
           L"ClrInactivePane=\r\n"
           L"ExpandLinks=TRUE\r\n"
           L"CrumbMatchWithSelectedCCTab=1\r\n");
  const SettingsWalkResult r = LoadSettings(file);
  EXPECT_EQ(r.issues.size(), 3u);
  EXPECT_EQ(ShowHiddenItems, 0);
  EXPECT_EQ(RLPCount, 0);
  EXPECT_EQ(CEAActions[2], 0);
  EXPECT_EQ(ShowSystemItems, 0);
  EXPECT_EQ(GFPatternList, L"  *.tmp ");
  EXPECT_EQ(GliderScript, L"one\r\ntwo");
  EXPECT_EQ(ClrInactivePane, -1);  // empty: its own default
  EXPECT_TRUE(ExpandLinks);
  EXPECT_EQ(TabCrumbMatchOptions[2], 1);  // the last key still loads
}

TEST(SettingsKeys, AFileWithoutTheSectionResetsEveryKey) {
  FixedMiniTree = 0;
  const auto rows = SettingsKeyRows();
  for (size_t i = 0; i < rows.size(); ++i) GiveDistinctValue(rows[i], static_cast<int>(i));
  const std::wstring file = nvtest::ScratchDir() + L"\\nosection.ini";
  WriteIni(file, L"[General]\r\nShowHiddenItems=1\r\n");
  LoadSettings(file);
  for (const SettingRow& r : rows) {
    if (r.gate && !r.gate(true)) continue;  // rows that only save keep their variable
    if (r.ref.address() == &ClrInactivePane) {
      EXPECT_EQ(ClrInactivePane, -1);
      continue;
    }
    const std::wstring loaded = Show(r);
    Zero(r);
    EXPECT_EQ(loaded, Show(r)) << r.key;
  }
}

TEST(SettingsKeys, FixedMiniTreeSavesWhatWasLoadedAndButtonFaceIsSavedFromTheWindow) {
  const std::wstring file = nvtest::ScratchDir() + L"\\fixed.ini";
  WriteIni(file, L"[Settings]\r\nMiniTreePaths=C:\\a|C:\\b\r\nClrBtnfacePrev=255\r\n");
  FixedMiniTree = 4;
  ClrBtnface = 0xABCDEF;
  LoadSettings(file);
  EXPECT_EQ(MiniTreePaths, L"C:\\a|C:\\b");
  EXPECT_EQ(MiniTreePathsFixed, L"C:\\a|C:\\b");
  EXPECT_EQ(ClrBtnfacePrev, 255);
  EXPECT_EQ(ClrBtnface, 0xABCDEF);  // a load never touches the window's colour

  MiniTreePaths = L"D:\\changed";
  const std::vector<std::wstring> fixed = Lines(SaveSettings(file));
  EXPECT_EQ(ValuesOf(fixed, L"MiniTreePaths"), std::vector<std::wstring>{L"C:\\a|C:\\b"});
  EXPECT_EQ(ValuesOf(fixed, L"ClrBtnfacePrev"), std::vector<std::wstring>{L"11259375"});

  FixedMiniTree = 0;
  const std::vector<std::wstring> free = Lines(SaveSettings(file));
  EXPECT_EQ(ValuesOf(free, L"MiniTreePaths"), std::vector<std::wstring>{L"D:\\changed"});
}

TEST(SettingsKeys, ControlsOfTheMainWindowLoadAndSave) {
  nv::UniqueWindow check(::CreateWindowExW(0, L"BUTTON", L"wrap", BS_AUTO3STATE, 0, 0, 80, 20,
                                           nullptr, nullptr, nullptr, nullptr));
  nv::UniqueWindow combo(::CreateWindowExW(0, L"COMBOBOX", L"", CBS_DROPDOWNLIST, 0, 0, 80, 120,
                                           nullptr, nullptr, nullptr, nullptr));
  ASSERT_TRUE(check && combo);
  for (const wchar_t* mode : {L"Add", L"Replace", L"Remove"})
    ::SendMessageW(combo.get(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(mode));
  chkInfo[13].hwnd = check.get();
  cboTagsMode.hwnd = combo.get();
  ::SendMessageW(check.get(), BM_SETCHECK, BST_INDETERMINATE, 0);
  ::SendMessageW(combo.get(), CB_SETCURSEL, 2, 0);

  const std::wstring file = nvtest::ScratchDir() + L"\\controls.ini";
  const std::vector<std::wstring> lines = Lines(SaveSettings(file));
  EXPECT_EQ(ValuesOf(lines, L"TPWrap"), std::vector<std::wstring>{L"2"});
  EXPECT_EQ(ValuesOf(lines, L"TagsModeOnIP"), std::vector<std::wstring>{L"2"});

  ::SendMessageW(check.get(), BM_SETCHECK, BST_UNCHECKED, 0);
  ::SendMessageW(combo.get(), CB_SETCURSEL, 0, 0);
  LoadSettings(file);
  EXPECT_EQ(::SendMessageW(check.get(), BM_GETCHECK, 0, 0), BST_INDETERMINATE);
  EXPECT_EQ(::SendMessageW(combo.get(), CB_GETCURSEL, 0, 0), 2);

  // An index the list does not have leaves the selection alone.
  WriteIni(file, L"[Settings]\r\nTagsModeOnIP=5\r\n");
  LoadSettings(file);
  EXPECT_EQ(::SendMessageW(combo.get(), CB_GETCURSEL, 0, 0), 2);
  chkInfo[13].hwnd = nullptr;
  cboTagsMode.hwnd = nullptr;
}

}  // namespace
}  // namespace nv
