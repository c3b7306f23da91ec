#pragma once
// The parts of the main window's frame that the layout shows and places
// besides the panes and bars: the menu bar, the preview pane box and the info
// panel container with its Raw View page.
#include "mainwindow/layout/InfoPanelPages.h"
#include "mainwindow/layout/LayoutTypes.h"
#include "mainwindow/layout/PreviewBox.h"
#include "mainwindow/layout/ReadOnlyBar.h"
#include "mainwindow/menubar/MainMenuBar.h"
#include "mainwindow/panes/MainPanes.h"
#include "mainwindow/rawview/RawView.h"
#include "preview/infopanel/rawview/RawViewTab.h"
#include <array>
#include <functional>
#include <memory>
#include <string>

namespace nv {

class FrameParts {
public:
  // `settings` are the layout's switches ("ShowMainMenu", "ShowPreviewPane",
  // "ShowInfoPanel"); they must outlive the parts.
  FrameParts(HWND window, layout::LayoutSettings& settings, RawViewEngine& engine = TheRawView());
  ~FrameParts();
  FrameParts(const FrameParts&) = delete;
  FrameParts& operator=(const FrameParts&) = delete;

  MainMenuBar& MenuBar() { return *menuBar_; }
  PreviewBox& Preview() { return *preview_; }
  InfoPanelPages& InfoPanel() { return *infoPanel_; }
  RawViewPage& RawPage() { return *rawPage_; }
  RawViewTab& RawTab() { return *rawTab_; }
  HWND RawCanvas() const { return canvas_; }
  HWND RawInfoBox() const { return infoBox_; }
  HWND StatusLabel(int i) const { return labels_[static_cast<size_t>(i)]; }
  HWND OptionBox(int i) const { return options_[static_cast<size_t>(i)]; }
  // The tooltip text of a status label.
  std::wstring LabelTip(int i) const;

  // The read-only instance's strip at the top; returns its height.
  int ArrangeReadOnlyBar(int width);
  HWND ReadOnlyStripWindow() const { return strip_ ? strip_->hwnd() : nullptr; }
  // Lays the Raw View page out (the layout and the start-up call it).
  void LayoutRawViewPage(bool relayout);
  // The info panel shows the active list's focused item (added to the
  // lists' change event).
  void FollowActiveList(MainPanes& panes, const layout::LayoutSettings& settings);
  // The info panel was shown or hidden: a hidden panel holds no file open.
  void InfoPanelShown(bool shown);
  // The item the info panel shows changed (the active list's focused item).
  void ShowItem(const std::wstring& path);
  // The delay timer's raw view action: the item loaded again after a load
  // that was still running (as a hex view for binary files).
  void ReplayRawView();
  std::function<void(int delayMs)> startRawViewDelay;
  std::function<void()> stopDelayTimer;
  // A menu of the bar is opening; the menu preparation fills it.
  void MenuOpening(HMENU menu);
  std::function<void(int topLevelIndex, HMENU menu)> prepareMenu;
  // Before the window goes: the bar leaves the window first.
  void Release();

private:
  HWND window_;
  layout::LayoutSettings& settings_;
  RawViewEngine& engine_;
  std::unique_ptr<MainMenuBar> menuBar_;
  std::unique_ptr<PreviewBox> preview_;
  std::unique_ptr<ReadOnlyStrip> strip_;
  std::unique_ptr<InfoPanelPages> infoPanel_;
  std::unique_ptr<RawViewPage> rawPage_;
  std::unique_ptr<RawViewTab> rawTab_;
  HWND canvas_ = nullptr, infoBox_ = nullptr;
  std::array<HWND, 5> labels_{};   // status labels 0..4 (1: mode, 4: load time)
  std::array<HWND, 5> options_{};  // line numbers, word wrap, hex, binary as text, high characters
  std::wstring item_;
  HWND tips_ = nullptr;   // tooltips of the status labels; a window of its own, destroyed here
};

}  // namespace nv
