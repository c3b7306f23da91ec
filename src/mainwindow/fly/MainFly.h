#pragma once
// The main window's floating list: the host window it floats in, the one
// CFly (installed program-wide for as long as this object lives) and the
// users that borrow it — the list panes' folder contents pop-up.
#include "controls/fly/CFly.h"
#include "controls/forms/HostWindow.h"
#include <memory>

namespace nv {

class MainPanes;
class FlyFolderPopup;

class MainFly {
public:
  // Creates the hidden host on the main window and initialises the popup.
  explicit MainFly(HWND mainWindow);
  ~MainFly();
  MainFly(const MainFly&) = delete;
  MainFly& operator=(const MainFly&) = delete;

  CFly& Fly() { return fly_; }
  HWND HostHwnd() const { return host_.hwnd(); }
  // Gives the list panes their folder contents pop-up.
  void ConnectPanes(MainPanes& panes);
  FlyFolderPopup* FolderPopup() { return folderPopup_.get(); }

private:
  HostWindow host_;
  CFly fly_;
  std::unique_ptr<FlyFolderPopup> folderPopup_;
  MainPanes* panes_ = nullptr;
};

}  // namespace nv
