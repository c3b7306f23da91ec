#pragma once
// A text in the interface language with its placeholders filled
// ("name:value" or plain values for <$p1>..<$p3>).
#include "lang/Translate.h"
#include <string>
#include <string_view>

namespace nv {

inline std::wstring Tr(const std::wstring& english, std::wstring_view v1 = {}, std::wstring_view v2 = {},
                       std::wstring_view v3 = {}) {
  bool done = false;
  return Translate(english, 0, done, v1, v2, v3);
}

}  // namespace nv
