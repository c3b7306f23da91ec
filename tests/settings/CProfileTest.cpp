#include "settings/CProfile.h"
#include "settings/IniList.h"
#include "settings/ValueText.h"
#include "SettingsTestFiles.h"
#include <gtest/gtest.h>

namespace {

using nvtest::ReadUtf16;
using nvtest::ScratchFile;
using nvtest::StoreRecorder;
using nvtest::WriteUtf16;

// Loads `text` (written as UTF-16 with BOM) into a profile in load direction.
nv::CProfile Loaded(const std::wstring& name, const std::wstring& text, bool unquote = true,
                    bool continuation = true) {
  std::wstring path = ScratchFile(name);
  WriteUtf16(path, text);
  nv::CProfile p;
  p.SetFileName(path);
  EXPECT_TRUE(p.LoadBuffer(true, unquote, false, continuation));
  p.SetReadMode(true);
  return p;
}

std::wstring Get(nv::CProfile& p, const wchar_t* section, const wchar_t* key, bool* foundOut = nullptr) {
  bool found = false;
  std::wstring v = p.getBufferedValue(section, key, found);
  if (foundOut) *foundOut = found;
  return v;
}

TEST(CProfileRead, LineRules) {
  nv::CProfile p = Loaded(L"rules.ini",
                          L"; comment\r\n[A]\r\n[B]\r\n  k  =  1  \r\n"
                          L"q=\" two blanks \"\r\nText=first\r\nsecond\r\n\r\n"
                          L"\xFF3B" L"C]\r\nwide=\x3000x\x3000\r\n");
  EXPECT_EQ(p.BufferLineCount(), 4);
  EXPECT_EQ(Get(p, L"B", L"k"), L"1");
  EXPECT_EQ(Get(p, L"B", L"q"), L" two blanks ");
  EXPECT_EQ(Get(p, L"B", L"Text"), L"first\r\nsecond");
  EXPECT_EQ(Get(p, L"C", L"wide"), L"x");
  bool found = true;
  found = false;
  EXPECT_EQ(Get(p, L"A", L"k", &found), L"");
  EXPECT_FALSE(found) << "a header without keys is lost to the next one";

  nv::CProfile raw = Loaded(L"rules2.ini", L"[B]\r\nq=\"x\"\r\nText=first\r\nsecond\r\n", false, false);
  EXPECT_EQ(Get(raw, L"B", L"q"), L"\"x\"");
  EXPECT_EQ(Get(raw, L"B", L"Text"), L"first");
  bool secondIsKey = false;
  EXPECT_EQ(Get(raw, L"B", L"second", &secondIsKey), L"");
  EXPECT_TRUE(secondIsKey);
}

TEST(CProfileRead, EncodingsAndLineBreaks) {
  struct Case { const char* name; std::string bytes; bool detectUtf8; const wchar_t* value; };
  const std::string e9 = "\xC3\xA9";  // "é" in UTF-8
  const Case cases[] = {
      {"utf-8 bom, LF", "\xEF\xBB\xBF[S]\nk=" + e9 + "\n", false, L"\x00E9"},
      {"utf-8 no bom, CR", "[S]\rk=" + e9 + "\r", true, L"\x00E9"},
      {"utf-16be bom", std::string("\xFE\xFF\0[\0S\0]\0\r\0\n\0k\0=\0\xE9", 18), false, L"\x00E9"},
      {"utf-16le no bom", std::string("[\0S\0]\0\n\0k\0=\0x\0", 14), false, L"x"},
  };
  for (const Case& c : cases) {
    std::wstring path = ScratchFile(L"enc.ini");
    nvtest::WriteBytes(path, c.bytes);
    nv::CProfile p;
    p.SetFileName(path);
    ASSERT_TRUE(p.LoadBuffer(true, true, c.detectUtf8, true)) << c.name;
    EXPECT_EQ(Get(p, L"S", L"k"), c.value) << c.name;
  }
}

TEST(CProfileRead, LookupStaysInsideItsSection) {
  StoreRecorder rec;
  nv::CProfile p = Loaded(L"lookup.ini", L"[A]\r\na=1\r\nb=\r\nc=3\r\n[B]\r\nx=9\r\nd=B's d\r\n");
  // File order, then backward.
  EXPECT_EQ(Get(p, L"A", L"a"), L"1");
  bool emptyFound = false;
  EXPECT_EQ(Get(p, L"A", L"b", &emptyFound), L"");
  EXPECT_TRUE(emptyFound) << "a key with an empty value exists";
  EXPECT_EQ(Get(p, L"A", L"c"), L"3");
  // The cursor now stands on B's first record: a key missing from A must
  // not take B's value, and A's keys (the last one too) are still found.
  bool found = false;
  EXPECT_EQ(Get(p, L"A", L"x", &found), L"");
  EXPECT_FALSE(found);
  EXPECT_EQ(rec.log.size(), 1u);
  EXPECT_NE(rec.log[0].find(L"crossed borders for key x: section A > B"), std::wstring::npos);
  EXPECT_EQ(Get(p, L"A", L"c"), L"3");
  EXPECT_EQ(Get(p, L"A", L"a"), L"1");
  EXPECT_EQ(Get(p, L"B", L"d"), L"B's d");
  EXPECT_EQ(Get(p, L"A", L"d", &found), L"");
  EXPECT_FALSE(found);

  // The administrator file never writes the crossed-borders line.
  rec.log.clear();
  nv::CProfile admin = Loaded(L"Admin.ini", L"[A]\r\na=1\r\n[B]\r\nx=9\r\n");
  EXPECT_EQ(Get(admin, L"A", L"a"), L"1");
  EXPECT_EQ(Get(admin, L"A", L"zz"), L"");
  EXPECT_TRUE(rec.log.empty());
}

TEST(CProfileRead, MissingOrEmptyFileFallsBackToKeyByKey) {
  nv::CProfile p;
  p.SetFileName(ScratchFile(L"no-such.ini"));
  EXPECT_FALSE(p.LoadBuffer(true, true, false, true));
  EXPECT_FALSE(p.Buffered());
  p.SetReadMode(true);
  p.SetSection(L"S");
  int32_t v = 7;
  EXPECT_EQ(p.ExchangeValue(L"k", v), 0);
  EXPECT_EQ(v, 0);
}

// Every kind saves to the text it must have and loads back unchanged.
TEST(CProfileExchange, RoundTripOfEveryKind) {
  StoreRecorder rec;
  std::wstring path = ScratchFile(L"kinds.ini");
  int16_t flag = -1, sw = 1;
  int32_t big = -2000000000;
  long l = 123456;
  uint8_t byte = 200;
  double d = 2.5;
  float f = 9.75f;
  bool yes = true, no = false;
  std::wstring multi = L"line 1\r\nline 2", blanks = L"  padded  ", plain = L"C:\\x y";
  auto exchange = [&](nv::CProfile& p) {
    p.SetSection(L"K");
    p.ExchangeValue(L"Flag", flag);
    p.ExchangeValue(L"Switch", sw);
    p.ExchangeValue(L"Big", big);
    p.ExchangeValue(L"Long", l);
    p.ExchangeValue(L"Byte", byte);
    p.ExchangeValue(L"Double", d);
    p.ExchangeValue(L"Single", f);
    p.ExchangeValue(L"Yes", yes, L"Tweak: a hidden one");
    p.ExchangeValue(L"No", no);
    p.ExchangeValue(L"Multi", multi, {}, false, true);
    p.ExchangeValue(L"Blanks", blanks, {}, true);
    p.ExchangeValue(L"Plain", plain);
  };
  nv::CProfile save;
  save.SetFileName(path);
  save.SetBuffered(true);
  exchange(save);
  ASSERT_TRUE(save.Flush(true, L"", true));
  const std::wstring dec(1, nv::UserNumberFormat().decimal);
  EXPECT_EQ(ReadUtf16(path),
            L"; Norvanta 3.14.0159 configuration file\r\n; Windows 10.0.19045\r\n"
            L"; 2026-12-17 09:05:07\r\n[K]\r\nFlag=-1\r\nSwitch=1\r\nBig=-2000000000\r\n"
            L"Long=123456\r\nByte=200\r\nDouble=2" + dec + L"5\r\nSingle=9" + dec + L"75\r\n"
            L"; Tweak: a hidden one\r\nYes=1\r\nNo=0\r\n"
            L"Multi=line 1\x00B6\tline 2\r\nBlanks=\"  padded  \"\r\nPlain=C:\\x y\r\n\r\n");

  flag = sw = 0; big = 0; l = 0; byte = 0; d = 0; f = 0; yes = false; no = true;
  multi.clear(); blanks.clear(); plain.clear();
  nv::CProfile load;
  load.SetFileName(path);
  ASSERT_TRUE(load.LoadBuffer(true, true, false, true));
  load.SetReadMode(true);
  exchange(load);
  EXPECT_EQ(flag, -1);
  EXPECT_EQ(sw, 1);
  EXPECT_EQ(big, -2000000000);
  EXPECT_EQ(l, 123456);
  EXPECT_EQ(byte, 200);
  EXPECT_DOUBLE_EQ(d, 2.5);
  EXPECT_FLOAT_EQ(f, 9.75f);
  EXPECT_TRUE(yes);
  EXPECT_FALSE(no);
  EXPECT_EQ(multi, L"line 1\r\nline 2");
  EXPECT_EQ(blanks, L"  padded  ");
  EXPECT_EQ(plain, L"C:\\x y");
  EXPECT_TRUE(load.LoadIssues().empty());
}

TEST(CProfileExchange, LoadRules) {
  StoreRecorder rec;
  nv::CProfile p = Loaded(L"loadrules.ini",
                          L"[S]\r\nnum=12abc\r\nhalf=1.5\r\nhalf2=2.5\r\nhex=&HFF\r\n"
                          L"huge=99999\r\nafter=4\r\nb1=1\r\nb2=-1\r\nb3=True\r\nb4=true\r\n"
                          L"b5=0\r\nb6=False\r\nb7=yes\r\nempty=\r\n"
                          L"marker=a\x0002\x0002" L"b\r\n");
  p.SetSection(L"S");
  int32_t num = 0, half = 0, half2 = 0, hex = 0, color = 5, colorNoDefault = 5;
  int16_t huge = 3, after = 0;
  p.ExchangeValue(L"num", num);
  p.ExchangeValue(L"half", half);
  p.ExchangeValue(L"half2", half2);
  p.ExchangeValue(L"hex", hex);
  EXPECT_EQ(num, 12);
  EXPECT_EQ(half, 2);
  EXPECT_EQ(half2, 2) << "halves round to even";
  EXPECT_EQ(hex, 255);
  // Out of range for 16 bits: taken as missing, noted, and the load goes on.
  EXPECT_EQ(p.ExchangeValue(L"huge", huge, {}, false, false, 7), 1);
  EXPECT_EQ(huge, 7);
  ASSERT_EQ(p.LoadIssues().size(), 1u);
  EXPECT_NE(p.LoadIssues()[0].find(L"huge=99999"), std::wstring::npos);
  p.ExchangeValue(L"after", after);
  EXPECT_EQ(after, 4);

  struct { const wchar_t* key; bool expected; } bools[] = {
      {L"b1", true}, {L"b2", true}, {L"b3", true}, {L"b4", true},
      {L"b5", false}, {L"b6", false}, {L"b7", false}};
  for (auto& c : bools) {
    bool v = !c.expected;
    p.ExchangeValue(c.key, v);
    EXPECT_EQ(v, c.expected) << c.key;
  }
  // Missing and empty keys: the empty default, never the old value.
  EXPECT_EQ(p.ExchangeValue(L"empty", color, {}, false, false, -1), 1);
  EXPECT_EQ(color, -1);
  EXPECT_EQ(p.ExchangeValue(L"missing", colorNoDefault), 0);
  EXPECT_EQ(colorNoDefault, 0);
  std::wstring text = L"old";
  p.ExchangeValue(L"missing", text, {}, false, false, -1);
  EXPECT_EQ(text, L"-1");
  p.ExchangeValue(L"marker", text, {}, false, true);
  EXPECT_EQ(text, L"a\r\nb");
}

TEST(CProfileExchange, UnbufferedReadAndWriteUseOurOwnText) {
  std::wstring path = ScratchFile(L"direct.ini");
  WriteUtf16(path, L"[S]\r\nnum=12abc\r\nq=\"  x  \"\r\n[T]\r\nk=1\r\n");
  nv::CProfile p;
  p.SetFileName(path);
  p.SetReadMode(true);
  p.SetSection(L"S");
  int32_t num = 1;
  std::wstring q;
  EXPECT_EQ(p.ExchangeValue(L"num", num), 1);
  EXPECT_EQ(num, 0) << "key-by-key reading converts only whole numbers";
  p.ExchangeValue(L"q", q);
  EXPECT_EQ(q, L"  x  ");

  p.SetReadMode(false);
  int32_t seven = 7;
  EXPECT_NE(p.ExchangeValue(L"num", seven), 0);
  p.SetSection(L"New");
  std::wstring v = L"v";
  EXPECT_NE(p.ExchangeValue(L"n", v), 0);
  EXPECT_EQ(ReadUtf16(path), L"[S]\r\nnum=7\r\nq=\"  x  \"\r\n[T]\r\nk=1\r\n\r\n[New]\r\nn=v\r\n");

  std::wstring value = L"a b";
  DWORD err = 0;
  std::wstring fresh = ScratchFile(L"fresh.ini");
  EXPECT_EQ(nv::WriteKeyDirect(false, fresh, L"Settings", L"LanguageFile", value, true, true, err), 1);
  EXPECT_EQ(value, L"\"a b\"");
  std::wstring back;
  EXPECT_EQ(nv::WriteKeyDirect(true, fresh, L"Settings", L"LanguageFile", back, false, false, err), 1);
  EXPECT_EQ(back, L"a b");
  EXPECT_EQ(ReadUtf16(fresh).substr(0, 12), L"[Settings]\r\n");
  bool found = false;
  EXPECT_EQ(nv::IniKeyRW(L"k", L"T", path, true, false, found), L"1");
  EXPECT_TRUE(found);
  EXPECT_EQ(nv::IniKeyRW(L"zz", L"T", path, false, false, found), L"");
  EXPECT_FALSE(found);
}

TEST(CProfileWrite, SectionsGatherUnlessSequential) {
  StoreRecorder rec;
  nv::CProfile p;
  p.SetFileName(ScratchFile(L"order.ini"));
  p.SetBuffered(true);
  int32_t v = 1;
  p.SetSection(L"A"); p.ExchangeValue(L"a1", v); p.ExchangeValue(L"a2", v);
  p.SetSection(L"B"); p.ExchangeValue(L"b1", v);
  p.SetSection(L""); p.ExchangeValue(L"lost", v);
  p.SetSection(L"a"); p.ExchangeValue(L"a3", v);
  auto body = [](const std::wstring& t) { return t.substr(t.find(L"\r\n[") + 2); };
  EXPECT_EQ(body(p.BuildFileText(L"", false)),
            L"[A]\r\na1=1\r\na2=1\r\na3=1\r\n\r\n[B]\r\nb1=1\r\n\r\n");
  EXPECT_EQ(body(p.BuildFileText(L"", true)),
            L"[A]\r\na1=1\r\na2=1\r\n\r\n[B]\r\nb1=1\r\n\r\n[a]\r\na3=1\r\n\r\n");
  EXPECT_EQ(p.BuildFileText(L"panewise settings - pane 2", true).substr(0, 67),
            L"; Norvanta 3.14.0159 configuration file: panewise settings - pane 2");
}

TEST(CProfileWrite, FailedSaveKeepsTheOldFile) {
  StoreRecorder rec;
  std::wstring path = ScratchFile(L"readonly.ini");
  WriteUtf16(path, L"[Old]\r\nk=1\r\n");
  ASSERT_TRUE(::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  nv::CProfile p;
  p.SetFileName(path);
  EXPECT_FALSE(p.Flush(true, L"", true)) << "nothing buffered: nothing to write";
  p.SetBuffered(true);
  p.SetSection(L"New");
  int32_t v = 2;
  p.ExchangeValue(L"k", v);
  EXPECT_FALSE(p.Flush(true, L"", true));
  ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadUtf16(path), L"[Old]\r\nk=1\r\n");
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0], L"Save Settings Failed\r\n\r\n" + path);

  // A hidden file stays hidden when it is replaced.
  ASSERT_TRUE(::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
  EXPECT_TRUE(p.Flush(true, L"", true));
  EXPECT_NE(::GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
  EXPECT_NE(ReadUtf16(path).find(L"[New]\r\nk=2\r\n"), std::wstring::npos);

  // A missing folder is created; no temporary file stays behind.
  std::wstring deep = nvtest::ScratchDir() + L"\\made\\here\\x.ini";
  p.SetFileName(deep);
  EXPECT_TRUE(p.Flush(true, L"", true));
  WIN32_FIND_DATAW fd;
  HANDLE h = ::FindFirstFileW((nvtest::ScratchDir() + L"\\made\\here\\*.tmp").c_str(), &fd);
  EXPECT_EQ(h, INVALID_HANDLE_VALUE);
  if (h != INVALID_HANDLE_VALUE) ::FindClose(h);
}

TEST(CProfileConvert, ValueToDoubleFollowsTheLocale) {
  nv::NumberFormat saved = nv::UserNumberFormat();
  struct Case { wchar_t decimal, group; const wchar_t* text; bool independent; double expected; };
  const Case cases[] = {
      {L'.', L',', L"1,5", true, 1.5},   {L',', L'.', L"1,5", true, 1.5},
      {L'.', L',', L"abc", true, 0},     {L'.', L',', L"2.25", true, 2.25},
      {L',', L'.', L"2.25", true, 2.25}, {L'.', L',', L"1,000", false, 1000},
      {L',', L'.', L"3,5", false, 3.5},  {L'.', L',', L"12abc", false, 0},
  };
  for (const Case& c : cases) {
    nv::UserNumberFormat() = {c.decimal, c.group};
    EXPECT_DOUBLE_EQ(nv::CProfile::ValueToDouble(c.text, c.independent), c.expected)
        << c.text << " decimal " << static_cast<char>(c.decimal);
  }
  nv::UserNumberFormat() = saved;
}

TEST(CProfileRead, ListingOperations) {
  std::wstring path = ScratchFile(L"list.ini");
  WriteUtf16(path, L"[X]\r\na=1\r\nb = 2\r\n[Y]\r\nc=3\r\n");
  nv::CProfile p;
  std::wstring text, error;
  EXPECT_EQ(p.ListFileSections(path, L"", L"|", false, text, error), 2);
  EXPECT_EQ(text, L"X|Y");
  EXPECT_EQ(p.ListFileSections(path, L"x", L"|", false, text, error), 2);
  EXPECT_EQ(text, L"a=1|b=2");
  EXPECT_EQ(p.ListFileSections(ScratchFile(L"none.ini"), L"X", L"|", false, text, error), 0);
  EXPECT_EQ(error, L"Did not find: " + ScratchFile(L"none.ini"));
  p.SetFileName(path);
  p.SetSection(L"X");
  std::vector<std::wstring> names;
  EXPECT_EQ(p.GetKeyNames(names), 2);
  EXPECT_EQ(names[1], L"b");
  EXPECT_EQ(p.GetSectionNames(names), 2);
}

TEST(IniList, CountedListsRoundTripAndBadCountsAreBounded) {
  StoreRecorder rec;
  std::wstring path = ScratchFile(L"list2.ini");
  std::vector<std::wstring> list = {L"unused", L"D:\\base\\a.cat", L"F:\\two\r\nlines", L"E:\\x"};
  nv::CProfile save;
  save.SetFileName(path);
  save.SetBuffered(true);
  nv::IniListRW(save, false, L"Paths", list, L"P", 1, true, true, L"D:\\base");
  ASSERT_TRUE(save.Flush(false, L"", true));
  EXPECT_NE(ReadUtf16(path).find(L"[Paths]\r\nCount=3\r\nP1=\"a.cat\"\r\nP2=\"F:\\two\x00B6\tlines\"\r\n"),
            std::wstring::npos);

  std::vector<std::wstring> back;
  nv::CProfile load = Loaded(L"list2.ini", ReadUtf16(path));
  nv::IniListRW(load, true, L"Paths", back, L"P", 1, false, true, L"D:\\base");
  EXPECT_EQ((std::vector<std::wstring>(back.begin() + 1, back.end())),
            (std::vector<std::wstring>(list.begin() + 1, list.end())));

  for (const wchar_t* count : {L"-4", L"2000000000"}) {
    nv::CProfile bad = Loaded(L"badlist.ini", std::wstring(L"[L]\r\nCount=") + count + L"\r\n1=a\r\n[After]\r\nk=7\r\n");
    std::vector<std::wstring> entries;
    nv::IniListRW(bad, true, L"L", entries, L"", 1, false, false, L"");
    EXPECT_LE(entries.size(), 4u) << count;
    bad.SetSection(L"After");
    int32_t k = 0;
    bad.ExchangeValue(L"k", k);
    EXPECT_EQ(k, 7) << "the load goes on after a bad count";
  }
}

TEST(CProfileExchange, ControlsSaveAndRestoreTheirState) {
  std::wstring path = ScratchFile(L"controls.ini");
  HINSTANCE inst = ::GetModuleHandleW(nullptr);
  HWND parent = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, inst, nullptr);
  auto make = [&](const wchar_t* cls, DWORD style) {
    return ::CreateWindowExW(0, cls, L"", WS_CHILD | style, 0, 0, 100, 100, parent, nullptr, inst, nullptr);
  };
  HWND check = make(L"BUTTON", BS_AUTO3STATE);
  HWND combo = make(L"COMBOBOX", CBS_DROPDOWNLIST);
  HWND shortCombo = make(L"COMBOBOX", CBS_DROPDOWNLIST);
  HWND edit = make(L"EDIT", ES_MULTILINE);
  HWND options[3] = {make(L"BUTTON", BS_RADIOBUTTON), make(L"BUTTON", BS_RADIOBUTTON),
                     make(L"BUTTON", BS_RADIOBUTTON)};
  for (const wchar_t* s : {L"a", L"b", L"c", L"d", L"e", L"f"})
    ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  for (const wchar_t* s : {L"a", L"b", L"c"})
    ::SendMessageW(shortCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  ::SendMessageW(check, BM_SETCHECK, BST_INDETERMINATE, 0);
  ::SendMessageW(combo, CB_SETCURSEL, 5, 0);
  ::SendMessageW(shortCombo, CB_SETCURSEL, 1, 0);
  ::SendMessageW(options[2], BM_SETCHECK, BST_CHECKED, 0);
  ::SetWindowTextW(edit, L" first line\r\nsecond");

  auto exchange = [&](nv::CProfile& p, HWND listForIndex) {
    p.SetSection(L"C");
    p.ExchangeCheckBox(L"Check", check);
    p.ExchangeListIndex(L"Index", listForIndex);
    p.ExchangeOptionGroup(L"Option", options);
    p.ExchangeTextBox(L"Text", edit);
  };
  nv::CProfile save;
  save.SetFileName(path);
  save.SetBuffered(true);
  exchange(save, combo);
  ASSERT_TRUE(save.Flush(false, L"", true));

  ::SendMessageW(check, BM_SETCHECK, BST_UNCHECKED, 0);
  ::SendMessageW(options[2], BM_SETCHECK, BST_UNCHECKED, 0);
  ::SendMessageW(options[0], BM_SETCHECK, BST_CHECKED, 0);
  ::SetWindowTextW(edit, L"");
  nv::CProfile load;
  load.SetFileName(path);
  ASSERT_TRUE(load.LoadBuffer(true, true, false, true));
  load.SetReadMode(true);
  exchange(load, shortCombo);
  EXPECT_EQ(::SendMessageW(check, BM_GETCHECK, 0, 0), BST_INDETERMINATE);
  EXPECT_EQ(::SendMessageW(shortCombo, CB_GETCURSEL, 0, 0), 1) << "index 5 does not fit 3 entries";
  EXPECT_EQ(::SendMessageW(options[2], BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(::SendMessageW(options[0], BM_GETCHECK, 0, 0), BST_UNCHECKED);
  wchar_t buf[64] = {};
  ::GetWindowTextW(edit, buf, 64);
  EXPECT_STREQ(buf, L" first line");
  ::DestroyWindow(parent);
}

}  // namespace
