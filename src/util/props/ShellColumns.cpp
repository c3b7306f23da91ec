#include "util/props/ShellColumns.h"

#include "app/ErrorReport.h"
#include "util/paths/PathText.h"
#include "util/props/ShellAutomation.h"
#include "util/props/ShellText.h"

namespace nv {

using namespace props;
namespace {

struct ColumnTable {
  std::vector<std::wstring> names = std::vector<std::wstring>(kShellColumnSlots);
  int last = 0;
  bool loaded = false;
};

ColumnTable& Table() {
  static ColumnTable t;
  return t;
}

}  // namespace

std::vector<std::wstring>& ShellColumnNames() { return Table().names; }
int ShellColumnLast() { return Table().last; }
bool ShellColumnsLoaded() { return Table().loaded; }

void GCH(const std::wstring& folder) {
  ColumnTable& t = Table();
  if (t.loaded) return;
  ShellNamespaceSource& shell = ShellNamespaceNow();
  int reached = 0;
  if (shell.Available()) {
    if (auto ns = shell.NameSpace(StripTrailing(folder, L'\\'))) {
      for (int i = 0; i < static_cast<int>(t.names.size()); ++i) {
        reached = i;
        std::wstring title;
        HRESULT hr = ns->ColumnTitle(i, title);
        if (FAILED(hr)) {
          SetError(hr, L"GetDetailsOf failed");
          ReportError(L"GCH@", 2,
                      L" - " + std::to_wstring(reached) + L"/" + std::to_wstring(t.names.size() - 1));
          return;  // not marked filled: the next use tries again
        }
        t.names[i] = title;
        if (!title.empty()) t.last = i;
      }
    }
  }
  t.loaded = true;
}

int FindShellColumn(const std::wstring& name) {
  ColumnTable& t = Table();
  if (!t.loaded) GCH(ProgramFolder());
  if (!t.loaded) return -1;
  for (int i = 0; i < static_cast<int>(t.names.size()); ++i) {
    if (SameTextIgnoreCase(t.names[i], name)) return i;
  }
  return -1;
}

void ResetShellColumnsForTesting() { Table() = ColumnTable{}; }

}  // namespace nv
