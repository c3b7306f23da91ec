#pragma once
// The info panel's container under the lists: one page per info panel tab,
// in the order "Properties;Version;Meta;Preview;Raw View;Tags;Find Files;Report",
// one page shown at a time under the panel's tab strip (InfoPanelStrips,
// which also holds the Find Files and Report sub-pages). The window places
// this container, the Preview page takes the preview's display controls
// while the preview pane is hidden, and the Raw View page holds the raw view.
#include "mainwindow/layout/LayoutTypes.h"
#include "settings/LayoutKeys.h"
#include "mainwindow/tabstrip/InfoPanelStrips.h"
#include "platform/Win.h"
#include <array>
#include <functional>
#include <memory>

namespace nv {

enum InfoPage {
  kPageProperties, kPageVersion, kPageMeta, kPagePreview, kPageRawView, kPageTags, kPageFindFiles, kPageReport,
  kInfoPageCount
};

class InfoPanelPages {
public:
  // `settings`: the layout's switches the strip starts from ("ShowNav",
  // "InfoPanelWide", "ShowInfoPanel", "InfoPanelHeight").
  explicit InfoPanelPages(HWND window, const layout::LayoutSettings& settings = LayoutKeys);
  ~InfoPanelPages();
  InfoPanelPages(const InfoPanelPages&) = delete;
  InfoPanelPages& operator=(const InfoPanelPages&) = delete;

  HWND Panel() const { return panel_; }
  HWND Page(int i) const { return pages_[static_cast<size_t>(i)]; }
  int CurrentPage() const;
  // Makes a page current through the strip (as a click on its tab would).
  void SelectPage(int i);
  InfoPanelStrips& Strips() { return *strips_; }
  // The panel was shown or hidden by the layout.
  void SetShown(bool shown);
  // The panel's new client size: the strip and its pages follow.
  void Resized(int width, int height);

  // Commands of controls on the pages (check boxes), and a resized panel.
  std::function<void(HWND control, int id, int code)> onCommand;
  std::function<void()> onResized;
  // The user (or SelectPage) made another page current.
  std::function<void(int page)> onPageChanged;

  // A framed container for controls on a page (the raw view's info box).
  static HWND CreateContainer(HWND parent, bool framed);
  // The text colour of a label on a page (CLR_INVALID: the normal colour).
  static void SetLabelColour(HWND label, COLORREF colour);

private:
  HWND panel_ = nullptr;   // children of the main window, destroyed with it
  std::array<HWND, kInfoPageCount> pages_{};
  std::unique_ptr<InfoPanelStrips> strips_;
};

}  // namespace nv
