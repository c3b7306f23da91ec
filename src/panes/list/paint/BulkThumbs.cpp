// Making the thumbnails of a whole list ahead of painting: every item in
// display order, the list repainted at most every 250 ms so the pictures
// show as they come, a progress line, and a stop on request.
#include "app/ErrorReport.h"
#include "util/shell/MessagePump.h"
#include "lang/Translate.h"
#include "panes/list/paint/ItemGeometry.h"
#include "panes/list/paint/ListPainter.h"
#include "panes/list/thumbs/ThumbCache.h"
#include "platform/Scoped.h"
#include "settings/SectionVars.h"
#include "util/text/Templates.h"
#include <memory>

namespace nv {

bool ListPainter::CreatingThumbs = false;

std::wstring GetThumbQualityText(int quality) {
  const std::wstring names = Translate(L"High Speed,Fast,Crisp,Smooth");
  std::size_t start = 0;
  for (int i = 0; i < quality && start != std::wstring::npos; ++i) {
    start = names.find(L',', start);
    if (start != std::wstring::npos) ++start;
  }
  if (quality < 0 || start == std::wstring::npos) return {};
  const std::size_t end = names.find(L',', start);
  return L" (" + names.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start) + L")";
}

bool ListPainter::WantsBulkThumbnails() const {
  const bool searchList = m_.ListType == kListFind || m_.ListType == kListFindPD;
  return CreateAllThumbnails && (!searchList || BulkThumbsInSearches);
}

void ListPainter::PumpThumbMessages() {
  if (PumpMessages) {
    PumpMessages();
    return;
  }
  DispatchPending();
}

int ListPainter::CreateThumbnails(bool repaintAfter, int createdBefore, int probeLimit) {
  if (!ShowsThumbnails(Layout.view, Layout.thumbsOnTiles) || buffer_.dc() == nullptr) return 0;
  // Messages run between items: the pane may be closed or refilled meanwhile.
  const std::shared_ptr<bool> alive = alive_;
  std::unique_ptr<BusyCursor> busy;
  if (m_.Store.Count > 1024) busy = std::make_unique<BusyCursor>();
  CreatingThumbs = true;
  ThumbsRunning = true;
  int created = 0, pos = 0;
  bool aborted = false, stopped = false, progressShown = false;
  DWORD stamp = Clock();
  const int end = m_.Store.Count;
  int step = 1;
  try {
    for (; pos < end; ++pos) {
      step = 2;
      if (pos > m_.Store.Count - 1 || static_cast<int>(m_.Store.ItemOrder.size()) < m_.Store.Count) {
        aborted = true;  // the list changed under the loop
        break;
      }
      if (probeLimit > 0 && pos == probeLimit && created == 0) {
        aborted = true;  // nothing to make among the first items: the rest is cached too
        break;
      }
      if (pos > 0 && pos % 16 == 0 && ::GetInputState()) {
        PumpThumbMessages();
        if (!*alive) return created;
        if (pos > m_.Store.Count - 1) {
          aborted = true;
          break;
        }
      }
      if (StopThumbs) {
        stopped = true;
        break;
      }
      step = 3;
      bool made = false, deferred = false, cacheResult = false, failed = false;
      HDC dc = buffer_.dc();
      {
        SelectGuard font(dc, Font ? static_cast<HGDIOBJ>(Font) : ::GetStockObject(DEFAULT_GUI_FONT));
        pThb(dc, pos, -1, true, false, made, deferred, cacheResult, failed);
      }
      progressShown = progressShown || cacheResult;
      if (made) ++created;
      step = 4;
      if (Clock() - stamp >= 250) {
        stamp = Clock();
        pList(kPaintRefresh | kPaintNoStatus, 0, 50);
        if (created > 0 && !busy) busy = std::make_unique<BusyCursor>();
        if (made && ThumbStatus) {
          const std::wstring name = Cache.Get(Format, m_.Cols.ColIndexById(kColName), m_.Store.ItemAt(pos));
          ThumbStatus(kThumbProgress,
                      FormatCounts(L"created thumb <#>/<2:#>: ", pos + 1, m_.Store.Count) + name + L" " +
                          Translate(L"(ESC to stop)"),
                      false);
          progressShown = true;
        }
        PumpThumbMessages();
        if (!*alive) return created;
      }
    }
  } catch (const std::exception&) {
    ReportError(L"CreateThumbnails@", step, L"pos=" + std::to_wstring(pos) + L", Count=" + std::to_wstring(m_.Store.Count));
  }
  if (ThumbStatus) {
    if (aborted) {
      // No message: the run ended quietly.
    } else if (stopped) {
      if (created > 0) ThumbStatus(kThumbResult, Translate(L"creating thumbs stopped"), true);
    } else if (createdBefore + created > 0) {
      ThumbStatus(kThumbResult,
                  FormatCounts(L"<#> <thumb;~s> created or updated", createdBefore + created) +
                      GetThumbQualityText(thumbs_ ? thumbs_->Quality : 3),
                  false);
    } else if (progressShown) {
      ThumbStatus(kThumbResult, Translate(L"thumbs done"), false);
    }
  }
  if (aborted && thumbTimer_) {
    // No deferred pass on a list that has changed.
    ::KillTimer(nullptr, thumbTimer_);
    ForgetThumbTimer();
  }
  PaintScrollCorner();
  CreatingThumbs = false;
  ThumbsRunning = false;
  busy.reset();
  if (repaintAfter) pList(kPaintRefresh | kPaintNoStatus, 0, 50);
  return created;
}

}  // namespace nv
