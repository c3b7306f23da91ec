#include "settings/DragOps.h"
#include "settings/keys/SettingVars.h"

namespace nv {

void DeriveDragOps() {
  auto cursor = [](std::int32_t setting, std::int32_t otherwise) {
    return setting == 1 ? 0 : setting == 2 ? 1 : otherwise;
  };
  DragOpCursors[0] = cursor(settings::DragOpIntraVolume, 1);
  DragOpCursors[1] = cursor(settings::DragOpCrossVolume, 0);
}

}  // namespace nv
