#pragma once
// A name pattern compiled once for a whole listing: "*" and "*.ext" (and
// plain names and "prefix*") are answered without building any string; all
// other patterns go through the Like engine on the lower-cased name, in a
// buffer reused from item to item.
#include <string>
#include <string_view>

namespace nv {

class NamePattern {
public:
  // The pattern is compared ignoring case: both sides are lower-cased.
  explicit NamePattern(std::wstring_view pattern);
  bool Matches(std::wstring_view name) const;
  bool MatchesAll() const { return kind_ == Kind::All; }

private:
  enum class Kind { All, Suffix, Exact, Prefix, General };
  Kind kind_ = Kind::All;
  std::wstring lower_;            // the lower-cased pattern (Like form)
  std::wstring fixed_;            // suffix, exact text or prefix, lower-cased
  mutable std::wstring scratch_;  // the lower-cased name of the General case
};

// Lower-cases the text into out the way LowerText does (the user locale),
// without allocating when out has room.
void LowerInto(std::wstring_view text, std::wstring& out);

}  // namespace nv
