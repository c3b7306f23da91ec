// Loading the tags database: a missing file is created with the built-in
// labels, a stored set is read from the head of every format version, and a
// damaged or foreign file is told and never changed.
#include "settings/AtomicFile.h"
#include "settings/keys/SettingVars.h"
#include "tags/ExtraTagDefs.h"
#include "tags/TagLabels.h"
#include "tags/TagsDatabase.h"
#include "tags/TagsFileHeader.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

std::string Bytes(const std::wstring& path) {
  std::string b;
  ReadWholeFile(path, b);
  return b;
}

// A version 5 head with the given label line and storage line, and records.
std::wstring Version5(const std::wstring& labelLine, int storage) {
  std::wstring t = L"Norvanta File Tags v5 - last modified by x, 2024-01-02 03:04:05\r\n\r\nLabels:\r\n" + labelLine +
                   L"\r\n\r\nExtra Tags:\r\n";
  t += L"Mood|5|0|7|happy;sad|x|||\r\n";
  for (int i = 1; i < 16; ++i) t += L"\r\n";
  t += L"\r\nStorage: " + std::to_wstring(storage) + L" (x)\r\n\r\nData:\r\n";
  t += L"C:\\a.txt|1|red|||||||||||||||||note|with|bars";
  return t;
}

class TagsDatabaseTest : public testing::Test {
protected:
  void SetUp() override {
    dir_ = nvtest::ScratchDir() + L"\\";
    TagsMessageBox = [this](const std::wstring& caption, const std::wstring&, const std::wstring& text) {
      messages.push_back(caption + L": " + text);
    };
    SetLabelList(L"Keep|010203|");
    settings::TagStorage = 0;
  }
  void TearDown() override { TagsMessageBox = nullptr; }
  bool Load(const std::wstring& name, int mode = 0) {
    TagsDbCall call;
    call.path = dir_ + name;
    call.loadMode = mode;
    call.firstStartupRead = true;
    result = {};
    return ProcessTagsDatabase(call, result);
  }
  std::wstring dir_;
  TagsDbResult result;
  std::vector<std::wstring> messages;
};

TEST_F(TagsDatabaseTest, MissingDatabaseIsCreatedWithTheBuiltInLabels) {
  ASSERT_TRUE(Load(L"new\\tag.dat"));
  EXPECT_TRUE(result.created);
  EXPECT_EQ(LabelCount, 8);
  EXPECT_EQ(Labels[1].Name, L"Red");
  const std::string bytes = Bytes(dir_ + L"new\\tag.dat");
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE")) << "UTF-16 with a byte-order mark";

  // Read back: the same labels and the storage line of the head.
  SetLabelList(L"Other");
  ASSERT_TRUE(Load(L"new\\tag.dat"));
  EXPECT_FALSE(result.created);
  EXPECT_EQ(LabelCount, 8);
  EXPECT_EQ(Labels[7].Name, L"Sky Blue");
  EXPECT_EQ(Labels[7].Color2, RGB(0xDD, 0xF4, 0xFF));
  EXPECT_TRUE(messages.empty());

  ASSERT_EQ(WriteUtf16FileAtomic(dir_ + L"plain.txt", L"x"), 0u);
  EXPECT_FALSE(Load(L"plain.txt\\tag.dat")) << "a folder that cannot be made";
  EXPECT_EQ(result.errorText, L"The tags database is not available: " + dir_ + L"plain.txt\\tag.dat");
  EXPECT_TRUE(messages.empty());

  EXPECT_FALSE(Load(L"missing.dat", 1)) << "an import of a missing file creates nothing";
  EXPECT_EQ(result.errorText, L"The tags database is not available: " + dir_ + L"missing.dat");
  EXPECT_EQ(::GetFileAttributesW((dir_ + L"missing.dat").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(TagsDatabaseTest, StoredLabelsDefinitionsAndStorageOfEachVersion) {
  struct Case {
    const wchar_t* name;
    std::wstring text;
    int labels;
    const wchar_t* second;
    int storage;
  } cases[] = {
      {L"v5.dat", Version5(L"Work|FF0000|;Home||", 3), 3, L"Work", 3},
      {L"v5empty.dat", Version5(L"", 1), 8, L"Red", 1},
      {L"v4.dat",
       L"Norvanta File Tags v4\r\n\r\nLabels:\r\nA|000001|\r\n\r\nExtra Tags:\r\n\r\n\r\n\r\n\r\n\r\n\r\nStorage: 2 (y)\r\n",
       2, L"A", 2},
      {L"v1.dat", L"Norvanta File Tags v1\r\nOld\r\n\r\nC:\\x|2|c", 2, L"Old", 4},
      {L"v3.dat", L"Norvanta File Tags v3\r\n\r\nLabels:\r\nB;C\r\n\r\nExtra Tags:\r\nM|5|0|7|a;b|\r\n\r\n\r\n\r\n\r\n",
       3, L"B", 4},
  };
  for (const auto& c : cases) {
    settings::TagStorage = 4;
    ASSERT_EQ(WriteUtf16FileAtomic(dir_ + c.name, c.text), 0u);
    const std::string before = Bytes(dir_ + c.name);
    EXPECT_TRUE(Load(c.name)) << c.name;
    EXPECT_EQ(LabelCount, c.labels) << c.name;
    EXPECT_EQ(Labels[1].Name, c.second) << c.name;
    EXPECT_EQ(settings::TagStorage, c.storage) << c.name;
    EXPECT_EQ(Bytes(dir_ + c.name), before) << c.name << ": reading never rewrites the file";
  }
  EXPECT_EQ(ExtraTagDefs[0].Caption, L"M") << "the version 3 definition, read last";
  EXPECT_EQ(ExtraTagDefs[0].Number2, 2);
  EXPECT_TRUE(messages.empty());
}

TEST_F(TagsDatabaseTest, DamagedForeignAndEmptyFilesAreToldAndKept) {
  struct Case {
    const wchar_t* name;
    std::wstring text;
    const wchar_t* reason;  // nullptr: no message
  } cases[] = {
      {L"short.dat", L"Norvanta File Tags v5\r\n\r\nLabels:\r\nX\r\n\r\nExtra Tags:\r\n", L"Line 8 is missing."},
      {L"lf.dat", L"Norvanta File Tags v5\n\nLabels:\nX\n", L"Line 4 is missing."},
      {L"v4bad.dat", L"Norvanta File Tags v4\r\n\r\nLabels:\r\nX\r\n\r\nExtra:\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n",
       L"Line 6 is not \"Extra Tags:\"."},
      {L"foreign.dat", L"just some text", L""},
      {L"empty.dat", L"", nullptr},
  };
  for (const auto& c : cases) {
    messages.clear();
    SetLabelList(L"Keep|010203|");
    ASSERT_EQ(WriteUtf16FileAtomic(dir_ + c.name, c.text), 0u);
    const std::string before = Bytes(dir_ + c.name);
    EXPECT_FALSE(Load(c.name)) << c.name;
    EXPECT_EQ(Bytes(dir_ + c.name), before) << c.name;
    EXPECT_EQ(LabelCount, 2) << c.name << ": the labels in memory stay";
    EXPECT_EQ(Labels[1].Name, L"Keep");
    if (!c.reason) {
      EXPECT_TRUE(messages.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(messages.size(), 1u) << c.name;
    const std::wstring expected = L"Invalid Tags Database: The file \"" + dir_ + c.name +
                                  L"\" is not a valid tags database." +
                                  (*c.reason ? std::wstring(L"\r\n\r\n") + c.reason : L"");
    EXPECT_EQ(messages[0], expected);
  }
}

TEST(TagsFileHeader, WrittenHeadReadsBack) {
  SetLabelList(L"Work|FF0000|;Home");
  ExtraTagDefs[2].Caption = L"Rating";
  ExtraTagDefs[2].Type = kExtraRating;
  const std::wstring head = BuildTagsFileHeader(4);
  EXPECT_NE(head.find(L"\r\nStorage: 4 (Use volume serials)\r\n\r\nData:\r\n"), std::wstring::npos);
  const auto lines = SplitTagsLines(head);
  ASSERT_EQ(lines.size(), 27u) << "the head ends with Data: and CR LF";
  TagsFileHeader h;
  ASSERT_TRUE(ReadTagsFileHeader(lines, h));
  EXPECT_EQ(h.version, 5);
  EXPECT_EQ(h.labelText, L"Work|FF0000|;Home||");
  EXPECT_EQ(h.defLines[2], L"Rating|4|0|0|||||");
  EXPECT_EQ(h.storage, 4);
  EXPECT_EQ(h.firstDataLine, 26);
  const size_t stamp = lines[0].rfind(L", ");
  EXPECT_EQ(lines[0].size() - stamp - 2, 19u) << "yyyy-mm-dd hh:nn:ss";
}

}  // namespace
}  // namespace nv
