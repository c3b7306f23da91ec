#include "util/vars/ExpandLocation.h"
#include "util/vars/VarContext.h"
#include "util/vars/VariableResolver.h"

#include "FakePanes.h"
#include "testing/Harness.h"
#include "platform/Win.h"
#include "util/paths/EnvVars.h"
#include "util/paths/LocationTables.h"
#include "app/util/MsgBox.h"

#include "util/paths/SettingsReset.h"

#include <gtest/gtest.h>

#include <map>

namespace nv {
namespace {

class Resolver : public ::testing::Test {
protected:
  std::map<std::wstring, std::wstring> files;
  std::wstring clipboard;
  int fileReads = 0;

  void SetUp() override {
    VarHost() = ResolverHost{};
    VarServices() = ResolverServices{};
    VarServices().clipboardText = [this](std::wstring_view) { return clipboard; };
    VarServices().readTextFile = [this](const std::wstring& path, std::wstring& text) {
      ++fileReads;
      auto it = files.find(path);
      if (it == files.end()) return false;
      text = it->second;
      return true;
    };
    ResetCustomColumn();
    ScriptRun() = ScriptRunContext{};
    Events() = EventContext{};
    ResetSpecialFolders();
    test::ResetLocationSettings();
    auto& p = Places();
    p = AppPlaces{};
    AppPath = L"D:\\Tools\\";
    AppExeName = IniName = L"Norvanta";
    DataPath = L"D:\\Tools\\Data\\";
    ScriptsPath = L"D:\\Tools\\Scripts\\";
    p.paneData[0] = L"D:\\Tools\\Data\\Pane1\\";
    p.paneData[1] = L"D:\\Tools\\Data\\Pane2\\";
    TagsDbFile = L"D:\\Tools\\Data\\tag.dat";
    AppVerMajor = 1, AppVerMinor = 2, AppVerRevision = 3;
    ResetAppVersionCache();
  }
  void TearDown() override { VarServices() = DefaultResolverServices(); }
};

TEST_F(Resolver, QuickExitsAndUnknownNames) {
  int asked = 0;
  VarHost().getListPane = [&](std::wstring_view) -> ListPaneView* { ++asked; return nullptr; };
  EXPECT_EQ(ResolveVariables(L"plain text"), L"plain text");
  EXPECT_EQ(ResolveVariables(L"a > b < c"), L"a > b < c");
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(ResolveVariables(L"x<crlf>y<CRLF>"), L"x\r\ny<CRLF>");
  EXPECT_EQ(ResolveVariables(L"<nothing> <ZQDATA> <Cc_name>"), L"<nothing> <ZQDATA> <Cc_name>");
}

TEST_F(Resolver, WithoutPanesOnlyPaneFamiliesStay) {
  clipboard = L"clip";
  files[L"D:\\Tools\\Scripts\\part.txt"] = L"PART";
  EXPECT_EQ(ResolveVariables(L"<curpath>|<curitem>|<zqdata>|<clipboard>|<file part.txt>|<drop>"),
            L"<curpath>|<curitem>|D:\\Tools\\Data|clip|PART|<drop>");
}

TEST_F(Resolver, CustomColumnVariables) {
  auto& cc = CustomColumn();
  cc.itemTexts[0] = L"C:\\Docs\\Report.TXT";
  cc.itemTexts[1] = L"cell";
  cc.itemTexts[2] = L"Caption";
  cc.attributes = 32;
  cc.size = 1536;
  cc.index = 7;
  struct { const wchar_t* in; const wchar_t* out; } cases[] = {
      {L"<cc_name>", L"Report.TXT"}, {L"<cc_base>", L"Report"},  {L"<cc_path>", L"C:\\Docs\\"},
      {L"<cc_ext>", L"txt"},         {L"<cc_size>", L"1536"},    {L"<cc_isfolder>", L"0"},
      {L"<cc_index>", L"7"},         {L"<cc_isselected>", L"-1"}, {L"<cc_cell>/<cc_caption>", L"cell/Caption"},
      {L"<cc_item_ds>", L"C:\\Docs\\Report.TXT"}, {L"<CC_NAME>", L"<CC_NAME>"},
  };
  for (auto& c : cases) EXPECT_EQ(ResolveVariables(c.in), c.out) << c.in;
  cc.size = 1.5;
  EXPECT_EQ(ResolveVariables(L"<cc_size>"), L"1.5");
  cc.itemTexts[0] = L"C:\\Docs";
  cc.attributes = 16;
  EXPECT_EQ(ResolveVariables(L"<cc_isfolder>"), L"1");
  EXPECT_EQ(ResolveVariables(L"<cc_item_ds>"), L"C:\\Docs\\");
  EXPECT_EQ(ResolveVariables(L"<cc_ext>"), L"<cc_ext>");
  ResetCustomColumn();
  EXPECT_EQ(ResolveVariables(L"<cc_size>,<cc_index>,<cc_isselected>,<cc_item>."), L"-1,-1,-1,.");
}

TEST_F(Resolver, ProgramFolderAndScriptContextVariables) {
  struct { const wchar_t* in; const wchar_t* out; } cases[] = {
      {L"<zqpath>", L"D:\\Tools"},       {L"<zqdrive>", L"D:"},          {L"<zqparent>", L"D:"},
      {L"<zqini>", L"Norvanta.ini"},     {L"<zq>", L"D:\\Tools\\Norvanta.exe"}, {L"<zqver>", L"1.02.0003"},
      {L"<zqtagdatfile>", L"tag.dat"},   {L"<zqpane>", L"D:\\Tools\\Data\\Pane1"},
  };
  for (auto& c : cases) EXPECT_EQ(ResolveVariables(c.in), c.out) << c.in;
  Places().activePane = 1;
  EXPECT_EQ(ResolveVariables(L"<zqpane>"), ResolveVariables(L"<zqpane2>"));
  EXPECT_EQ(ResolveVariables(L"<g_path>"), L"<g_path>");
  ScriptRun().code = 32;
  ScriptRun().contextPath = L"C:\\Hover\\";
  EXPECT_EQ(ResolveVariables(L"<g_path>"), L"C:\\Hover");
  ScriptRun().code = 16;
  ScriptRun().extraColumnIndex = 3;  // beyond the table: a run-time error for the caller
  EXPECT_THROW(ResolveVariables(L"<extra_popuplist>"), std::out_of_range);
}

TEST_F(Resolver, PaneAndItemVariables) {
  test::FakeWindow w;
  w.pane1.path = L"C:\\Work\\";
  w.pane1.focused = L"C:\\Work\\a.txt";
  w.pane1.selected = {L"C:\\Work\\a.txt", L"C:\\Work\\b c.txt"};
  w.pane2.path = L"E:\\Other";
  w.tabs.captions = {L"Work"};
  VarHost().mainWindow = reinterpret_cast<HWND>(static_cast<uintptr_t>(4242));
  struct { const wchar_t* in; const wchar_t* out; } cases[] = {
      {L"<curpath>", L"C:\\Work"},        {L"<curitempath>", L"C:\\Work"},   {L"<curitem>", L"C:\\Work\\a.txt"},
      {L"<curname>|<curtitle>", L"a.txt|a.txt"}, {L"<curext>", L"txt"},      {L"<curbase>", L"a"},
      {L"<curlen>", L"13"},               {L"<path 2>", L"E:\\Other"},       {L"<otherpath>", L"E:\\Other"},
      {L"<curfolder>", L"Work"},          {L"<curtab>", L"Work"},            {L"<focitem>", L"C:\\Work\\a.txt"},
      {L"<selitem>", L"C:\\Work\\a.txt"}, {L"<selitems>", L"\"C:\\Work\\a.txt\" \"C:\\Work\\b c.txt\""},
      {L"<selitems ;>", L"C:\\Work\\a.txt;C:\\Work\\b c.txt"}, {L"<tab>|<space>|<hwnd>", L"\t| |4242"},
  };
  for (auto& c : cases) EXPECT_EQ(ResolveVariables(c.in), c.out) << c.in;
  // A caller's item changes the name family, not <curitem>.
  EXPECT_EQ(ResolveVariables(L"<curname> <curitem>", L"D:\\x\\a.b"), L"a.b C:\\Work\\a.txt");
  EXPECT_EQ(LastEffectiveItem(), L"D:\\x\\a.b");
  w.pane1.focusedKind = 2;  // a folder
  EXPECT_EQ(ResolveVariables(L"[<curext>][<cursize>][<curbase>]"), L"[][][a.txt]");
  w.tree.focused = true;
  w.tree.selectedPath = L"D:\\Data\\";
  EXPECT_EQ(ResolveVariables(L"<focitem>"), L"D:\\Data");
  w.pane1.path = L"D:\\";
  EXPECT_EQ(ResolveVariables(L"<curfolder> <curpath>"), L"D D:");
  w.pane1.path = L"\\\\srv\\share";
  EXPECT_EQ(ResolveVariables(L"<curfs>"), L"<curfs>");
  // In rename mode the item-dependent forms are left for the rename engine.
  EXPECT_EQ(ResolveVariables(L"<folder>", L"C:\\a\\b.txt", L"", L"", true), L"<folder>");
  EXPECT_EQ(ResolveVariables(L"<folder>", L"C:\\a\\b.txt"), L"a");
}

TEST_F(Resolver, ThumbnailFolder) {
  test::FakeWindow w;
  w.pane1.path = L"C:\\Work\\";
  w.tree.selectedPath = L"D:\\Tree\\";
  Places().thumbsPath = L"E:\\Cache\\";
  EXPECT_EQ(ResolveVariables(L"<zqthumbs>"), L"E:\\Cache");
  PathSettings().CachePathResolveFromCurrent = 1;
  PathSettings().CacheDir = L"Thumbs";
  EXPECT_EQ(ResolveVariables(L"<zqthumbs>"), L"C:\\Work\\Thumbs");
  w.pane1.useContent = true;  // a list fed from elsewhere: the tree's folder counts
  EXPECT_EQ(ResolveVariables(L"<zqthumbs>"), L"D:\\Tree\\Thumbs");
}

TEST_F(Resolver, EventDropRepeatAndPrefixedVariables) {
  test::FakeWindow w;
  w.pane1.path = L"C:\\";
  w.pane1.selected = {L"C:\\s1", L"C:\\s2"};
  auto& ev = Events();
  ev.dropList = std::wstring(L"C:\\d1") + L'\0' + L"C:\\d2";
  ev.fileOp = {L"Copy", L"C:\\src", L"D:\\dst", L"", L"", L"12"};
  EXPECT_EQ(ResolveVariables(L"<drop>"), L"C:\\d1\r\nC:\\d2");
  EXPECT_EQ(ResolveVariables(L"<drop>", {}, {}, {}, false, true), L"<drop>");
  EXPECT_EQ(ResolveVariables(L"<CEA_FileOp> <CEA_TimeMsecs>"), L"Copy 12");
  ev.dropList.clear();
  EXPECT_EQ(ResolveVariables(L"<dropsel>"), L"C:\\s1\r\nC:\\s2");
  EXPECT_EQ(ResolveVariables(L"a<crlf 2>b<space 3>c<tab 1>"), L"a\r\n\r\nb   c\t");
  EXPECT_EQ(ResolveVariables(L"<srcname>|<srcext>|<srcbase>", L"", L"C:\\in\\My.Archive.ZIP", L"src"),
            L"My.Archive.ZIP|zip|My.Archive");
  EXPECT_EQ(ResolveVariables(L"<srcname>"), L"<srcname>");
}

TEST_F(Resolver, ShorthandsReachNativeVariables) {
  std::vector<std::wstring> seen;
  VarServices().resolveGetVariables = [&](const std::wstring& text, std::wstring_view, bool&) {
    seen.push_back(text);
    std::wstring out = text;
    for (auto [from, to] : {std::pair{L"<get alias foo>", L"FOO"}, std::pair{L"<get char 41>", L"A"},
                            std::pair{L"<get pick>", L"P"}, std::pair{L"<get twice>", L"<get once>"},
                            std::pair{L"<get once>", L"<get twice>"}}) {
      size_t p = out.find(from);
      if (p != std::wstring::npos) { out.replace(p, wcslen(from), to); break; }
    }
    return out;
  };
  EXPECT_EQ(ResolveVariables(L"<@foo>"), L"FOO");
  EXPECT_EQ(ResolveVariables(L"<U+41><U+42>"), L"A<U+42>");
  EXPECT_EQ(ResolveVariables(L"<pick> \"<pick>\""), L"P \"<pick>\"");
  // A value that holds another form is resolved once more, never a third time.
  seen.clear();
  EXPECT_EQ(ResolveVariables(L"<get twice>"), L"<get twice>");
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(Resolver, ClipboardTextIsNeverResolved) {
  test::FakeWindow w;
  w.pane1.path = L"C:\\";
  w.pane1.focused = L"C:\\x.txt";
  files[L"D:\\Tools\\Scripts\\secret.txt"] = L"SECRET";
  files[L"D:\\Tools\\Scripts\\mine.txt"] = L"MINE";
  clipboard = L"<curitem> <file secret.txt>";
  EXPECT_EQ(ResolveVariables(L"<clp>|<clipboard>"), L"<curitem> <file secret.txt>|<curitem> <file secret.txt>");
  clipboard = L"secret.txt";
  EXPECT_EQ(ResolveVariables(L"<file <clipboard>>"), L"<file secret.txt>");
  EXPECT_EQ(ResolveVariables(L"<file mine.txt><clipboard>"), L"MINEsecret.txt");
  EXPECT_EQ(ResolveVariables(L"<clipboard>", {}, {}, {}, false, false).size(), 10u);
}

TEST_F(Resolver, FileTagsNestAndNeverLoop) {
  files[L"D:\\Tools\\Scripts\\a.txt"] = L"A[<file b.txt>]";
  files[L"D:\\Tools\\Scripts\\b.txt"] = L"B";
  files[L"D:\\Tools\\Scripts\\self.txt"] = L"S<file self.txt>";
  files[L"D:\\Tools\\Scripts\\p.txt"] = L"P<file q.txt>";
  files[L"D:\\Tools\\Scripts\\q.txt"] = L"Q<file p.txt>";
  files[L"C:\\abs.txt"] = L"ABS";
  std::wstring text = L"<file a.txt>+<file b.txt>+<file C:\\abs.txt>+<file missing.txt>";
  EXPECT_EQ(ExpandFileVariables(text), L"A[B]+B+ABS+<file missing.txt>");
  EXPECT_EQ(text, L"A[B]+B+ABS+<file missing.txt>");
  EXPECT_EQ(ResolveVariables(L"<file self.txt>"), L"S<file self.txt>");
  EXPECT_EQ(ResolveVariables(L"<file p.txt>"), L"PQ<file p.txt>");
  EXPECT_LT(fileReads, 20);
}

TEST_F(Resolver, StageOrderDecidesWhatIsResolved) {
  test::FakeWindow w;
  w.pane1.path = L"C:\\";
  w.pane1.focused = L"C:\\<zqdata>.txt";
  CustomColumn().itemTexts[1] = L"<curpath>";
  // An early stage's value is resolved by a later stage...
  EXPECT_EQ(ResolveVariables(L"<cc_cell>"), L"C:");
  // ...a later stage's value is never resolved by an earlier one.
  EXPECT_EQ(ResolveVariables(L"<curname>"), L"<zqdata>.txt");
}

TEST_F(Resolver, ExpandLocationOrder) {
  ::SetEnvironmentVariableW(L"NVLOC", L"<zqdata>");
  deEnv(L"", true, true);
  EXPECT_EQ(ExpandLocation(L"vi:%NVLOC%<zqdata>"), L"vi:%NVLOC%<zqdata>");
  // Percent references go first, so a variable they bring is resolved.
  EXPECT_EQ(ExpandLocation(L"%NVLOC%\\x"), L"D:\\Tools\\Data\\x");
  EXPECT_EQ(ExpandLocation(L"file:///C:/a%20b"), L"file:///C:/a%20b");
  EXPECT_EQ(ExpandLocation(L"file:///C:/a%20b", true), L"C:\\a b");
  ::SetEnvironmentVariableW(L"NVLOC", nullptr);
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {

// The program's own file reader behind file tags, on real files.
TEST(ResolverFiles, RealFilesIncludeEachOther) {
  VarServices() = DefaultResolverServices();
  const std::wstring dir = nvtest::ScratchDir() + L"\\tags";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  auto write = [&](const wchar_t* name, const char* text) {
    HANDLE h = ::CreateFileW((dir + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD n = 0;
    ::WriteFile(h, text, static_cast<DWORD>(strlen(text)), &n, nullptr);
    ::CloseHandle(h);
  };
  write(L"outer.txt", "O(<file inner.txt>)");
  write(L"inner.txt", "I<file outer.txt>");
  ScriptsPath = dir + L"\\";
  EXPECT_EQ(ResolveVariables(L"<file outer.txt>"), L"O(I<file outer.txt>)");
}

}  // namespace
}  // namespace nv
