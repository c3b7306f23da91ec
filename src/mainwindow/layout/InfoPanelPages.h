#pragma once
// The info panel's container under the lists: one page per info panel tab,
// in the order "Properties;Version;Meta;Preview;Raw View;Tags;Find Files;Report",
// one page shown at a time. The info panel's own tab strip and the filling of
// its pages come with the info panel; the window places this container, the
// Preview page takes the preview's display controls while the preview pane
// is hidden, and the Raw View page holds the raw view.
#include "platform/Win.h"
#include <array>
#include <functional>

namespace nv {

enum InfoPage {
  kPageProperties, kPageVersion, kPageMeta, kPagePreview, kPageRawView, kPageTags, kPageFindFiles, kPageReport,
  kInfoPageCount
};

class InfoPanelPages {
public:
  explicit InfoPanelPages(HWND window);
  InfoPanelPages(const InfoPanelPages&) = delete;
  InfoPanelPages& operator=(const InfoPanelPages&) = delete;

  HWND Panel() const { return panel_; }
  HWND Page(int i) const { return pages_[static_cast<size_t>(i)]; }
  int CurrentPage() const { return current_; }
  void SelectPage(int i);

  // Commands of controls on the pages (check boxes), and a resized panel.
  std::function<void(HWND control, int id, int code)> onCommand;
  std::function<void()> onResized;

  // A framed container for controls on a page (the raw view's info box).
  static HWND CreateContainer(HWND parent, bool framed);
  // The text colour of a label on a page (CLR_INVALID: the normal colour).
  static void SetLabelColour(HWND label, COLORREF colour);

private:
  HWND panel_ = nullptr;   // children of the main window, destroyed with it
  std::array<HWND, kInfoPageCount> pages_{};
  int current_ = kPageRawView;
};

}  // namespace nv
