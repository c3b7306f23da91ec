#pragma once
// Pictures in front of the main window's menu items. Each icon is drawn once
// on an off-screen source surface, scaled into a square bitmap of the menu's
// check-mark size on the menu background, kept under a text key, and given
// to as many items as ask for the key (SetMenuItemBitmaps, checked and
// unchecked alike).
#include "platform/Unique.h"
#include "platform/Win.h"
#include <string>
#include <vector>

namespace nv {

// File types whose icon comes from the file itself, each preceded by ".".
inline std::wstring OwnIconTypes = L".exe.lnk.ico.icl.cur.ani.url.scr.ttf.otf.ttc.sln.";

class CMenuIcons {
public:
  CMenuIcons() = default;
  ~CMenuIcons();
  CMenuIcons(const CMenuIcons&) = delete;
  CMenuIcons& operator=(const CMenuIcons&) = delete;

  // Creates the surfaces for the host window and fixes the bitmap size: the
  // menu check-mark height within smallIconSize..maxSmallIconSize.
  void Init(HWND host, int smallIconSize = ::GetSystemMetrics(SM_CXSMICON),
            int maxSmallIconSize = ::GetSystemMetrics(SM_CXSMICON));
  // The source surface, cleared to the background first when asked: callers
  // draw an icon there before AddIcon with no image list.
  HDC GetDrawDC(bool clear);
  int BitmapSize() const { return bitmapSize_; }
  // Adds an entry (or refills the first of the key when reuse) and renders it.
  // imageList null: the icon is what the source surface holds, sourceSize
  // square at (0, 0). centre keeps small named or built-in icons unscaled.
  void AddIcon(const std::wstring& key, HIMAGELIST imageList, int index, int sourceSize, bool reuse, bool centre);
  // The key of a file's icon: its lower-case extension (".7z" for one that
  // starts with a number), or the icon number for files with icons of their own.
  static std::wstring MakeIconKey(const std::wstring& file, int number, bool ownIcon);
  bool HasKey(const std::wstring& key) const { return FindKey(key) != -1; }
  bool ClearItemBitmap(HMENU menu, UINT position) const { return SetItemBitmap(menu, position, nullptr); }
  // False when the key has no entry or Windows refuses the item.
  bool ApplyIcon(const std::wstring& key, HMENU menu, UINT position) const;
  // Menus made from now on take the dark (0x2B2B2B) or the system menu background.
  void ApplyDarkBackground();
  void MakeItemBitmap(int i);
  static bool SetItemBitmap(HMENU menu, UINT position, HBITMAP bitmap);
  std::wstring KeyAt(int i) const { return entries_.at(static_cast<size_t>(i)).key; }
  // The first entry of the key (exact comparison), -1 when none.
  int FindKey(const std::wstring& key) const;
  // Frees every finished bitmap; the entries stay.
  void ReleasePictures();

  int Count() const { return static_cast<int>(entries_.size()); }
  int SourceSize(const std::wstring& key) const;
  HBITMAP BitmapOf(const std::wstring& key) const;
  COLORREF Background() const { return background_; }

private:
  struct Entry {
    int index = 0;
    int sourceSize = 0;
    bool centre = false;
    HIMAGELIST imageList = nullptr;
    std::wstring key;
    UniqueBitmap picture;
  };
  struct Surface {
    UniqueDC dc;
    UniqueBitmap bitmap;
    HGDIOBJ old = nullptr;
    int side = 0;
    void Create(HDC like, int size);
    void Clear(COLORREF colour) const;
    ~Surface();
  };
  Surface source_, target_;
  std::vector<Entry> entries_;
  int bitmapSize_ = 16;
  int maxSmallIconSize_ = 16;
  COLORREF background_ = ::GetSysColor(COLOR_MENU);
};

// The native menu at a path of submenu positions below a window's menu bar;
// null when the path is empty or leads nowhere.
HMENU GetMenuHandle(HWND window, const std::vector<int>& path);

}  // namespace nv
