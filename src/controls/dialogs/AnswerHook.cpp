#include "controls/dialogs/AnswerHook.h"
#include <utility>

namespace nv {
namespace {
AnswerHook& Hook() {
  static AnswerHook h;
  return h;
}
}  // namespace

void SetAnswerHook(AnswerHook hook) { Hook() = std::move(hook); }

std::optional<int> AskAnswerHook(const ModalQuestion& q) {
  if (!Hook()) return std::nullopt;
  return Hook()(q);
}

}  // namespace nv
