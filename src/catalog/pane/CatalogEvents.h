#pragma once
// What the catalog pane tells its owner (the main window). Arguments the
// owner may change are references, as the handlers expect.
#include <cstdint>
#include <functional>
#include <string>

namespace nv {

struct CatalogEvents {
  // A node is to be run: a click, a double click, Enter or ActivateNode.
  std::function<void(int32_t& index, int16_t& button, int16_t& shift, int32_t& nodeType, std::wstring& caption,
                     std::wstring& location)>
      ItemActivate;
  std::function<void()> CatalogChanged;
  std::function<void(int32_t& index, int32_t& parentID)> SearchCheckToggled;
  std::function<void()> CatalogGotFocus;
  std::function<void(int32_t& index, int16_t& button, int16_t& shift, float& x, float& y, bool atItem, bool& onIcon)>
      CatalogMouseUp;
  std::function<void(int32_t& index, int16_t& keyCode, int16_t& shift)> CatalogKeyDown;
  std::function<void(std::wstring& text, int32_t& index, bool& onIcon)> CatalogTooltip;
};

}  // namespace nv
