#pragma once
// A form with one host window for a CListEx, shown on the test desktop.
#include "controls/listex/CListEx.h"
#include "platform/Unique.h"
#include "platform/WindowClass.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <string>
#include <map>
#include <vector>

namespace nvtest {

inline LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ::DefWindowProcW(h, m, w, l); }

// Window classes unique to this process so that parallel programs never meet.
inline const wchar_t* FormClass() {
  static nv::WindowClass cls(::GetModuleHandleW(nullptr), L"nvTestForm" + std::to_wstring(::GetCurrentProcessId()),
                             PlainProc, CS_DBLCLKS, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  return cls.name();
}
inline const wchar_t* HostClass() {
  static nv::WindowClass cls(::GetModuleHandleW(nullptr), L"nvTestHost" + std::to_wstring(::GetCurrentProcessId()),
                             PlainProc, CS_DBLCLKS);
  return cls.name();
}

class ListExTest : public ::testing::Test {
protected:
  void SetUp() override {
    form_.reset(::CreateWindowExW(0, FormClass(), L"ListEx test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 360, 300,
                                  nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(form_);
    host_ = ::CreateWindowExW(0, HostClass(), L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, 10, 10,
                              300, 200, form_.get(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(host_);
  }
  // reorderable: with the insertion mark, so items can be dragged.
  void Init(bool editable = false, bool reorderable = false) {
    ASSERT_TRUE(list.InitControl(host_, editable, false, reorderable));
    list.SetSelectionLook(true, true, false, false, false, false, true, false, false, false);
    ::SetFocus(host_);
    PumpUntilIdle();
  }
  void Fill(int n, const wchar_t* prefix = L"Item ") {
    for (int i = 0; i < n; ++i) list.AddItem(prefix + std::to_wstring(i), -1, false, false, false);
    list.Paint(true);
  }
  void Fill(const std::vector<std::wstring>& texts) {
    for (const auto& t : texts) list.AddItem(t, -1, false, false, false);
    list.Paint(true);
  }
  // Client point in the middle of a display row (relative to the first shown).
  POINT RowPoint(long row, int x = 60) const {
    return POINT{x, static_cast<int>(1 + (row - list.FirstVisibleRow()) * list.ItemHeight() + list.ItemHeight() / 2)};
  }
  // Keys go straight to the host without pumping: other test programs on
  // the same desktop may take the activation (and so the focus) at any time
  // while messages are pumped.
  void Key(UINT vk, unsigned mods = kNone) { SendKey(host_, vk, mods); }

  nv::UniqueWindow form_;
  HWND host_ = nullptr;
  nv::CListEx list;
};

}  // namespace nvtest
