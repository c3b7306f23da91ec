#include "util/text/Templates.h"
#include "util/text/Like.h"
#include "util/text/NumberFormat.h"
#include "util/text/Plural.h"
#include "util/text/TextEnv.h"
#include "util/text/Tokens.h"
#include <cwctype>

namespace nv {

namespace {

// The leading decimal number of a text, blanks skipped first; 0 when none.
double LeadingValue(std::wstring_view s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == L' ' || s[i] == L'\t')) ++i;
  std::wstring num;
  if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) num.push_back(s[i++]);
  bool dot = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= L'0' && s[i] <= L'9') num.push_back(s[i]);
    else if (s[i] == L'.' && !dot) {
      dot = true;
      num.push_back(s[i]);
    } else break;
  }
  if (num.find_first_of(L"0123456789") == std::wstring::npos) return 0;
  return std::wcstod(num.c_str(), nullptr);
}

}  // namespace

std::wstring Pluralize(std::wstring_view tmpl, double n, int countIndex, int decimals, bool tokenMode) {
  std::wstring s(tmpl);
  const int defaultRule = GetTextEnv().defaultPluralRule;
  size_t pos = s.find(L'<');
  while (pos != std::wstring::npos) {
    size_t end = s.find(L'>', pos);
    if (end == std::wstring::npos || s[pos + 1] == L'$') {
      pos = s.find(L'<', pos + 1);
      continue;
    }
    std::wstring inner = s.substr(pos + 1, end - pos - 1);
    std::wstring indexText = L"1", body = inner;
    size_t colon = inner.find(L':');
    if (colon != std::wstring::npos && LeadingValue(inner) != 0) {
      indexText = inner.substr(0, colon);
      body = inner.substr(colon + 1);
    }
    int rule = defaultRule;
    if (!tokenMode) {
      if (Like(body, L"n?:*")) {
        rule = std::iswdigit(body[1]) ? body[1] - L'0' : 0;
        body = body.substr(3);
      } else if (body.compare(0, 2, L"n:") == 0) {
        body = body.substr(2);
      } else if (body.compare(0, 2, L"t:") == 0) {
        tokenMode = true;
        body = body.substr(2);
      }
    }
    if (LeadingValue(indexText) != countIndex) {
      pos = s.find(L'<', pos + 1);
      continue;
    }
    std::wstring value = tokenMode ? TokenAt(body, static_cast<int>(RoundHalfEven(n)), L";")
                                   : RenderPlaceholder(n, body, rule, decimals);
    s.replace(pos, end - pos + 1, value);
    if (!value.empty()) {
      if (tokenMode) break;
      pos = s.find(L'<', pos + value.size());
    } else {
      if (pos > 0 && pos < s.size() && s[pos - 1] == L' ' && s[pos] == L' ') s.erase(pos, 1);
      pos = s.find(L'<', pos);
    }
  }
  return s;
}

std::wstring PluralizeMulti(std::wstring_view tmpl, double count1, double count2, double count3,
                            int decimals) {
  std::wstring s = Pluralize(tmpl, count1, 1, decimals, false);
  if (count2 != -1) {
    s = Pluralize(s, count2, 2, decimals, false);
    if (count3 != -1) s = Pluralize(s, count3, 3, decimals, false);
  }
  return s;
}

std::wstring FormatCounts(std::wstring_view tmpl, double count1, double count2, double count3) {
  return PluralizeMulti(Translate(tmpl), count1, count2, count3, 0);
}

}  // namespace nv
