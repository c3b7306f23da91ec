#include "util/locations/Junctions.h"
#include "util/locations/SpecialRoots.h"
#include "util/paths/LocationTables.h"
#include "app/startup/WinVersion.h"

#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <map>

namespace nv {
namespace {

// Reparse data as the file system returns it.
std::vector<uint8_t> Crafted(uint32_t tag, const std::wstring& substitute, const std::wstring& print, int flags = -1) {
  const bool symlink = flags >= 0;
  std::vector<uint8_t> d;
  auto u16 = [&](uint16_t v) { d.push_back(v & 0xFF); d.push_back(v >> 8); };
  auto u32 = [&](uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
  const uint16_t subBytes = static_cast<uint16_t>(substitute.size() * 2), printBytes = static_cast<uint16_t>(print.size() * 2);
  const uint16_t dataLength = static_cast<uint16_t>(8 + (symlink ? 4 : 0) + subBytes + 2 + printBytes + 2);
  u32(tag);
  u16(dataLength);
  u16(0);
  u16(0);
  u16(subBytes);
  u16(static_cast<uint16_t>(subBytes + 2));
  u16(printBytes);
  if (symlink) u32(static_cast<uint32_t>(flags));
  for (wchar_t c : substitute) u16(c);
  u16(0);
  for (wchar_t c : print) u16(c);
  u16(0);
  return d;
}
constexpr uint32_t kJunction = 0xA0000003, kSymlink = 0xA000000C;

TEST(Junctions, ReparseDataIsReadByTagAndLength) {
  EXPECT_EQ(ParseReparseData(Crafted(kJunction, L"\\??\\D:\\data", L"D:\\data")).path, L"D:\\data");
  EXPECT_EQ(ParseReparseData(Crafted(kJunction, L"\\??\\Volume{12345678-1234-1234-1234-123456789012}\\", L"")).path,
            L"\\\\?\\Volume{12345678-1234-1234-1234-123456789012}\\");
  EXPECT_EQ(ParseReparseData(Crafted(kSymlink, L"\\??\\UNC\\srv\\share", L"\\\\srv\\share", 0)).path, L"\\\\srv\\share");
  ReparseTarget rel = ParseReparseData(Crafted(kSymlink, L"..\\x", L"..\\x", 1));
  EXPECT_EQ(rel.path, L"..\\x");
  EXPECT_TRUE(rel.relative);
  EXPECT_EQ(ParseReparseData(Crafted(0x9000001A, L"\\??\\C:\\cloud", L"")).path, L"");  // another tag

  // Damaged data: lengths that run past the data give nothing, never a read beyond it.
  std::vector<uint8_t> d = Crafted(kJunction, L"\\??\\D:\\data", L"D:\\data");
  d[10] = 0xF0;  // substitute name length far beyond the buffer
  d[14] = 0xF0;
  EXPECT_EQ(ParseReparseData(d).path, L"");
  d = Crafted(kJunction, L"\\??\\D:\\data", L"D:\\data");
  d.resize(20);  // cut short
  EXPECT_EQ(ParseReparseData(d).path, L"");
  EXPECT_EQ(ParseReparseData({1, 2, 3}).path, L"");
}

// Folders of the scratch area stand for junctions through the seam.
class JunctionTree : public ::testing::Test {
protected:
  void SetUp() override {
    root_ = nvtest::ScratchDir() + L"\\jt";
    for (const wchar_t* d : {L"", L"\\real", L"\\real\\sub", L"\\j", L"\\a", L"\\b", L"\\denied", L"\\files"})
      ::CreateDirectoryW((root_ + d).c_str(), nullptr);
    ::CloseHandle(::CreateFileW((root_ + L"\\files\\f.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    links_[root_ + L"\\j"] = Crafted(kJunction, L"\\??\\" + root_ + L"\\real", L"");
    links_[root_ + L"\\a"] = Crafted(kJunction, L"\\??\\" + root_ + L"\\b", L"");   // a -> b -> a
    links_[root_ + L"\\b"] = Crafted(kJunction, L"\\??\\" + root_ + L"\\a", L"");
    links_[root_ + L"\\real\\rel"] = Crafted(kSymlink, L"..\\files", L"..\\files", 1);
    ReparseApi fake;
    fake.isReparsePoint = [this](const std::wstring& p) { return links_.count(StripSlash(p)) > 0; };
    fake.readData = [this](const std::wstring& p, std::vector<uint8_t>& data) {
      auto it = links_.find(StripSlash(p));
      if (it == links_.end()) return false;
      data = it->second;
      return true;
    };
    Reparse() = fake;
  }
  void TearDown() override { Reparse() = SystemReparseApi(); }
  static std::wstring StripSlash(std::wstring p) {
    if (!p.empty() && p.back() == L'\\') p.pop_back();
    return p;
  }
  std::wstring root_;
  std::map<std::wstring, std::vector<uint8_t>> links_;
};

TEST_F(JunctionTree, TargetsAndWholePaths) {
  EXPECT_EQ(GetJunctionTarget(root_ + L"\\j", true), root_ + L"\\real");
  EXPECT_EQ(GetJunctionTarget(root_ + L"\\real\\rel", true), root_ + L"\\files");
  EXPECT_EQ(GetJunctionTarget(root_ + L"\\real\\rel", false), L"..\\files");
  EXPECT_EQ(GetJunctionTarget(root_ + L"\\real", true), L"");
  EXPECT_TRUE(IsJunction(root_ + L"\\j", true, true, false));
  EXPECT_FALSE(IsJunction(L"C:\\", true, true, false));

  bool changed = false;
  EXPECT_EQ(ResolveJunctions(root_ + L"\\j\\sub", true, false, changed, true), root_ + L"\\real\\sub");
  EXPECT_TRUE(changed);
  EXPECT_EQ(ResolveJunctions(root_ + L"\\j\\sub\\", true, true, changed, true), root_ + L"\\real\\sub\\");
  EXPECT_EQ(ResolveJunctions(root_ + L"\\j\\rel\\f.txt", true, true, changed, true), root_ + L"\\files\\f.txt");
  EXPECT_EQ(ResolveJunctions(L"C:\\", true, true, changed, true), L"C:\\");
  EXPECT_FALSE(changed);
  EXPECT_EQ(ResolveJunctions(root_ + L"\\j", false, true, changed, true), root_ + L"\\j");
  // Two junctions pointing at each other: an answer, never a hang.
  std::wstring looped = ResolveJunctions(root_ + L"\\a\\x", true, true, changed, true);
  EXPECT_TRUE(looped == root_ + L"\\a\\x" || looped == root_ + L"\\b\\x") << looped;
}

TEST_F(JunctionTree, VolumeMountPoints) {
  links_[root_ + L"\\mnt"] = Crafted(kJunction, L"\\??\\Volume{12345678-1234-1234-1234-123456789012}\\", L"");
  std::wstring volume;
  EXPECT_TRUE(IsVolumeMountFolder(root_ + L"\\mnt", volume));
  EXPECT_EQ(volume, L"\\\\?\\Volume{12345678-1234-1234-1234-123456789012}\\");
  EXPECT_FALSE(IsJunction(root_ + L"\\mnt", true, true, false));
  EXPECT_TRUE(IsJunction(root_ + L"\\mnt", false, true, false));
}

TEST_F(JunctionTree, ChildItems) {
  uint32_t error = 77;
  EXPECT_FALSE(HasChildItems(root_ + L"\\real\\sub", false, false, L"*", error, false));
  EXPECT_EQ(error, 77u);  // the search opened: untouched
  EXPECT_TRUE(HasChildItems(root_ + L"\\files", true, false, L"*", error, false));
  EXPECT_FALSE(HasChildItems(root_ + L"\\files", false, true, L"*", error, false));
  EXPECT_TRUE(HasChildItems(root_ + L"\\files", true, true, L"*", error, false));
  EXPECT_FALSE(HasChildItems(root_ + L"\\none", false, false, L"*", error, true));
  EXPECT_NE(error, 0u);
  EXPECT_FALSE(HasChildItems(L"", false, false, L"*", error, true));  // never the drive root
}

TEST_F(JunctionTree, UnmappingToNamespaceForms) {
  ResetSpecialFolders();
  auto& t = SpecialFolders();
  t[kSfUserFolder].fsPath = L"C:\\Users\\me";
  t[kSfDocuments].fsPath = L"C:\\Users\\me\\Documents";
  t[kSfOneDrive].fsPath = L"C:\\Users\\me\\Documents\\OneDrive";
  t[kSfDownloads].fsPath = L"C:\\Users\\me\\Downloads";
  EXPECT_TRUE(IsUnderSpecialFolderPath(kSfDocuments, L"C:\\Users\\me\\Documents\\"));
  EXPECT_FALSE(IsUnderSpecialFolderPath(kSfDocuments, L"C:\\Users\\me\\Documents2"));
  EXPECT_EQ(UnmapSpecialRootPath(L"C:\\Users\\me\\Documents\\OneDrive\\x"), SpecialNs(kSfOneDrive) + L"\\x");
  EXPECT_EQ(UnmapSpecialRootPath(L"C:\\Users\\me\\Downloads\\y\\", L"", true), SpecialNs(kSfDownloads) + L"\\y");
  EXPECT_EQ(UnmapSpecialRootPath(L"C:\\Users\\me\\Downloads\\y", SpecialNs(kSfUserFolder) + L"\\z"),
            SpecialNs(kSfUserFolder) + L"\\Downloads\\y");
  EXPECT_EQ(UnmapSpecialRootPath(L"D:\\elsewhere\\", L"", true), L"D:\\elsewhere\\");
  while (SpecialFolderCount() < kSfFirstExtraRoot) t.emplace_back();
  SpecialFolderEntry outer, inner;
  outer.nsForm = L"::{O}";
  outer.fsPath = L"D:\\Outer";
  inner.nsForm = L"::{I}";
  inner.fsPath = L"D:\\Outer\\Inner";
  t.push_back(outer);
  t.push_back(inner);
  EXPECT_EQ(UnmapSpecialRootPath(L"D:\\Outer\\Inner\\x"), L"::{I}\\x");
  EXPECT_EQ(UnmapSpecialRootPath(L"D:\\Outer\\Inner\\x", L"::{O}"), L"::{O}\\Inner\\x");

  OsIsWin8OrLater = true;
  EXPECT_TRUE(IsOneDrivePath(L"C:\\Users\\me\\Documents\\OneDrive - Work\\a", true));
  EXPECT_FALSE(IsOneDrivePath(L"C:\\Users\\me\\Documents\\OneDrive - Work\\a", false));
  EXPECT_TRUE(IsOneDrivePath(L"c:\\users\\me\\documents\\onedrive", false));
  OsIsWin8OrLater = false;
  EXPECT_FALSE(IsOneDrivePath(L"C:\\Users\\me\\Documents\\OneDrive", true));
  OsIsWin8OrLater = true;
  ResetSpecialFolders();
}

}  // namespace
}  // namespace nv
