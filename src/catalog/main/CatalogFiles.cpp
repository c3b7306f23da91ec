#include "catalog/main/CatalogFiles.h"
#include "app/access/AccessChecks.h"
#include "catalog/pane/CListCatalog.h"
#include "settings/GeneralVars.h"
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
  catalog.SetDefaultItemBackColor(settings::ClrBackTree);
  catalog.SetDefaultItemTextColor(settings::ClrTextTree);
}

bool SaveCatalogIfChanged(CListCatalog& catalog) {
  if (!(SettingsDirtyMask & kCompCatalog)) return true;
  const std::wstring& path = CatalogFiles().CurrentCatalogPath;
  if (path.empty() || catalog.NodeCount == 0) return true;
  if (!catalog.SaveCatalogFile(path)) return false;
  SettingsChanges().SetSettingsDirty(kCompCatalog, false);
  return true;
}

}  // namespace nv
