#include "CatalogSample.h"
#include "app/util/MsgBox.h"
#include "catalog/file/CatalogFile.h"
#include "settings/AtomicFile.h"
#include "testing/Harness.h"
#include <cstring>
#include <gtest/gtest.h>

namespace {

using namespace nv;

std::string ReadBytes(const std::wstring& path) {
  std::string b;
  ReadWholeFile(path, b);
  return b;
}

void WriteBytes(const std::wstring& path, const std::string& b) {
  ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  ASSERT_EQ(WriteFileAtomic(path, b.data(), b.size()), 0u);
}

// Collects the prompts of message boxes instead of showing them.
struct MessageCatcher {
  std::vector<std::wstring> prompts;
  MessageCatcher() {
    SetMessageBoxHook([this](const MessageBoxCall& call) -> std::optional<int> {
      prompts.push_back(call.prompt);
      return IDOK;
    });
  }
  ~MessageCatcher() { SetMessageBoxHook(nullptr); }
};

std::wstring Scratch(const std::wstring& name) { return nvtest::ScratchDir() + L"\\" + name; }

TEST(CatalogFile, RoundTripKeepsEveryFieldAndFreeSlots) {
  CListCatalog a;
  const auto s = nvtest::MakeSampleCatalog(a);
  a.DeleteNode(s.temp);  // a free slot in the middle
  CatalogNode& d = a.Node(s.docs);
  d.Caption = L"D\x00F6cs \x4E2D|:star";
  d.Data = std::wstring(300, L'x');
  d.OwnColors = d.Checked = d.ReservedFlag3 = true;
  d.TextColor = 0x0000FF;
  d.ItemKind = 2;
  d.ItemFlags = 0x12;
  d.Operator = -7;
  d.ReservedLong2 = 99;
  d.IconKey = L"star";
  a.CurrentID = s.docs;
  const std::wstring path = Scratch(L"sub\\deeper\\round.dat");  // the folders do not exist yet
  ASSERT_TRUE(a.SaveCatalogFile(path));

  const std::string bytes = ReadBytes(path);
  ASSERT_GE(bytes.size(), 20u);
  int32_t version = 0;
  std::memcpy(&version, bytes.data(), 4);
  EXPECT_EQ(version, 5);
  EXPECT_EQ(bytes.substr(4, 16), "Norvanta Catalog");
  bool exists = false;
  EXPECT_TRUE(IsCatalogFile(path, exists));
  EXPECT_TRUE(exists);

  CListCatalog b;
  b.InitCatalogControl();
  ASSERT_TRUE(b.LoadCatalogFile(path));
  ASSERT_EQ(b.NodeCount, a.NodeCount);
  EXPECT_EQ(b.CurrentID, s.docs);
  EXPECT_FALSE(b.Node(s.temp).InUse());
  const CatalogNode& e = b.Node(s.docs);
  EXPECT_EQ(e.Caption, d.Caption);
  EXPECT_EQ(e.Data, d.Data);
  EXPECT_EQ(e.Location, L"C:\\Docs");
  EXPECT_TRUE(e.OwnColors && e.Checked && e.ReservedFlag3);
  EXPECT_EQ(e.TextColor, 0x0000FF);
  EXPECT_EQ(e.ItemKind, 2);
  EXPECT_EQ(e.ItemFlags, 0x12);
  EXPECT_EQ(e.Operator, -7);
  EXPECT_EQ(e.ReservedLong2, 99);
  EXPECT_EQ(e.IconKey, L"star");
  EXPECT_EQ(e.IconIndex, kIconUnresolved);  // icons are worked out again after a load
  EXPECT_EQ(b.Node(s.places).Children, a.Node(s.places).Children);
  EXPECT_EQ(b.CatalogAsText(L"{Caption}", L"-{Caption}", false), a.CatalogAsText(L"{Caption}", L"-{Caption}", false));
}

TEST(CatalogFile, ChildArrayBlocksAndOverlongTexts) {
  CListCatalog a;
  const auto s = nvtest::MakeSampleCatalog(a);
  a.Node(s.music).Location = std::wstring(40000, L'm');
  const std::string image = SerializeCatalog(a.Nodes, {});
  // Places has three children: dimension 1, count 4, lower bound 0, four Longs.
  CatalogNodes back;
  CatalogFileHeader h;
  ASSERT_TRUE(ParseCatalogBytes(image, back, h).ok());
  EXPECT_EQ(back[static_cast<size_t>(s.places)].Children.size(), 4u);
  EXPECT_TRUE(back[static_cast<size_t>(s.docs)].Children.empty());  // never allocated: written as 0
  EXPECT_EQ(back[static_cast<size_t>(s.music)].Location.size(), kCatalogMaxText);
  // A stale tail after the text table reads like the file without it.
  CatalogNodes tail;
  ASSERT_TRUE(ParseCatalogBytes(image + std::string(37, '\x7F'), tail, h).ok());
  EXPECT_EQ(tail[static_cast<size_t>(s.notes)].Caption, L"Notes");
}

// A version 3 file: no magic, no text table; texts from the 8-bit fields.
TEST(CatalogFile, OldVersionReadsWithoutMagicButIsNoCurrentCatalogFile) {
  CListCatalog a;
  nvtest::MakeSampleCatalog(a);
  std::string image = SerializeCatalog(a.Nodes, {});
  const size_t tableStart = image.size() - [&] {
    size_t n = 0;
    for (const auto& node : a.Nodes) n += 6 + 2 * (node.Caption.size() + node.Location.size() + node.Data.size());
    return n;
  }();
  std::string old = image.substr(0, tableStart);
  old.erase(4, 16);
  const int32_t three = 3;
  std::memcpy(old.data(), &three, 4);
  const std::wstring path = Scratch(L"old.dat");
  WriteBytes(path, old);
  CListCatalog b;
  b.InitCatalogControl();
  ASSERT_TRUE(b.LoadCatalogFile(path));
  EXPECT_EQ(b.CatalogAsText(L"{Caption}", L"{Location}", false), a.CatalogAsText(L"{Caption}", L"{Location}", false));
  bool exists = false;
  EXPECT_FALSE(IsCatalogFile(path, exists));
  EXPECT_TRUE(exists);
}

TEST(CatalogFile, BadFilesLeaveCatalogAndFileAlone) {
  CListCatalog good;
  nvtest::MakeSampleCatalog(good);
  const std::string image = SerializeCatalog(good.Nodes, {});
  const size_t firstRecord = 32;
  auto withLong = [&](size_t at, int32_t v) {
    std::string b = image;
    std::memcpy(b.data() + at, &v, 4);
    return b;
  };
  std::string wrongMagic = image;
  wrongMagic[6] = 'X';
  // The root's first child: after its id and parent, the block's dimension,
  // count and lower bound, and the unused element 0.
  const size_t rootFirstChild = firstRecord + 8 + 2 + 4 + 4 + 4;
  struct Case {
    const char* name;
    std::string bytes;
    bool message;  // a damaged file is reported; a file of another kind is not
  };
  const Case cases[] = {
      {"empty file", "", true},
      {"header cut", image.substr(0, 25), true},
      {"wrong magic", wrongMagic, false},
      {"records cut", image.substr(0, 150), true},
      {"text table cut", image.substr(0, image.size() - 5), true},
      {"huge node count", withLong(28, 0x7FFFFFFF), true},
      {"no root", withLong(28, 0), true},
      {"child outside", withLong(rootFirstChild, 5000), true},
      {"child listed twice", withLong(rootFirstChild + 4, 1), true},
      {"negative version", withLong(0, -4), false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const std::wstring path = Scratch(L"bad.dat");
    WriteBytes(path, k.bytes);
    CListCatalog c;
    const auto s = nvtest::MakeSampleCatalog(c);
    MessageCatcher messages;
    EXPECT_FALSE(c.LoadCatalogFile(path));
    EXPECT_EQ(c.Node(s.docs).Caption, L"Docs");
    EXPECT_EQ(c.Node(0).ChildCount, 2);
    EXPECT_EQ(ReadBytes(path), k.bytes);
    EXPECT_EQ(messages.prompts.size(), k.message ? 1u : 0u);
    if (k.message && !messages.prompts.empty()) {
      EXPECT_NE(messages.prompts[0].find(path), std::wstring::npos);
    }
  }
}

TEST(CatalogFile, ReadOnlyTargetIsNotReplaced) {
  const std::wstring path = Scratch(L"locked.dat");
  WriteBytes(path, "keep me");
  ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
  CListCatalog c;
  nvtest::MakeSampleCatalog(c);
  MessageCatcher messages;
  EXPECT_FALSE(c.SaveCatalogFile(path));
  ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadBytes(path), "keep me");
}

}  // namespace
