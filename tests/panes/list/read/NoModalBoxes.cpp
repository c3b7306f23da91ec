// A message box of the pane would block the test run: every box answers at
// once and fails the test that raised it, with its text.
#include "app/util/MsgBox.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

class NoModalBoxes : public ::testing::Environment {
 public:
  void SetUp() override {
    SetMessageBoxHook([](const MessageBoxCall& call) -> std::optional<int> {
      ADD_FAILURE() << "message box: " << call.title << " / " << call.prompt;
      return IDCANCEL;
    });
  }
  void TearDown() override { SetMessageBoxHook(nullptr); }
};

[[maybe_unused]] ::testing::Environment* const kNoModalBoxes = ::testing::AddGlobalTestEnvironment(new NoModalBoxes);

}  // namespace
}  // namespace nv
