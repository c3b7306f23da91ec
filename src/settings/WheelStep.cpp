#include "settings/WheelStep.h"
#include "controls/scroll/CScrollBars.h"
#include "platform/Win.h"
#include "settings/ValueText.h"
#include "settings/keys/SettingVars.h"
#include <cmath>

namespace nv {

namespace {
std::int32_t WholeNumber(const std::wstring& text) {
  return static_cast<std::int32_t>(std::nearbyint(LeadingNumber(text)));  // halves to even
}
}  // namespace

int SystemWheelScrollLines() {
  UINT lines = 3;
  if (!::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) lines = 3;
  if (lines == WHEEL_PAGESCROLL) return -1;
  return lines == 0 ? 3 : static_cast<int>(lines);
}

void WheelStepFromSetting(const std::wstring& setting, int systemLines) {
  WheelScrollStep[0] = systemLines;
  WheelScrollStep[1] = 1;
  if (!setting.empty()) {
    if (setting.find(L';') != std::wstring::npos) {
      WheelScrollStep[0] = WholeNumber(setting.substr(0, setting.rfind(L';')));
      WheelScrollStep[1] = WholeNumber(setting.substr(setting.find(L';') + 1));
    } else {
      WheelScrollStep[0] = WholeNumber(setting);
    }
  }
  if (WheelScrollStep[0] == 0) WheelScrollStep[0] = systemLines;
  if (WheelScrollStep[1] == 0) WheelScrollStep[1] = 1;
}

int LoadWheelScrollLines(bool apply) {
  const int sys = SystemWheelScrollLines();
  if (apply) {
    WheelStepFromSetting(settings::WheelScrollLines, sys);
    CScrollBars::SetWheelLines(WheelScrollStep[0]);
  }
  return sys;
}

}  // namespace nv
