#pragma once
// Comparison operators and the scanning of expression texts at top level
// (outside quotes and parentheses). Positions are 1-based, 0 = not found.
#include "util/text/Split.h"
#include <string>
#include <optional>
#include <string_view>

namespace nv {

// Compares two operand texts: "==", "!=", "<=", ">=", "<", ">" (numbers by
// value, other texts by text comparison), " Like ", " LikeI ", " UnLike ",
// " UnLikeI " and "" (the truth of the left operand). An unknown operator
// warns the user and gives false; a runtime error gives false and fills errorText.
bool EvalComparison(std::wstring_view op, std::wstring_view left, std::wstring_view right,
                    std::wstring& errorText);

// The number at the start of the trimmed text (user's decimal separator);
// isNumber only when the whole text is that number.
double LeadingNumber(std::wstring_view text, bool& isNumber, bool& hasDecimal);
// The user's decimal separator used by LeadingNumber (set at start-up; "." by default).
void SetUserDecimalSeparator(std::wstring sep);
const std::wstring& UserDecimalSeparator();

bool IsVariableToken(std::wstring_view text);     // "<name>" and nothing else
int FirstUnquotedPos(std::wstring_view text, int start);
bool IsWhollyQuoted(std::wstring_view text);      // one double-quoted literal

int InStrTopLevel(std::wstring_view text, std::wstring_view sought, int start,
                  CompareMode mode = CompareMode::Exact, bool backwards = false,
                  bool ignoreSingleQuotes = false);
int SplitAtOperator(std::wstring_view op, std::wstring_view text, std::wstring& left,
                    std::wstring& right, int start = 1, CompareMode mode = CompareMode::Exact,
                    bool backwards = false, bool wholeWord = false);
// Splits at the rightmost top-level "+" or "-" that is no sign.
bool SplitArithmetic(std::wstring_view expr, std::wstring& left, std::wstring& right,
                     std::wstring& op);

bool IsWrappedInParens(std::wstring_view text);
std::wstring StripOuterParens(std::wstring_view text, bool& stripped);

// Shared helpers of the condition evaluators.
bool IsTrueText(std::wstring_view text);          // false for "" and "0"
bool IsIntegral(double value);
// Splits at a top-level logical operator ("or", "xor", "and", "||", "&&").
bool SplitLogical(std::wstring_view expr, std::wstring& left, std::wstring& right, std::wstring& op);
// Splits at a top-level comparison operator.
bool SplitComparison(std::wstring_view expr, std::wstring& left, std::wstring& right, std::wstring& op);
// Combines two Boolean texts; sets errorText on a non-Boolean or unknown operator.
std::wstring CombineLogical(std::wstring_view op, std::wstring_view left, std::wstring_view right,
                            std::wstring& errorText);
// "True"/"False" in any case, or a number; nullopt on a type mismatch.
std::optional<bool> TextToBool(std::wstring_view text);

}  // namespace nv
