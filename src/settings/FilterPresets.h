#pragma once
// The built-in entries of the preset lists "ColorFilterInstant" (instant
// colour filters), "mruVisualFilterPower" (pane power filters) and
// "mruGlobalVisualFilterPower" (global power filters), and when they are put
// in place. Display names are taken in the interface language.
#include <string>
#include <vector>

namespace nv {

// Puts the 20 built-in instant colour filters in place when the list holds
// nothing beyond element 0, or when force is set and the list is still
// untouched ([General] "ColorFiltersInstantVirgin"); then marks it untouched.
void FillInstantColorFilters(std::vector<std::wstring>& list, bool force);

// The same for a power filter list (21 entries); global selects the flag
// "GlobalPowerFiltersVirgin" instead of "PowerFiltersVirgin".
void FillPowerFilters(std::vector<std::wstring>& list, bool force, bool global);

}  // namespace nv
