#pragma once
// A strip on a host with its page windows, in a plain parent window.
#include "controls/forms/HostWindow.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "mainwindow/tabstrip/CTab2008.h"
#include "settings/keys/SettingVars.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace nvtest {

struct StripRecorder : nv::StripEvents {
  std::vector<int> changes, mouseUps, ctrlClicks, upButtons;
  int assignOnChange = -1;  // a handler that answers through the index
  void StripTabChange(std::int32_t& index, bool) override {
    changes.push_back(index);
    if (assignOnChange >= 0) index = assignOnChange;
  }
  void StripTabMouseUp(std::int32_t index, std::int16_t& button, std::int16_t&) override {
    mouseUps.push_back(index);
    upButtons.push_back(button);
  }
  void StripTabCtrlClick(std::int32_t index) override { ctrlClicks.push_back(index); }
};

class StripTest : public ::testing::Test {
protected:
  void SetUp() override {
    nv::SetScreenScaleForTesting(1.0);
    customColours = nv::settings::TabIPUseCustomColors;
    nv::settings::TabIPUseCustomColors = 0;
    parent = ::CreateWindowExW(0, L"STATIC", L"strip", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 520, 240,
                               nullptr, nullptr, nullptr, nullptr);
    host = std::make_unique<nv::HostWindow>();
    host->Create(parent, 0, 0, 100, 100, WS_CHILD | WS_CLIPSIBLINGS);
    ::SetWindowPos(host->hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    strip = std::make_unique<nv::CTab2008>();
    strip->SetEvents(&events);
  }
  void TearDown() override {
    strip.reset();
    host.reset();
    ::DestroyWindow(parent);
    nv::settings::TabIPUseCustomColors = customColours;
    nv::SetDarkModeSetting(-1);
    nv::SetScreenScaleForTesting(0);
  }
  HWND NewPage(const wchar_t* text = L"") {
    HWND page = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"STATIC", text, WS_CHILD | WS_TABSTOP, 0, 0, 10, 10, parent,
                                  nullptr, nullptr, nullptr);
    pages.push_back(page);
    return page;
  }
  // Attached, captions added, placed at (0, 0, 500, 200), styled and shown.
  void Build(int style, const std::vector<std::wstring>& captions, bool marked = false, bool borderless = false,
             bool joinTop = false) {
    strip->AttachStrip(host.get(), marked, borderless, joinTop);
    for (const std::wstring& c : captions) strip->AddTab(NewPage(), false, false, c);
    strip->MoveStrip(0, 0, 500, 200);
    strip->StripStyle(false, false, style);
    strip->StripVisible(true);
    strip->RefreshStrip(false);
  }
  COLORREF Pixel(int x, int y) { return ::GetPixel(host->bufferDC(), x, y); }
  const nv::StripTab& Tab(int i) const { return strip->TabList()[static_cast<size_t>(i)]; }

  HWND parent = nullptr;
  std::unique_ptr<nv::HostWindow> host;
  std::unique_ptr<nv::CTab2008> strip;
  std::vector<HWND> pages;
  StripRecorder events;
  std::int32_t customColours = 0;
};

}  // namespace nvtest
