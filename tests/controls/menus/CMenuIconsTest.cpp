// Menu item icons: entries by key, rendering into the menu bitmap (centred or
// stretched), file icon keys and menu lookups.
#include "controls/menus/CMenuIcons.h"
#include "platform/Scoped.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

COLORREF PixelOf(HBITMAP bmp, int x, int y) {
  UniqueDC dc(::CreateCompatibleDC(nullptr));
  SelectGuard select(dc.get(), bmp);
  return ::GetPixel(dc.get(), x, y);
}

// A red square of `size` on the source surface, added under `key`.
void AddRedSquare(CMenuIcons& icons, const std::wstring& key, int size, int index, bool centre, bool reuse = false) {
  HDC dc = icons.GetDrawDC(true);
  RECT rc{0, 0, size, size};
  UniqueBrush red(::CreateSolidBrush(RGB(255, 0, 0)));
  ::FillRect(dc, &rc, red.get());
  icons.AddIcon(key, nullptr, index, size, reuse, centre);
}

TEST(CMenuIcons, EntriesByExactKey) {
  CMenuIcons icons;
  icons.Init(nullptr, 20, 20);
  EXPECT_EQ(icons.BitmapSize(), 20) << "the check-mark height raised to the small icon size";
  AddRedSquare(icons, L"Back", 16, 0, false);
  AddRedSquare(icons, L"back", 16, 0, false);
  AddRedSquare(icons, L"Back", 16, 0, false);  // reuse off: a second entry
  EXPECT_EQ(icons.Count(), 3);
  EXPECT_EQ(icons.FindKey(L"Back"), 0);
  EXPECT_EQ(icons.FindKey(L"back"), 1);
  EXPECT_EQ(icons.FindKey(L"BACK"), -1);
  AddRedSquare(icons, L"back", 16, 0, false, true);
  EXPECT_EQ(icons.Count(), 3) << "reuse refills the first entry of the key";
  EXPECT_EQ(icons.KeyAt(1), L"back");

  UniqueMenu menu(::CreatePopupMenu());
  ::AppendMenuW(menu.get(), MF_STRING, 1, L"Item");
  EXPECT_TRUE(icons.ApplyIcon(L"back", menu.get(), 0));
  EXPECT_FALSE(icons.ApplyIcon(L"none", menu.get(), 0));
  EXPECT_TRUE(icons.ClearItemBitmap(menu.get(), 0));
  icons.ReleasePictures();
  EXPECT_EQ(icons.BitmapOf(L"back"), nullptr);
  EXPECT_TRUE(icons.HasKey(L"back")) << "the entries stay";
}

TEST(CMenuIcons, SmallNamedIconsAreCentredOthersStretched) {
  CMenuIcons icons;
  icons.Init(nullptr, 20, 20);
  const COLORREF back = icons.Background();
  struct Case {
    const wchar_t* key;
    int index;
    bool centre;
    COLORREF corner, inside;  // pixels (0, 0) and (2, 2)
  } cases[] = {
      {L"copy_2", 0, true, back, RGB(255, 0, 0)},         // an identifier: copied at (2, 2)
      {L"-builtin", -3, true, back, RGB(255, 0, 0)},      // a built-in icon
      {L"a.b", 0, true, RGB(255, 0, 0), RGB(255, 0, 0)},  // not an identifier: stretched
      {L"copy", 0, false, RGB(255, 0, 0), RGB(255, 0, 0)},
  };
  for (const auto& c : cases) {
    AddRedSquare(icons, c.key, 16, c.index, c.centre);
    HBITMAP bmp = icons.BitmapOf(c.key);
    ASSERT_NE(bmp, nullptr) << c.key;
    EXPECT_EQ(PixelOf(bmp, 0, 0), c.corner) << c.key;
    EXPECT_EQ(PixelOf(bmp, 2, 2), c.inside) << c.key;
    EXPECT_EQ(PixelOf(bmp, 19, 19), c.centre && c.corner == back ? back : RGB(255, 0, 0)) << c.key;
  }
}

TEST(CMenuIcons, FileIconKeysAndMenuLookups) {
  struct Case {
    const wchar_t* file;
    int number;
    bool own;
    const wchar_t* key;
  } cases[] = {{L"C:\\a\\report.TXT", 7, false, L"txt"}, {L"C:\\a\\tool.exe", 7, false, L"7"},
               {L"x.7z", 3, false, L".7z"},              {L"C:\\a.b\\noext", 5, false, L"5"},
               {L"C:\\a\\report.txt", 9, true, L"9"}};
  for (const auto& c : cases) EXPECT_EQ(CMenuIcons::MakeIconKey(c.file, c.number, c.own), c.key) << c.file;

  UniqueWindow window(::CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                        nullptr, nullptr));
  HMENU bar = ::CreateMenu();
  HMENU third = ::CreatePopupMenu(), sub = ::CreatePopupMenu();
  ::AppendMenuW(third, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), L"Sub");
  for (int i = 0; i < 3; ++i)
    ::AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(i == 2 ? third : ::CreatePopupMenu()), L"M");
  ::SetMenu(window.get(), bar);
  EXPECT_EQ(GetMenuHandle(window.get(), {}), nullptr);
  EXPECT_EQ(GetMenuHandle(window.get(), {2, 0}), sub);
  EXPECT_EQ(GetMenuHandle(window.get(), {2, 5}), nullptr);
}

}  // namespace
}  // namespace nv
