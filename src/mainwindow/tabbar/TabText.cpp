#include "mainwindow/tabbar/TabText.h"
#include "util/text/TextCore.h"

namespace nv {

std::wstring SplitFilterSwitches(std::wstring_view spec, int part) {
  size_t p = spec.find(L" /");
  if (p == std::wstring_view::npos) return part == 0 ? Trim(spec) : std::wstring();
  return part == 0 ? Trim(spec.substr(0, p)) : Trim(spec.substr(p + 1));
}

std::wstring CaptionNamePart(std::wstring_view captionTemplate) {
  return std::wstring(captionTemplate.substr(0, captionTemplate.find(L'|')));
}

}  // namespace nv
