#include "util/listing/NamePattern.h"

#include "platform/Win.h"
#include "util/text/Like.h"
#include "util/text/TextCore.h"

namespace nv {
namespace {

bool IsLikeSpecial(wchar_t c) {
  return c == L'*' || c == L'?' || c == L'#' || c == L'[' || c == 0xFF0A || c == 0xFF1F || c == 0xFF03 ||
         c == 0xFF3B;
}

bool HasSpecial(std::wstring_view s) {
  for (wchar_t c : s)
    if (IsLikeSpecial(c)) return true;
  return false;
}

// Equal ignoring case; `lower` is lower-cased already. ASCII is folded
// here, anything else through the locale's mapping of that character.
bool EqualsLower(std::wstring_view text, std::wstring_view lower) {
  if (text.size() != lower.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t c = text[i];
    if (c < 0x80) {
      if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c + 32);
    } else {
      wchar_t one = c;
      ::LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_LOWERCASE, &c, 1, &one, 1);
      c = one;
    }
    if (c != lower[i]) return false;
  }
  return true;
}

}  // namespace

void LowerInto(std::wstring_view text, std::wstring& out) {
  out.resize(text.size());
  if (text.empty()) return;
  bool ascii = true;
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t c = text[i];
    if (c >= 0x80) {
      ascii = false;
      break;
    }
    out[i] = (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + 32) : c;
  }
  if (ascii) return;
  int n = ::LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_LOWERCASE, text.data(), static_cast<int>(text.size()),
                         out.data(), static_cast<int>(out.size()));
  if (n <= 0) {
    out = LowerText(text);
  } else {
    out.resize(static_cast<size_t>(n));
  }
}

NamePattern::NamePattern(std::wstring_view pattern) {
  lower_ = LowerText(pattern);
  if (lower_ == L"*") {
    kind_ = Kind::All;
  } else if (lower_.size() >= 2 && lower_[0] == L'*' && !HasSpecial(std::wstring_view(lower_).substr(1))) {
    kind_ = Kind::Suffix;
    fixed_ = lower_.substr(1);
  } else if (!HasSpecial(lower_)) {
    kind_ = Kind::Exact;
    fixed_ = lower_;
  } else if (lower_.size() >= 2 && lower_.back() == L'*' &&
             !HasSpecial(std::wstring_view(lower_).substr(0, lower_.size() - 1))) {
    kind_ = Kind::Prefix;
    fixed_ = lower_.substr(0, lower_.size() - 1);
  } else {
    kind_ = Kind::General;
  }
}

bool NamePattern::Matches(std::wstring_view name) const {
  switch (kind_) {
    case Kind::All:
      return true;
    case Kind::Suffix:
      return name.size() >= fixed_.size() && EqualsLower(name.substr(name.size() - fixed_.size()), fixed_);
    case Kind::Exact:
      return EqualsLower(name, fixed_);
    case Kind::Prefix:
      return name.size() >= fixed_.size() && EqualsLower(name.substr(0, fixed_.size()), fixed_);
    case Kind::General:
      break;
  }
  LowerInto(name, scratch_);
  return Like(scratch_, lower_);
}

}  // namespace nv
