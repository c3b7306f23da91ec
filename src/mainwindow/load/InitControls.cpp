// The main window's own controls and pictures, created once per load before
// the interface font and the panes: the boxes of the info panel and of its
// Find Files page, the image pool and the indices read from it, the address
// bar, the status bar with the live filter box, and the bars of the panes.
#include "app/ErrorReport.h"
#include "controls/forms/SystemFonts.h"
#include "app/diag/Logs.h"
#include "mainwindow/fly/MainFly.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/infopanel/FindFilesControls.h"
#include "mainwindow/infopanel/InfoPanelControls.h"
#include "mainwindow/infopanel/TypeGroupNames.h"
#include "mainwindow/layout/FrameParts.h"
#include "mainwindow/layout/MainLayoutHost.h"
#include "mainwindow/load/DropDownSettings.h"
#include "mainwindow/load/ImageIndices.h"
#include "toolbar/imgpool/ImgPoolCatalogue.h"
#include "toolbar/imgpool/ImgPoolInstall.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/SystemMetrics.h"
#include "settings/LayoutKeys.h"
#include "controls/forms/Theme.h"
#include "controls/listex/ShellAutoComplete.h"
#include "settings/keys/SettingVars.h"
#include <algorithm>
#include <exception>

namespace nv {
namespace {

constexpr long kAddressItemLimit = 256;
constexpr long kAddressListWidth = 600;
constexpr long kAddressListRowsMax = 16;
constexpr int kMainFontDropDowns = 8;  // the "ApplyFontMain" bit of the drop-down boxes

// The address field's look and typing help from the settings.
void ApplyAddressBarOptions(CDropDown& field, COLORREF borderColour) {
  field.SetMargins(2, 0, 2, 0);
  const long style = DarkModeSetting() == 1 ? 0 : settings::MainControlsBorderStyle;
  field.SetFrameStyle(style, static_cast<Color>(borderColour), false);
  field.SetButtonOnLeft(settings::ABButtonLeft == 1);
  field.SetSuggestOnChange(settings::AutoComplete == 1);
  if (CEdit* edit = field.Edit()) {
    edit->SetWordBreak(true, settings::ABWordBreakPath == 1);
    EnableShellAutoComplete(edit->hWnd(), settings::AutoCompletePathABar == 1, false);
  }
  const bool pathCompletion = settings::AutoCompletePathABar == 1;
  field.SetSuggestOptions(settings::AutoCompleteFilter, pathCompletion, pathCompletion);
  ApplyHistoryOptions(field, kAddressItemLimit);
  // Enter confirms with the list open or closed, and so does the item menu.
  ApplyTypingOptions(field, {true, true, true}, {true, true, true, false});
  const long rows = Metrics().menuRowsDerived > 0 ? Metrics().menuRowsDerived : kAddressListRowsMax;
  field.SetListSize(std::min(kAddressListRowsMax, rows), kAddressListWidth);
  // The main font when the settings give it to the drop-down boxes; else the window's (set on creation).
  if ((LayoutKeys.ApplyFontMain & kMainFontDropDowns) != 0 && !MainFontName.empty())
    field.SetFontByName(MainFontName, MainFontSize);
}

}  // namespace

void frmMain::InitControls() {
  int statement = 0;
  try {
    statement = 1;
    LogTiming(L"Init Controls");
    {
      const LOGFONTW lf = MessageLogFont();
      font_.reset(::CreateFontIndirectW(&lf));
    }
    // The panel's pages, with their tab strips and sub-pages, are the boxes'
    // homes: they come first.
    layout_.settings = layout::LayoutSettingsFromStore();
    frame_ = std::make_unique<FrameParts>(hwnd_.get(), layout_.settings);
    const COLORREF border = panes_.BorderColor();

    statement = 2;
    infoControls_ = std::make_unique<InfoPanelControls>();
    infoControls_->CreateBoxes(frame_->InfoPanel(), border);
    findControls_ = std::make_unique<FindFilesControls>(frame_->InfoPanel().Strips().FindSubPages());
    findControls_->CreateTextBoxes();
    infoControls_->CreateTextPreview(frame_->InfoPanel());
    // 3: the toolbar settings are applied as the toolbar is made (step 11).
    // 4: the menu icons come with the menu bar of the frame parts.
    statement = 5;
    fly_ = std::make_unique<MainFly>(hwnd_.get());

    statement = 6;
    LogTiming(L"Init Graphics");
    statement = 7;
    SetUpImgPool(imgPool_);  // the sheet, the blit picture and every image row
    InstallImgPool(&imgPool_);
    statement = 9;
    LookUpImageIndices(imgPool_);
    statement = 10;
    CreateAddressBar();
    if (addressField_) ApplyAddressBarOptions(*addressField_, border);
    // 11: the toolbar comes after the bars (step 19): the layout host takes it.

    statement = 12;
    findControls_->CreateNameBox(border);
    statement = 13;
    LoadTypeGroupNames();
    statement = 14;
    findControls_->CreateLocationBox(border);
    statement = 15;
    findControls_->CreateExcludedList();

    statement = 16;
    bars_.CreateStatusBarHosts(hwnd_.get());
    statement = 17;
    bars_.CreateLiveFilterHost(hwnd_.get());
    statement = 18;
    SetupStatusBar(false);
    WireLiveFilterBox();

    statement = 19;
    LogTiming(L"Init Tabs");
    CreateBars();
    CreateMainToolbar();
    statement = 20;
    LogTiming(L"Create Info Panel");
    // 21-23: the tab strips of the info panel, the Find Files page and the
    // Report page come with the panel's pages (before step 2: the boxes live
    // on their sub-pages).
    // 24-26: the tooltips of the lists, the tree and the info panel, and
    // their fonts, come once the lists and the tree exist (the load does it).
  } catch (const std::exception& e) {
    // What was created before the failure stays; the load goes on.
    SetErrorFrom(e);
    ReportError(L"InitControls@", statement);
  }
}

}  // namespace nv
