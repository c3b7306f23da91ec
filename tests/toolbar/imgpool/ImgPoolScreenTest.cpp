// Pool pictures in the controls that draw them: a list with keyed icons and
// badges, a drop-down with an icon key, and the tree's overlay seam.
#include "ImgPoolTestSupport.h"

#include "controls/dropdown/CDropDown.h"
#include "controls/listex/CListEx.h"
#include "panes/tree/TreeServices.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include "platform/WindowClass.h"
#include "testing/Harness.h"
#include "toolbar/imgpool/ImgPoolInstall.h"

#include <gtest/gtest.h>

namespace nv {
namespace {
using testing_imgpool::TestPool;

LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ::DefWindowProcW(h, m, w, l); }
const wchar_t* FormClass() {
  static WindowClass cls(::GetModuleHandleW(nullptr), L"nvPoolForm" + std::to_wstring(::GetCurrentProcessId()),
                         PlainProc, CS_DBLCLKS, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  return cls.name();
}

HWND Child(HWND parent, int x, int y, int w, int h) {
  return ::CreateWindowExW(0, FormClass(), L"", WS_CHILD | WS_VISIBLE, x, y, w, h, parent, nullptr,
                           ::GetModuleHandleW(nullptr), nullptr);
}

// A pixel of a window's client area as it is on the screen.
COLORREF ScreenPixel(HWND hwnd, int x, int y) {
  WindowDC dc(hwnd);
  return ::GetPixel(dc, x, y);
}

TEST(ImgPoolScreens, ListDropDownAndTreeDrawFromThePool) {
  CImgPool& pool = TestPool();
  InstallImgPool(&pool);
  ASSERT_EQ(ImgPool(), &pool);
  EXPECT_EQ(TreePoolIndex(L"ovUnavail"), pool.FindKey(L"ovUnavail"));

  UniqueWindow form(::CreateWindowExW(0, FormClass(), L"Image pool", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 420,
                                      300, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
  ASSERT_TRUE(form);

  HWND host = Child(form.get(), 10, 50, 250, 180);
  CListEx list;
  ASSERT_TRUE(list.InitControl(host, false));
  list.SetIcons(true, 16, nullptr, false, false);
  const struct {
    const wchar_t* text;
    const wchar_t* key;
    const wchar_t* badge;
  } rows[] = {{L"Find", L"find", L""}, {L"Copy", L"copy", L"ovUnavail"}, {L"Labels", L"labels", L"ovFav"},
              {L"Unknown key", L"nope", L""}, {L"Favourites", L"favs", L"ovDefTab*"}};
  for (const auto& r : rows) {
    const long i = list.AddItemText(r.text, r.key);
    list.SetItemBadgeKey(i, r.badge);
  }
  EXPECT_EQ(list.ItemBadgeKey(1), L"ovUnavail");

  HWND field = Child(form.get(), 10, 10, 220, 26);
  CDropDown dd;
  ASSERT_TRUE(dd.InitDropDown(field, L"find me"));
  dd.SetIconSpec(L"find|finddark|find|finddark");

  // A gallery: the tree's overlay and custom icons through its seam, the
  // pool's own large art, barber pole, frame and a scaled picture.
  testing_imgpool::Canvas canvas(130, 220);
  HDC dc = canvas.dc();
  DrawTreePoolImage(dc, L"#" + std::to_wstring(pool.FindKey(L"newfolder")), 4, 4, 16);
  DrawTreePoolImage(dc, L"ovUnavail", 4 + 9, 4 + 9, 16);
  pool.DrawImage(L"find", dc, 30, 4, 1, 1.0, 0, false);
  pool.DrawImage(L"quok", dc, 60, 4, 0, 1.0, 0, false);
  pool.DrawImage(L"quinfo", dc, 4, 40, 0, 1.5, 0, false);
  pool.DrawImage(L"barb3", dc, 50, 40, 0, 1.0, 0, false);
  pool.DrawFrame(dc, 10, 100, 100, 50);
  pool.DrawImage(L"coffee", dc, 4, 160, 0, 0.3, 0, false);
  const COLORREF mark = canvas.At(4 + 9 + 4, 4 + 9 + 1);  // 0x00RRGGBB
  EXPECT_EQ(mark, 0x00D42020u) << "the tree's unavailable mark is the pool's red disc";
  ::GdiFlush();
  UniqueBitmap picture(canvas.surface.Release());
  HWND gallery = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_BITMAP, 270, 10, 130, 220, form.get(),
                                   nullptr, ::GetModuleHandleW(nullptr), nullptr);
  ::SendMessageW(gallery, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture.get()));
  list.Paint(true);
  nvtest::PumpUntilIdle();
  EXPECT_FALSE(nvtest::SaveScreenshot(form.get(), L"imgpool-controls").empty());

  // The list's first icon is the pool's "find" (a blue lens), not the owner's.
  bool blue = false;
  for (int y = 0; y < list.ItemHeight() && !blue; ++y)
    for (int x = 0; x < 30 && !blue; ++x) {
      const COLORREF c = ScreenPixel(host, x, y);
      blue = GetBValue(c) > 150 && GetRValue(c) < 120;
    }
  EXPECT_TRUE(blue);
  InstallImgPool(nullptr);
  EXPECT_EQ(TreePoolIndex(L"ovUnavail"), -1);
  EXPECT_FALSE(CDropDown::DrawPoolImage);
}

}  // namespace
}  // namespace nv
