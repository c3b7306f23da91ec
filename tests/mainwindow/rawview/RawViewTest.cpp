// The raw view page's commands: exporting selected lines to a file or the
// clipboard, selection, fonts, and the page placement.
#include "app/util/MsgBox.h"
#include "mainwindow/rawview/RawView.h"
#include "platform/Unique.h"
#include "settings/keys/SettingVars.h"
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
  std::string bytes(4096, '\0');
  DWORD read = 0;
  if (f) ::ReadFile(f.get(), bytes.data(), 4096, &read, nullptr);
  bytes.resize(read);
  return bytes;
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
  UniqueFile f(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  DWORD written = 0;
  ::WriteFile(f.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

class RawViewTest : public testing::Test {
protected:
  void SetUp() override {
    folder_ = nvtest::ScratchDir();
    SetMessageBoxHook([this](const MessageBoxCall& call) -> std::optional<int> {
      boxes.push_back(call.prompt);
      return IDOK;
    });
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
    host_.layoutRawView = [this] { ++layouts; };
    state_.textLines = {L"first", L"second", L"third", L"fourth"};
  }
  void TearDown() override { SetMessageBoxHook(nullptr); }

  std::wstring folder_, saveTo;
  RawViewState state_;
  RawViewHost host_;
  std::vector<std::wstring> boxes, offered, added;
  int layouts = 0;
};

TEST_F(RawViewTest, SaveNeedsASelectionAndAddsOnlyANewFileInTheListedFolder) {
  RawViewPage page(state_, host_);
  page.RawViewCommand(2);
  EXPECT_EQ(boxes, std::vector<std::wstring>{L"Nothing to do (no selections)."});
  EXPECT_TRUE(offered.empty()) << "no dialog without a selection";

  state_.multiSelect = true;
  state_.selected = {false, true, false, true};
  saveTo = folder_ + L"\\out.txt";
  page.RawViewCommand(2);
  EXPECT_EQ(offered, std::vector<std::wstring>{L"data.bin_Text.txt"});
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
  const std::wstring file = folder_ + L"\\data.bin";
  std::string bytes;
  for (int i = 0; i < 64; ++i) bytes += static_cast<char>(0x30 + i);
  WriteBytes(file, bytes);
  state_.file = file;
  state_.kind = RawViewKind::Hex;
  state_.fileSize = 64;
  state_.multiSelect = true;
  state_.selected = {true, true, false, true};
  RawViewPage page(state_, host_);
  page.RawViewCommand(1);
  const std::wstring text = ClipboardText();
  EXPECT_EQ(text.substr(0, 10), L"00000000  ");
  EXPECT_EQ(text.find(L"00000020"), std::wstring::npos) << "line 2 is not selected";
  size_t lines = 0;
  for (size_t at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 3u);
  EXPECT_NE(text.find(L"00000030  60 61"), std::wstring::npos);

  state_.kind = RawViewKind::Ascii;
  state_.runs = {{2, 3}, {10, 4}};
  state_.selected = {false, true};
  page.RawViewCommand(5);  // 3 to 9 copy as well
  EXPECT_EQ(ClipboardText(), L":;<=\r\n");
}

TEST_F(RawViewTest, SelectionFontsAndToggles) {
  RawViewPage page(state_, host_);
  page.RawViewCommand(10);
  EXPECT_EQ(state_.current, 0) << "select all without multi-selection: line 0";
  EXPECT_TRUE(page.RawViewSelect(2));
  page.RawViewCommand(15);
  EXPECT_EQ(state_.current, -1);
  state_.multiSelect = true;
  page.RawViewCommand(10);
  EXPECT_EQ(state_.selected, std::vector<bool>(4, true));

  RawViewOptions().editorFont = L"Courier New";
  RawViewOptions().editorFontSize = 12.0f;
  page.RawViewCommand(25);
  EXPECT_EQ(RawViewOptions().font, 3) << "25 is limited to the editor font";
  const int editorWidth = state_.charWidth;
  page.RawViewCommand(20);
  EXPECT_EQ(RawViewOptions().font, 0);
  EXPECT_GT(editorWidth, state_.charWidth) << "12 pt is wider than 9 pt";
  EXPECT_EQ(state_.offsetWidth, 10 * state_.charWidth);

  const std::int16_t infos = settings::ShowRawViewInfos;
  page.RawViewCommand(44);
  EXPECT_NE(settings::ShowRawViewInfos, infos);
  settings::ShowRawViewInfos = infos;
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
