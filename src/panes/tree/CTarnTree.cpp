// Creating the tree, attaching it to its host, colours and style options.
#include "panes/tree/CTarnTree.h"

#include "controls/edit/CEdit.h"
#include "controls/ux/Colors.h"
#include "panes/tree/TreeServices.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"
#include "util/shell/MessagePump.h"
#include <cmath>

namespace nv {

namespace {
double DisplayScale() {
  HDC screen = ::GetDC(nullptr);
  const int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ::ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi / 96.0 : 1.0;
}
int32_t RoundEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// The host reports key downs only: releases (which announce keyboard
// moves) and the wheel are taken here.
LRESULT CALLBACK KeyUpProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR data) {
  auto* tree = reinterpret_cast<CTarnTree*>(data);
  if (msg == WM_KEYUP || msg == WM_SYSKEYUP) tree->OnKeyUp(static_cast<UINT>(wp), static_cast<int>(ShiftState()));
  if (msg == WM_MOUSELEAVE) tree->OnMouseLeave();
  if (msg == WM_CAPTURECHANGED && reinterpret_cast<HWND>(lp) != hwnd) tree->HoverCaptureLost();
  if (msg == WM_MOUSEWHEEL) {
    tree->OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wp));
    return 0;
  }
  return ::DefSubclassProc(hwnd, msg, wp, lp);
}
constexpr UINT_PTR kKeyUpSubclass = 0x7452;
}  // namespace

CTarnTree::CTarnTree() {
  InitColors();
  const double scale = DisplayScale();
  ContentHeight = scale != 1.0 ? 18 : 16;
  TopMargin = 2;
  RowSpacing = 0;
  RowHeight = ContentHeight + RowSpacing + ExtraRowHeight;
  Indent = RoundEven(settings::AirPixels + 3 * scale + 16);
  IconGap = RoundEven(2 * scale);
  IndentExtra = 0;
  IconWidth = IconHeight = 16;
  TextPadLeft = 3;
  TextFormat = 0x920;
  CaptionTail = RoundEven(7 * scale);
  SelNode = 0;
  OptionsBits = 0x17;
  GlyphCenterX = IconWidth / 2;
  GlyphArm = Indent - GlyphCenterX - 1;
  ExtraRowHeight = RoundEven(settings::AirPixels + 1);
  // The newest tree is the one the shared node builders add to.
  TreeObject() = this;
  TreeNodes() = this;
}

CTarnTree::~CTarnTree() {
  if (HoverCaptured && Host.hwnd() && ::GetCapture() == Host.hwnd()) ::ReleaseCapture();
  DisableDropTarget();
  if (Host.hwnd()) ::RemoveWindowSubclass(Host.hwnd(), &KeyUpProc, kKeyUpSubclass);
  Bars.Detach();
  if (TreeObject() == this) TreeObject() = nullptr;
  if (TreeNodes() == this) TreeNodes() = nullptr;
}

bool CTarnTree::AttachHost(HWND parent, int x, int y, int w, int h, bool sortOnAdd) {
  // The scroll bars appear only when the rows need them (UpdateScrollBars).
  if (!Host.Create(parent, x, y, w, h, WS_CHILD | WS_VISIBLE | WS_TABSTOP)) return false;
  HostAttached = true;
  auto& ev = Host.events();
  ev.paint = [this](HDC dc, const RECT&) {
    DrawBorder(dc);
    if (LayoutReady && !Nodes.empty()) PaintPass(dc, false);
  };
  ev.mouseDown = [this](int b, unsigned s, int mx, int my) {
    OnMouseDown(b, static_cast<int>(s), static_cast<float>(mx), static_cast<float>(my));
  };
  ev.mouseUp = [this](int b, unsigned s, int mx, int my) {
    OnMouseUp(b, static_cast<int>(s), static_cast<float>(mx), static_cast<float>(my));
  };
  ev.dblClick = [this] { OnDblClick(); };
  ev.keyPress = [this](wchar_t c) { OnKeyChar(c); };
  ev.mouseMove = [this](unsigned buttons, unsigned, int mx, int my) {
    OnMouseMove(static_cast<int>(buttons), static_cast<float>(mx), static_cast<float>(my));
  };
  ev.keyDown = [this](UINT vk, unsigned s) { return OnKeyDown(vk, static_cast<int>(s)); };
  ev.gotFocus = [this] {
    Focused = true;
    if (Events.TreeGotFocus) Events.TreeGotFocus();
  };
  ev.lostFocus = [this] { Focused = false; };
  ev.resize = [this](int, int) { OnHostResize(); };
  Bars.Attach(Host.hwnd());
  Bars.onVScroll = Bars.onVThumbTrack = [this](int v) { OnVScroll(v); };
  Bars.onHScroll = Bars.onHThumbTrack = [this](int v) { OnHScroll(v); };
  Bars.SetVVisible(false);
  Bars.SetHVisible(false);
  ::SetWindowSubclass(Host.hwnd(), &KeyUpProc, kKeyUpSubclass, reinterpret_cast<DWORD_PTR>(this));
  if (!ImageList) ImageList = SystemSmallImageList();
  Host.SetBackColor(static_cast<COLORREF>(BackColor));
  ReadClientRect();
  ApplyIconSize(false);
  SortOnAdd = sortOnAdd;
  Bars.SetHSmallChange(10);
  GlyphCenterX = IconWidth / 2;
  GlyphArm = Indent - GlyphCenterX - 1;
  GlyphWidth = GlyphHeight = 9;
  EnableDropTarget();
  InitGlider();
  LayoutReady = true;
  return true;
}

void CTarnTree::OnMouseWheel(int delta) {
  Bars.HandleVScroll(delta / static_cast<double>(WHEEL_DELTA), false, WheelRemainder);
}

void CTarnTree::ReadClientRect() {
  RECT rc{};
  if (Host.hwnd()) ::GetClientRect(Host.hwnd(), &rc);
  if (BorderStyleValue >= 0 && BorderWidth > 0) ::InflateRect(&rc, -BorderWidth, -BorderWidth);
  ClientLeft = rc.left;
  ClientTop = rc.top;
  ClientRight = rc.right;
  ClientBottomEdge = rc.bottom;
  ClientWidth = rc.right - rc.left;
  ClientBottom = rc.bottom;
}

void CTarnTree::OnHostResize() {
  if (BorderStyleValue >= 0) SetClipAndBorder(false);
  ReadClientRect();
  VisibleRows = VisibleRowCount();
  // The bars follow the new size; showing or hiding one resizes the client
  // area again, which must not recurse.
  if (LayoutReady && !Nodes.empty() && !InResize) {
    InResize = true;
    UpdateScrollBars(0);
    InResize = false;
  }
}

void CTarnTree::Move(int left, int top, int width, int height, bool redraw, bool skipIfSame) {
  if (!Host.hwnd()) return;
  RECT wr{};
  ::GetWindowRect(Host.hwnd(), &wr);
  ::MapWindowPoints(nullptr, ::GetParent(Host.hwnd()), reinterpret_cast<POINT*>(&wr), 2);
  if (width != -1 && width < 24) width = 24;
  if (height != -1 && height < 24) height = 24;
  if (left == -1) left = wr.left;
  if (top == -1) top = wr.top;
  if (width == -1) width = wr.right - wr.left;
  if (height == -1) height = wr.bottom - wr.top;
  if (skipIfSame && width == wr.right - wr.left && left == wr.left) return;
  Host.Move(left, top, width, height);
  SetClipAndBorder(true);
  ReadClientRect();
  VisibleRows = VisibleRowCount();
  if (redraw) Redraw(kRedrawBackPainted);
}

RECT CTarnTree::HostRect() const {
  RECT wr{};
  if (!Host.hwnd()) return wr;
  ::GetWindowRect(Host.hwnd(), &wr);
  ::MapWindowPoints(nullptr, ::GetParent(Host.hwnd()), reinterpret_cast<POINT*>(&wr), 2);
  return wr;
}

bool CTarnTree::SetBounds(int left, int top, int width, int height) {
  const RECT r = HostRect();
  if (r.left == left && r.top == top && r.right - r.left == width && r.bottom - r.top == height) return false;
  Move(left, top, width, height, true, false);
  return true;
}

void CTarnTree::InitColors() {
  SetPaneBackColor(false, static_cast<int32_t>(::GetSysColor(COLOR_WINDOW)));
  ForeColorRaw = static_cast<int32_t>(::GetSysColor(COLOR_WINDOWTEXT));
  ForeColor = ThemeColor(ForeColorRaw, ColorRole::Text);
}

namespace {
// Colour b moved in lightness until it differs from a by at least `distance`.
int32_t WithContrast(int32_t a, int32_t distance, int32_t b) {
  const int la = Luminance(a) * 100 / 255;
  for (int i = 0; i < 100; ++i) {
    const int lb = Luminance(b) * 100 / 255;
    if (std::abs(la - lb) >= distance) break;
    b = AdjustLightness(b, la >= 50 ? -2 : 2);
  }
  return b;
}
}  // namespace

void CTarnTree::SetPaneBackColor(bool refresh, int32_t color) {
  if (Locked) {
    if (!LockColorApplied) {
      UnlockedBackColor = color;
      LockColorApplied = true;
      BackColorRaw = TreeLockedColor();
    } else if (color != UnlockedBackColor) {
      BackColorRaw = color;
    }
  } else {
    BackColorRaw = color;
  }
  BackColor = ThemeColor(BackColorRaw, ColorRole::Back);
  const int32_t shadow = AdjustLightness(static_cast<int32_t>(::GetSysColor(COLOR_BTNSHADOW)), 18);
  LineColor = WithContrast(BackColor, 50, ThemeColor(shadow, ColorRole::Back));
  if (refresh) Refresh();
}

void CTarnTree::SetForeColor(bool redraw, int32_t color) {
  ForeColorRaw = color;
  ForeColor = ThemeColor(color, ColorRole::Text);
  if (redraw) Refresh(false, false, false);
}

void CTarnTree::TreeStyle(int32_t value) {
  if (!(value & kOptBoldFavorites) && (OptionsBits & kOptBoldFavorites)) {
    for (auto& n : Nodes)
      if (n.Self != -1) n.CaptionWidth = MeasureCaption(n.Caption);
  }
  ApplyIndentStyle((value & kOptNarrow) != 0);
  OptionsBits = value;
  if (!(value & kOptGlider)) GliderNode = -1;
}

void CTarnTree::NodeIndent(int32_t value) {
  if (value == NodeIndentSetting) return;
  NodeIndentSetting = ClampLong(-3, value, 20);
  if (!(OptionsBits & kOptNarrow)) {
    Indent = RoundEven(settings::AirPixels + NodeIndentSetting + 3 * DisplayScale() + 16);
    GlyphArm = Indent - GlyphCenterX - 1;
  }
}

void CTarnTree::SetRowSpacing(int32_t value, bool recalc) {
  RowSpacing = value;
  if (recalc) {
    CalcMetrics();
    Redraw(0);
  }
}

void CTarnTree::TreeFont(HFONT font, bool redraw) {
  Font = font;
  Host.SetFont(font);
  CalcMetrics();
  if (redraw) Redraw(0);
}

void CTarnTree::ResortAll(bool redraw, bool keepOffset) {
  int32_t offset = 0;
  const bool keep = (OptionsBits & kOptLockScroll) || keepOffset;
  if (keep && IsValidNode(SelNode)) offset = NodeRow[SelNode] - TopIndex;
  const int32_t thisPc = SpecialFolders()[kSfThisPC].nodeIndex;
  const int32_t quick = SpecialFolders()[kSfQuickRoot].nodeIndex;
  for (int32_t id = 0; id < NodeCount(); ++id) {
    if (id == thisPc || id == quick || Nodes[id].Self == -1) continue;
    if (Nodes[id].ChildCount > 0) {
      SortChildren(Nodes[id].Children);
      Nodes[id].NeedsSort = false;
    }
  }
  if (!redraw) return;
  Redraw(0);
  if (keep) SetTopRow(NodeRow[SelNode] - offset);
  else ScrollNodeIntoView(SelNode, false, 0, 0, false);
}

}  // namespace nv
