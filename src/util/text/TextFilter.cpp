#include "util/text/TextFilter.h"

namespace nv {

TextFilterRules& TextFilterRulesHook() {
  static TextFilterRules rules;
  return rules;
}

std::wstring ApplyTextFilter(const std::wstring& text, std::wstring& marker, std::wstring& second, std::int32_t& flag) {
  const TextFilterRules& rules = TextFilterRulesHook();
  return rules ? rules(text, marker, second, flag) : text;
}

}  // namespace nv
