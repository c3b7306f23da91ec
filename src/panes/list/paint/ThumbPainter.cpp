// Thumbnails of the list: painting an item's picture part, making missing
// thumbnails, and the pane's single-shot timer that makes those of the
// visible rows after a paint.
#include "app/ErrorReport.h"
#include "controls/ux/CUx.h"
#include "settings/SectionVars.h"
#include "settings/keys/SettingVars.h"
#include "controls/dialogs/frmInfoBox.h"
#include "lang/Translate.h"
#include "panes/list/model/ItemPaths.h"
#include "panes/list/paint/ItemGeometry.h"
#include "panes/list/paint/ListPainter.h"
#include "panes/list/thumbs/ThumbCache.h"
#include "panes/list/thumbs/ThumbIcon.h"
#include "platform/Scoped.h"
#include "util/props/ItemFacts.h"
#include "util/props/SystemText.h"
#include "util/paths/PathText.h"
#include "util/text/Templates.h"
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace nv {
namespace {

// Timer id -> painter: the timers run without a window.
std::unordered_map<UINT_PTR, ListPainter*>& ThumbTimers() {
  static std::unordered_map<UINT_PTR, ListPainter*> timers;
  return timers;
}

void ShowThumbError(const std::wstring& text, const std::wstring& cacheFolder) {
  ShowInfoBox(Translate(L"Error Creating Thumbnails"), {},
              text + L"\r\n\r\n" + Translate(L"Cache path: ") + cacheFolder + L"\r\n\r\n" +
                  Translate(L"The creation of thumbnails will be aborted."),
              0, 0);
}

}  // namespace

ListPainter::~ListPainter() {
  *alive_ = false;
  ForgetThumbTimer();
  WriteThumbCache();
}

void ListPainter::ForgetThumbTimer() {
  if (!thumbTimer_) return;
  ::KillTimer(nullptr, thumbTimer_);
  ThumbTimers().erase(thumbTimer_);
  thumbTimer_ = 0;
}

ThumbCache& ListPainter::Thumbs() {
  if (!thumbs_) {
    thumbs_ = std::make_unique<ThumbCache>();
    thumbs_->SetCacheLocation(ThumbCacheFolder);
    thumbs_->Quality = std::clamp<int>(thumbs::ThumbsQuality, 0, 3);
    thumbs_->FolderPictures = FolderPictureOptionsFromSettings();
  }
  return *thumbs_;
}

std::wstring ListPainter::GetFolderPictureSource(const std::wstring& path) {
  if (!ShowsThumbnails(Layout.view, Layout.thumbsOnTiles)) return {};
  return GetFolderThumbImage(MapSpecialRootPath(path), Thumbs().FolderPictures);
}

void ListPainter::WriteThumbCache() {
  if (!thumbs_ || !ThumbCacheDirty) return;
  ThumbCacheDirty = false;
  if (const DWORD e = thumbs_->CacheWrite())
    ReportError(L"CacheWrite", 0, L"Size: " + std::to_wstring(thumbs_->ThumbCount()) + L", Error: " +
                                      props::SystemErrorText(e) + L", Path: " + thumbs_->CachePath());
}

void ListPainter::SyncThumbnailSize() {
  if (Layout.imageWidth <= 0 || Layout.imageHeight <= 0) return;
  ThumbCache& cache = Thumbs();
  const std::wstring folder = m_.BranchView && !m_.Path.empty() ? m_.Path + L"*" : m_.Path;
  cache.BackColor = Colors.back;
  if (cache.Width == Layout.imageWidth && cache.Height == Layout.imageHeight &&
      cache.FrameWidth == Layout.imageBorder && cache.Folder() == folder)
    return;
  // Another listing or thumbnail size: what is held is written to its
  // cache, and the pictures of the new one come from its own cache.
  WriteThumbCache();
  if (cache.Folder() != folder) StopThumbs = false;  // a new listing may try again
  cache.Width = Layout.imageWidth;
  cache.Height = Layout.imageHeight;
  cache.FrameWidth = Layout.imageBorder;
  cache.OpenFolder(folder);
  for (ListItemRecord& rec : m_.Store.Items)
    if (rec.ThumbState > 0 || rec.ThumbState == -2) rec.ThumbState = 0;
}

RECT ListPainter::ItemCell(int pos) const {
  RECT cell;
  const int perRow = std::max(1, Layout.itemsPerRow);
  if (Layout.view == kViewList) {
    const int pitch = Layout.itemWidth + Layout.firstGap + Layout.secondGap;
    cell.left = (pos / std::max(1, Layout.rowsPerPage) - Layout.hPosition) * pitch + Layout.firstGap;
    cell.top = Layout.RowsTop() + (pos % std::max(1, Layout.rowsPerPage)) * Layout.rowHeight;
  } else {
    const int pitch =
        Layout.view == kViewSmallIcons ? Layout.itemWidth + Layout.firstGap + Layout.secondGap : Layout.itemWidth;
    cell.left = Layout.gridLeftInset + (pos % perRow) * pitch - Layout.hScroll;
    cell.top = Layout.RowsTop() + (pos / perRow - Layout.topPos) * Layout.rowHeight;
  }
  cell.right = cell.left + Layout.itemWidth;
  cell.bottom = cell.top + Layout.rowHeight;
  return cell;
}

RECT ListPainter::ImageBox(int pos, int rowTop) const {
  const int boxW = Layout.imageWidth + 2 * Layout.imageBorder;
  const int boxH = Layout.imageHeight + 2 * Layout.imageBorder;
  RECT box;
  if (Layout.view == kViewDetailsThumbs) {
    // Details with Thumbnails: the box opens the Name cell.
    const int nameCol = m_.Cols.ColIndexById(kColName);
    const int row = pos - Layout.topPos;
    const RECT cell = Layout.CellRect(m_.Cols, nameCol, row);
    const int top = rowTop >= 0 ? rowTop : cell.top;
    box = RECT{cell.left + 2, top + (Layout.rowHeight - boxH) / 2, 0, 0};
  } else if (Layout.view == kViewSmallTiles || Layout.view == kViewLargeTiles) {
    // Tiles: the picture at the left, centred in the tile's height.
    const RECT cell = ItemCell(pos);
    const int top = rowTop >= 0 ? rowTop : cell.top;
    box = RECT{cell.left + 6, top + (Layout.rowHeight - boxH) / 2, 0, 0};
  } else {
    const RECT cell = ItemCell(pos);
    box = RECT{cell.left + (Layout.itemWidth - boxW) / 2, cell.top + 4, 0, 0};
  }
  box.right = box.left + boxW;
  box.bottom = box.top + boxH;
  return box;
}

bool ListPainter::PosInView(int pos) const {
  const int perRow = std::max(1, Layout.itemsPerRow);
  const int first = Layout.topPos * perRow;
  return pos >= first && pos < first + (Layout.GetPageLineCount() + 1) * perRow;
}

// The icon that stands in for a thumbnail, centred in the image box, at the
// size the box calls for: from the image list of that size (drawn at its
// true size, jumbo icons scaled to the chosen side), else from the largest
// list there is, at most at that list's own size.
void ListPainter::PaintThumbIcon(HDC dc, const ListItemRecord& rec, const RECT& box) {
  ThumbIconInputs in;
  in.imageWidth = Layout.imageWidth;
  in.imageHeight = Layout.imageHeight;
  in.systemIconWidth = ::GetSystemMetrics(SM_CXICON);
  in.tileImageSize = Layout.tileImageSize;
  in.iconsSameSize = ThumbsIconsSameSize;
  const ThumbIconChoice choice = ChooseThumbIcon(in);
  if (SmallIcons && (choice.kind == kIconsExtraLarge || choice.kind == kIconsJumbo)) {
    // Icons come from the system's lists: its 48 and 256 pixel lists share their indexes.
    if (!ExtraLargeIcons) ExtraLargeIcons = SystemImageList(kIconsExtraLarge);
    if (!JumboIcons) JumboIcons = SystemImageList(kIconsJumbo);
  }
  HIMAGELIST wanted = choice.kind == kIconsSmall        ? SmallIcons
                      : choice.kind == kIconsExtraLarge ? ExtraLargeIcons
                      : choice.kind == kIconsJumbo      ? JumboIcons
                                                        : LargeIcons;
  HIMAGELIST icons = wanted;
  for (HIMAGELIST fallback : {JumboIcons, ExtraLargeIcons, LargeIcons, SmallIcons})
    if (!icons) icons = fallback;
  if (!icons || rec.IconIndex < 0) return;
  int iw = 0, ih = 0;
  ::ImageList_GetIconSize(icons, &iw, &ih);
  const int size = icons == wanted ? choice.size : std::min(choice.size, iw);
  const int x = box.left + (box.right - box.left - size) / 2;
  const int y = std::max<int>(box.top + (box.bottom - box.top - size) / 2, Layout.RowsTop());
  if (size == iw) {
    ::ImageList_DrawEx(icons, rec.IconIndex, dc, x, y, size, size, CLR_NONE, CLR_NONE, ILD_TRANSPARENT);
    return;
  }
  // Another side than the list's own: the icon scaled (a 256 jumbo icon drawn 128).
  UniqueIcon icon(::ImageList_GetIcon(icons, rec.IconIndex, ILD_TRANSPARENT));
  if (icon) ::DrawIconEx(dc, x, y, icon.get(), size, size, 0, nullptr, DI_NORMAL);
}

bool ListPainter::CreateOneThumbnail(int item, int pos, bool recreate, bool& wanted, bool& created,
                                     bool& deferred, bool& cacheResult) {
  try {
    ListItemRecord& rec = m_.Store.Items[item];
    bool isFolder = false;
    std::wstring path;
    if (rec.IsFile()) {
      if (rec.ItemSize == 0 && !(rec.Attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return false;
      path = GetItemPath(m_, pos);
      wanted = true;
      if (props::IsLnkFile(path)) {
        const std::wstring target = props::GetLinkTarget(path);
        const DWORD a = target.empty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(target.c_str());
        wanted = a == INVALID_FILE_ATTRIBUTES || !(a & FILE_ATTRIBUTE_DIRECTORY) || FolderThumbs;
      }
    } else if (rec.IsFolder()) {
      wanted = FolderThumbs;
      isFolder = true;
      path = GetItemPath(m_, pos);
    } else {
      wanted = false;
    }
    if (!wanted || path.empty()) return false;
    ThumbCache::AddResult r = Thumbs().addIFF(path, isFolder, recreate);
    cacheResult = false;  // the cache writes no progress lines
    if (!r.errorText.empty() || r.error == ERROR_DISK_FULL) {
      const std::wstring text = r.errorText.empty() ? props::SystemErrorText(r.error) : r.errorText;
      StopThumbs = true;
      const std::wstring bits = Thumbs().CachePath();
      const std::wstring cacheFolder = bits.empty() ? L"(memory)" : bits.substr(0, bits.rfind(L'\\') + 1);
      (ThumbErrorNotice ? ThumbErrorNotice : ShowThumbError)(text, cacheFolder);
      return false;
    }
    bool ok = false;
    if (r.id == -2) {
      deferred = true;
    } else if (r.id >= 0) {
      rec.ThumbState = r.id + 1;
      ok = true;
      if (recreate || !r.existed) {
        created = true;
        ThumbCacheDirty = true;
      }
    } else if (r.existed) {
      ThumbCacheDirty = true;
    }
    if (r.error == ERROR_NOT_ENOUGH_MEMORY) StopThumbs = true;
    return ok;
  } catch (const std::exception&) {
    ReportError(L"CreateOneThumbnail@", 1, L"idxNode=" + std::to_wstring(item) + L", pos=" + std::to_wstring(pos));
    return false;
  }
}

bool ListPainter::pThb(HDC dc, int pos, int y, bool createMissing, bool recreate, bool& created, bool& deferred,
                       bool& cacheResult, bool& failed) {
  failed = false;
  if (pos < 0 || pos >= m_.Store.Count) return false;
  int step = 1;
  try {
    const int item = m_.Store.ItemAt(pos);
    ListItemRecord& rec = m_.Store.Items[item];
    step = 2;
    if (createMissing) {
      if (StopThumbs || (rec.ThumbState != 0 && rec.ThumbState != -2)) return false;
      bool wanted = false;
      const bool wasDeferred = deferred;
      deferred = false;
      const bool ok = CreateOneThumbnail(item, pos, recreate, wanted, created, deferred, cacheResult);
      if (!ok && !deferred && !StopThumbs) rec.ThumbState = -1;
      const bool nowDeferred = deferred;
      deferred = deferred || wasDeferred;
      if (!wanted || nowDeferred) return false;
    }
    step = 3;
    const RECT box = ImageBox(pos, y);
    const bool folderIcon = rec.IsFolder() && !FolderThumbs;
    bool drewThumb = false, held = false;
    if (rec.ThumbState > 0 && PosInView(pos) && !folderIcon) {
      step = 4;
      ThumbCache& cache = Thumbs();
      if (!cache.IsHeld(rec.ThumbState - 1)) {
        rec.ThumbState = 0;  // dropped for room: made again
      } else {
        held = true;
        if (createMissing) {
          // The normal paint drew the icon here: the box is painted afresh,
          // matching the cell's selection (the theme's look clipped to the box).
          RECT clear = box;
          ::InflateRect(&clear, 1, 1);
          const bool selectedCell = (rec.Selected || rec.DropTargetMark) && Layout.view != kViewDetailsThumbs;
          const bool focus = host_.HasFocus() || rec.DropTargetMark;
          const int state = !focus ? 5 : (pos == host_.FocusPos() && SelCount > 1 &&
                                           settings::ListHighlightFocusedSelection == 1)
                                             ? 6
                                             : 3;
          if (!selectedCell) {
            ::FillRect(dc, &clear, Colors.backBrush.get());
          } else if (!(SelectionStyle == 0 && Ux().DrawListViewBack(dc, ItemCell(pos), clear, Colors.backBrush.get(),
                                                                     state))) {
            ::FillRect(dc, &clear, focus ? Colors.selectionFocusBrush.get() : Colors.selectionNoFocusBrush.get());
          }
        }
        RECT iconRect{};
        drewThumb = cache.DrawThumbByID(rec.ThumbState - 1, dc, box.left, box.top, iconRect, Colors.back,
                                        ThumbsShowFailure, Layout.RowsTop(), failed);
        if (drewThumb && ShowIconOverThumbs && std::min(Layout.imageWidth, Layout.imageHeight) >= 32 &&
            rec.IsFile() && Layout.view != kViewDetailsThumbs && SmallIcons && rec.IconIndex >= 0) {
          // The file type's small icon: in Thumbnails at the cell's left, resting on
          // the caption; on tiles near the picture's top right.
          int small = 16, ignored = 0;
          ::ImageList_GetIconSize(SmallIcons, &small, &ignored);
          const bool thumbView = Layout.view == kViewThumbs1;
          const int x = thumbView ? ItemCell(pos).left
                                  : static_cast<int>(std::nearbyint(box.left + Layout.imageWidth - small / 1.2));
          const int iy = thumbView ? box.bottom + 4 - small : box.top + 1;
          ::ImageList_Draw(SmallIcons, rec.IconIndex, dc, x, iy, ILD_TRANSPARENT);
        }
      }
    }
    step = 5;
    if (!drewThumb && (!createMissing || folderIcon)) PaintThumbIcon(dc, rec, box);
    step = 6;
    if (drewThumb && ThumbOverlayCaptions && Layout.view == kViewThumbs1) {
      const int nameCol = m_.Cols.ColIndexById(kColName);
      if (nameCol >= 0) Thumbs().DrawThumbCaption(Cache.Get(Format, nameCol, item), dc, box.left, box.top);
    }
    step = 8;
    if (rec.ThumbState == 0 || rec.ThumbState == -2) ++missingThumbs_;
    return held;
  } catch (const std::exception&) {
    failed = true;
    ReportError(L"pThb@", step, L"pos=" + std::to_wstring(pos) + L", y=" + std::to_wstring(y));
    return false;
  }
}

int ListPainter::MakeVisibleThumbnails() {
  if (m_.Store.Count == 0 || !ShowsThumbnails(Layout.view, Layout.thumbsOnTiles) || buffer_.dc() == nullptr) return 0;
  if (StopThumbs || CreatingThumbs) return 0;
  HDC dc = buffer_.dc();
  SelectGuard font(dc, Font ? static_cast<HGDIOBJ>(Font) : ::GetStockObject(DEFAULT_GUI_FONT));
  const int perRow = Layout.view == kViewDetailsThumbs ? 1 : std::max(1, Layout.itemsPerRow);
  const int first = Layout.topPos * perRow;
  const int last = std::min(m_.Store.Count, first + (Layout.GetPageLineCount() + 1) * perRow) - 1;
  const DWORD start = Clock();
  int made = 0;
  bool more = false;
  for (int pos = first; pos <= last && !StopThumbs; ++pos) {
    const ListItemRecord& rec = m_.Store.Items[m_.Store.ItemAt(pos)];
    if (rec.ThumbState != 0 && rec.ThumbState != -2) continue;
    if (Clock() - start > 150) {
      more = true;  // the rest from the timer, so the window stays responsive
      break;
    }
    bool created = false, deferred = false, cacheResult = false, failed = false;
    pThb(dc, pos, -1, true, false, created, deferred, cacheResult, failed);
    if (created) ++made;
  }
  if (made > 0) InvalidateList(false);
  if (more) {
    ArmThumbTimer(10);
  } else if (!StopThumbs && WantsBulkThumbnails()) {
    made += CreateThumbnails(false, made, 0);
  } else if (made > 0 && ThumbStatus) {
    ThumbStatus(kThumbResult,
                FormatCounts(L"<#> <thumb;~s> created or updated", made) + GetThumbQualityText(Thumbs().Quality),
                false);
  }
  return made;
}

void ListPainter::ArmThumbTimer(int delayMs) {
  ForgetThumbTimer();
  thumbTimer_ = ::SetTimer(nullptr, 0, static_cast<UINT>(delayMs), &ListPainter::ThumbTimerProc);
  if (thumbTimer_) ThumbTimers()[thumbTimer_] = this;
}

void CALLBACK ListPainter::ThumbTimerProc(HWND, UINT, UINT_PTR id, DWORD) {
  ::KillTimer(nullptr, id);  // single shot
  auto it = ThumbTimers().find(id);
  if (it == ThumbTimers().end()) return;
  ListPainter* p = it->second;
  ThumbTimers().erase(it);
  p->thumbTimer_ = 0;
  p->MakeVisibleThumbnails();
}

}  // namespace nv
