#include "Fixtures.h"
#include "ImageFixtures.h"
#include "testing/Harness.h"
#include "util/props/OwnShellProperties.h"

#include <gtest/gtest.h>

namespace nv::props {
namespace {

using nvtest::TiffBuilder;

TEST(OwnShellProperties, AnswersFromOurReaders) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\own\\";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  TiffBuilder t(true);
  t.ifds.push_back({TiffBuilder::Ascii(0x0110, "Cam")});
  t.exif = {TiffBuilder::Ascii(0x9003, "2021:03:04 05:06:07"), t.Rational(0x829D, 28, 10)};
  ASSERT_TRUE(nvtest::WriteTestImage(dir + L"p.jpg", 12, 8, nvtest::ImageKind::Jpeg));
  ASSERT_TRUE(nvtest::AddExifBlock(dir + L"p.jpg", t.Build()));
  const std::wstring photo = dir + L"p.jpg";

  Variant v;
  ASSERT_TRUE(OwnExtendedProperty(photo, L"System.Image.Dimensions", v));
  EXPECT_EQ(v.text(), L"12 x 8");
  ASSERT_TRUE(OwnExtendedProperty(photo, L"DIMENSIONS", v));
  EXPECT_EQ(v.text(), L"12 x 8");
  ASSERT_TRUE(OwnExtendedProperty(photo, L"System.Image.VerticalSize", v));
  EXPECT_EQ(v.get()->ullVal, 8u);
  ASSERT_TRUE(OwnExtendedProperty(photo, L"System.Photo.CameraModel", v));
  EXPECT_EQ(v.text(), L"Cam");
  ASSERT_TRUE(OwnExtendedProperty(photo, L"System.Photo.FNumber", v));
  EXPECT_DOUBLE_EQ(v.get()->dblVal, 2.8);

  // The date taken is local time in the file and UTC in the shell's value.
  ASSERT_TRUE(OwnExtendedProperty(photo, L"System.Photo.DateTaken", v));
  ASSERT_EQ(v.type(), VT_DATE);
  SYSTEMTIME utc, local;
  ::VariantTimeToSystemTime(v.get()->date, &utc);
  ::SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local);
  EXPECT_EQ(local.wYear, 2021);
  EXPECT_EQ(local.wHour, 5);
  EXPECT_EQ(local.wSecond, 7);

  EXPECT_FALSE(OwnExtendedProperty(photo, L"System.Music.Artist", v));
  EXPECT_FALSE(OwnExtendedProperty(dir + L"missing.jpg", L"System.Size", v));
  EXPECT_FALSE(OwnExtendedProperty(dir.substr(0, dir.size() - 1), L"System.Size", v));  // a folder
}

}  // namespace
}  // namespace nv::props
