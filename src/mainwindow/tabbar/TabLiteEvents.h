#pragma once
// What a tab bar tells its owner. Arguments passed by reference may be
// changed by the handler (a cancel flag); the bar reads them back only where
// its operation says so. Numbered 1..16 in this order.
#include <cstdint>

namespace nv {

struct TabLiteEvents {
  virtual ~TabLiteEvents() = default;
  virtual void TabsReordered() {}
  virtual void TabBarDblClick(std::int32_t& /*tab*/, bool& /*onEmpty*/, bool& /*onButton*/) {}
  virtual void TabDragOver(std::int32_t& /*tab*/, void* /*data*/, std::int32_t& /*effect*/,
                           std::int32_t& /*allowed*/, std::int16_t& /*button*/,
                           std::int16_t& /*shift*/, std::int16_t& /*state*/) {}
  virtual void TabDrop(std::int32_t& /*tab*/, std::int32_t& /*dragOverTab*/, void* /*data*/,
                       std::int32_t& /*effect*/) {}
  virtual void TabBarMouseDown(std::int16_t& /*button*/, bool /*onEmpty*/, bool& /*newTabHot*/,
                               bool& /*tabListHot*/) {}
  virtual void TabHover(std::int32_t& /*tab*/, bool& /*overIcon*/, bool& /*overClose*/,
                        bool& /*sameTab*/) {}
  virtual void TabHoverEnd() {}
  virtual void TabBarMouseLeave() {}
  virtual void TabCloseClick(std::int32_t& /*tab*/, bool& /*cancel*/) {}
  virtual void BeforeTabChange(std::int32_t& /*newIndex*/, bool& /*cancel*/) {}
  virtual void TabClick(std::int16_t& /*button*/, std::int16_t& /*shift*/, std::int32_t& /*tab*/,
                        bool& /*overIcon*/, bool& /*isNewTabButton*/, bool& /*third*/) {}
  virtual void TabBarClick(std::int16_t& /*button*/, std::int16_t& /*shift*/) {}
  virtual void TabDragMove(std::int32_t& /*activeTab*/, std::int16_t& /*shift*/) {}
  virtual void TabDragEnd(std::int32_t& /*activeTab*/, std::int16_t& /*shift*/) {}
  virtual void TabRemoved(std::int32_t& /*id*/, std::int32_t& /*mode*/) {}
  virtual void TabChanged(std::int32_t& /*newIndex*/, std::int32_t& /*previous*/, bool& /*flagA*/,
                          bool& /*flagB*/) {}
};

}  // namespace nv
