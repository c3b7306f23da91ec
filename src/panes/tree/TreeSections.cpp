// Section colours (each part of the tree its own text and row colour) and
// boxed branches (a coloured box around a folder and its shown subtree).
#include "controls/ux/Colors.h"
#include "panes/tree/CTarnTree.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/text/Split.h"
#include <cwchar>

namespace nv {

namespace {
int32_t EntryNode(int e) {
  auto& t = SpecialFolders();
  return e < static_cast<int>(t.size()) ? t[e].nodeIndex : -1;
}

// "RRGGBB" to a 0x00BBGGRR colour; -1 when the text is not a colour.
int32_t HexColor(const std::wstring& text) {
  if (text.size() != 6) return -1;
  wchar_t* end = nullptr;
  const unsigned long v = std::wcstoul(text.c_str(), &end, 16);
  if (end != text.c_str() + 6) return -1;
  return static_cast<int32_t>(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF));
}

void Fill(HDC dc, const RECT& rc, COLORREF c) {
  ::SetBkColor(dc, c);
  ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
}
}  // namespace

int32_t CTarnTree::SectionColor(int32_t node, bool wantText, bool reload) {
  if (!SectionColorsParsed || reload) {
    ItemArray fields;
    const int upper = SplitToArray(settings::TreeSectionColors, fields, L"|");
    for (int i = 0; i < 6; ++i) {
      SectionTextColors[i] = SectionBackColors[i] = -1;
      if (i + 1 > upper) continue;
      const std::wstring& f = fields[i + 1];
      const size_t comma = f.find(L',');
      if (comma != std::wstring::npos) {
        SectionTextColors[i] = HexColor(f.substr(0, comma));
        SectionBackColors[i] = HexColor(f.substr(comma + 1));
      } else {
        SectionBackColors[i] = HexColor(f);
      }
    }
    SectionColorsParsed = true;
  }
  int32_t text = ForeColor, row = BackColor;
  if (!IsValidNode(node)) return wantText ? text : row;
  int section = -1;
  const int32_t top = SectionTopNode(node);
  const int32_t topParent = IsValidNode(top) ? Nodes[top].Parent : -1;
  auto in = [&](int entry) { return node == EntryNode(entry) || topParent == EntryNode(entry) || top == EntryNode(entry); };
  if (Nodes[node].Kind == kTreeDrive) section = 2;
  else if (in(kSfNetwork)) section = 5;
  else if (in(kSfRecycleBin)) section = 4;
  else if (in(kSfQuickRoot)) section = 1;
  else if (LastDriveNode != -1 && top > LastDriveNode) {
    if (Nodes[node].Kind == kTreeDevice || Nodes[node].Kind == kTreeDeviceFolder) section = 3;
    else text = ThemeColor(0x7F7F7F, ColorRole::Text);
  } else if (FirstDriveNode == -1 || top < FirstDriveNode) {
    section = 0;
  } else {
    section = 2;
  }
  if (section >= 0) {
    if (SectionBackColors[section] != -1) row = ThemeColor(SectionBackColors[section], ColorRole::Back);
    if (SectionTextColors[section] != -1) text = ThemeColor(SectionTextColors[section], ColorRole::Text);
  }
  return wantText ? text : row;
}

bool CTarnTree::FindBoxedBranch(int32_t node, int32_t& color, int32_t& owner) const {
  const int32_t thisPc = EntryNode(kSfThisPC);
  for (int32_t n = node, guard = 0; IsValidNodeIndex(n) && guard < 100000; ++guard) {
    if (Nodes[n].Boxed) {
      color = ThemeColor(BoxColorOf(n), ColorRole::Back);
      owner = n;
      return true;
    }
    const int32_t p = Nodes[n].Parent;
    if (p < thisPc || p == n) break;
    n = p;
  }
  return false;
}

int32_t CTarnTree::BoxColorOf(int32_t node) const {
  return IsValidNode(node) && Nodes[node].HasBoxColor ? Nodes[node].BoxColorOwn : BoxColor;
}

int32_t CTarnTree::TopBoxedLevel(int32_t node) const {
  const int32_t thisPc = EntryNode(kSfThisPC);
  int32_t level = -1;
  for (int32_t n = node, guard = 0; IsValidNodeIndex(n) && guard < 100000; ++guard) {
    if (Nodes[n].Boxed) level = Nodes[n].Level;
    const int32_t p = Nodes[n].Parent;
    if (p < thisPc || p == n) break;
    n = p;
  }
  return level;
}

int32_t CTarnTree::SubtreeHeight(int32_t node) const {
  // Iterative: the shown rows of the branch times the row height.
  int32_t rows = 0;
  std::vector<int32_t> stack{node};
  while (!stack.empty()) {
    const int32_t n = stack.back();
    stack.pop_back();
    if (!IsValidNode(n) || Nodes[n].Detached) continue;
    ++rows;
    if (Nodes[n].Expanded)
      for (int32_t i = 1; i <= Nodes[n].ChildCount; ++i) stack.push_back(Nodes[n].Children[i]);
  }
  return rows * RowHeight;
}

void CTarnTree::PaintSectionAndBox(HDC dc, int32_t node, bool visible) {
  if (visible && (OptionsBits & kOptSections) && !settings::TreeSectionColors.empty()) {
    const int32_t row = SectionColor(node, false, false);
    if (row != BackColor) {
      RECT band = RowRect(node);
      if ((OptionsBits & kOptHighlights)) {
        const int32_t boxed = TopBoxedLevel(node);
        if (boxed > 0) band.right = GlyphCenterX + LevelX(boxed) - Indent - GlyphWidth / 2 - 6;
      }
      if (NodeRow[node] == TopIndex) band.top -= TopMargin;
      Fill(dc, band, static_cast<COLORREF>(ToRgb(row)));
    }
  }
  if ((OptionsBits & kOptHighlights) && Nodes[node].Boxed) {
    const int32_t color = ThemeColor(BoxColorOf(node), ColorRole::Back);
    RECT box{GlyphCenterX + LevelX(Nodes[node].Level) - Indent - GlyphWidth / 2 - 6, RowTop(node), ClientRight + 1, 0};
    box.bottom = box.top + SubtreeHeight(node);
    RECT inner = box;
    inner.bottom -= 1;
    Fill(dc, inner, static_cast<COLORREF>(ToRgb(color)));
    HBRUSH frame = ::CreateSolidBrush(static_cast<COLORREF>(ToRgb(ShadeColor(color, 94))));
    ::FrameRect(dc, &box, frame);
    ::DeleteObject(frame);
  }
}

}  // namespace nv
