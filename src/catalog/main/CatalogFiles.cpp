#include "catalog/main/CatalogFiles.h"
#include "app/access/AccessChecks.h"
#include "catalog/pane/CListCatalog.h"
#include "settings/GeneralVars.h"
#include "settings/ListSections.h"
#include "settings/keys/SettingVars.h"
#include "settings/tracking/SettingsChanges.h"
#include "util/paths/PathResolve.h"
#include "util/paths/PathText.h"

namespace nv {

namespace {
bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
}  // namespace

CatalogFileState& CatalogFiles() {
  static CatalogFileState state;
  return state;
}

std::wstring FreeCatalogName(const std::wstring& folder) {
  const std::wstring base = AddBackslash(folder);
  std::wstring name = base + L"CatalogNew.dat";
  for (int n = 2; Exists(name) && n < 10000; ++n) name = base + L"CatalogNew (" + std::to_wstring(n) + L").dat";
  return name;
}

void NoteCatalogChanged() { SettingsChanges().SetSettingsDirty(kCompCatalog, true); }

void LoadCatalogAtStart(CListCatalog& catalog, const std::wstring& catalogsFolder, const std::wstring& programFolder) {
  if (IsFeatureDisabled(kFeatCatalog)) return;
  CatalogFileState& files = CatalogFiles();
  files.DefaultCatalogPath = AddBackslash(catalogsFolder) + L"catalog.dat";
  if (!general::CatalogPerm.empty()) {
    general::CatalogPerm = ResolvePath(general::CatalogPerm, AddBackslash(catalogsFolder));
    files.CurrentCatalogPath = general::CatalogPerm;
  } else {
    files.CurrentCatalogPath = files.DefaultCatalogPath;
  }
  const std::wstring shipped = AddBackslash(programFolder) + L"CatalogDefault.dat";
  if (!catalog.LoadCatalogFile(files.CurrentCatalogPath, shipped)) {
    // A new catalog under a name no file has becomes current and permanent,
    // so a file that exists but cannot be read is never written over.
    catalog.ClearChildren(0);
    files.TemporaryCatalog = false;
    files.CurrentCatalogPath = FreeCatalogName(catalogsFolder);
    general::CatalogPerm = files.CurrentCatalogPath;
    NoteCatalogChanged();
  }
  AddRecentCatalog(files.CurrentCatalogPath);
  catalog.SetDefaultItemBackColor(settings::ClrBackTree);
  catalog.SetDefaultItemTextColor(settings::ClrTextTree);
  // The catalogs included under the permanent catalog last time come back.
  const std::vector<std::wstring> again = Lists().mruCatalogsIncludedNow;
  for (size_t i = 1; i < again.size(); ++i)
    if (!again[i].empty()) catalog.IncludeCatalog(ResolvePath(again[i], AddBackslash(catalogsFolder)), true, false, false);
}

void AddRecentCatalog(const std::wstring& path) {
  if (path.empty()) return;
  auto& list = Lists().mruCatalogs;
  if (list.empty()) list.resize(1);
  for (size_t i = 1; i < list.size(); ++i)
    if (IsSamePath(list[i], path)) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  list.insert(list.begin() + 1, path);
  if (list.size() > 9) list.resize(9);  // at most eight entries
}

void RememberIncludedCatalogs(const CListCatalog& catalog) {
  if (CatalogFiles().TemporaryCatalog || settings::SaveMRULists != 1) return;
  auto& list = Lists().mruCatalogsIncludedNow;
  list.assign(1, L"");
  for (const std::wstring& f : catalog.GetIncludedFiles()) list.push_back(f);
}

bool SaveCatalogIfChanged(CListCatalog& catalog) {
  if (!(SettingsDirtyMask & kCompCatalog)) return true;
  const std::wstring& path = CatalogFiles().CurrentCatalogPath;
  if (path.empty() || catalog.NodeCount == 0) return true;
  if (!catalog.ImportExportCatalog(path, false, {}, false)) return false;  // included nodes stay out
  SettingsChanges().SetSettingsDirty(kCompCatalog, false);
  return true;
}

}  // namespace nv
