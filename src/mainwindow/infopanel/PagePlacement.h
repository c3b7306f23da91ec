#pragma once
// Where the boxes sit on the info panel's pages: a rectangle at 96 DPI in
// which a width or a height of 0 reaches to the page's edge (less the
// margin), so such boxes follow the page when the panel is resized; and
// how the pages' edit boxes are created.
#include "controls/edit/CEdit.h"
#include "platform/Win.h"
#include <functional>
#include <string>
#include <vector>

namespace nv {

struct PagePlace {
  int x, y, w, h;
};
// The rectangle in the page's client pixels at the current scale.
RECT PlaceOnPage(HWND page, const PagePlace& p);

// A plain field window at its place on the page, for a drop-down box to take over.
HWND CreateFieldOnPage(HWND page, const PagePlace& p);

// What every box of the main window's pages is created with; the boxes
// differ in kind, first text and the two options.
struct PageBoxLook {
  int kind;             // 0 one line, 1 both scroll bars, 2 word wrap
  bool followDarkMode;  // a one-line box takes a plain border in dark mode
  bool allowFind;       // Ctrl+F and F3 search in the box
  bool shown;
};

class PagePlacements {
public:
  // A window placed on its page now and again by Arrange.
  void Add(HWND window, HWND page, const PagePlace& p);
  // An edit box on a host of its own at its place: created, and moved
  // through the box so its edit window follows the host.
  void AddBox(CEdit& box, HostWindow& host, HWND page, const PagePlace& p, const PageBoxLook& look,
              const std::wstring& text);
  void Arrange() const;

private:
  struct Entry {
    HWND page;
    PagePlace place;
    std::function<void(const RECT&)> move;
  };
  std::vector<Entry> entries_;
};

}  // namespace nv
