#pragma once
// A form with a toolbar on it, the program's image pool, and a listener
// that records what the toolbar reported.
#include "platform/Unique.h"
#include "platform/WindowClass.h"
#include "toolbar/ctl/CToolbar2.h"
#include "toolbar/imgpool/ImgPoolCatalogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nv::testing_toolbar {

inline LRESULT CALLBACK FormProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ::DefWindowProcW(h, m, w, l); }

inline const wchar_t* FormClass() {
  static WindowClass cls(::GetModuleHandleW(nullptr), L"nvTbForm" + std::to_wstring(::GetCurrentProcessId()),
                         FormProc, CS_DBLCLKS, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  return cls.name();
}

// The pool lives to the end of the program, as the main window's does.
inline void UseProgramPool() {
  static CImgPool* pool = [] {
    CImgPool* p = std::make_unique<CImgPool>().release();
    SetUpImgPool(*p);
    return p;
  }();
  SetImgPool(pool);
}

struct Recorder : CToolbar2Events {
  std::vector<std::wstring> clicks, downs, outs, images;
  std::vector<int16_t> clickButtons;
  std::vector<bool> splitFlags;
  bool cancelDown = false;
  std::wstring tipAnswer;  // what TooltipRequest answers
  bool tipKeep = false, tipHide = false;
  int tipRequests = 0;
  std::wstring expandTo;  // what ExpandLayoutText makes of a "}" layout
  void ExpandLayoutText(std::wstring& text) override {
    if (!expandTo.empty()) text = expandTo;
  }
  void TooltipRequest(std::wstring&, int16_t&, std::wstring& text, std::wstring&, bool& keep, bool& hide) override {
    ++tipRequests;
    text = tipAnswer;
    keep = tipKeep;
    hide = tipHide;
  }
  void ButtonClick(std::wstring& key, int16_t& button, int16_t&, int32_t&, int32_t&, bool& split) override {
    clicks.push_back(key);
    clickButtons.push_back(button);
    splitFlags.push_back(split);
  }
  void ButtonDown(std::wstring& key, int16_t&, int16_t&, int32_t&, int32_t&, bool& split, bool& cancel) override {
    downs.push_back(key);
    splitFlags.push_back(split);
    cancel = cancelDown;
  }
  void ButtonOut(std::wstring& key) override { outs.push_back(key); }
  void ImageChanged(int32_t&, std::wstring& key) override { images.push_back(key); }
};

// The main toolbar's metrics with no air pixels, own (unthemed) faces.
inline ToolbarMetrics MainMetrics(double zoom = 1.0) {
  return ToolbarMetrics{.marginLeft = 2, .marginRight = 0, .heightBase = 13, .iconSize = 16, .splitPartWidth = 10,
                        .style = 1, .imageStyle = 0, .useOverflowPicture = true, .zoom = zoom};
}

struct Form {
  UniqueWindow window;
  CToolbar2 bar;
  Recorder events;
  int32_t cookie = 0;
  explicit Form(const ToolbarMetrics& m = MainMetrics()) {
    UseProgramPool();
    window.reset(::CreateWindowExW(0, FormClass(), L"toolbar test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 600,
                                   200, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    bar.Attach(window.get(), false, L"");
    bar.SetLabelFont(L"Tahoma", 8);
    bar.InitToolbar(m);
    bar.AddTemplateButtons();
    cookie = bar.Advise(&events);
  }
  ~Form() { bar.Unadvise(cookie); }
  int32_t Add(const std::wstring& key, ButtonSpec spec = {}) {
    spec.key = key;
    return bar.AddButton(spec);
  }
  HWND host() const { return bar.hWnd(); }
};

}  // namespace nv::testing_toolbar
