#include "mainwindow/menubar/MenuIconStore.h"
#include "platform/Scoped.h"
#include <algorithm>

namespace nv {

MenuIconStore::MenuIconStore(int iconSize) : iconSize_(iconSize > 0 ? iconSize : 16) {
  WindowDC screen(nullptr);
  canvasDC_.reset(::CreateCompatibleDC(screen.get()));
  canvas_.reset(::CreateCompatibleBitmap(screen.get(), std::max(iconSize_, 24), std::max(iconSize_, 24)));
  if (canvasDC_ && canvas_) canvasOld_ = ::SelectObject(canvasDC_.get(), canvas_.get());
}

MenuIconStore::~MenuIconStore() {
  if (canvasDC_ && canvasOld_) ::SelectObject(canvasDC_.get(), canvasOld_);
}

HDC MenuIconStore::GetCanvasDC(bool clear) {
  if (clear && canvasDC_) {
    const int side = std::max(iconSize_, 24);
    RECT rc{0, 0, side, side};
    ::FillRect(canvasDC_.get(), &rc, ::GetSysColorBrush(COLOR_MENU));
  }
  return canvasDC_.get();
}

void MenuIconStore::StoreCanvasIcon(const std::wstring& key, int size, bool force) {
  if (!force && HasIcon(key)) return;
  if (!canvasDC_ || size <= 0) return;
  WindowDC screen(nullptr);
  UniqueBitmap bitmap(::CreateCompatibleBitmap(screen.get(), size, size));
  UniqueDC dc(::CreateCompatibleDC(screen.get()));
  if (!bitmap || !dc) return;
  {
    SelectGuard select(dc.get(), bitmap.get());
    ::BitBlt(dc.get(), 0, 0, size, size, canvasDC_.get(), 0, 0, SRCCOPY);
  }
  icons_[key] = Icon{std::move(bitmap), size};
}

bool MenuIconStore::ApplyItemIcon(const std::wstring& key, HMENU menu, UINT position) const {
  const HBITMAP bmp = Bitmap(key);
  if (!bmp || !menu) return false;
  return ::SetMenuItemBitmaps(menu, position, MF_BYPOSITION, bmp, bmp) != FALSE;
}

void MenuIconStore::ClearItemIcon(HMENU menu, UINT position) const {
  if (menu) ::SetMenuItemBitmaps(menu, position, MF_BYPOSITION, nullptr, nullptr);
}

int MenuIconStore::StoredSize(const std::wstring& key) const {
  const auto it = icons_.find(key);
  return it == icons_.end() ? 0 : it->second.size;
}

HBITMAP MenuIconStore::Bitmap(const std::wstring& key) const {
  const auto it = icons_.find(key);
  return it == icons_.end() ? nullptr : it->second.bitmap.get();
}

HMENU GetMenuHandle(HWND window, const std::vector<int>& path) {
  HMENU menu = window ? ::GetMenu(window) : nullptr;
  for (int pos : path) {
    if (!menu) return nullptr;
    menu = ::GetSubMenu(menu, pos);
  }
  return menu;
}

}  // namespace nv
