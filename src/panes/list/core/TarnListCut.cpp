// Cut and copy marks: items whose files are on the clipboard are drawn
// marked (cut ones dimmed) until the clipboard changes.
#include "panes/list/core/CTarnList.h"
#include "app/ErrorReport.h"
#include "mainwindow/tabbar/BarColors.h"
#include "panes/list/core/FolderReader.h"
#include "panes/list/model/ItemPaths.h"
#include "panes/tree/TreeServices.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/PathText.h"
#include <unordered_set>

namespace nv {

namespace {

// Token `index` (1-based) of the drag-status colours "RRGGBB|RRGGBB|...".
COLORREF DragStatusToken(std::size_t index) {
  // The settings put these colours in place of an empty key.
  static const std::wstring kFactory = L"5495DC|FEA311|81409C|A0A0A0|C7E6B7|62A0B1|4AB3A3";
  const std::wstring& s = settings::DragStatusClasses.empty() ? kFactory : settings::DragStatusClasses;
  std::size_t start = 0;
  for (std::size_t i = 1; i < index && start != std::wstring::npos; ++i) {
    start = s.find(L'|', start);
    if (start != std::wstring::npos) ++start;
  }
  if (start == std::wstring::npos || start >= s.size()) return 0;
  const std::size_t end = s.find(L'|', start);
  return static_cast<COLORREF>(HexToColor(std::wstring_view(s).substr(start, end - start)));
}

std::wstring NoTrailingBackslash(std::wstring p) {
  while (p.size() > 3 && p.back() == L'\\') p.pop_back();
  return p;
}

bool SamePathNoCase(const std::wstring& a, const std::wstring& b) {
  const std::wstring x = NoTrailingBackslash(a), y = NoTrailingBackslash(b);
  return x.size() == y.size() && ::CompareStringOrdinal(x.c_str(), -1, y.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// `path` is `folder` or lies below it (whole components, case ignored).
bool IsAtOrUnder(const std::wstring& path, const std::wstring& folder) {
  const std::wstring f = AddBackslash(NoTrailingBackslash(folder)), p = AddBackslash(NoTrailingBackslash(path));
  return p.size() >= f.size() &&
         ::CompareStringOrdinal(p.c_str(), static_cast<int>(f.size()), f.c_str(), static_cast<int>(f.size()),
                                TRUE) == CSTR_EQUAL;
}

}  // namespace

std::function<bool(std::vector<std::wstring>& files, bool& cut)>& ClipboardFilesSource() {
  static std::function<bool(std::vector<std::wstring>&, bool&)> source = GetClipboardFileList;
  return source;
}

void CTarnList::setCut(bool fromClipboard, bool clearFirst, bool repaint, std::int32_t markValue) {
  int statement = 1;
  std::int32_t pos = -1, item = -1;
  std::wstring common;
  bool changed = false;
  try {
    ItemStore& s = Model.Store;
    if (!fromClipboard) {
      for (pos = 0; pos < Count(); ++pos) {
        item = s.ItemAt(pos);
        ListItemRecord& r = s.Items[static_cast<std::size_t>(item)];
        r.CutMark = markValue != 0 && r.Selected != 0 ? markValue : 0;
      }
      changed = true;
    } else {
      if (clearFirst) {
        for (pos = 0; pos < Count(); ++pos) {
          item = s.ItemAt(pos);
          ListItemRecord& r = s.Items[static_cast<std::size_t>(item)];
          if (r.CutMark != 0) {
            r.CutMark = 0;
            changed = true;
          }
        }
      }
      statement = 3;
      std::vector<std::wstring> files;
      bool cut = false;
      if (ClipboardFilesSource()(files, cut) && !files.empty()) {
        const std::int32_t mark = cut ? 1 : 2;
        CutMarkColor = DragStatusToken(cut ? 2 : 1);
        statement = 5;
        bool oneFolder = false;
        common = CommonItemFolder(files, oneFolder);
        const bool mixed = !oneFolder;
        bool apply = Model.IsPaperFolder || Model.IsVirtualFolder || common.empty() || mixed;
        if (!apply) {
          if (ListType == kListBrowse || ListType == kListBrowsePD) apply = SamePathNoCase(Path, common);
          else if (ListType == kListFind || ListType == kListFindPD) apply = IsAtOrUnder(Path, common);
          else apply = true;
        }
        if (apply) {
          statement = 8;
          // Exact, case-sensitive matches of whole paths.
          const std::unordered_set<std::wstring> onClipboard(files.begin(), files.end());
          for (pos = 0; pos < Count(); ++pos) {
            item = s.ItemAt(pos);
            if (onClipboard.count(nv::GetItemPath(Model, pos))) s.Items[static_cast<std::size_t>(item)].CutMark = mark;
          }
          changed = true;
        }
      }
    }
    if (repaint && changed && wnd_) Painter.pList(0, 0, 50);
  } catch (const std::exception&) {
    ReportError(L"setCut@", statement,
                L"Count=" + std::to_wstring(Count()) + L", CountAll=" + std::to_wstring(Model.Store.CountAll) +
                    L", idxPos=" + std::to_wstring(pos) + L", Item=" + std::to_wstring(item) +
                    L", CommonPath=" + common);
  }
}

}  // namespace nv
