#pragma once
// A form with a hidden host window for the floating list, and a recorder of
// what the popup reports.
#include "controls/fly/CFly.h"
#include "platform/Unique.h"
#include "platform/WindowClass.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace nvtest {

inline LRESULT CALLBACK FlyFormProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ::DefWindowProcW(h, m, w, l); }

inline const wchar_t* FlyFormClass() {
  static nv::WindowClass cls(::GetModuleHandleW(nullptr), L"nvFlyForm" + std::to_wstring(::GetCurrentProcessId()),
                             FlyFormProc, CS_DBLCLKS, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  return cls.name();
}

inline nv::PopupItem Entry(const std::wstring& caption, int id, bool isDefault = false, int icon = 0,
                           const std::wstring& key = {}) {
  nv::PopupItem e;
  e.sCaption = caption;
  e.lID = id;
  e.fDefault = isDefault;
  e.lIconIndex = icon;
  e.sIconKey = key;
  return e;
}

class FlyTest : public ::testing::Test {
protected:
  void SetUp() override {
    form_.reset(::CreateWindowExW(0, FlyFormClass(), L"Fly test", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE,
                                  40, 40, 480, 360, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(form_);
    ASSERT_TRUE(host_.Create(form_.get(), 0, 0, 100, 100, WS_CHILD | WS_CLIPSIBLINGS));
    ::SetWindowTextW(host_.hwnd(), L"picFly");
    fly.Init(host_);
    fly.events.ItemClick = [this](long index, long& key, int& button, int&) {
      log.push_back(L"item " + std::to_wstring(index) + L" key " + std::to_wstring(key) + L" button " +
                    std::to_wstring(button));
    };
    fly.events.TextClick = [this](const std::wstring& text, int& button, int&) {
      log.push_back(L"text " + text + L" button " + std::to_wstring(button));
    };
    fly.events.ItemRightClick = [this](long index, int&, int&, bool&) {
      log.push_back(L"right " + std::to_wstring(index));
    };
  }

  // The usual calling order of an owner.
  void Show(const std::vector<nv::PopupItem>& entries, long left = 20, long top = 30, long width = 160,
            long height = 126) {
    fly.Clear(true);
    fly.Move(left, top, width, height);
    fly.DrawFrame(true);
    fly.SetItemHeight(20);
    fly.SetItems(entries);
    fly.SetVisible(true);
    PumpUntilIdle();
    // The real pointer may rest over the list and hover-select a row: the
    // cases start with no current entry.
    ::SendMessageW(ListBox(), WM_MOUSELEAVE, 0, 0);
    fly.List()->SetListIndex(-1);
  }
  std::vector<nv::PopupItem> Five() {
    return {Entry(L"Alpha", 11), Entry(L"Beta", 12), Entry(L"", 0), Entry(L"Gamma", 13), Entry(L"Delta", 14)};
  }
  HWND ListBox() const { return fly.ListBoxHwnd(); }
  // A point in the middle of entry `row` (the first is shown at the top).
  POINT Row(long row) const { return POINT{40, static_cast<int>(1 + row * 20 + 10)}; }
  void ClickRow(long row, Button b = Button::Left) {
    POINT p = Row(row);
    Click(ListBox(), p.x, p.y, b);
  }

  nv::UniqueWindow form_;
  nv::HostWindow host_;
  nv::CFly fly;
  std::vector<std::wstring> log;
};

}  // namespace nvtest
