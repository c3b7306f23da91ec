#pragma once
// The main window's side of the catalog file: which file is shown, loading
// it at start-up, and writing it back when it has changed.
#include <string>

namespace nv {

class CListCatalog;

struct CatalogFileState {
  std::wstring DefaultCatalogPath;  // CatalogsFolder + "catalog.dat"
  std::wstring CurrentCatalogPath;  // empty until loaded
  bool TemporaryCatalog = false;
};
CatalogFileState& CatalogFiles();

// "CatalogNew.dat" in the folder, or the first "CatalogNew (n).dat" that no file has.
std::wstring FreeCatalogName(const std::wstring& folder);

// Loads the permanent catalog ("CatalogPerm", else the standard one copied
// from "CatalogDefault.dat" beside the program when missing). When it cannot
// be read, a new empty catalog under a free name becomes current and
// permanent, so the unreadable file is never written over.
void LoadCatalogAtStart(CListCatalog& catalog, const std::wstring& catalogsFolder, const std::wstring& programFolder);

// Writes the catalog to the current file when it has unsaved changes; true
// when nothing needed saving or the save worked.
bool SaveCatalogIfChanged(CListCatalog& catalog);
// Puts a catalog file first in "mruCatalogs" (at most eight entries).
void AddRecentCatalog(const std::wstring& path);
// Before the settings are saved: the catalogs included now, to be included
// again at the next start (not while a temporary catalog is shown).
void RememberIncludedCatalogs(const CListCatalog& catalog);
// Marks the catalog as changed (settings change mask, catalog bit).
void NoteCatalogChanged();

}  // namespace nv
