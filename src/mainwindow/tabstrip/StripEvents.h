#pragma once
// What a second tab strip tells its owner, numbered 1..3 in this order.
// Arguments passed by reference may be changed by the handler.
#include <cstdint>

namespace nv {

struct StripEvents {
  virtual ~StripEvents() = default;
  // A tab became current through CurrentTab(notify = true). `index` is the
  // strip's own current index: assigning it changes the current tab at once,
  // without a repaint or a further event. `flag` is always false.
  virtual void StripTabChange(std::int32_t& /*index*/, bool /*flag*/) {}
  // Any button released over the tab row; index -1: beyond the last tab.
  virtual void StripTabMouseUp(std::int32_t /*index*/, std::int16_t& /*button*/, std::int16_t& /*shift*/) {}
  // A left press with only Ctrl held; index -1: beyond the last tab.
  virtual void StripTabCtrlClick(std::int32_t /*index*/) {}
};

}  // namespace nv
