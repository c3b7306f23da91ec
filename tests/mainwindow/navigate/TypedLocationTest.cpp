// Typed locations: each form of text the address bar accepts, what it
// resolves to and which service it reaches.
#include "mainwindow/navigate/Aliases.h"
#include "mainwindow/navigate/CommandPrompt.h"
#include "settings/EnvironmentSettings.h"
#include "settings/keys/SettingVars.h"
#include "mainwindow/navigate/Navigation.h"
#include "mainwindow/navigate/PaperFolders.h"
#include "app/startup/AppGlobals.h"
#include "app/util/MsgBox.h"
#include "platform/Win.h"
#include "testing/Harness.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {

struct TypedFixture : ::testing::Test {
  std::wstring root;
  TabListModel pane1, pane2;
  Navigation nav;
  std::vector<std::wstring> events;
  std::wstring shown;
  int answer = IDOK;
  int held = 0;                  // modifier keys held
  Navigation::JumpResult jump;   // what the list's jump answers
  PaneTabState atFill;

  void SetUp() override {
    root = nvtest::ScratchDir() + L"\\typed";
    for (const wchar_t* rel : {L"", L"\\Sub", L"\\Sub\\Deep"}) ::CreateDirectoryW((root + rel).c_str(), nullptr);
    ::CloseHandle(::CreateFileW((root + L"\\Sub\\file.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                                nullptr));
    pane1.Insert(root, true, -1, -1);
    pane2.Insert(L"C:\\", true, -1, -1);
    nav.tabs.panes = {&pane1, &pane2};
    nav.tabs.modifiers = [] { return 0; };
    auto log = [this](const std::wstring& e) { events.push_back(e); };
    nav.fillList = [this, log](int, const ListFill& fill) {
      const std::wstring& real = fill.real;
      log(L"fill:" + real);
      shown = real;
      atFill = nav.tabs.paneState[0];
      return true;
    };
    nav.showMissing = [log](int, const std::wstring& d, const std::wstring&) { log(L"missing:" + d); };
    nav.listPath = [this](int) { return shown; };
    nav.selectItem = [log](int, const std::wstring& n) { log(L"select:" + n); };
    nav.find = [log](const std::wstring& f, const std::wstring& p, int32_t, const std::wstring&) {
      log(L"find:" + f + L"?" + p);
      return true;
    };
    nav.applyFilterToList = [log](const std::wstring& p) { log(L"filter:" + p); };
    nav.openItem = [log](const std::wstring& i) { log(L"open:" + i); };
    nav.openInExplorer = [log](const std::wstring& l) {
      log(L"explorer:" + l);
      return true;
    };
    nav.runScript = [log](const std::wstring& s) {
      log(L"script:" + s);
      return true;
    };
    nav.commandPrompt = [log](const std::wstring&, const std::wstring& c, bool admin) {
      log(L"prompt:" + c + (admin ? L" admin" : L""));
    };
    nav.jumpToItems = [this, log](const std::wstring& t, bool back) {
      log(L"jump:" + t + (back ? L" back" : L""));
      return jump;
    };
    nav.editRapidAccess = [log](const std::wstring& e, int) { log(L"raf:" + e); };
    nav.tabs.modifiers = [this] { return held; };
    nav.goToOtherPane = [log](const std::wstring& l, int32_t) { log(L"other:" + l); };
    nav.statusText = [log](const std::wstring& t) { log(L"status:" + t); };
    shown = root;
    SetMessageBoxHook([this, log](const MessageBoxCall& c) -> std::optional<int> {
      // Boxes with the default title ("Norvanta <version>") are told by their text.
      log(L"box:" + (c.title.rfind(L"Norvanta", 0) == 0 ? c.prompt : c.title));
      return answer;
    });
    AliasList().clear();
  }
  void TearDown() override { SetMessageBoxHook({}); }

  std::vector<std::wstring> Expand(std::vector<std::wstring> expected) const {
    for (auto& e : expected) e = ReplaceAll(e, L"<r>", root);
    return expected;
  }
};

struct Case {
  const wchar_t* typed;
  int32_t flags;
  bool result;
  std::vector<std::wstring> events;  // "<r>" stands for the test's root folder
  int held = 0;
  Navigation::JumpResult jump{};
};

// In order: each case starts where the previous one left the pane.
TEST_F(TypedFixture, EachFormReachesItsService) {
  const Case cases[] = {
      {L"  \"Sub\" ", kGoTyped, true, {L"fill:<r>\\Sub"}},
      {L"..", kGoTyped, true, {L"fill:<r>"}},
      {L"Sub\\file.txt", kGoTyped, true, {L"fill:<r>\\Sub", L"select:file.txt"}},
      {L"<r>\\Sub\\Deep", kGoTyped | kGoSelectLastComponent, true, {L"fill:<r>\\Sub", L"select:Deep"}},
      {L"@docs=<r>\\Sub\\Deep", kGoTyped, true, {L"status:alias defined: @docs=<r>\\Sub\\Deep"}},
      {L"@docs", kGoTyped, true, {L"fill:<r>\\Sub\\Deep"}},
      {L"@bad name=x", kGoTyped, false, {L"box:Spaces and slashes are not allowed in alias names."}},
      {L"<r>\\Sub?*.txt", kGoTyped, true, {L"find:<r>\\Sub?*.txt"}},
      {L"|*.txt", kGoTyped, true, {L"filter:*.txt"}},
      {L">fi", kGoTyped, true, {L"jump:fi", L"status:jump: no matching item names found"}},
      {L">fi", kGoTyped, true, {L"jump:fi back", L"status:jump: match in line 3 (no other matches)"}, kShift,
       {3, false, true}},
      {L">fi", kGoTyped, true, {L"jump:fi", L"status:jump: match in line 4"}, kShift | kCtrl, {4}},
      {L">>>x", kGoTyped, true, {L"jump:>>x", L"status:2 items selected"}, 0, {0, false, false, 2}},
      {L">*", kGoTyped, true, {L"jump:*", L"status:spot on"}, 0, {0, true}},
      {L"!!dir", kGoTyped, true, {L"prompt:/c dir"}},
      {L"!cmd", kGoTyped, true, {L"prompt:/k cmd"}},
      {L"!cmd", kGoTyped, true, {L"prompt:/k cmd admin"}, kShift},
      {L"raf:Work><r>\\Sub", kGoTyped, true, {L"raf:Work><r>\\Sub", L"fill:<r>\\Sub"}},
      {L"RAF:x", kGoTyped, false, {L"box:Not Found:"}},
      {L"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}", kGoTyped, true,
       {L"explorer:::{20D04FE0-3AEA-1069-A2D8-08002B30309D}"}},
      {L"::goto \"C:\\\"", kGoTyped, true, {L"script:::goto \"C:\\\""}},
      {L"https://example.com/a\\b", kGoTyped, true, {L"open:https://example.com/a/b"}},
      {L"<r>||C:\\", kGoTyped, true, {L"fill:<r>", L"other:C:\\"}},
      {L"||C:\\", kGoTyped, false, {L"other:C:\\"}},
      {L"\"", kGoTyped, false, {}},
      {L"<r>\\Nowhere", kGoTyped, false, {L"box:Not Found:"}},
      {L"<r>\\Nowhere", 0, true, {L"missing:<r>\\Nowhere"}},
  };
  for (const Case& c : cases) {
    events.clear();
    held = c.held;
    jump = c.jump;
    const std::wstring typed = ReplaceAll(c.typed, L"<r>", root);
    std::wstring resolved;
    bool relative = false, replaced = false;
    EXPECT_EQ(nav.doGoLocation(typed, c.flags, resolved, relative, replaced), c.result) << typed << " => " << resolved;
    const auto expected = Expand(c.events);
    ASSERT_EQ(events.size(), expected.size()) << typed << " -> " << (events.empty() ? L"" : events[0]);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(EqualsText(events[i], expected[i])) << events[i];
  }
}

// A typed filter prepares the pane for the browse; the visual filter stays,
// the rest of the prepared state is spent afterwards.
TEST_F(TypedFixture, AFilterTravelsWithTheBrowse) {
  EXPECT_TRUE(nav.doGoLocation(root + L"\\Sub|*.txt"));
  EXPECT_EQ(atFill.VisualFilterText, L"*.txt");
  EXPECT_TRUE(atFill.FilterFromLocation);
  EXPECT_TRUE(EqualsText(atFill.FilterFolder, root + L"\\Sub"));
  const PaneTabState& after = nav.tabs.paneState[0];
  EXPECT_EQ(after.VisualFilterText, L"*.txt");
  EXPECT_FALSE(after.FilterFromLocation);
  EXPECT_TRUE(after.FilterFolder.empty());
  // Blanks only: the current location again, without a filter.
  events.clear();
  EXPECT_TRUE(nav.doGoLocation(L"   "));
  EXPECT_EQ(nav.tabs.paneState[0].VisualFilterText, L"");
}

// A missing folder typed with a trailing backslash is offered for creation;
// Cancel leaves the disk alone, OK creates every level and goes there.
TEST_F(TypedFixture, AMissingFolderIsCreatedOnRequest) {
  const std::wstring target = root + L"\\New\\Level\\";
  answer = IDCANCEL;
  EXPECT_FALSE(nav.doGoLocation(target));
  EXPECT_EQ(events, std::vector<std::wstring>{L"box:Create Location?"});
  EXPECT_EQ(::GetFileAttributesW((root + L"\\New").c_str()), INVALID_FILE_ATTRIBUTES);
  events.clear();
  answer = IDOK;
  EXPECT_TRUE(nav.doGoLocation(target));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(EqualsText(events[1], L"fill:" + root + L"\\New\\Level"));
  EXPECT_NE(::GetFileAttributesW((root + L"\\New\\Level").c_str()), INVALID_FILE_ATTRIBUTES);
}

// While a list fills, a new location stops the fill and is not gone to.
TEST_F(TypedFixture, ABusyListRefusesAndStopsItsFill) {
  bool stopped = false;
  nav.listScanRunning = [] { return true; };
  nav.stopListFill = [&] { stopped = true; };
  std::wstring resolved = L"untouched";
  bool relative = false, replaced = false;
  EXPECT_FALSE(nav.doGoLocation(root + L"\\Sub", kGoTyped, resolved, relative, replaced));
  EXPECT_TRUE(stopped);
  EXPECT_EQ(resolved, L"untouched");
  EXPECT_TRUE(events.empty());
}

// A tab request for a tab beyond the last opens a new tab; the active tab's
// own index goes on as a normal go.
TEST_F(TypedFixture, TabRequests) {
  std::wstring resolved;
  bool relative = false, replaced = false;
  EXPECT_FALSE(nav.doGoLocation(root + L"\\Sub", kGoTabRequest, resolved, relative, replaced, L"", 5));
  EXPECT_EQ(pane1.TabCount(), 2);
  events.clear();
  EXPECT_TRUE(nav.doGoLocation(root + L"\\Sub\\Deep", kGoTabRequest, resolved, relative, replaced, L"",
                               pane1.ActiveTab()));
  ASSERT_FALSE(events.empty());
  EXPECT_TRUE(EqualsText(events.back(), L"fill:" + root + L"\\Sub\\Deep"));
}

TEST(Aliases, DefineReplaceRemoveAndRefuse) {
  AliasList().clear();
  std::wstring message;
  EXPECT_TRUE(DefineAlias(L"w=C:\\Work", message));
  EXPECT_TRUE(DefineAlias(L"w=D:\\Work", message));
  EXPECT_TRUE(DefineAlias(L"W=E:\\", message));  // another name: case counts
  EXPECT_EQ(AliasList(), (std::vector<std::wstring>{L"w=D:\\Work", L"W=E:\\"}));
  EXPECT_TRUE(DefineAlias(L"q=\"a=b\"", message));
  std::wstring entry;
  EXPECT_TRUE(FindAlias(L"q", entry));
  EXPECT_EQ(entry, L"q=\"a=b\"");
  EXPECT_TRUE(DefineAlias(L"\"x=y\"=z", message));  // "=" inside quotes does not end the name
  EXPECT_TRUE(FindAlias(L"\"x=y\"", entry));
  EXPECT_TRUE(DefineAlias(L"none=", message));
  EXPECT_EQ(message, L"alias undefined: @none");
  EXPECT_TRUE(DefineAlias(L"w=", message));
  EXPECT_FALSE(FindAlias(L"w", entry));
  message = L"kept";
  EXPECT_FALSE(DefineAlias(L"no equals", message));
  EXPECT_EQ(message, L"kept");
  EXPECT_FALSE(DefineAlias(L"a/b=c", message));
  EXPECT_EQ(message, L"Spaces and slashes are not allowed in alias names.");
  // At most ten earlier definitions go per call.
  AliasList().assign(11, L"n=1");
  EXPECT_TRUE(DefineAlias(L"n=2", message));
  EXPECT_EQ(AliasList(), (std::vector<std::wstring>{L"n=1", L"n=2"}));
}

}  // namespace

namespace {

// A new paper folder is an empty list file: in the paper folders folder for a
// plain name (".txt" added), at the given path for a full one; without a name
// the picker decides, and nothing is made when it gives none.
TEST(PaperFolders, CreatedWhereTheNameSays) {
  const std::wstring data = nvtest::ScratchDir() + L"\\paperdata";
  const std::wstring saved = DataPath;
  DataPath = data;
  std::wstring name = L"paper:Notes";
  EXPECT_TRUE(CreatePaperFolder(name));
  EXPECT_NE(::GetFileAttributesW((data + L"\\Paper\\Notes.txt").c_str()), INVALID_FILE_ATTRIBUTES);
  name = L"paper:" + data + L"\\elsewhere\\deep\\List";
  EXPECT_TRUE(CreatePaperFolder(name));
  EXPECT_NE(::GetFileAttributesW((data + L"\\elsewhere\\deep\\List.txt").c_str()), INVALID_FILE_ATTRIBUTES);
  name.clear();
  EXPECT_FALSE(CreatePaperFolder(name));
  EXPECT_FALSE(CreatePaperFolder(name, [] { return std::wstring(); }));
  EXPECT_TRUE(CreatePaperFolder(name, [&] { return data + L"\\Picked.txt"; }));
  EXPECT_EQ(name, L"paper:" + data + L"\\Picked.txt");
  DataPath = saved;
}

// A typed paper folder that does not exist is offered for creation.
TEST_F(TypedFixture, AMissingPaperFolderIsOfferedForCreation) {
  const std::wstring saved = DataPath;
  DataPath = root + L"\\data";
  answer = IDCANCEL;
  nav.doGoLocation(L"paper:Fresh");
  EXPECT_EQ(::GetFileAttributesW((root + L"\\data\\Paper\\Fresh.txt").c_str()), INVALID_FILE_ATTRIBUTES);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0], L"box:Create Paper Folder?");
  events.clear();
  answer = IDOK;
  EXPECT_TRUE(nav.doGoLocation(L"paper:Fresh"));
  EXPECT_NE(::GetFileAttributesW((root + L"\\data\\Paper\\Fresh.txt").c_str()), INVALID_FILE_ATTRIBUTES);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1], L"fill:paper:Fresh");
  DataPath = saved;
}

}  // namespace

// Without a prompt of its own the program starts the command interpreter in
// the pane's folder; Shift alone asks for it as administrator.
TEST_F(TypedFixture, CommandLinesStartThePromptElevatedOnShift) {
  std::vector<std::wstring> started;
  SetShellExecuteCall([&](SHELLEXECUTEINFOW& i) {
    started.push_back(std::wstring(i.lpVerb) + L"|" + (i.lpParameters ? i.lpParameters : L"") + L"|" +
                      (i.lpDirectory ? i.lpDirectory : L""));
    return true;
  });
  nav.commandPrompt = nullptr;
  held = kShift;
  EXPECT_TRUE(nav.doGoLocation(L"!!dir"));
  held = 0;
  EXPECT_TRUE(nav.doGoLocation(L"!dir"));
  SetShellExecuteCall({});
  ASSERT_EQ(started.size(), 2u);
  EXPECT_TRUE(EqualsText(started[0], L"runas|/c dir|" + root)) << started[0];
  EXPECT_TRUE(EqualsText(started[1], L"open|/k dir|" + root)) << started[1];

  // A custom command-line program gets the command without the switch.
  struct Case {
    int16_t useCustom;
    const wchar_t *program, *args, *result;
  } cases[] = {
      {0, L"", L"", L"/c "},
      {1, L"C:\\Tools\\CMD.EXE", L"", L"/c "},
      {1, L"C:\\Tools\\tcc.exe", L"", L""},
      {1, L"C:\\Tools\\cmd.exe", L"/x", L""},
  };
  for (const Case& c : cases) {
    settings::UseCustomCLI = c.useCustom;
    InitCommandInterpreter(c.program);
    InitCommandInterpreterArgs(c.args);
    EXPECT_EQ(CommandSwitch(L"/c "), c.result) << c.program;
  }
  settings::UseCustomCLI = 0;
  InitCommandInterpreter(L"");
  InitCommandInterpreterArgs(L"");
}
