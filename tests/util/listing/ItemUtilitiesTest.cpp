#include "ListingFixture.h"
#include "testing/Harness.h"
#include "util/listing/ItemUtilities.h"

#include <gtest/gtest.h>

namespace {

TEST(ItemUtilities, SpecialLocationTexts) {
  const struct {
    const wchar_t* text;
    bool special;
  } cases[] = {
      {L"   >jump", true}, {L"@x", true},  {L"!x", true}, {L"*", true},  {L" * ", true},
      {L"C:\\", false},  {L"", false},     {L"vi:files", true}, {L"paper:Shop", true},
      {L"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}", true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.special, nv::IsSpecialLocationText(c.text)) << c.text;
}

TEST(ItemUtilities, PaperFolderList) {
  const nvtest::FixtureFile files[] = {{L"Shop.txt", 1, 1, 0}, {L"Work.TXT", 1, 2, 0}, {L"note.md", 1, 3, 0}};
  const std::wstring dir = nvtest::MakeTree(nvtest::ScratchDir() + L"\\paper", files, std::size(files));
  nv::StringArray names{L"old"};
  nv::ListPaperFolders(names, dir, false);
  std::sort(names.begin(), names.end());
  EXPECT_EQ((nv::StringArray{L"Shop.txt", L"Work.TXT"}), names);
  nv::ListPaperFolders(names, dir, true);
  std::sort(names.begin(), names.end());
  EXPECT_EQ((nv::StringArray{dir + L"Shop.txt", dir + L"Work.TXT"}), names);
  nv::StringArray kept{L"kept"};
  nv::ListPaperFolders(kept, dir + L"none\\", false);
  EXPECT_EQ(nv::StringArray{L"kept"}, kept);
}

TEST(ItemUtilities, RestoreExtension) {
  std::wstring name = L"IMG_0001";
  nv::RestoreExtensionFrom(name, L"This PC\\Phone\\DCIM\\IMG_0001.JPG");
  EXPECT_EQ(L"IMG_0001.JPG", name);
  std::wstring same = L"IMG_0001";
  nv::RestoreExtensionFrom(same, L"This PC\\Phone\\DCIM\\IMG_0001");
  EXPECT_EQ(L"IMG_0001", same);
  std::wstring other = L"IMG";
  nv::RestoreExtensionFrom(other, L"X\\IMG_0001.JPG");  // lengths do not fit
  EXPECT_EQ(L"IMG", other);
}

TEST(ItemUtilities, FindDataConversions) {
  WIN32_FIND_DATAW e{};
  nv::SizeToFindData(4294967296.0, e);
  EXPECT_EQ(1u, e.nFileSizeHigh);
  EXPECT_EQ(0u, e.nFileSizeLow);
  nv::SizeToFindData(3000000000.0, e);
  EXPECT_EQ(0u, e.nFileSizeHigh);
  EXPECT_EQ(3000000000u, e.nFileSizeLow);
  EXPECT_LT(static_cast<int32_t>(e.nFileSizeLow), 0);
  nv::SizeToFindData(5000000123.0, e);
  EXPECT_EQ(5000000123ull, (uint64_t(e.nFileSizeHigh) << 32) | e.nFileSizeLow);

  FILETIME zero = nv::DateValueToFileTime(0, true);
  EXPECT_EQ(0u, zero.dwLowDateTime | zero.dwHighDateTime);
  FILETIME ft = nv::DateValueToFileTime(nv::MakeDate(2024, 5, 1, 13, 0, 0), false);
  SYSTEMTIME st;
  ASSERT_TRUE(::FileTimeToSystemTime(&ft, &st));
  EXPECT_EQ(2024, st.wYear);
  EXPECT_EQ(13, st.wHour);
}

}  // namespace
