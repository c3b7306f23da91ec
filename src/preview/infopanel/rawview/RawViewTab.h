#pragma once
// The raw view tab of the info panel: the one entry through which the
// program asks it to show an item, refresh it or empty it. Shortcuts are
// followed when asked, excluded and missing items are refused with a word in
// the tab's status line, an unchanged file is not loaded again, and a file is
// read only while the tab is in view.
#include "preview/infopanel/rawview/RawViewEngine.h"
#include <array>
#include <functional>
#include <string>

namespace nv {

struct RawViewTabHost {
  // The info panel is shown, its current page is the raw view and the panel
  // is not told to keep new items out.
  std::function<bool()> tabInView;
  std::function<int()> infoPanelState;             // 2: a newly selected file is not loaded
  std::function<bool()> customCopyRunning;
  std::function<std::array<bool, 5>()> options;    // the five option check boxes
  std::function<void(int label, const std::wstring& text)> setLabel;      // status labels 0, 1, 4
  std::function<void(int label, const std::wstring& tip)> setLabelTip;
  std::function<void(int label, bool error)> setLabelColour;  // error colour, else marked/normal by link target
  std::function<void(int delayMs)> scheduleRetry;   // the delay timer runs the load later
  std::function<void()> stopDelayTimer;
  std::function<void(const std::wstring& text)> information;
};

class RawViewTab {
public:
  RawViewTab(RawViewEngine& engine, RawViewTabHost host) : engine_(engine), host_(std::move(host)) {}

  // An empty path empties the tab. `excluded` is set when the item's
  // extension is on the exclusion list.
  void ShowRawView(std::wstring path, bool force, bool onlyIfChanged, bool fromOptions, bool& excluded);

  bool RawViewShown = false;
  bool RawExclusionBypass = false;
  bool ItemIsLinkTarget = false;
  std::wstring RawLastPath;
  bool RawLastIsLinkTarget = false;
  FILETIME RawLastModified{};
  int Loads = 0;   // files handed to the engine

private:
  RawViewEngine& engine_;
  RawViewTabHost host_;
  bool busy_ = false;
};

}  // namespace nv
