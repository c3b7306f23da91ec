#include "mainwindow/layout/FrameParts.h"
#include "mainwindow/menubar/MenuBarWiring.h"
#include "controls/forms/Scale.h"
#include "lang/Translate.h"
#include "settings/keys/SettingVars.h"
#include "app/access/AccessChecks.h"
#include "app/startup/AdminFile.h"
#include "app/startup/LoadPhaseStartValues.h"
#include "settings/GeneralMoreVars.h"
#include "settings/UndoViewReportKeys.h"

namespace nv {

namespace {
constexpr int kCanvasId = 4201;
constexpr int kFirstOptionId = 4210;
constexpr const wchar_t* kOptionCaptions[5] = {L"Line numbers", L"Word wrap", L"Hex", L"Binary as text",
                                               L"High characters"};
}  // namespace

FrameParts::FrameParts(HWND window, layout::LayoutSettings& settings, RawViewEngine& engine)
    : window_(window), settings_(settings), engine_(engine) {
  MenuBarServices m = MainMenuBarServices();
  m.showMainMenu = &settings_.ShowMainMenu;
  menuBar_ = std::make_unique<MainMenuBar>(window, std::move(m));
  // The bar starts hidden; the first layout shows it when "ShowMainMenu" is on.
  menuBar_->ShowMainMenuBar(2, false);

  strip_ = std::make_unique<ReadOnlyStrip>(window);
  infoPanel_ = std::make_unique<InfoPanelPages>(window, settings_);
  PreviewBoxServices p;
  p.borderStyle = [] { return static_cast<int>(settings::MainControlsBorderStyle); };
  p.dark = [] { return Darkmode == 1; };
  p.previewPaneShown = [this] { return settings_.ShowPreviewPane; };
  preview_ = std::make_unique<PreviewBox>(window, std::move(p));
  preview_->SetPreviewPage(infoPanel_->Page(kPagePreview));
  // The colours the load derived from "clrPreviewPane".
  if (PreviewPaneColourSet.back != kDefaultColor) preview_->boxBack = ToRgb(PreviewPaneColourSet.back);
  if (PreviewPaneColourSet.text != kDefaultColor) preview_->boxFore = ToRgb(PreviewPaneColourSet.text);

  // The Raw View page: the canvas with its scroll bars, and the info box with
  // the status lines and the option check boxes.
  HWND page = infoPanel_->Page(kPageRawView);
  canvas_ = CreateRawViewCanvas(page, engine_, kCanvasId);
  infoBox_ = InfoPanelPages::CreateContainer(page, true);
  HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  HINSTANCE inst = ::GetModuleHandleW(nullptr);
  const int rowHeight = Scaled(18);
  for (int i = 0; i < 5; ++i) {
    labels_[static_cast<size_t>(i)] = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX |
                                                                               SS_ENDELLIPSIS | SS_NOTIFY,
                                                        Scaled(6), Scaled(4) + i * rowHeight, Scaled(206), rowHeight,
                                                        infoBox_, nullptr, inst, nullptr);
    options_[static_cast<size_t>(i)] = ::CreateWindowExW(
        0, L"BUTTON", Translate(std::wstring_view(kOptionCaptions[i])).c_str(),
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, Scaled(6) + (i % 2) * Scaled(106),
        Scaled(4) + 5 * rowHeight + (i / 2) * rowHeight, Scaled(104), rowHeight, infoBox_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstOptionId + i)), inst, nullptr);
    ::SendMessageW(labels_[static_cast<size_t>(i)], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    ::SendMessageW(options_[static_cast<size_t>(i)], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // The [FileView] check box settings read these boxes when they are saved.
    SettingControl& setting = fileview::RawViewChecks[i];
    ::SendMessageW(options_[static_cast<size_t>(i)], BM_SETCHECK, setting.value == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
    setting.hwnd = options_[static_cast<size_t>(i)];
  }
  // Labels 2 and 3 belong to pages of the info panel that do not exist yet.
  ::ShowWindow(labels_[2], SW_HIDE);
  ::ShowWindow(labels_[3], SW_HIDE);

  RawViewHost host;
  host.currentItemPath = [this] { return item_; };
  host.refreshActivePane = [this] { ShowItem(item_); };
  host.showInfoPanelAgain = [this] { LayoutRawViewPage(true); };
  rawPage_ = std::make_unique<RawViewPage>(engine_, std::move(host));

  RawViewTabHost tab;
  tab.tabInView = [this] { return settings_.ShowInfoPanel && infoPanel_->CurrentPage() == kPageRawView; };
  tab.options = [this] {
    std::array<bool, 5> o{};
    for (int i = 0; i < 5; ++i)
      o[static_cast<size_t>(i)] = ::SendMessageW(options_[static_cast<size_t>(i)], BM_GETCHECK, 0, 0) == BST_CHECKED;
    return o;
  };
  tab.setLabel = [this](int i, const std::wstring& text) {
    if (i < 0 || i >= 5) return;
    ::SetWindowTextW(labels_[static_cast<size_t>(i)], text.c_str());
    ::UpdateWindow(labels_[static_cast<size_t>(i)]);  // "Loading..." shows before a long load
  };
  tab.scheduleRetry = [this](int ms) {
    if (startRawViewDelay) startRawViewDelay(ms);
  };
  tab.stopDelayTimer = [this] {
    if (stopDelayTimer) stopDelayTimer();
  };
  // Status label 0: an error in red, the target of a shortcut in the marked colour.
  tab.setLabelColour = [this](int i, bool error) {
    if (i < 0 || i >= 5) return;
    const COLORREF colour = error ? (Darkmode == 1 ? RGB(250, 86, 168) : RGB(200, 0, 0))
                            : rawTab_ && rawTab_->ItemIsLinkTarget ? ::GetSysColor(COLOR_HOTLIGHT)
                                                                    : CLR_INVALID;
    InfoPanelPages::SetLabelColour(labels_[static_cast<size_t>(i)], colour);
  };
  tips_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0, 0,
                            window, nullptr, inst, nullptr);
  if (tips_) {
    ::SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, Scaled(600));
    for (int i : {0, 1}) {
      TTTOOLINFOW ti{sizeof ti};
      ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
      ti.hwnd = infoBox_;
      ti.uId = reinterpret_cast<UINT_PTR>(labels_[static_cast<size_t>(i)]);
      ti.lpszText = const_cast<wchar_t*>(L"");
      ::SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    }
  }
  tab.setLabelTip = [this](int i, const std::wstring& text) {
    if (!tips_ || (i != 0 && i != 1)) return;
    TTTOOLINFOW ti{sizeof ti};
    ti.hwnd = infoBox_;
    ti.uId = reinterpret_cast<UINT_PTR>(labels_[static_cast<size_t>(i)]);
    ti.uFlags = TTF_IDISHWND;
    ti.lpszText = const_cast<wchar_t*>(text.c_str());
    ::SendMessageW(tips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
  };
  rawTab_ = std::make_unique<RawViewTab>(engine_, std::move(tab));
  infoPanel_->onCommand = [this](HWND, int id, int code) {
    if (id >= kFirstOptionId && id < kFirstOptionId + 5 && code == BN_CLICKED) {
      bool excluded = false;
      rawTab_->ShowRawView(item_, true, false, true, excluded);
    }
  };
  infoPanel_->onResized = [this] { LayoutRawViewPage(true); };
  // A raw view page brought to the front shows the item the panel follows.
  infoPanel_->onPageChanged = [this](int page) {
    if (page != kPageRawView || !rawTab_) return;
    bool excluded = false;
    rawTab_->ShowRawView(item_, false, true, false, excluded);
  };
}

FrameParts::~FrameParts() { Release(); }

void FrameParts::Release() {
  menuBar_.reset();
  for (int i = 0; i < 5; ++i) {
    SettingControl& setting = fileview::RawViewChecks[i];
    if (setting.hwnd != options_[static_cast<size_t>(i)] || !setting.hwnd) continue;
    setting.value = ::SendMessageW(setting.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    setting.hwnd = nullptr;
  }
  if (tips_ && ::IsWindow(tips_)) ::DestroyWindow(tips_);
  tips_ = nullptr;
  if (engine_.Canvas() == canvas_) engine_.Attach(nullptr, nullptr, nullptr);
}

std::wstring FrameParts::LabelTip(int i) const {
  if (!tips_) return {};
  wchar_t text[1024]{};
  TTTOOLINFOW ti{sizeof ti};
  ti.hwnd = infoBox_;
  ti.uId = reinterpret_cast<UINT_PTR>(labels_[static_cast<size_t>(i)]);
  ti.lpszText = text;
  ::SendMessageW(tips_, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&ti));
  return text;
}

int FrameParts::ArrangeReadOnlyBar(int width) {
  // Profile flag 2: a read-only instance.
  return strip_->Arrange(ParseReadOnlyBar((ProfileFlags & 2) != 0, general::ReadOnlyBar), width);
}

void FrameParts::LayoutRawViewPage(bool relayout) {
  if (!rawPage_) return;
  rawPage_->LayoutRawViewPage(infoPanel_->Page(kPageRawView), canvas_, infoBox_, ScreenScale(),
                              infoPanel_->Strips().InfoTabs().StripStyle(), relayout);
}

void FrameParts::ShowItem(const std::wstring& path) {
  item_ = path;
  bool excluded = false;
  if (rawTab_) rawTab_->ShowRawView(path, false, true, false, excluded);
}

void FrameParts::FollowActiveList(MainPanes& panes, const layout::LayoutSettings& settings) {
  panes.onListChanged = [this, &panes, &settings, before = std::move(panes.onListChanged)](int pane) {
    if (before) before(pane);
    if (pane == ActivePane && settings.ShowInfoPanel)
      if (CTarnList* list = panes.List(pane)) ShowItem(list->GetItemPath(-1));
  };
}

void FrameParts::InfoPanelShown(bool shown) {
  infoPanel_->SetShown(shown);
  if (!rawTab_) return;
  bool excluded = false;
  rawTab_->ShowRawView(shown ? item_ : std::wstring(), false, false, false, excluded);
}

void FrameParts::ReplayRawView() {
  if (!item_.empty()) engine_.ViewFirst(item_, -1, false);
}

void FrameParts::MenuOpening(HMENU menu) {
  if (!menuBar_) return;
  for (int i = 0; i < kMainMenuCount; ++i)
    if (menuBar_->TopMenu(i) == menu) {
      if (prepareMenu) prepareMenu(i, menu);
      return;
    }
}

}  // namespace nv
