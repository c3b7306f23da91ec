#pragma once
// The records of the breadcrumb bar and what it tells its owner.
#include <cstdint>
#include <string>

namespace nv {

// A label (a path component) or the drop-down arrow after a folder.
struct CrumbSegment {
  int left = 0, top = 0, right = 0, bottom = 0;  // canvas pixels before scrolling
  bool isArrow = false;
  std::wstring path;          // label: location to open; arrow: folder whose subfolders it lists
  std::wstring name;          // the component as split
  std::wstring caption;       // the name, or a drive's display name
  std::wstring shownCaption;  // the caption as drawn, maybe cut to fit
};

// Ids 0 back, 1 forward, 2 up, 3 down along the trail, 4 the bar's menu.
struct CrumbNavButton {
  int left = 0, top = 0, right = 0, bottom = 0;
  int id = 0;
  std::wstring toolTip;
  bool disabled = false;
  bool visible = false;
};

struct CrumbEvents {
  virtual ~CrumbEvents() = default;
  virtual void BarDblClick(bool& /*cancel*/) {}
  virtual void SegmentDragOver(std::int32_t& /*segment*/, const std::wstring& /*path*/, void* /*data*/,
                               std::int32_t& /*effect*/, std::int32_t& /*allowed*/, std::int16_t& /*button*/,
                               std::int16_t& /*shift*/, std::int16_t& /*state*/) {}
  virtual void SegmentDrop(std::int32_t& /*segment*/, const std::wstring& /*path*/, void* /*data*/,
                           std::int32_t& /*effect*/) {}
  // flags: 2 go, + 4 in a new tab, + 8 in the other pane
  virtual void NavigateTo(std::wstring& /*path*/, std::int32_t /*flags*/) {}
  virtual void BarMouseDown(std::int16_t& /*button*/, std::int16_t& /*shift*/, bool /*onEmpty*/) {}
  virtual void HoverChanged(std::int16_t& /*button*/, std::int16_t& /*shift*/, std::int32_t /*kind*/,
                            const std::wstring& /*path*/, bool& /*closedDropDown*/) {}
  virtual void SegmentClick(std::int16_t& /*button*/, std::int16_t& /*shift*/, std::int32_t /*kind*/,
                            const std::wstring& /*path*/) {}
  virtual void DropDownItemHover(std::int32_t& /*index*/, std::wstring& /*path*/, bool& /*flag*/,
                                 std::int16_t& /*v1*/, std::int16_t& /*v2*/) {}
  virtual void DropDownText(std::wstring& /*text*/) {}
  virtual void NavButtonClick(std::int32_t& /*index*/, std::int16_t& /*button*/, std::int16_t& /*shift*/) {}
  virtual void NavButtonQuery(std::int32_t& /*id*/, std::wstring& /*toolTip*/, bool& /*enabled*/) {}
};

}  // namespace nv
