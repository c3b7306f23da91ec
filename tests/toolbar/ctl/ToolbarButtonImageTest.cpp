// A button's image drawn elsewhere: its source, decoration and dark variant.
#include "ToolbarTestSupport.h"

#include "app/startup/WinVersion.h"
#include "controls/forms/Theme.h"
#include "toolbar/imgpool/CImgPool.h"

namespace nv {
namespace {
using testing_toolbar::Form;

constexpr uint32_t kWhite = 0xFFFFFF;

struct Surface {
  DibSurface dib;
  Surface() {
    dib.Create(40, 40);
    for (int i = 0; i < 40 * 40; ++i) dib.bits()[i] = kWhite;
  }
  uint32_t At(int x, int y) const { return dib.bits()[y * 40 + x] & 0xFFFFFF; }
  std::vector<uint32_t> Pixels() const {
    return std::vector<uint32_t>(dib.bits(), dib.bits() + 40 * 40);
  }
};

TEST(ToolbarButtonImage, SourcesDecorationsAndDarkVariants) {
  Form f;
  f.Add(L"none", {.imageKey = L"#-1"});
  f.Add(L"swatch", {.imageKey = L"no-such-image"});
  f.Add(L"labels", {.darkImageKey = L"labelsdark"});

  Surface placeholder, expected;
  f.bar.DrawButtonImage(L"none", placeholder.dib.dc(), 0, 0, 0, 1.0, false, false, -1);
  ImgPool()->DrawImage(L"noiconw", expected.dib.dc(), 0, 0, 0, 1.0, 16, false);
  EXPECT_EQ(placeholder.Pixels(), expected.Pixels());
  EXPECT_NE(placeholder.Pixels(), Surface().Pixels());

  struct Deco {
    const wchar_t* decoration;
    int dark;
    uint32_t centre, corner;
  } decos[] = {{L"00FF00,d", 0, kWhite, kWhite},
               {L"00FF00,d", 1, 0x00FF00, 0x00FF00},
               {L"00FF00,rd", 1, 0x00FF00, kWhite}};  // a circle leaves the corner
  for (const Deco& d : decos) {
    SetDarkModeSetting(d.dark);
    f.bar.SetDecorationSpec(L"swatch", d.decoration);
    Surface s;
    f.bar.DrawButtonImage(L"swatch", s.dib.dc(), 4, 4, 0, 1.0, false, false, -1);  // the swatch alone
    EXPECT_EQ(s.At(4 + 7, 4 + 7), d.centre) << d.decoration << d.dark;
    EXPECT_EQ(s.At(4, 4), d.corner) << d.decoration << d.dark;
  }

  // In menus the dark image only from Windows 10 build 18362 on.
  SetDarkModeSetting(1);
  Surface dark, plain;
  ImgPool()->DrawImage(L"labelsdark", dark.dib.dc(), 0, 0, 0, 1.0, 16, false);
  ImgPool()->DrawImage(L"labels", plain.dib.dc(), 0, 0, 0, 1.0, 16, false);
  ASSERT_NE(dark.Pixels(), plain.Pixels());
  OsIsWin10 = OsIsWin10OrLater = true;
  for (auto [build, wantDark] : {std::pair{17763ul, false}, {18362ul, true}}) {
    OsBuildNumber = build;
    Surface s;
    f.bar.DrawButtonImage(L"labels", s.dib.dc(), 0, 0, 0, 1.0, true, false, -1);
    EXPECT_EQ(s.Pixels(), wantDark ? dark.Pixels() : plain.Pixels()) << build;
  }
  OsIsWin10 = OsIsWin10OrLater = false;
  OsBuildNumber = 0;
  SetDarkModeSetting(-1);
}

}  // namespace
}  // namespace nv
