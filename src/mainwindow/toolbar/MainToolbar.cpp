#include "mainwindow/toolbar/MainToolbar.h"
#include "app/ErrorReport.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/LoadPhaseStartValues.h"
#include "mainwindow/toolbar/ToolbarCatalogue.h"
#include "mainwindow/toolbar/ToolbarSize.h"
#include "platform/Unique.h"
#include "settings/GeneralMoreVars.h"
#include "settings/ListSections.h"
#include "settings/keys/SettingVars.h"
#include "toolbar/imgpool/CImgPool.h"
#include "util/paths/PathResolve.h"
#include "util/paths/PathText.h"
#include <algorithm>

namespace nv {

namespace {

ButtonSpec SpecOf(const ToolbarButtonDef& d) {
  ButtonSpec s;
  s.key = d.key;
  s.caption = d.caption;
  s.imageKey = d.imageKey;
  s.checkedImageKey = d.checkedImageKey;
  s.disabledImageKey = d.disabledImageKey;
  s.tooltip = d.tipText;
  s.enabled = d.enabled;
  s.state = d.checked ? -1 : 0;
  s.isSplit = d.hasArrow;
  s.dropTooltip = d.arrowTip;
  s.hasMenu = d.isMenu;
  s.hidden = d.unavailable;
  s.tooltipByEvent = d.ownerTip;
  s.tipOnClick = d.tipAfterClick;
  s.ownerDraw = d.ownerImage;
  s.dropCommand = d.targetText;
  s.darkImageKey = d.darkImageKey;
  s.textOnly = d.menuTitle;
  s.captionBeside = d.isBookmark;
  return s;
}

void ApplyBehaviourSettings(CToolbar2& toolbar) {
  toolbar.SetPushShift(general::ToolbarPushEffect == 1);
  toolbar.SetScrollable(general::ToolbarScrolls == 1);
  toolbar.SetWraps(general::ToolbarWraps == 1);
}

}  // namespace

std::wstring CurrentButtonSet() {
  const int index = std::clamp<int>(general::ToolbarIndexButtonSet, 0, 3);
  return general::ToolbarButtonSets[index];
}

int ApplyPatchImages(CImgPool& pool, const std::wstring& folder) {
  const std::wstring dir = AddBackslash(folder);
  WIN32_FIND_DATAW data{};
  UniqueFind find(::FindFirstFileW((dir + L"*").c_str(), &data));
  if (!find) return 0;
  int count = 0;
  do {
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    const PatchImageName name = ParsePatchImageName(data.cFileName);
    std::wstring error;
    pool.SetCustomImage(name.key, dir + data.cFileName, name.variant, error);  // the pool judges the file
    ++count;
  } while (::FindNextFileW(find.get(), &data));
  return count;
}

void InMaTo(CToolbar2& toolbar) {
  int statement = 1;
  try {
    ToolbarCatalogueState state = ToolbarCatalogueStateFromSettings();
    statement = 2;
    InTS(toolbar, ToolbarMode);
    statement = 3;
    ApplyBehaviourSettings(toolbar);
    statement = 4;
    toolbar.SetAllowDrop(true);
    statement = 5;
    toolbar.AddTemplateButtons();
    statement = 6;
    const std::vector<ToolbarButtonDef> defs = MainToolbarCatalogue(state);
    Lists().BookmarkButtons.resize(std::max<size_t>(Lists().BookmarkButtons.size(), state.bookmarkTexts.size()));
    for (const ToolbarButtonDef& d : defs) {
      ButtonSpec spec = SpecOf(d);
      toolbar.AddButton(spec);
    }
    statement = 12;
    for (const ToolbarButtonDef& d : defs)
      if (!d.tipLine.empty()) toolbar.SetTooltipExtra(d.key, d.tipLine, false);
    statement = 15;
    toolbar.SetDefaultLayout(kDefaultToolbarButtons);
    statement = 16;
    toolbar.ArrangeButtons(CurrentButtonSet(), false, true, false, false);
    statement = 17;
    if (!settings::PatchImagesPath.empty() && ImgPool()) {
      const std::wstring folder = ResolvePath(settings::PatchImagesPath, DataPath);
      if (ApplyPatchImages(*ImgPool(), folder) > 0) toolbar.Rearrange(false, true, false, false, false, false);
    }
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"InMaTo", statement);
  }
}

MainToolbar::MainToolbar() = default;

MainToolbar::~MainToolbar() {
  if (tbMain_ && cookie_) tbMain_->Unadvise(cookie_);
  if (small_.tbStatus && statusCookie_) small_.tbStatus->Unadvise(statusCookie_);
}

bool MainToolbar::Create(HWND window, const SmallToolbarState& small) {
  int statement = 1;
  try {
    tbMain_ = std::make_unique<CToolbar2>();
    cookie_ = tbMain_->Advise(this);
    statement = 2;
    if (!tbMain_->Attach(window, true, general::ToolbarBackColor)) return false;
    statement = 3;
    InMaTo(*tbMain_);
    statement = 4;
    CreateSmallToolbars(window, small, small_);
    if (small_.tbStatus) statusCookie_ = small_.tbStatus->Advise(this);
    return true;
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"InTB", statement);
    return false;
  }
}

void MainToolbar::ApplyToolbarSettings(bool rearrange, bool refresh) {
  if (!tbMain_) return;
  ApplyBehaviourSettings(*tbMain_);
  if (rearrange) tbMain_->ArrangeButtons(CurrentButtonSet(), refresh, true, true, false);
  else if (refresh) tbMain_->RefreshLayout();
}

void MainToolbar::SetCommand(const std::wstring& key, std::function<void()> run) {
  commands_[key] = std::move(run);
}

void MainToolbar::SetArrowCommand(const std::wstring& key, std::function<void()> run) {
  arrowCommands_[key] = std::move(run);
}

bool MainToolbar::HasCommand(const std::wstring& key) const { return commands_.count(key) > 0; }

bool MainToolbar::RunButton(const std::wstring& key) {
  auto it = commands_.find(key);
  if (it == commands_.end() || !it->second) return false;
  it->second();
  return true;
}

void MainToolbar::ButtonClick(std::wstring& key, int16_t& button, int16_t&, int32_t&, int32_t&,
                              bool& onSplitPart) {
  // The arrow part acted on the press already.
  if (button != 1 || onSplitPart) return;
  RunButton(key);
}

void MainToolbar::ButtonDown(std::wstring& key, int16_t& button, int16_t&, int32_t&, int32_t&, bool& onSplitPart,
                             bool& cancel) {
  if (button != 1 || !onSplitPart) return;
  auto it = arrowCommands_.find(key);
  if (it == arrowCommands_.end() || !it->second) return;
  it->second();      // a menu: modal until it closes
  cancel = true;     // the button goes back to rest, no click follows
}

void MainToolbar::OwnerDrawImage(std::wstring&, HDC&, int32_t&, int32_t&, double&, std::wstring&,
                                 bool& usePoolImage, int32_t&) {
  // Drive, label and clipboard buttons draw their own catalogue image until
  // their live pictures (drive type, label colour, clipboard state) are here.
  usePoolImage = true;
}

// Nothing acts on items dropped on the bar yet: every drag is refused, so a
// source never takes a move or copy for done (a "moved" answer would let it
// delete the originals).
void MainToolbar::DragOverButton(std::wstring&, int32_t&, int32_t, std::wstring&, IDataObject*, int32_t& effect,
                                 int32_t&, int16_t&, int16_t&, int16_t&) {
  effect = DROPEFFECT_NONE;
}

void MainToolbar::ButtonDrop(int32_t&, std::wstring&, std::wstring&, IDataObject*, int32_t& effect) {
  effect = DROPEFFECT_NONE;
}

void MainToolbar::SetButtonPressed(const std::wstring& key, bool pressed) {
  if (tbMain_) tbMain_->SetState(key, 0, pressed ? -1 : 0);
}

bool MainToolbar::IsButtonPressed(const std::wstring& key) const {
  return tbMain_ && tbMain_->GetState(key) != 0;
}

void MainToolbar::FollowPane(bool syncBrowse, bool syncScroll, bool flatView) {
  SetButtonPressed(L"syncbrowse", syncBrowse);
  SetButtonPressed(L"syncscroll", syncScroll);
  SetButtonPressed(L"flatview", flatView);
}

void MainToolbar::SetNavButton(const std::wstring& key, bool enabled, const std::wstring& tip) {
  if (!tbMain_) return;
  tbMain_->SetEnabled(key, enabled);
  tbMain_->SetTooltipText(key, tip);
}

void MainToolbar::SetButtonImage(const std::wstring& key, const std::wstring& image) {
  if (tbMain_) tbMain_->SetImageKey(key, false, image);
}

void MainToolbar::SetLayoutButton(const layout::ButtonState& b) {
  CToolbar2* bar = b.statusToolbar ? small_.tbStatus.get() : tbMain_.get();
  if (!bar) return;
  const std::wstring key(b.key);
  if (!b.image.empty()) bar->SetImageKey(key, !b.repaint, std::wstring(b.image));
  else bar->SetState(key, 0, b.checked ? -1 : 0);
}

HWND MainToolbar::Window() const { return tbMain_ ? tbMain_->hWnd() : nullptr; }

void MainToolbar::MeasureInto(layout::BarsInput& in) const {
  if (!tbMain_) return;
  const CToolbar2& tb = *tbMain_;
  in.toolbarRows = std::max(1, tb.RowCountOf());
  in.toolbarHeight = std::max(tb.GetCanvasHeight(), tb.RowBottom(in.toolbarRows - 1, true));
  in.toolbarRow0Height = tb.RowCountOf() > 0 ? tb.RowBottom(0, false) : in.toolbarHeight;
  in.toolbarRow0Width = tb.RowRight(0, true);
  in.toolbarNaturalWidth = tb.ContentRightPx();
}

void MainToolbar::Place(const layout::Rect& r, bool sharesFirstRow) {
  if (!tbMain_) return;
  sharesFirstRow_ = sharesFirstRow;
  tbMain_->MoveTo(r.left, r.top);
  tbMain_->SetWidth(r.width());
}

void MainToolbar::Show(bool shown) {
  if (!tbMain_ || !tbMain_->hWnd()) return;
  const bool visible = (::GetWindowLongW(tbMain_->hWnd(), GWL_STYLE) & WS_VISIBLE) != 0;
  if (visible != shown) tbMain_->SetVisible(shown);
}

}  // namespace nv
