#include "settings/keys/SettingVars.h"
#include "util/filetypes/FileTypeGroups.h"

#include <gtest/gtest.h>

namespace {

using Items = std::vector<std::wstring>;

class FileTypeGroups : public ::testing::Test {
protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    for (auto& l : nv::settings::NoPrevLists) l.clear();
    nv::settings::AudioPreviewCustomExtensions.clear();
    nv::settings::VideoPreviewCustomExtensions.clear();
    nv::InstallFileTypeGroupExtensions();
  }
  Items Expand(const std::wstring& list, bool starDot, bool dropNoPreview = true) {
    Items out{L"old"};
    int32_t n = nv::ExpandFileTypeGroups(list, L";", out, dropNoPreview, starDot);
    EXPECT_EQ(static_cast<int32_t>(out.size()), n);
    return out;
  }
};

TEST_F(FileTypeGroups, TokensExpandInPlace) {
  Items photo = Expand(L"png;{:Photo};lnk", true);
  ASSERT_GE(photo.size(), 5u);
  EXPECT_EQ((Items{L"png", L"*.jfif", L"*.jpg", L"*.jpeg", L"*.jpe", L"*.arw"}), Items(photo.begin(), photo.begin() + 6));
  EXPECT_EQ(L"*.psd", photo[photo.size() - 2]);
  EXPECT_EQ(L"lnk", photo.back());
  for (const auto& x : photo) EXPECT_NE(L"*.", x);  // the empty items of the list are skipped

  Items plain = Expand(L"png;{:Photo};lnk", false);
  EXPECT_EQ(L"jfif", plain[1]);
  EXPECT_EQ(photo.size(), plain.size());

  EXPECT_EQ(Expand(L"{:image}", true), Expand(L"{:IMAGE}", true));
  EXPECT_EQ(Expand(L"{:document}", true), Expand(L"{:office}", true));
  EXPECT_EQ(Items{}, Expand(L"{:all}", true));
  EXPECT_EQ(Items{L"a"}, Expand(L"{:nosuch};a", true));
  EXPECT_EQ(Expand(L"{:Audio}", true), Expand(L"{:Audio}tail", true));
  EXPECT_EQ((Items{L"*.txt", L"b", L"*.txt"}), Expand(L" *.txt ;; b;*.txt", true));  // no token: as split
}

TEST_F(FileTypeGroups, NoPreviewTypesAreDropped) {
  nv::settings::NoPrevLists[4] = L".bmp.";
  Items image = Expand(L"{:Image}", true);
  EXPECT_EQ(image.end(), std::find(image.begin(), image.end(), L"*.bmp"));
  EXPECT_NE(image.end(), std::find(image.begin(), image.end(), L"*.png"));
  Items kept = Expand(L"{:Image}", true, false);
  EXPECT_NE(kept.end(), std::find(kept.begin(), kept.end(), L"*.bmp"));

  EXPECT_TRUE(nv::IsNoPreviewType(L"x.BMP", nv::kGroupImage));
  EXPECT_FALSE(nv::IsNoPreviewType(L"x.bmp", nv::kGroupPhoto));  // photo has no list
  nv::settings::NoPrevLists[6] = L".avi.";
  EXPECT_TRUE(nv::IsNoPreviewType(L"x.avi", nv::kGroupMediaAll));
}

TEST_F(FileTypeGroups, SettingsExtendTheLists) {
  nv::settings::AudioPreviewCustomExtensions = L"XYZ..abc";
  nv::InstallFileTypeGroupExtensions();
  const auto& t = nv::FileTypeGroupExtensions();
  EXPECT_TRUE(t[nv::kGroupAudio].ends_with(L".dsf.xyz.abc.")) << t[nv::kGroupAudio];
  EXPECT_TRUE(t[nv::kGroupMediaAll].ends_with(L".wmv.xyz.abc.")) << t[nv::kGroupMediaAll];
}

TEST(FileTypeGroup, NamesAndNumbers) {
  const struct {
    const wchar_t* name;
    int32_t number;
  } cases[] = {{L"TEXT", 1}, {L"Office", 10}, {L"document", 10}, {L"executable", 12}, {L"all", 0}, {L"", 0}, {L"x", 0}};
  for (const auto& c : cases) {
    std::wstring name = c.name;
    int32_t n = -5;
    nv::FileTypeGroup(name, n, false);
    EXPECT_EQ(c.number, n) << c.name;
  }
  std::wstring name = L"keep";
  for (int32_t n : {13, -1}) {
    nv::FileTypeGroup(name, n, true);
    EXPECT_EQ(L"keep", name);
  }
  int32_t ten = 10;
  nv::FileTypeGroup(name, ten, true);
  EXPECT_EQ(L"document", name);
}

}  // namespace
