// Node icons with their overlays, the "unavailable" mark of missing nodes
// and the coloured bar of nodes on the clipboard.
#include "controls/ux/Colors.h"
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include <algorithm>
#include <string>

namespace nv {

namespace {
constexpr UINT kShortcutOverlay = INDEXTOOVERLAYMASK(2);  // 0x200
constexpr UINT kOverlayBits = 0x300;

// Drawn stand-ins for pool images the pool cannot give.
void DrawFallbackImage(HDC dc, const std::wstring& key, int32_t x, int32_t y, int32_t size) {
  if (key == L"ovUnavail") {
    // A red disc with a white bar, the size of a small overlay.
    const int32_t d = std::max(7, size / 2);
    UniqueBrush red(::CreateSolidBrush(RGB(0xD0, 0x20, 0x20)));
    UniquePen none(::CreatePen(PS_NULL, 0, 0));
    SelectGuard b(dc, red.get()), p(dc, none.get());
    ::Ellipse(dc, x, y, x + d + 1, y + d + 1);
    RECT bar{x + 2, y + d / 2 - 1 + (d % 2 == 0 ? 0 : 1), x + d - 1, y + d / 2 + 1 + (d % 2 == 0 ? 0 : 1)};
    ::SetBkColor(dc, RGB(0xFF, 0xFF, 0xFF));
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &bar, nullptr, 0, nullptr);
    return;
  }
  if (!key.empty() && key[0] == L'#') {
    // A custom icon the pool does not hold: the plain folder icon.
    if (HIMAGELIST list = SystemSmallImageList()) {
      UniqueIcon icon(::ImageList_GetIcon(list, Places().folderIcon, ILD_TRANSPARENT));
      if (icon) ::DrawIconEx(dc, x, y, icon.get(), size, size, 0, nullptr, DI_NORMAL);
    }
  }
}

// The node lies in the OneDrive folder (special root forms mapped first).
bool InOneDrive(const std::wstring& path) {
  auto& t = SpecialFolders();
  if (static_cast<int>(t.size()) <= kSfOneDrive || t[kSfOneDrive].fsPath.empty()) return false;
  const std::wstring p = AddBackslash(MapSpecialRootPath(path)), one = AddBackslash(t[kSfOneDrive].fsPath);
  return p.size() >= one.size() && IsSamePath(p.substr(0, one.size()), one);
}
}  // namespace

TreeImageSource*& TreeImages() {
  static TreeImageSource* source = nullptr;
  return source;
}

int32_t TreePoolIndex(const std::wstring& key) {
  TreeImageSource* source = TreeImages();
  return source ? source->IndexOf(key) : -1;
}

void DrawTreePoolImage(HDC dc, const std::wstring& key, int32_t x, int32_t y, int32_t size) {
  TreeImageSource* source = TreeImages();
  if (source && source->Draw(dc, key, x, y, size)) return;
  DrawFallbackImage(dc, key, x, y, size);
}

void CTarnTree::DrawNodeIcon(HDC dc, int32_t node, int32_t x, int32_t y, int32_t mode) {
  const auto& n = Nodes[node];
  if (n.CustomIcon != 0 && n.IconIndex == 0) {
    DrawTreePoolImage(dc, L"#" + std::to_wstring(n.CustomIcon), x, y, 16);
  } else {
    int32_t index = static_cast<int16_t>(n.IconIndex);
    if (node == PrevSelNode) {
      const bool open = BrowsedLocation.empty() ? (OtherLocation.empty() && ShowSelection)
                                                : NodePath(node) == BrowsedLocation;
      if (open) index = static_cast<int16_t>(n.OpenIconIndex);
    }
    UINT flags = 0;
    if (n.Attributes != -1 && (n.Attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
        (n.Attributes & FILE_ATTRIBUTE_DIRECTORY) && settings::ShowLinkOverlays == 1 &&
        !(OsIsWin8OrLater && InOneDrive(NodePath(node))))
      flags |= kShortcutOverlay;
    const UINT shell = static_cast<UINT>(n.ShellOverlay);
    if (shell & ~kOverlayBits) flags = shell | (flags & ~kOverlayBits);
    UINT more = static_cast<UINT>(n.OverlayFlags);
    if (OsIsVista) more &= ~kOverlayBits;
    flags |= more | ILD_TRANSPARENT;
    if (n.ClipboardMark == 1 && settings::ClipboardMarkersOptions[0] == 1) flags |= ILD_BLEND50;

    HIMAGELIST list = ImageList;
    if (settings::TouchScreenMode == 1) {
      // Touch mode draws from the larger system lists, scaled to the row's icon size.
      const bool larger = (settings::TouchScreenModeProps & 1) != 0;
      mode = larger ? 2 : 0;
      SHFILEINFOW info{};
      if (auto touch = reinterpret_cast<HIMAGELIST>(::SHGetFileInfoW(
              L"C:\\", FILE_ATTRIBUTE_DIRECTORY, &info, sizeof info,
              SHGFI_SYSICONINDEX | SHGFI_USEFILEATTRIBUTES | (larger ? SHGFI_LARGEICON : SHGFI_SMALLICON))))
        list = touch;
    }
    if (list) {
      int cx = 0, cy = 0;
      ::ImageList_GetIconSize(list, &cx, &cy);
      if (cx == IconWidth || mode == 1) {
        ::ImageList_Draw(list, index, dc, x, y, flags);
      } else {
        // Another size: the icon is taken with its overlays and drawn scaled.
        UniqueIcon icon(::ImageList_GetIcon(list, index, flags & ~ILD_BLEND50));
        if (icon) ::DrawIconEx(dc, x, y, icon.get(), IconWidth, IconWidth, 0, nullptr, DI_NORMAL);
      }
    }
  }
  if (settings::TreeOverlayUnavailable == 1 && n.Missing)
    DrawTreePoolImage(dc, L"ovUnavail", x - 1, y + IconHeight - ::GetSystemMetrics(SM_CXSMICON) + 7, 16);
}

void CTarnTree::DrawClipboardMark(HDC dc, int32_t node) {
  const auto& n = Nodes[node];
  if (n.ClipboardMark == 0 || settings::ClipboardMarkersOptions[1] != 1) return;
  const RECT cap = CaptionRect(node);
  const bool tracedSelection = node == PrevSelNode && (OptionsBits & kOptPathTracing);
  const int32_t left = NodeX(node) - std::max(tracedSelection ? 1 : 4, settings::ClipboardMarkersIndent);
  RECT bar{left, cap.top, left + 3, cap.bottom};
  ::SetBkColor(dc, ToRgb(ClipboardMarkerColor));
  ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &bar, nullptr, 0, nullptr);
}

}  // namespace nv
