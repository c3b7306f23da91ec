#pragma once
// One message placeholder rendered for a count, and the plural rules.
#include <string>
#include <string_view>
#include <vector>

namespace nv {

// The condition list of plural rule 1..8 (empty for any other number).
const std::vector<std::wstring>& PluralRuleConditions(int rule);

// "#" the count, "#b" a size, else the form chosen by `rule` with "#", "%"
// or "~" filled in. A rule outside 1..8 returns the body unchanged.
std::wstring RenderPlaceholder(double count, std::wstring_view body, int rule, int decimals);

bool EvalCondition(std::wstring_view condition);
std::wstring EvalExpression(std::wstring_view expr, std::wstring& errorText);
std::wstring EvalArithmetic(std::wstring_view op, std::wstring_view left, std::wstring_view right,
                            std::wstring& errorText);

}  // namespace nv
