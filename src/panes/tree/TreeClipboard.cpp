// Clipboard marks: nodes whose folders are on the clipboard, cut or copied.
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"
#include "platform/Scoped.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/PathText.h"
#include "util/shell/ClipboardText.h"
#include "util/text/TextCore.h"
#include <unordered_set>

namespace nv {

namespace {
// "RRGGBB" as a colour value (0x00BBGGRR); -1 when it is not six hex digits.
int32_t HexToColor(const std::wstring& text) {
  if (text.size() != 6) return -1;
  uint32_t v = 0;
  for (wchar_t c : text) {
    int d = (c >= L'0' && c <= L'9') ? c - L'0' : (c >= L'a' && c <= L'f') ? c - L'a' + 10
                                                  : (c >= L'A' && c <= L'F') ? c - L'A' + 10 : -1;
    if (d < 0) return -1;
    v = v * 16 + static_cast<uint32_t>(d);
  }
  return static_cast<int32_t>(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF));
}

// Entry `index` of the drag-status colours ("RRGGBB|RRGGBB|..."), else `fallback`.
int32_t DragStatusColor(size_t index, int32_t fallback) {
  const std::wstring& s = settings::DragStatusClasses;
  size_t start = 0;
  for (size_t i = 0; start <= s.size(); ++i) {
    size_t end = s.find(L'|', start);
    if (end == std::wstring::npos) end = s.size();
    if (i == index) {
      const int32_t c = HexToColor(s.substr(start, end - start));
      return c < 0 ? fallback : c;
    }
    start = end + 1;
  }
  return fallback;
}

std::wstring MarkKey(const std::wstring& location) {
  return LowerText(FixTrailingBackslash(ToFileSystemLocation(location), false));
}
}  // namespace

std::function<bool()>& TreeClipboardMarkersWanted() {
  static std::function<bool()> wanted = [] {
    return (settings::ClipboardMarkersOptions[0] == 1 || settings::ClipboardMarkersOptions[1] == 1) &&
           ::IsClipboardFormatAvailable(CF_HDROP);
  };
  return wanted;
}

bool GetClipboardFileList(std::vector<std::wstring>& files, bool& cut) {
  files.clear();
  cut = false;
  if (!::IsClipboardFormatAvailable(CF_HDROP)) return false;
  // The shared reader walks the file block once (asking for the files one
  // by one would walk it again for every file).
  const std::wstring list = ClipboardToText(L"\n");
  for (size_t start = 0; start < list.size();) {
    size_t end = list.find(L'\n', start);
    if (end == std::wstring::npos) end = list.size();
    if (end > start) files.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  ClipboardGuard open(nullptr);
  if (!open.isOpen()) return !files.empty();
  if (HANDLE h = ::GetClipboardData(::RegisterClipboardFormatW(CFSTR_PREFERREDDROPEFFECT))) {
    GlobalLockGuard<DWORD> lock(h);
    if (lock.get() && lock.bytes() >= sizeof(DWORD)) cut = (*lock.get() & DROPEFFECT_MOVE) != 0;
  }
  return !files.empty();
}

int32_t CTarnTree::UpdateClipboardMarks(bool check, bool clear, bool, int32_t mode) {
  int32_t changed = 0;
  if (clear) {
    for (auto& n : Nodes)
      if (n.ClipboardMark != 0) {
        n.ClipboardMark = 0;
        ++changed;
      }
  }
  if (check) {
    std::vector<std::wstring> files;
    bool cut = false;
    if (GetClipboardFileList(files, cut)) {
      mode = cut ? 1 : 2;
      ClipboardMarkerColor = cut ? DragStatusColor(1, 0x11A3FE) : DragStatusColor(0, 0xDC9554);
      std::unordered_set<std::wstring> keys;
      keys.reserve(files.size());
      for (const auto& f : files) keys.insert(MarkKey(f));
      for (int32_t id = 0; id < static_cast<int32_t>(Nodes.size()); ++id) {
        if (!IsValidNode(id)) continue;
        const std::wstring p = NodePath(id);
        if (!p.empty() && keys.count(MarkKey(p))) {
          Nodes[id].ClipboardMark = mode;
          ++changed;
        }
      }
    }
  } else if (IsValidNode(SelNode)) {
    Nodes[SelNode].ClipboardMark = mode;
    ++changed;
  }
  if (changed) Refresh();
  return changed;
}

}  // namespace nv
