// Every test in this program runs with the en-US number format and the
// English interface words, whatever the machine's locale is.
#include "util/text/NumberFormat.h"
#include "util/text/Operators.h"
#include "util/text/TextEnv.h"
#include <gtest/gtest.h>

namespace {
class PinnedLocale : public ::testing::Environment {
public:
  void SetUp() override {
    nv::SetNumberLocale(nv::NumberLocale::EnglishUS());
    nv::SetUserDecimalSeparator(L".");
    nv::GetTextEnv().warn = [](std::wstring_view) {};
  }
};
const auto* const kPinned = ::testing::AddGlobalTestEnvironment(new PinnedLocale);
}  // namespace
