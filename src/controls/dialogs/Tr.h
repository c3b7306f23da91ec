#pragma once
// Interface texts of the dialogs in the user's language: the English text
// is the key; language-file escapes become line breaks and tabs.
#include "lang/Translate.h"
#include "lang/TranslateInContext.h"
#include <string>

namespace nv {

inline std::wstring Tr(const std::wstring& english) {
  bool done = false;
  return Translate(english, 0, done);
}

}  // namespace nv
