#include "catalog/main/CatalogWiring.h"
#include "catalog/main/CatalogFiles.h"
#include "catalog/main/CatalogItemRun.h"
#include "catalog/pane/CListCatalog.h"
#include "settings/keys/SettingVars.h"

namespace nv {

void WireCatalogEvents(CListCatalog& catalog, std::function<bool(const std::wstring& location)> goLocation) {
  CatalogRunServices run;
  run.goLocation = std::move(goLocation);
  catalog.Events.ItemActivate = [&catalog, run](int32_t& index, int16_t&, int16_t&, int32_t& nodeType,
                                                 std::wstring&, std::wstring& location) {
    const uint8_t kind = catalog.IsValidIndex(index) ? catalog.ItemKind(index) : 0;
    RunCatalogItem(run, nodeType, kind, location);
  };
  catalog.Events.CatalogChanged = [] { NoteCatalogChanged(); };
}

void OnCatalogGotFocus(HWND catalogHost, HWND activeList, HWND otherList, bool dualPane) {
  if (settings::TabKeyPanes != 2 || !dualPane || !catalogHost || !activeList || !otherList) return;
  // The dialog-style tab order of sibling windows is their z-order.
  const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  ::SetWindowPos(activeList, catalogHost, 0, 0, 0, 0, flags);
  ::SetWindowPos(otherList, activeList, 0, 0, 0, 0, flags);
}

}  // namespace nv
