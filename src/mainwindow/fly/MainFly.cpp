#include "mainwindow/fly/MainFly.h"
#include "controls/fly/FlyInstance.h"
#include "mainwindow/fly/FlyFolderPopup.h"
#include "mainwindow/panes/MainPanes.h"

namespace nv {

MainFly::MainFly(HWND mainWindow) {
  host_.Create(mainWindow, 0, 0, 16, 16, WS_CHILD | WS_CLIPSIBLINGS);
  ::SetWindowTextW(host_.hwnd(), L"picFly");
  fly_.Init(host_);
  folderPopup_ = std::make_unique<FlyFolderPopup>(fly_);
  InstallFly(&fly_);
}

MainFly::~MainFly() {
  if (nv::Fly() == &fly_) InstallFly(nullptr);
  if (panes_)
    for (int pane = 0; pane < 2; ++pane)
      if (CTarnList* list = panes_->List(pane); list && list->FolderPopup == folderPopup_.get())
        list->FolderPopup = nullptr;
}

void MainFly::ConnectPanes(MainPanes& panes) {
  panes_ = &panes;
  for (int pane = 0; pane < 2; ++pane)
    if (CTarnList* list = panes.List(pane)) list->FolderPopup = folderPopup_.get();
}

}  // namespace nv
