#include "mainwindow/panes/MainPanes.h"
#include "settings/keys/SettingVars.h"

namespace nv {

void MainPanes::CreateListPanes(HWND parent) {
  const RECT empty{0, 0, 100, 100};
  ListPane1 = std::make_unique<CTarnList>(&sink1_);
  ListPane2 = std::make_unique<CTarnList>(&sink2_);
  ListPane1->Create(parent, empty, 0);
  ListPane2->Create(parent, empty, 1);
}

void MainPanes::CreateTreeAndCatalog(HWND parent) {
  TreePane = std::make_unique<CTarnTree>();
  TreePane->AttachHost(parent, 0, 0, 100, 100);
}

void MainPanes::CreateAddressBar(HWND parent, HFONT font) {
  AddressBar = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                                 0, 0, 100, 22, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kAddressBarId)),
                                 reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
  if (AddressBar && font) ::SendMessageW(AddressBar, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void MainPanes::Layout(HWND parent) {
  RECT rc;
  ::GetClientRect(parent, &rc);
  const int width = rc.right, height = rc.bottom;
  int top = 0;
  if (AddressBar) {
    ::MoveWindow(AddressBar, 2, 2, std::max(0, width - 4), 22, TRUE);
    top = 26;
  }
  const int paneHeight = std::max(0, height - top);
  int left = 0;
  if (TreePane && TreePane->hWnd()) {
    const int treeWidth = std::clamp(width / 4, 120, 320);
    TreePane->Move(0, top, treeWidth, paneHeight, true, true);
    left = treeWidth + 3;
  }
  const int listWidth = std::max(0, width - left);
  const int half = listWidth / 2;
  if (ListPane1) ListPane1->Move(left, top, half - 2, paneHeight, true);
  if (ListPane2) ListPane2->Move(left + half + 1, top, listWidth - half - 1, paneHeight, true);
}

}  // namespace nv
