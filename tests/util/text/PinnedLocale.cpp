// Every test in this program runs with the en-US number format and the
// English interface words and the settings' defaults, whatever the machine's
// locale is.
#include "app/util/MsgBox.h"
#include "settings/keys/SettingVars.h"
#include "util/text/NumberFormat.h"
#include "util/text/Operators.h"
#include "util/text/TextEnv.h"
#include "app/startup/WinVersion.h"
#include <gtest/gtest.h>

namespace {
class PinnedLocale : public ::testing::Environment {
public:
  void SetUp() override {
    nv::OsIsVistaOrLater = true;
    nv::SetNumberLocale(nv::NumberLocale::EnglishUS());
    nv::SetUserDecimalSeparator(L".");
    nv::SetMessageBoxHook([](const nv::MessageBoxCall&) { return std::optional<int>(IDOK); });
    nv::settings::MaxBytesFileRead = 0;
    nv::settings::CheckForBOMlessUTF8 = 1;
    nv::settings::CheckForBOMlessUTF8SizeKB = 256;
  }
};
const auto* const kPinned = ::testing::AddGlobalTestEnvironment(new PinnedLocale);
}  // namespace
