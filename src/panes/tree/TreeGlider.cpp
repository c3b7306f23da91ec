// The glider: a small bar of buttons beside the folder under the pointer
// (copy or move the list's selection here, paste here, run the script here).
// The main window says which buttons are available and carries them out.
#include "controls/menus/PopupMenu.h"
#include "controls/ux/Colors.h"
#include "panes/tree/CTarnTree.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/shell/MessagePump.h"
#include "util/text/Split.h"
#include <cmath>

namespace nv {

namespace {
int32_t EntryNode(int e) {
  auto& t = SpecialFolders();
  return e < static_cast<int>(t.size()) ? t[e].nodeIndex : -1;
}

// The pictogram of a button: one letter until the image pool exists.
const wchar_t* Pictogram(const std::wstring& key) {
  if (key == L"gcopy") return L"C";
  if (key == L"gmove") return L"M";
  if (key == L"gcpaste") return L"P";
  if (key == L"gscript") return L"S";
  return L"?";
}

void FillRect(HDC dc, const RECT& rc, int32_t color) {
  ::SetBkColor(dc, static_cast<COLORREF>(ToRgb(color)));
  ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
}
}  // namespace

void CTarnTree::InitGlider() {
  if (GliderNode != -1) {
    GliderNode = -1;
    Refresh(false);
  }
  auto& o = settings::GliderOptions;
  if ((o[0] & 3) == 0) o[0] |= 2;
  if (o[1] == 0) o[1] = 1;
  o[2] = ClampLong(0, o[2], 2);
  if (o[3] == -1) o[3] = 0xF0D0B0;
  if (o[5] <= 0) o[5] = 200;
  o[5] = ClampLong(1, o[5], 1000);
  if (settings::GliderBtns.find(L'+') == std::wstring::npos) settings::GliderBtns = L"+gcopy,+gmove,+gcpaste,gscript";
  GliderKeys.clear();
  ItemArray entries;
  const int upper = SplitToArray(settings::GliderBtns, entries, L",");
  for (int i = 0; i <= upper; ++i)
    if (!entries[i].empty() && entries[i][0] == L'+') GliderKeys.push_back(entries[i].substr(1));
  GliderPerRow = ClampLong(1, o[1], std::max<int32_t>(1, static_cast<int32_t>(GliderKeys.size())));
  GliderColor = ThemeColor(o[3] == 0 ? 0xF0D0B0 : o[3], ColorRole::Back);
  GliderCells.assign(GliderKeys.size(), RECT{});
}

void CTarnTree::HideGlider(bool refresh) {
  if (GliderNode == -1) return;
  GliderNode = -1;
  GliderHotButton.clear();
  if (refresh) Refresh(false);
  if (Events.GliderButton) {
    std::wstring key;
    int button = 0, shift = 0;
    Events.GliderButton(key, L"", true, button, shift);
  }
}

void CTarnTree::GliderPlace(HDC dc, int32_t x, int32_t y, bool repaintOnly) {
  if (GliderKeys.empty() || !(OptionsBits & kOptGlider)) return;
  const int32_t small = ::GetSystemMetrics(SM_CXSMICON);
  const double factor = settings::GliderOptions[2] == 2 ? 2.0 : (settings::GliderOptions[2] == 1 ? 1.5 : 1.0);
  const int32_t cell = 1 + std::max(20, static_cast<int32_t>(std::lround(factor * small)));
  const int32_t pad = cell / 8;
  const int32_t count = static_cast<int32_t>(GliderKeys.size());
  const int32_t rows = (count + GliderPerRow - 1) / GliderPerRow;
  const int32_t barWidth = pad + GliderPerRow * (pad + cell), barHeight = pad + rows * (pad + cell);
  const int32_t halfIcon = small / 2;
  int32_t node;
  if (repaintOnly) {
    if (GliderNode == -1) return;
    node = GliderNode;
  } else {
    const int32_t row = RowHeight > 0 ? (y - TopMargin - ClientTop) / RowHeight + TopIndex : -1;
    if (!IsValidRow(row)) {
      HideGlider(true);
      return;
    }
    node = RowNode[row];
  }
  const auto& n = Nodes[node];
  const bool glyph = (OptionsBits & kOptGlyphs) && (node == SelNode || n.ChildCount > 0 || n.ChildrenPending);
  const int32_t contentLeft = glyph ? GlyphRect(node).left : NodeX(node);
  const int32_t contentRight = CaptionRect(node).right + CaptionTail;
  if (!repaintOnly) {
    int side = 0;
    const int32_t props = settings::GliderOptions[0];
    if (settings::GliderOptions[4] == 2) {
      if ((props & 2) && contentRight + 2 < x && x <= ClientRight) side = 4;
      else if ((props & 1) && ClientLeft <= x && x < contentLeft - 1 - halfIcon) side = 2;
    } else {
      const int32_t k = settings::GliderOptions[4] == 1 ? 4 : 1;
      const int32_t w = ::GetSystemMetrics(SM_CXVSCROLL);
      if ((props & 2) && x >= ClientRight - pad - k * w) side = 4;
      else if ((props & 1) && x <= ClientLeft + pad + k * w) side = 2;
    }
    if (GliderNode != -1) {
      const POINT pt{x, y};
      if (::PtInRect(&GliderRect, pt)) return;
      const bool sameSide = (side == 2 && GliderRect.left < contentLeft) || (side == 4 && GliderRect.right > contentRight);
      if (side != 0 && node == GliderNode && sameSide) return;
      HideGlider(true);
    }
    if (side == 0) return;
    if (ClientBottom - RowTop(node) < 0.7 * RowHeight) return;
    for (int e : {kSfThisPC, kSfNetwork, kSfRecycleBin, kSfQuickRoot})
      if (node == EntryNode(e)) return;
    if (Renaming) return;
    GliderNode = node;
    int32_t left;
    if (settings::GliderOptions[6] == 2) {
      left = x - cell / 2 - pad;
      GliderRect = RECT{left, y - cell / 2 - pad, left + barWidth, y - cell / 2 - pad + barHeight};
    } else {
      if (side == 2) {
        left = settings::GliderOptions[6] == 1 ? 1 : std::max(1, x + 1);
        if (settings::GliderOptions[6] == 0 && left + barWidth > contentLeft - halfIcon && x - barWidth > ClientLeft + 1)
          left = x - barWidth;
      } else {
        const int32_t limit = ClientRight - barWidth - 1;
        left = settings::GliderOptions[6] == 1 ? std::max(1, limit) : ClampLong(1, x - barWidth, std::max(1, limit));
        if (settings::GliderOptions[6] == 0 && left <= contentRight + 2 && x + barWidth < ClientRight - 1) left = x + 1;
      }
      int32_t top = std::max(ClientTop + 1, RowTop(node) - pad);
      int32_t bottom = top + barHeight;
      if (bottom > ClientBottomEdge - 1) {
        bottom = ClientBottomEdge - 1;
        top = bottom - barHeight;
      }
      GliderRect = RECT{left, top, left + barWidth, bottom};
    }
  }
  GliderCells.resize(GliderKeys.size());
  for (int32_t i = 0; i < count; ++i) {
    const int32_t c = i % GliderPerRow, r = i / GliderPerRow;
    const int32_t l = GliderRect.left + pad + c * (pad + cell), t = GliderRect.top + pad + r * (pad + cell);
    GliderCells[i] = RECT{l, t, l + cell, t + cell};
  }
  if (!dc) return;
  // The bar and its cells (the node's mark is painted under its row, PaintRow).
  RECT frame = GliderRect;
  ::InflateRect(&frame, 1, 1);
  FillRect(dc, frame, SectionColor(node, false, false));
  FillRect(dc, GliderRect, GliderColor);
  std::wstring hot;
  DoGliderAction(dc, x, y, 0, hot);
}

RECT CTarnTree::GliderMarkRect(int32_t node) const {
  const auto& n = Nodes[node];
  const int32_t halfIcon = ::GetSystemMetrics(SM_CXSMICON) / 2;
  const bool glyph = (OptionsBits & kOptGlyphs) && (node == SelNode || n.ChildCount > 0 || n.ChildrenPending);
  const int32_t contentLeft = glyph ? GlyphRect(node).left : NodeX(node);
  return RECT{contentLeft - halfIcon, RowTop(node), CaptionRect(node).right + CaptionTail + 2, RowTop(node) + RowHeight};
}

void CTarnTree::DoGliderAction(HDC dc, int32_t x, int32_t y, int button, std::wstring& hotKey) {
  hotKey.clear();
  std::wstring available = L"?";
  if (Events.GliderButton) {
    int b = 0, s = 0;
    Events.GliderButton(available, IsValidNode(GliderNode) ? NodePath(GliderNode, true) : L"", false, b, s);
  }
  const POINT pt{x, y};
  for (size_t i = 0; i < GliderKeys.size() && i < GliderCells.size(); ++i) {
    const std::wstring& key = GliderKeys[i];
    const bool on = available.find(key + L",") != std::wstring::npos;
    const bool inside = ::PtInRect(&GliderCells[i], pt) != 0;
    int32_t fill = GliderColor, ink = ShadeColor(GliderColor, 85);
    if (!on) {
      if (inside) hotKey = L"-" + key;
    } else {
      ink = 0xEEEEEE;
      if (inside) {
        hotKey = key;
        fill = ShadeColor(GliderColor, button == 1 ? 90 : 60);
      } else {
        fill = ShadeColor(GliderColor, 85);
      }
    }
    if (!dc) continue;
    FillRect(dc, GliderCells[i], fill);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, static_cast<COLORREF>(ToRgb(ink)));
    RECT r = GliderCells[i];
    ::DrawTextW(dc, Pictogram(key), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
}

void CTarnTree::GliderMouseMove(int32_t x, int32_t y, int button, int shift) {
  if (!(OptionsBits & kOptGlider) || GliderKeys.empty()) return;
  if (GliderNode != -1) {
    const POINT pt{x, y};
    if (::PtInRect(&GliderRect, pt)) {
      std::wstring hot;
      HDC dc = Host.bufferDC();
      DoGliderAction(dc, x, y, button, hot);
      ::InvalidateRect(Host.hwnd(), &GliderRect, FALSE);
      if (hot != GliderHotButton && Events.GliderButton) {
        std::wstring key = hot;
        int b = button, s = shift;
        Events.GliderButton(key, NodePath(GliderNode, true), true, b, s);
      }
      GliderHotButton = hot;
      return;
    }
  }
  if (MoveCount <= 4) return;
  const int32_t before = GliderNode;
  GliderPlace(nullptr, x, y, false);
  if (GliderNode != before || GliderNode != -1) Refresh(false);
}

bool CTarnTree::GliderClick(int32_t x, int32_t y, int button, int shift, bool up) {
  if (GliderNode == -1) return false;
  const POINT pt{x, y};
  if (!::PtInRect(&GliderRect, pt)) return false;
  if (!up) return true;
  if (button == 2) {
    ShowGliderMenu();
    return true;
  }
  if (button != 1) return true;
  std::wstring hot;
  DoGliderAction(nullptr, x, y, button, hot);
  if (!hot.empty() && hot == GliderHotButton && Events.GliderButton) {
    std::wstring key = hot;
    int b = button, s = shift;
    Events.GliderButton(key, NodePath(GliderNode, true), false, b, s);
  }
  return true;
}

GliderMenuChooser& GliderMenuChoice() {
  static GliderMenuChooser chooser;
  return chooser;
}

std::vector<PopupItem> CTarnTree::BuildGliderMenu() const {
  const auto& o = settings::GliderOptions;
  struct Entry {
    const wchar_t* caption;
    int id;
    bool checked;
  };
  // Two leading blanks put an entry into the submenu above it.
  const Entry entries[] = {
      {L"Hover Zone", 0, false},
      {L"  Left Edge", 1, (o[0] & 3) == 1},           {L"  Right Edge", 2, (o[0] & 3) == 2},
      {L"  Both Edges", 3, (o[0] & 3) == 3},          {L"  -", 0, false},
      {L"  Narrow", 41, o[4] == 0},                   {L"  Wide", 42, o[4] == 1},
      {L"  All White Space", 43, o[4] == 2},          {L"  -", 0, false},
      {L"  Snap Next to Mouse", 51, o[6] == 0},       {L"  Snap to Edge", 52, o[6] == 1},
      {L"  Snap to First Button", 53, o[6] == 2},
      {L"-", 0, false},
      {L"Button Size", 0, false},
      {L"  Small", 21, o[2] == 0},                    {L"  Large", 22, o[2] == 1},
      {L"  Extra Large", 23, o[2] == 2},
      {L"Buttons per Row", 0, false},
      {L"  1", 11, o[1] == 1},                        {L"  2", 12, o[1] == 2},
      {L"  3", 13, o[1] == 3},                        {L"  4", 14, o[1] == 4},
  };
  std::vector<PopupItem> items(std::size(entries));
  for (size_t i = 0; i < items.size(); ++i)
    SetMenuItem(items[i], entries[i].caption, entries[i].id, false, entries[i].checked);
  return items;
}

void CTarnTree::ApplyGliderMenuChoice(int id) {
  auto& o = settings::GliderOptions;
  if (id >= 1 && id <= 3) o[0] = (o[0] & ~3) | id;
  else if (id >= 11 && id <= 14) o[1] = id - 10;
  else if (id >= 21 && id <= 23) o[2] = id - 21;
  else if (id >= 41 && id <= 43) o[4] = id - 41;
  else if (id >= 51 && id <= 53) o[6] = id - 51;
  if ((id >= 11 && id <= 14) || (id >= 21 && id <= 23)) InitGlider();
  MoveCount = 0;
}

void CTarnTree::ShowGliderMenu() {
  std::vector<PopupItem> items = BuildGliderMenu();
  const int id = GliderMenuChoice() ? GliderMenuChoice()(items)
                                    : ShowPopupMenu(::GetAncestor(Host.hwnd(), GA_ROOT), items, -1, 0, -1, -1, nullptr,
                                                    false, nullptr, false, true);
  if (id == 0) {
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ::ScreenToClient(Host.hwnd(), &cursor);
    if (!::PtInRect(&GliderRect, cursor)) HideGlider(true);
  }
  ApplyGliderMenuChoice(id);
}

}  // namespace nv
