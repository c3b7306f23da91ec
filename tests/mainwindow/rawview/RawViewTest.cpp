// The raw view page's commands: exporting selected lines to a file or the
// clipboard, selection, fonts, and the page placement.
#include "app/util/MsgBox.h"
#include "mainwindow/rawview/RawView.h"
#include "preview/infopanel/rawview/RawViewEngine.h"
#include "preview/infopanel/rawview/RawViewTab.h"
#include "platform/Unique.h"
#include "settings/keys/SettingVars.h"
#include "settings/FontKeys.h"
#include "settings/UndoViewReportKeys.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace nv {
namespace {

std::wstring ClipboardText() {
  std::wstring text;
  if (!::OpenClipboard(nullptr)) return text;
  if (HANDLE h = ::GetClipboardData(CF_UNICODETEXT))
    if (auto* p = static_cast<const wchar_t*>(::GlobalLock(h))) {
      text = p;
      ::GlobalUnlock(h);
    }
  ::CloseClipboard();
  return text;
}

std::string FileBytes(const std::wstring& path) {
  UniqueFile f(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  std::string bytes(8192, '\0');
  DWORD read = 0;
  if (f) ::ReadFile(f.get(), bytes.data(), 8192, &read, nullptr);
  bytes.resize(read);
  return bytes;
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
  UniqueFile f(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  DWORD written = 0;
  ::WriteFile(f.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// A window with the raw view's canvas; the engine of the test loads files into it.
class RawViewTest : public testing::Test {
protected:
  void SetUp() override {
    folder_ = nvtest::ScratchDir();
    SetMessageBoxHook([this](const MessageBoxCall& call) -> std::optional<int> {
      boxes.push_back(call.prompt);
      return IDOK;
    });
    window_.reset(::CreateWindowExW(0, L"STATIC", L"raw view", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 40,
                                    40, 700, 360, nullptr, nullptr, nullptr, nullptr));
    canvas_ = CreateRawViewCanvas(window_.get(), engine_, 7);
    ::MoveWindow(canvas_, 0, 0, 680, 320, TRUE);
    ::ShowWindow(canvas_, SW_SHOW);
    engine_.Services().maxBytesTextPreview = [this]() -> double& { return limit; };
    engine_.Services().rawViewTail = [this] { return tail; };
    host_.saveDialog = [this](const std::wstring& name) -> std::optional<std::wstring> {
      offered.push_back(name);
      if (saveTo.empty()) return std::nullopt;
      return saveTo;
    };
    host_.activeListLocation = [this] { return folder_; };
    host_.activeListType = [] { return 0; };
    host_.currentItemPath = [this] { return folder_ + L"\\data.bin"; };
    host_.addNewItemToList = [this](const std::wstring& folder, const std::wstring& name, int flags) {
      added.push_back(folder + L"|" + name + L"|" + std::to_wstring(flags));
    };
  }
  void TearDown() override {
    engine_.ClearRawView(false);
    SetMessageBoxHook(nullptr);
  }
  // Writes a file into the scratch folder and loads it.
  std::wstring Load(const std::wstring& name, const std::string& bytes, bool textForBinary = true) {
    const std::wstring path = folder_ + L"\\" + name;
    engine_.ClearRawView(false);  // the view lets go of the file it shows
    WriteBytes(path, bytes);
    engine_.ViewFirst(path, -1, textForBinary);
    return path;
  }

  std::wstring folder_, saveTo;
  UniqueWindow window_;
  HWND canvas_ = nullptr;
  RawViewEngine engine_;
  RawViewHost host_;
  double limit = 5242880;
  int tail = 0;
  std::vector<std::wstring> boxes, offered, added;
};

TEST_F(RawViewTest, SaveNeedsASelectionAndAddsOnlyANewFileInTheListedFolder) {
  Load(L"lines.txt", "first\r\nsecond\r\nthird\r\nfourth\r\n");
  ASSERT_EQ(engine_.State().Mode, RawViewMode::Text);
  RawViewPage page(engine_, host_);
  page.RawViewCommand(2);
  EXPECT_EQ(boxes, std::vector<std::wstring>{L"Nothing to do (no selections)."});
  EXPECT_TRUE(offered.empty()) << "no dialog without a selection";

  engine_.SetMark(1, true);
  engine_.SetMark(3, true);
  saveTo = folder_ + L"\\out.txt";
  page.RawViewCommand(2);
  EXPECT_EQ(offered, std::vector<std::wstring>{L"data.bin_Ascii.txt"});
  EXPECT_EQ(FileBytes(saveTo), "second\r\nfourth\r\n");
  EXPECT_EQ(added, std::vector<std::wstring>{folder_ + L"\\|out.txt|9"});

  page.RawViewCommand(2);  // over the existing file
  const std::wstring other = folder_ + L"\\sub";
  ::CreateDirectoryW(other.c_str(), nullptr);
  saveTo = other + L"\\x.txt";
  page.RawViewCommand(2);  // into another folder
  EXPECT_EQ(added.size(), 1u);
  EXPECT_EQ(FileBytes(saveTo), "second\r\nfourth\r\n");

  saveTo.clear();  // cancelled
  page.RawViewCommand(2);
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(RawViewTest, CopiesHexAndAsciiLinesToTheClipboard) {
  std::string bytes;
  for (int i = 0; i < 64; ++i) bytes += static_cast<char>(0x30 + i);
  bytes[5] = '\0';  // binary: shown in hex unless text is asked for
  Load(L"data.bin", bytes, false);
  ASSERT_EQ(engine_.State().Mode, RawViewMode::Hex);
  RawViewPage page(engine_, host_);
  engine_.SetMark(0, true);
  engine_.SetMark(1, true);
  engine_.SetMark(3, true);
  page.RawViewCommand(1);
  const std::wstring text = ClipboardText();
  EXPECT_EQ(text.substr(0, 12), L"00000000: 30");
  EXPECT_EQ(text.find(L"00000020"), std::wstring::npos) << "line 2 is not selected";
  size_t lines = 0;
  for (size_t at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 3u);
  EXPECT_NE(text.find(L"00000030: 60 61"), std::wstring::npos);

  engine_.State().BinaryAsText = true;
  Load(L"runs.bin", std::string("\x01Hello\x02\x03World!!\x04", 15));
  ASSERT_EQ(engine_.State().Mode, RawViewMode::BinaryText);
  ASSERT_EQ(engine_.State().LineCount, 2);
  engine_.SetMark(1, true);
  page.RawViewCommand(5);  // 3 to 9 copy as well
  EXPECT_EQ(ClipboardText(), L"World!!\r\n");
  engine_.State().BinaryAsText = false;
}

TEST_F(RawViewTest, SelectionFontsAndToggles) {
  Load(L"four.txt", "a\nb\nc\nd");
  RawViewPage page(engine_, host_);
  page.RawViewCommand(10);
  EXPECT_EQ(engine_.State().Marks, std::vector<bool>(4, true));
  EXPECT_TRUE(page.RawViewSelect(2));
  page.RawViewCommand(15);
  EXPECT_FALSE(page.RawViewSelect(2));
  // Beyond 2 GB one line is marked: select all makes it line 0.
  engine_.State().SmallFile = false;
  page.RawViewCommand(10);
  EXPECT_EQ(engine_.State().SingleMark, 0);
  page.RawViewCommand(11);
  EXPECT_EQ(engine_.State().SingleMark, -1);
  engine_.State().SmallFile = true;

  EditorFontName = L"Courier New";
  EditorFontSize = 12.0f;
  page.AttachRawView(canvas_, engine_.HBar(), engine_.VBar(), false);
  page.RawViewCommand(25);
  EXPECT_EQ(fileview::Font, 3) << "25 is limited to the editor font";
  const int editorWidth = engine_.State().CharWidth;
  page.RawViewCommand(20);
  EXPECT_EQ(fileview::Font, 0);
  EXPECT_GT(editorWidth, engine_.State().CharWidth) << "12 pt is wider than 9 pt";
  EXPECT_EQ(page.OffsetWidth(), 10 * engine_.State().CharWidth);

  const std::int16_t infos = settings::ShowRawViewInfos;
  page.RawViewCommand(44);
  EXPECT_NE(settings::ShowRawViewInfos, infos);
  settings::ShowRawViewInfos = infos;
}

// --- the engine ---

TEST_F(RawViewTest, HexLinesOfASeventeenByteFile) {
  std::string bytes = "ABCDEFGHIJKLMNO\n";
  bytes += 'Z';
  engine_.State().ForceHex = true;
  Load(L"seventeen.txt", bytes);
  engine_.State().ForceHex = false;
  const RawViewState& st = engine_.State();
  ASSERT_EQ(st.Mode, RawViewMode::Hex);
  EXPECT_EQ(st.LineCount, 2);
  EXPECT_EQ(st.LastHexLineBytes, 1);
  EXPECT_EQ(st.HeaderLines, 1);
  const std::wstring first = engine_.FormatHexLine(1, false);
  EXPECT_EQ(first.size(), 76u);
  EXPECT_EQ(first.substr(0, 15), L"00000000: 41 42");
  EXPECT_EQ(first.substr(55, 2), L"0A") << "a line feed byte shows its hex digits";
  EXPECT_EQ(first.substr(60), L"ABCDEFGHIJKLMNO.") << "and a dot in the character column";
  const std::wstring second = engine_.FormatHexLine(2, false);
  EXPECT_EQ(second.substr(0, 12), L"00000010: 5A");
  EXPECT_EQ(second.substr(12, 48), std::wstring(48, L' ')) << "missing bytes stay blank";
  EXPECT_EQ(second.substr(60, 1), L"Z");
  std::wstring offset;
  EXPECT_EQ(engine_.FormatHexLine(2, true, &offset).substr(0, 12), L"          5A");
  EXPECT_EQ(offset, L"00000010:");

  // Past 4 GB the offset takes a ninth digit (no bytes behind it here).
  engine_.State().LineCount = 268435457 + 1;
  const std::wstring wide = engine_.FormatHexLine(268435457, false);
  EXPECT_EQ(wide.substr(0, 10), L"100000000:");
  EXPECT_EQ(wide.size(), 77u);
}

TEST_F(RawViewTest, LoadingChoosesTheModeAndComposesTheStatusTexts) {
  struct Case {
    const char* name;
    std::string bytes;
    bool textForBinary;
    RawViewMode mode;
    const wchar_t* fileType;
    const wchar_t* modeCaption;
  } cases[] = {
      {"dos.txt", "one\r\ntwo\r\nthree", true, RawViewMode::Text, L"DOS file: 15 bytes", L"Ascii view: 3 lines"},
      {"unix.txt", "one\ntwo\n", true, RawViewMode::Text, L"Unix file: 8 bytes", L"Ascii view: 2 lines"},
      {"single.txt", "no breaks", true, RawViewMode::Text, L"DOS file: 9 bytes", L"Ascii view: 1 line"},
      {"bin1.dat", std::string("ab\0\1cd", 6), true, RawViewMode::Text, L"Binary file: 6 bytes",
       L"Ascii view: 1 line"},
      {"bin2.dat", std::string("ab\0\1cd", 6), false, RawViewMode::Hex, L"Binary file: 6 bytes", L"Hex view: 1 line"},
  };
  for (const Case& c : cases) {
    const std::string n = c.name;
    Load(std::wstring(n.begin(), n.end()), c.bytes, c.textForBinary);
    const RawViewState& st = engine_.State();
    EXPECT_EQ(st.Mode, c.mode) << c.name;
    EXPECT_EQ(st.FileTypeText, c.fileType) << c.name;
    EXPECT_EQ(st.ModeCaption, c.modeCaption) << c.name;
    EXPECT_EQ(st.Marks.size(), static_cast<size_t>(st.LineCount)) << c.name;
  }
  EXPECT_EQ(engine_.State().SavedModeCaption, L"Hex");

  Load(L"empty.txt", "");
  EXPECT_EQ(engine_.State().Mode, RawViewMode::None);
  EXPECT_TRUE(engine_.State().FileTypeText.empty());
  engine_.ViewFirst(folder_ + L"\\missing.txt", -1, true);
  EXPECT_EQ(engine_.State().Mode, RawViewMode::None);
  EXPECT_TRUE(boxes.empty()) << "a missing or empty file is no error";
}

TEST_F(RawViewTest, ALongTextIsCroppedAtTheLimitFromTheHeadOrTheTail) {
  limit = 10;
  Load(L"ten.txt", "abcd\nefghi");
  EXPECT_FALSE(engine_.State().Cropped);
  EXPECT_EQ(engine_.State().LineCount, 2);
  Load(L"eleven.txt", "abcd\nefghij");
  EXPECT_TRUE(engine_.State().Cropped);
  ASSERT_EQ(engine_.State().LineCount, 3);
  EXPECT_EQ(engine_.State().Lines[1], L"efghi");
  EXPECT_EQ(engine_.State().Lines[2], L"... [continues]");
  EXPECT_NE(engine_.State().ModeCaption.find(L"(cropped)"), std::wstring::npos);
  tail = 1;
  Load(L"tail.txt", "0123456789\nlast line!");
  tail = 0;
  ASSERT_GE(engine_.State().LineCount, 1);
  EXPECT_EQ(engine_.State().Lines[0], L"[continues] ... \r\nlast line!") << "the last 10 bytes";
  limit = 0;
  Load(L"zero.txt", "x");
  EXPECT_EQ(limit, 5242880) << "a limit of 0 stands for 5 MB, and is kept";
}

TEST_F(RawViewTest, TextRunsOfBinaryFiles) {
  struct Run {
    std::int64_t offset;
    int length;
  };
  struct Case {
    const char* what;
    std::string bytes;
    bool high;
    std::vector<Run> runs;
  } cases[] = {
      {"five letters are a run, four are not", std::string("\0Hello\0\0abcd\0", 13), false, {{1, 5}}},
      {"^ and ` end a run", std::string("\0abcde^fghij`k\0", 15), false, {{1, 5}, {7, 5}}},
      {"0xE9 ends a run", std::string("\0caf\xE9 au lait\0", 14), false, {{5, 8}}},
      {"0xE9 belongs to a run with high characters", std::string("\0caf\xE9 au lait\0", 14), true, {{1, 12}}},
  };
  for (const Case& c : cases) {
    engine_.State().BinaryAsText = true;
    engine_.State().ScanHighCharacters = c.high;
    Load(L"runs.bin", c.bytes);
    const RawViewState& st = engine_.State();
    ASSERT_EQ(st.Mode, RawViewMode::BinaryText) << c.what;
    ASSERT_EQ(st.Runs.size(), c.runs.size()) << c.what;
    for (size_t i = 0; i < c.runs.size(); ++i) {
      EXPECT_EQ(st.Runs[i].offset, c.runs[i].offset) << c.what;
      EXPECT_EQ(st.Runs[i].length, c.runs[i].length) << c.what;
    }
  }
  // Across a block boundary the run is found once with its true offset; a run
  // at the very end of a file of whole blocks counts too.
  std::string blocks(4096, '\0');
  blocks.replace(2045, 10, "0123456789");
  blocks.replace(4088, 8, "lastword");
  Load(L"blocks.bin", blocks);
  const RawViewState& st = engine_.State();
  ASSERT_EQ(st.Runs.size(), 2u);
  EXPECT_EQ(st.Runs[0].offset, 2045);
  EXPECT_EQ(st.Runs[0].length, 10);
  EXPECT_EQ(st.Runs[1].offset, 4088);
  EXPECT_EQ(st.Runs[1].length, 8);
  EXPECT_EQ(st.RunTotal, 18);
  EXPECT_EQ(st.LongestLine, 20);
  EXPECT_EQ(st.RunNumberMask, L"@");
  EXPECT_EQ(engine_.RunText(st.Runs[1]), L"lastword");
  engine_.State().BinaryAsText = false;
  engine_.State().ScanHighCharacters = false;
}

TEST_F(RawViewTest, ScrollRangesAndAHexListingOnScreen) {
  std::string bytes;
  for (int i = 0; i < 16 * 40; ++i) bytes += static_cast<char>(i * 7);
  RawViewPage page(engine_, host_);
  page.AttachRawView(canvas_, engine_.HBar(), engine_.VBar(), false);
  page.RawViewCommand(20);
  Load(L"listing.bin", bytes, false);
  const RawViewState& st = engine_.State();
  ASSERT_EQ(st.Mode, RawViewMode::Hex);
  EXPECT_EQ(st.LineCount, 40);
  SCROLLINFO si{sizeof si, SIF_ALL};
  ::GetScrollInfo(engine_.VBar(), SB_CTL, &si);
  EXPECT_EQ(si.nMax - static_cast<int>(si.nPage) + 1, 40 - st.VisibleLines + 2) << "the header line counts";
  EXPECT_TRUE(engine_.ScrollRawView(true));
  EXPECT_GT(st.TopLine, 0);
  EXPECT_TRUE(engine_.ScrollRawView(false));
  EXPECT_EQ(st.TopLine, 0);
  // A click on the third listed line marks it.
  const int y = st.Border + (st.HeaderLines + 2) * st.LineHeight + st.LineHeight / 2;
  ::SendMessageW(canvas_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, y));
  EXPECT_TRUE(engine_.IsRawLineMarked(2));
  nvtest::PumpUntilIdle();
  nvtest::SaveScreenshot(window_.get(), L"rawview-hex");
}

TEST_F(RawViewTest, TheTabLoadsOnlyWhatChangedAndOnlyWhileInView) {
  bool inView = true;
  std::wstring labels[5];
  RawViewTabHost h;
  h.tabInView = [&] { return inView; };
  h.setLabel = [&](int i, const std::wstring& text) { labels[i] = text; };
  RawViewTab tab(engine_, h);
  const std::wstring a = folder_ + L"\\a.txt", b = folder_ + L"\\b.txt";
  WriteBytes(a, "alpha\r\n");
  WriteBytes(b, "beta\nbeta\n");
  bool excluded = false;
  tab.ShowRawView(a, false, true, false, excluded);
  EXPECT_EQ(tab.Loads, 1);
  EXPECT_EQ(labels[0], L"DOS file: 7 bytes");
  EXPECT_EQ(labels[1], L"Ascii view: 1 line");
  EXPECT_TRUE(tab.RawViewShown);
  tab.ShowRawView(a, false, true, false, excluded);
  EXPECT_EQ(tab.Loads, 1) << "unchanged: not loaded again";
  FILETIME later = tab.RawLastModified;
  later.dwHighDateTime += 1;
  {
    UniqueFile f(::CreateFileW(a.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr));
    ::SetFileTime(f.get(), nullptr, nullptr, &later);
  }
  tab.ShowRawView(a, false, true, false, excluded);
  EXPECT_EQ(tab.Loads, 2) << "modified: loaded again";

  inView = false;
  tab.ShowRawView(b, false, true, false, excluded);
  EXPECT_EQ(tab.Loads, 2) << "a hidden tab reads nothing";
  EXPECT_EQ(tab.RawLastPath, a);

  tab.ShowRawView(L"", false, false, false, excluded);
  EXPECT_EQ(labels[0], L"No file selected.");
  EXPECT_EQ(engine_.State().Mode, RawViewMode::None);
  EXPECT_FALSE(tab.RawViewShown);

  inView = true;
  const std::wstring list = settings::NoPrevRaw;
  settings::NoPrevRaw = L"txt";
  tab.ShowRawView(b, true, false, false, excluded);
  EXPECT_TRUE(excluded);
  EXPECT_EQ(labels[0], L"Excluded from raw view.");
  settings::NoPrevRaw = list;

  const std::int16_t links = settings::RawViewResolveLinks;
  settings::RawViewResolveLinks = 1;
  tab.ShowRawView(folder_ + L"\\gone.txt", true, false, false, excluded);
  EXPECT_EQ(labels[0], L"File not found.");
  settings::RawViewResolveLinks = links;
}

TEST_F(RawViewTest, ScrollRangesOfLongAndWrappedTexts) {
  std::string many;
  const std::string line = std::string(99, 'x') + "\n";  // 100 characters: wider than the canvas
  for (int i = 0; i < 40000; ++i) many += line;
  Load(L"many.txt", many);
  RawViewState& st = engine_.State();
  ASSERT_EQ(st.LineCount, 40000);
  SCROLLINFO si{sizeof si, SIF_ALL};
  ::GetScrollInfo(engine_.VBar(), SB_CTL, &si);
  EXPECT_EQ(si.nMax - static_cast<int>(si.nPage) + 1, 32767);
  EXPECT_DOUBLE_EQ(st.LineScale, (40000.0 - st.VisibleLines + 1) / 32767);
  EXPECT_TRUE(::IsWindowVisible(engine_.HBar())) << "the lines are wider than the canvas";
  ::SetScrollPos(engine_.VBar(), SB_CTL, 32767, FALSE);
  engine_.VerticalScrolled(32767);
  EXPECT_EQ(st.TopLine, 40000 - st.VisibleLines + 1) << "the last unit reaches the end";

  st.WordWrap = true;
  engine_.LayoutRawView(true, false, true);
  EXPECT_FALSE(::IsWindowVisible(engine_.HBar())) << "wrapped lines need no horizontal bar";
  ::GetScrollInfo(engine_.VBar(), SB_CTL, &si);
  EXPECT_EQ(si.nMax - static_cast<int>(si.nPage) + 1, 32767);
  EXPECT_DOUBLE_EQ(st.LineScale, 39999.0 / 32767) << "wrapped: the range counts lines";
  st.WordWrap = false;
}

TEST(RawViewPagePlacement, CanvasAndInfoBox) {
  struct Case {
    int w, h;
    bool infos;
    int strip;
    RECT canvas;
    RECT info;
  } cases[] = {
      {600, 200, true, 0, {0, 5, 372, 191}, {376, 25, 220, 147}},
      {600, 200, true, 2, {0, 5, 372, 191}, {376, 25, 220, 143}},
      {600, 200, false, 0, {0, 5, 570, 191}, {}},
      {100, 20, true, 3, {0, 5, 32, 32}, {36, 25, 220, 143}},
  };
  for (const auto& c : cases) {
    const RawViewPagePlacement p = PlaceRawViewPage(c.w, c.h, c.infos, c.strip);
    EXPECT_TRUE(::EqualRect(&p.canvas, &c.canvas)) << c.w << "x" << c.h;
    EXPECT_EQ(p.showInfoBox, c.infos);
    if (c.infos) {
      EXPECT_TRUE(::EqualRect(&p.infoBox, &c.info)) << c.w << "x" << c.h;
    }
  }
  EXPECT_FALSE(PutFileTo(nvtest::ScratchDir() + L"\\missing.txt"));
}

}  // namespace
}  // namespace nv
