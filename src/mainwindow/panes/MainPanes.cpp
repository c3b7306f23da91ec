#include "mainwindow/panes/MainPanes.h"
#include "mainwindow/panes/ThumbOptions.h"

namespace nv {

void MainPanes::CreateListPanes(HWND parent) {
  const RECT empty{0, 0, 100, 100};
  ListPane1 = std::make_unique<CTarnList>(&sink1_);
  ListPane2 = std::make_unique<CTarnList>(&sink2_);
  ListPane1->Create(parent, empty, 0);
  ListPane2->Create(parent, empty, 1);
  ApplyThumbOptions(*ListPane1, true);
  ApplyThumbOptions(*ListPane2, false);
  for (CTarnList* list : {ListPane1.get(), ListPane2.get()})
    list->Painter.ThumbStatus = [this, list](int, const std::wstring& text, bool stopIcon) {
      if (onProgressMessage) onProgressMessage(list == ListPane1.get() ? 0 : 1, 0, text, L"", stopIcon ? L"stop" : L"");
    };
}

void MainPanes::CreateTreeAndCatalog(HWND parent) {
  TreePane = std::make_unique<CTarnTree>();
  TreePane->AttachHost(parent, 0, 0, 100, 100);
}

void MainPanes::CreateAddressBar(HWND parent, HFONT font) {
  // The host of the address field; the drop-down control puts its edit inside.
  AddressBar = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY,
                                 0, 0, 100, 22, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kAddressBarId)),
                                 reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
  if (AddressBar && font) ::SendMessageW(AddressBar, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

}  // namespace nv
