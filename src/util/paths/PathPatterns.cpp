#include "util/paths/PathPatterns.h"

#include "platform/Win.h"
#include "util/paths/LocationSwitches.h"
#include "util/paths/PathResolve.h"
#include "util/paths/PathText.h"
#include "util/paths/UrlForms.h"

#include <vector>

namespace nv {

bool HasQuestionWildcard(std::wstring_view loc) {
  if (!Contains(loc, L"?")) return false;
  return !StartsWithDrivePlaceholder(loc) || loc.find(L'?', 1) != std::wstring_view::npos;
}

bool IsPatternLocation(std::wstring_view loc) {
  bool r = HasQuestionWildcard(loc);
  if (r && IsViPath(loc)) r = false;
  if (!r && Contains(loc, L"|") && !IsLocationList(loc, L"|")) r = true;
  return r;
}

std::wstring SplitPathPattern(std::wstring s, std::wstring& pattern, bool& hasQuestion, bool& hasBar,
                              bool keepSeparator, bool allowBarPatterns) {
  constexpr size_t npos = std::wstring::npos;
  size_t start = StartsWithDrivePlaceholder(s) ? 3 : 0;
  size_t pos = s.find(L'?', start);
  while (pos != npos) {
    size_t q = s.find(L"\\\\?\\", start);
    if (q != npos && q + 2 == pos) {
      start = pos + 1;
      pos = s.find(L'?', start);
    } else {
      break;
    }
  }
  size_t bar = npos;
  if (allowBarPatterns && !IsViPath(s)) {
    bar = FindNotQuoted(s, L"|");
    if (pos != npos && bar != npos) {
      std::wstring t = ResolvePath(s.substr(0, pos));
      std::wstring after = Trim(s.substr(bar + 1));
      if (IsDriveOrUNC(t) || IsPaperPath(t)) {
        if (IsDriveOrUNC(after) || IsPaperPath(after)) bar = npos;
      } else if (IsSpecialFolderPath(t)) {
        if (IsSpecialFolderPath(after)) bar = npos;
      }
    }
  }
  if (pos != npos && (bar == npos || pos < bar)) {
    pattern = keepSeparator ? s.substr(pos) : s.substr(pos + 1);
    if (pattern.empty()) pattern = L"*";
    hasQuestion = true;
    hasBar = false;
    return Trim(s.substr(0, pos));
  }
  if (bar != npos && (pos == npos || bar < pos)) {
    pattern = keepSeparator ? s.substr(bar) : s.substr(bar + 1);
    hasQuestion = false;
    hasBar = true;
    return Trim(s.substr(0, bar));
  }
  hasQuestion = false;
  hasBar = false;
  return s;
}

bool HasEnvVarRef(std::wstring_view text) {
  size_t p = text.find(L'%');
  if (p == std::wstring_view::npos) return false;
  size_t q = text.find(L'%', p + 1);
  return q != std::wstring_view::npos && q >= p + 2;
}

namespace {
constexpr int kEnvSlots = 256;
struct EnvSnapshot {
  bool read = false;
  std::vector<std::wstring> entries;
};
EnvSnapshot& Snapshot() {
  static EnvSnapshot snap;
  return snap;
}
}  // namespace

std::wstring EnvEntryAt(int n) {
  auto& snap = Snapshot();
  if (!snap.read) {
    snap.read = true;
    snap.entries.clear();
    if (wchar_t* block = ::GetEnvironmentStringsW()) {
      for (const wchar_t* e = block; *e && static_cast<int>(snap.entries.size()) < kEnvSlots; e += wcslen(e) + 1) {
        if (*e == L'=') continue;  // per-drive entries have no name
        snap.entries.emplace_back(e);
      }
      ::FreeEnvironmentStringsW(block);
    }
  }
  if (n < 1 || n > 255 || n > static_cast<int>(snap.entries.size())) return L"";
  return snap.entries[n - 1];
}

void ResetEnvSnapshot() { Snapshot().read = false; }

}  // namespace nv
