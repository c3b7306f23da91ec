// The catalogue's view of the program's settings and tables.
#include "app/access/AccessChecks.h"
#include "app/startup/AdminFile.h"
#include "mainwindow/panes/MainPanes.h"
#include "mainwindow/toolbar/ToolbarCatalogue.h"
#include "settings/GeneralMoreVars.h"
#include "settings/GeneralVars.h"
#include "settings/LayoutKeys.h"
#include "settings/ListSections.h"
#include "settings/SectionVars.h"
#include "settings/UndoViewReportKeys.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"

namespace nv {

namespace {
std::wstring SpecialCaption(int id, const wchar_t* fallback) {
  auto& table = SpecialFolders();
  if (id < static_cast<int>(table.size()) && !table[static_cast<size_t>(id)].caption.empty())
    return table[static_cast<size_t>(id)].caption;
  return fallback;
}
}  // namespace

ToolbarCatalogueState ToolbarCatalogueStateFromSettings() {
  namespace st = settings;
  const layout::LayoutSettings& l = LayoutKeys;
  ToolbarCatalogueState s;
  s.historyPerTab = st::HistoryPerTab == 1;
  s.showMainMenu = l.ShowMainMenu;
  s.autoRefresh = st::AutoRefresh == 1;
  s.showInfoPanel = l.ShowInfoPanel;
  s.showPreviewPane = l.ShowPreviewPane;
  s.colorFilters = st::EnableColorFilters == 1 && (st::ApplyColorFilterList == 1 || st::ApplyColorFilterTree == 1);
  s.instantColorFilter = !general::InstantColorFilter.empty();
  s.customFileIcons = st::EnableCustomFileIcons == 1;
  s.fopInBackground = st::FopInBackground == 1;
  s.fopAutoQueue = st::FopAutoQueue == 1;
  s.useCustomCopy = st::UseCustomCopy == 1;
  s.showNav = l.ShowNav;
  s.showTree = l.ShowTree;
  s.showCatalog = l.ShowCatalog;
  s.dualPane = l.DP;
  s.darkMode = Darkmode == 1;
  s.infoPanelWide = l.InfoPanelWide;
  s.hoverBox = infotips::ShowHoverBox == 1;
  s.touchScreen = st::TouchScreenMode == 1;
  s.miniTree = st::MiniTree == 1;
  s.showHidden = st::ShowHiddenItems == 1;
  s.showSystem = st::ShowSystemItems == 1;
  s.hideOs = st::HideProtectedOperatingSystemFiles == 1;
  s.hideFolders = st::HideFoldersInList == 1;
  s.globalVisualFilter = !general::VFGlobal.empty();
  s.ghostHide = st::GFHideItems == 1;
  s.stepScripts = general::StepScripts == 1;
  s.undoLog = undo::Log == 1;
  s.popsActions = undo::ToolbarPopsActions == 1;
  s.dpHorizontal = l.DPHorizontal;
  s.favFilesDirectOpen = st::FavFilesDirectOpen == 1;
  s.copierSet = !st::Copier.empty();
  s.customFileAssociations = st::CustomFileAssociations == 1;
  s.lastLabel = general::LastLabel;
  s.activePane = ActivePane == 1 ? 1 : 0;
  s.disabledFeatures = ModulesOffNow;
  s.profileFlags = ProfileFlags;
  s.fixedMiniTree = FixedMiniTree;
  s.ghostPatterns = st::GFPatternList;
  s.quickRootCaption = SpecialCaption(kSfQuickRoot, L"Vodav Ezadiz");
  s.computerCaption = SpecialCaption(kSfThisPC, L"This PC");
  s.bookmarkTexts = Lists().BookmarkButtons;
  return s;
}

}  // namespace nv
