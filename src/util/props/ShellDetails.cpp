#include "util/props/ShellDetails.h"

#include "util/paths/PathText.h"
#include "util/props/ShellAutomation.h"
#include "util/props/ShellColumns.h"
#include "util/props/ShellText.h"

#include <algorithm>

namespace nv {

using namespace props;
namespace {

bool RunningVistaOrLater() {
  OSVERSIONINFOW v{};
  v.dwOSVersionInfoSize = sizeof v;
  using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
  if (auto fn = reinterpret_cast<RtlGetVersionFn>(
          ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion"))) {
    if (fn(&v) == 0) return v.dwMajorVersion >= 6;
  }
  return true;
}

std::wstring& Pattern() {
  static std::wstring pattern = RunningVistaOrLater() ? L"?:\\$RECYCLE.BIN\\*" : L"?:\\RECYCLER\\*";
  return pattern;
}

struct DetailNames {
  std::vector<std::wstring> names = std::vector<std::wstring>(kShellColumnSlots);
  int last = 0;
  bool loaded = false;
};

DetailNames& Details() {
  static DetailNames d;
  return d;
}

Variant TextVariant(const wchar_t* text) { return Variant(std::wstring(text)); }

}  // namespace

const std::wstring& RecycleBinPattern() { return Pattern(); }

void SetRecycleBinPattern(bool vistaOrLater) {
  Pattern() = vistaOrLater ? L"?:\\$RECYCLE.BIN\\*" : L"?:\\RECYCLER\\*";
}

bool IsInRecycleBin(const std::wstring& path) {
  std::wstring upper = path;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](wchar_t c) { return ::towupper(c); });
  return WildcardMatch(upper, RecycleBinPattern()) || WildcardMatch(upper, L"?:\\RECYCLED\\*");
}

const std::vector<std::wstring>& FolderDetailNames() { return Details().names; }
int FolderDetailNamesLast() { return Details().last; }

void LoadFolderDetailNames(const std::wstring& folder) {
  DetailNames& d = Details();
  if (d.loaded) return;
  ShellNamespaceSource& shell = ShellNamespaceNow();
  if (!shell.Available()) { d.loaded = true; return; }
  auto ns = shell.NameSpace(StripTrailing(folder, L'\\'));
  if (!ns) { d.loaded = true; return; }
  for (int i = 0; i < static_cast<int>(d.names.size()); ++i) {
    std::wstring title;
    // A failing call leaves the table unloaded so the next call retries.
    if (FAILED(ns->ColumnTitle(i, title))) return;
    d.names[i] = title;
    if (!title.empty()) d.last = i;
  }
  d.loaded = true;
}

void ResetFolderDetailNamesForTesting() { Details() = DetailNames{}; }

Variant GetExtendedPropertyValue(ShellItemObject& item, const std::wstring& name) {
  Variant value;
  if (FAILED(item.ExtendedProperty(name, value))) return TextVariant(L"[UnknownType]");
  switch (value.type()) {
    case VT_EMPTY: return TextVariant(L"");
    case VT_UNKNOWN: return TextVariant(L"[DataObject]");
    case VT_DISPATCH: return TextVariant(L"[Object]");
    default: return value;
  }
}

int ColumnPropertyIndex(const std::wstring& columnId) {
  std::wstring title = columnId.empty() ? std::wstring() : columnId.substr(1);
  title = title.substr(0, title.find(L' '));
  std::replace(title.begin(), title.end(), L'_', L' ');
  return FindShellColumn(title);
}

}  // namespace nv
