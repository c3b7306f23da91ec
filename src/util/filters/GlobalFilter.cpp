#include "util/filters/GlobalFilter.h"

namespace nv {

GlobalFilterApi& GlobalFilter() {
  static GlobalFilterApi api;
  return api;
}

bool MatchGlobalFilter(const std::wstring& folder, const std::wstring& name, uint32_t attributes,
                       int32_t& counter, bool force, bool bypass) {
  if (bypass) return true;
  const GlobalFilterApi& api = GlobalFilter();
  if (!api.match) return true;
  return api.match(folder, name, attributes, counter, force, bypass);
}

}  // namespace nv
