// Attaching: the background colour, and what the toolbar releases.
#include "ToolbarTestSupport.h"

#include "controls/forms/Theme.h"
#include "controls/ux/Colors.h"

namespace nv {
namespace {
using testing_toolbar::FormClass;

TEST(ToolbarAttach, BackColourFromTextOrTheme) {
  testing_toolbar::UseProgramPool();
  UniqueWindow form(::CreateWindowExW(0, FormClass(), L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                      ::GetModuleHandleW(nullptr), nullptr));
  CToolbar2 themed, red, light;
  ASSERT_TRUE(themed.Attach(form.get(), false, L""));
  ASSERT_TRUE(red.Attach(form.get(), false, L"FF0000"));
  ASSERT_TRUE(light.Attach(form.get(), false, L"F0E0D0"));
  EXPECT_EQ(themed.BackColorOf(), static_cast<int32_t>(::GetSysColor(COLOR_BTNFACE)));
  EXPECT_EQ(red.BackColorOf(), 0x0000FF);  // red in the low byte
  EXPECT_EQ(light.BackColorOf(), 0xD0E0F0);
  int32_t lightHot = light.HotColorOf();
  SetDarkModeSetting(1);
  light.ApplyBackColor(false);
  EXPECT_LT(Luminance(light.BackColorOf()), 128);  // the dark theme's variant
  EXPECT_NE(light.HotColorOf(), lightHot);
  SetDarkModeSetting(-1);
}

TEST(ToolbarAttach, ReleasingTheToolbarDestroysItsButtonsIconsAndWindow) {
  testing_toolbar::UseProgramPool();
  HICON icon = ::CopyIcon(::LoadIconW(nullptr, IDI_APPLICATION));
  HWND host = nullptr;
  {
    testing_toolbar::Form f;
    f.Add(L"file");
    f.bar.SetFileIcon(L"file", icon, true);
    host = f.host();
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(icon, &info));
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
  }
  ICONINFO info{};
  EXPECT_FALSE(::GetIconInfo(icon, &info));
  EXPECT_FALSE(::IsWindow(host));
}

}  // namespace
}  // namespace nv
