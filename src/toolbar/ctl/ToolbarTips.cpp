// Button tooltips: the text of the hot button shown in the balloon window.
#include "toolbar/ctl/CToolbar2.h"

namespace nv {

void CToolbar2::ShowTipText(const std::wstring& text) { tipText_ = text; }

void CToolbar2::ShowButtonTip(bool show, int32_t index) {
  TipHotIndex = HotIndex;
  if (!show || index < 0 || index >= ButtonCount()) {
    tipText_.clear();
    return;
  }
  tipText_ = GetTooltipText(L"#" + std::to_wstring(index));
}

}  // namespace nv
