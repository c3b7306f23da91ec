#pragma once
// The main window's main toolbar: created on the window at start-up, filled
// from the button catalogue, arranged by the current button set, measured and
// placed by the bars step, and the place where button clicks become commands.
#include "mainwindow/layout/BarsLayout.h"
#include "mainwindow/layout/MainLayout.h"
#include "mainwindow/toolbar/SmallToolbars.h"
#include "toolbar/ctl/CToolbar2.h"
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace nv {

class CImgPool;

// The current button set ("Toolbar" .. "Toolbar4" chosen by "ToolbarIndexButtonSet").
std::wstring CurrentButtonSet();

// Fills the main toolbar: size settings, every catalogue button, the default
// list, the arrangement by the current set, then replacement images from
// "PatchImagesPath". Failures are reported with the tag "InMaTo@".
void InMaTo(CToolbar2& toolbar);

// Replaces pool images by the image files of `folder`; returns how many
// files were handed to the pool.
int ApplyPatchImages(CImgPool& pool, const std::wstring& folder);

class MainToolbar : public layout::BarsToolbar, private CToolbar2Events {
public:
  MainToolbar();
  ~MainToolbar() override;
  MainToolbar(const MainToolbar&) = delete;
  MainToolbar& operator=(const MainToolbar&) = delete;

  // The toolbar set-up: creates the main bar on `window` (hidden until the
  // layout shows it) and fills it, then the six small field toolbars.
  bool Create(HWND window, const SmallToolbarState& small = SmallToolbarStateFromSettings());
  CToolbar2& Bar() { return *tbMain_; }
  SmallToolbars& Small() { return small_; }

  // Applies the toolbar settings (push effect, scrolling, wrapping, size) to
  // the bar; with `rearrange` it is arranged again by the current set.
  void ApplyToolbarSettings(bool rearrange, bool refresh);

  // A button's command (the main bar's and the status bar's buttons).
  // Buttons without one are shown and do nothing.
  void SetCommand(const std::wstring& key, std::function<void()> run);
  bool HasCommand(const std::wstring& key) const;
  // The command of a split button's arrow part (it runs on the press, like a menu).
  void SetArrowCommand(const std::wstring& key, std::function<void()> run);
  // Runs the command of a key as a click would; false when it has none.
  bool RunButton(const std::wstring& key);

  // Pressed (checked) look of a toggle button.
  void SetButtonPressed(const std::wstring& key, bool pressed);
  bool IsButtonPressed(const std::wstring& key) const;
  // The three toggles that follow the active pane's tab.
  void FollowPane(bool syncBrowse, bool syncScroll, bool flatView);
  // Back or forward: enabled while the history has a step, tooltip naming it.
  void SetNavButton(const std::wstring& key, bool enabled, const std::wstring& tip);
  // A button's image by pool key.
  void SetButtonImage(const std::wstring& key, const std::wstring& image);
  // A layout switch mirrored on a button (checked state or image).
  void SetLayoutButton(const layout::ButtonState& b);

  // The bars step.
  HWND Window() const override;
  void MeasureInto(layout::BarsInput& in) const override;
  void Place(const layout::Rect& r, bool sharesFirstRow) override;
  void Show(bool shown) override;
  bool SharesFirstRow() const { return sharesFirstRow_; }

private:
  void ButtonClick(std::wstring& key, int16_t& button, int16_t& shift, int32_t& x, int32_t& y,
                   bool& onSplitPart) override;
  void OwnerDrawImage(std::wstring& key, HDC& dc, int32_t& x, int32_t& y, double& zoom, std::wstring& imageName,
                      bool& usePoolImage, int32_t& backColor) override;
  void DragOverButton(std::wstring& key, int32_t& dropIndex, int32_t minus99, std::wstring& dropCommand,
                      IDataObject* data, int32_t& effect, int32_t& offeredEffect, int16_t& button, int16_t& shift,
                      int16_t& state) override;
  void ButtonDrop(int32_t& index, std::wstring& key, std::wstring& dropCommand, IDataObject* data,
                  int32_t& effect) override;
  void ButtonDown(std::wstring& key, int16_t& button, int16_t& shift, int32_t& x, int32_t& y, bool& onSplitPart,
                  bool& cancel) override;

  std::unique_ptr<CToolbar2> tbMain_;
  SmallToolbars small_;
  int32_t cookie_ = 0, statusCookie_ = 0;
  std::map<std::wstring, std::function<void()>> commands_, arrowCommands_;
  bool sharesFirstRow_ = false;
};

}  // namespace nv
