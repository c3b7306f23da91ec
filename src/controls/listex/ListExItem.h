#pragma once
// One item of the owner-drawn list control.
#include "controls/ux/Colors.h"
#include "platform/Win.h"
#include <string>
#include <vector>

namespace nv {

struct ListExItem {
  long ItemData = 0;
  Color ItemForeColor = -1;    // -1: the list's fore colour
  Color ItemBackColor = -1;    // -1: none
  long FrameMode = 0;          // 0 none, >0 frame, 2 double frame
  bool ItemFixedColors = false;
  long IconIndex = 0;          // >=0 image list; -1 placeholder; -3 resolve later; -4 owner-drawn
  HICON IconHandle = nullptr;  // owned by the list
  long OverlayIndex = 0;
  long MarkerFlags = 0;
  bool Checked = false;
  bool Bold = false;
  bool Separator = false;
  bool FullRowBack = false;
  bool FilteredOut = false;
  bool Excluded = false;
  bool GroupHeader = false;
  bool NoLinkOverlay = false;
  std::wstring Text;
  std::wstring IconPath;
  std::wstring IconFile;
  std::wstring ImageKey;
  std::wstring BadgeKey;
  std::wstring Key;
  std::wstring Tag;
  // Per column: which alternative value a cell shows, and its colour mark.
  // Kept with the item so that they follow it when items move.
  std::vector<long> CellValueIndex;
  std::vector<Color> CellDotColor;
};

}  // namespace nv
