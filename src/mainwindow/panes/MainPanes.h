#pragma once
// The main window's pane controls: the two list panes, the folder tree and
// the address bar, created during the load; the layout driver places them.
#include "catalog/pane/CListCatalog.h"
#include "panes/list/core/CTarnList.h"
#include "panes/tree/CTarnTree.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include <functional>
#include <memory>
#include <string>

namespace nv {

// The active pane: 0 for pane 1, 1 for pane 2.
inline int ActivePane = 0;

class MainPanes {
public:
  std::unique_ptr<CTarnList> ListPane1, ListPane2;
  std::unique_ptr<CTarnTree> TreePane;
  std::unique_ptr<CListCatalog> CatalogPane;
  int32_t CatalogBorderWidth = 0;  // the thickness the catalog's border style gives
  HWND AddressBar = nullptr;  // a child of the main window, destroyed with it

  // An item of a list was opened (double click, Enter): pane index and path.
  std::function<void(int pane, const std::wstring& path, std::int32_t kind)> onItemActivate;
  // A list got the focus: its pane becomes the active pane.
  std::function<void(int pane)> onPaneFocused;
  // A list's items or selection changed (for the status bar).
  std::function<void(int pane)> onListChanged;
  // A list's progress text for a status bar section, with an image-pool icon key.
  std::function<void(int pane, int section, const std::wstring& text, const std::wstring& second,
                     const std::wstring& iconKey)>
      onProgressMessage;

  // What the set-up takes from the main window. Fonts are not owned; a null
  // main font falls back to the window's own font, a null own font leaves the
  // control's default. CLR_INVALID: the system's shadow colour.
  struct SetupInputs {
    HFONT mainFont = nullptr, ownFont = nullptr;
    COLORREF borderColor = CLR_INVALID;
    bool colorFiltersLoaded = false;  // the colour-filter loader found filters in effect
  };
  SetupInputs Setup;

  void CreateListPanes(HWND parent);
  // The start values of one list pane (pane 0 or 1) from the settings.
  void InitListPane(CTarnList& list, int pane);
  void CreateTreeAndCatalog(HWND parent);
  void CreateAddressBar(HWND parent, HFONT font);

  CTarnList* List(int pane) const { return pane == 0 ? ListPane1.get() : ListPane2.get(); }
  // The border colour of the main controls for the current theme.
  COLORREF BorderColor() const;

private:
  HFONT FontFor(int applyBit) const;
  // Each list reports to its own sink, which knows the pane.
  class PaneSink : public ListPaneEvents {
  public:
    PaneSink(MainPanes& owner, int pane) : owner_(owner), pane_(pane) {}
    void ItemActivate(const std::wstring& path, std::int32_t kind, std::int32_t, std::int32_t,
                      std::int32_t) override {
      if (owner_.onItemActivate && !path.empty()) owner_.onItemActivate(pane_, path, kind);
    }
    // An entry chosen in a folder's contents pop-up opens like an item of the list.
    void PopupEntryChosen(std::int32_t&, const std::wstring& path, std::int32_t&, std::int16_t&,
                          std::int16_t&) override {
      if (!owner_.onItemActivate || path.empty()) return;
      const DWORD attributes = ::GetFileAttributesW(path.c_str());
      const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
      owner_.onItemActivate(pane_, path, folder ? kItemFolder : kItemFile);
    }
    void PaneGotFocus() override {
      if (owner_.onPaneFocused) owner_.onPaneFocused(pane_);
    }
    void SelectionChanged(const std::wstring&, std::int32_t&) override { Changed(); }
    void CountsChanged(std::int32_t&, std::int32_t&, std::int32_t&, std::int32_t&, std::int32_t&) override {
      Changed();
    }
    void ShowProgressMessage(std::int32_t section, const std::wstring& text, const std::wstring& second) override {
      ShowProgressMessageIcon(section, text, second, L"");
    }
    void ShowProgressMessageIcon(std::int32_t section, const std::wstring& text, const std::wstring& second,
                                 const std::wstring& iconKey) override {
      if (owner_.onProgressMessage) owner_.onProgressMessage(pane_, section, text, second, iconKey);
    }
    void Changed() {
      if (owner_.onListChanged) owner_.onListChanged(pane_);
    }

  private:
    MainPanes& owner_;
    int pane_;
  };
  PaneSink sink1_{*this, 0}, sink2_{*this, 1};
};

// Control id of the address bar.
inline constexpr int kAddressBarId = 1001;

}  // namespace nv
