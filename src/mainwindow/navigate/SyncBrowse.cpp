#include "mainwindow/navigate/SyncBrowse.h"
#include "util/paths/Extensions.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"

namespace nv {

bool IsSyncBrowseActive(const SyncBrowseState& s, int32_t tabId1, int32_t tabId2, bool dualPaneDisabled) {
  if (!s.browseOn) return false;
  if (tabId1 != s.tabIds[0] || tabId2 != s.tabIds[1]) return false;
  return !dualPaneDisabled;
}

std::wstring SyncBrowseTargetPath(const std::wstring& base, const std::wstring& otherBase, const std::wstring& real) {
  if (EqualsText(base, otherBase)) return real;
  if (base.empty() || otherBase.empty() || !IsPathUnder(base, real)) return {};
  const std::wstring from = AddBackslash(base);
  const std::wstring rel = real.size() > from.size() ? real.substr(from.size()) : std::wstring();
  if (rel.empty()) return otherBase;
  return AddBackslash(otherBase) + rel;
}

}  // namespace nv
