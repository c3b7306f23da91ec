#pragma once
// The global filter as the listing routines see it. Its pattern table and
// the matching belong to the filter settings; until they are installed the
// seam holds no patterns and lets every item through. Tests install their
// own matcher.
#include <cstdint>
#include <functional>
#include <string>

namespace nv {

struct GlobalFilterApi {
  // True when the item passes (is shown). counter is incremented when the
  // matching entry lies at or after the table's counted boundary. force
  // applies the filter even when it is switched off for the pane; bypass
  // passes every item.
  std::function<bool(const std::wstring& folder, const std::wstring& name, uint32_t attributes,
                     int32_t& counter, bool force, bool bypass)>
      match;
  int32_t patternCount = 0;        // the filter is in use when above 0
  bool hasKindRestriction = false; // some entry is restricted to files or folders
};

GlobalFilterApi& GlobalFilter();

// Calls the installed matcher; true (passes) when none is installed.
bool MatchGlobalFilter(const std::wstring& folder, const std::wstring& name, uint32_t attributes,
                       int32_t& counter, bool force, bool bypass);

}  // namespace nv
