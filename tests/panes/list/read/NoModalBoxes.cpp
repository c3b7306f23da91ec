// A message box of the pane would block the test run.
#include "testing/Fixtures.h"

[[maybe_unused]] static ::testing::Environment* const kNoModalBoxes =
    ::testing::AddGlobalTestEnvironment(new nvtest::NoModalBoxes);
