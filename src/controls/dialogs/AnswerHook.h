#pragma once
// A process-wide hook that can answer the program's modal boxes instead of
// the user: tests set it so that no modal box ever waits for input. When no
// hook is set, or it returns no answer, the box is shown as usual.
#include "platform/Win.h"
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace nv {

struct ModalQuestion {
  std::wstring_view kind;   // "MessageBox", "InfoBox", "InputBox", "Collision", "Retry"
  std::wstring_view title;
  std::wstring_view caption;
  std::wstring_view text;
  long style = 0;           // message-box style flags, or the info box's button flags
  std::wstring* reply = nullptr;  // text prompts: the hook may put the entered text here
};

using AnswerHook = std::function<std::optional<int>(const ModalQuestion&)>;
void SetAnswerHook(AnswerHook hook);
std::optional<int> AskAnswerHook(const ModalQuestion& q);

}  // namespace nv
