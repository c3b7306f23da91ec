#pragma once
// Icons of menu items, drawn once per key on a hidden canvas and kept for
// the window's lifetime; an item shows its key's bitmap.
#include "platform/Unique.h"
#include "platform/Win.h"
#include <map>
#include <string>
#include <vector>

namespace nv {

class MenuIconStore {
public:
  explicit MenuIconStore(int iconSize = ::GetSystemMetrics(SM_CXSMICON));
  ~MenuIconStore();
  MenuIconStore(const MenuIconStore&) = delete;
  MenuIconStore& operator=(const MenuIconStore&) = delete;
  int IconSize() const { return iconSize_; }
  // The canvas, cleared to the menu colour when asked.
  HDC GetCanvasDC(bool clear);
  bool HasIcon(const std::wstring& key) const { return icons_.count(key) != 0; }
  // The canvas's top-left size x size square becomes the key's icon (kept
  // unless force).
  void StoreCanvasIcon(const std::wstring& key, int size, bool force);
  // The item at `position` of `menu` shows the key's icon; false when none.
  bool ApplyItemIcon(const std::wstring& key, HMENU menu, UINT position) const;
  void ClearItemIcon(HMENU menu, UINT position) const;
  // The stored size of a key's icon (0: none).
  int StoredSize(const std::wstring& key) const;
  HBITMAP Bitmap(const std::wstring& key) const;

private:
  int iconSize_;
  UniqueDC canvasDC_;
  UniqueBitmap canvas_;
  HGDIOBJ canvasOld_ = nullptr;
  struct Icon {
    UniqueBitmap bitmap;
    int size = 0;
  };
  std::map<std::wstring, Icon> icons_;
};

// The native menu at a path of submenu positions below a window's menu bar
// (the first position counts the bar's shown menus); null when not there.
HMENU GetMenuHandle(HWND window, const std::vector<int>& path);

}  // namespace nv
