#pragma once
// The thumbnail settings a list pane works with, handed over when the pane
// is set up (and again when the settings change).
#include "panes/list/core/CTarnList.h"

namespace nv {

void ApplyThumbOptions(CTarnList& list, bool firstPane);

}  // namespace nv
