#include "util/locations/DriveInfo.h"
#include "util/locations/DriveState.h"
#include "util/locations/NetworkChecks.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/NetworkObject.h"

#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

// A server list we control, counted, and a clock we move.
class CountingServers : public ServerListStandIn {
public:
  using ServerListStandIn::ServerListStandIn;
  std::vector<std::wstring> GetServerList(const std::wstring& filter) override {
    ++lists;
    return ServerListStandIn::GetServerList(filter);
  }
  int lists = 0;
};

class NetworkChecksTest : public ::testing::Test {
protected:
  void SetUp() override {
    ForgetServerAnswer();
    servers_ = std::make_unique<CountingServers>(std::vector<std::wstring>{L"\\\\nas", L"\\\\print"});
    NetObject() = servers_.get();
    SetNetworkClock([this] { return now_; });
  }
  void TearDown() override {
    NetObject() = nullptr;
    SetNetworkClock({});
    SetNetworkWarning({});
    ForgetServerAnswer();
    settings::AssumeServersExist = 0;
  }
  bool Check(const std::wstring& location, bool defaultAnswer = true, bool show = false) {
    unavailable_ = false;
    return CheckNetworkLocation(location, true, true, show, defaultAnswer, true, unavailable_);
  }
  std::unique_ptr<CountingServers> servers_;
  uint32_t now_ = 100000;
  bool unavailable_ = false;
};

TEST_F(NetworkChecksTest, ServerAnswerIsRememberedTwentySeconds) {
  EXPECT_TRUE(Check(L"\\\\nas\\media\\x"));
  now_ += 5000;
  EXPECT_TRUE(Check(L"\\\\NAS\\other"));
  EXPECT_EQ(servers_->lists, 1);
  now_ += 5000;
  Check(L"\\\\nas\\a");
  now_ += 5000;
  Check(L"\\\\nas\\a");
  now_ += 6000;  // 21 s after the enumeration: remembered answers do not renew the time
  Check(L"\\\\nas\\a");
  EXPECT_EQ(servers_->lists, 2);
  bool assumed = false;
  IsServerAvailable(L"\\\\nas\\a", false, assumed);  // not remembered: asks, and stores
  EXPECT_EQ(servers_->lists, 3);
  EXPECT_FALSE(assumed);
  Check(L"\\\\print\\x");  // another server
  EXPECT_EQ(servers_->lists, 4);
  now_ = 50;  // the counter wrapped: the stored time is pulled back to now
  Check(L"\\\\print\\x");
  EXPECT_EQ(servers_->lists, 4);
}

TEST_F(NetworkChecksTest, UnjudgedServersTakeTheCallersDefault) {
  EXPECT_TRUE(Check(L"\\\\wsl$\\Ubuntu\\home"));
  EXPECT_TRUE(Check(L"\\\\tsclient\\C"));
  EXPECT_EQ(servers_->lists, 0);
  EXPECT_FALSE(Check(L"\\\\10.0.0.5\\share", false));
  EXPECT_FALSE(unavailable_);
  EXPECT_TRUE(Check(L"\\\\localhost\\c$", true));
  EXPECT_EQ(servers_->lists, 0);

  settings::AssumeServersExist = 1;
  bool unavailable = false;
  EXPECT_TRUE(CheckNetworkLocation(L"\\\\gone\\share", true, false, false, true, true, unavailable));
  EXPECT_FALSE(CheckNetworkLocation(L"\\\\gone\\share\\folder", true, false, false, true, true, unavailable));
  EXPECT_TRUE(unavailable);
  EXPECT_TRUE(CheckNetworkLocation(L"\\\\gone\\share\\folder", false, false, false, true, true, unavailable));
}

TEST_F(NetworkChecksTest, MissingServerAsksTheUser) {
  std::wstring asked;
  int reply = IDOK;
  SetNetworkWarning([&](const std::wstring& text) {
    asked = text;
    return reply;
  });
  EXPECT_TRUE(Check(L"\\\\gone\\share", true, true));
  EXPECT_FALSE(unavailable_);
  EXPECT_NE(asked.find(L"\\\\gone\\share"), std::wstring::npos);
  EXPECT_NE(asked.find(L"Click OK to continue anyway."), std::wstring::npos);
  reply = IDCANCEL;
  ForgetServerAnswer();
  EXPECT_FALSE(Check(L"\\\\gone\\share", true, true));
  EXPECT_TRUE(unavailable_);
  asked.clear();
  EXPECT_FALSE(Check(L"\\\\gone\\share", true, false));
  EXPECT_TRUE(asked.empty());
}

TEST_F(NetworkChecksTest, PathAccessAndNetworkLocations) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\access";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  ::CloseHandle(::CreateFileW((dir + L"\\one.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  uint32_t attributes = 0;
  std::wstring found, error;
  EXPECT_TRUE(CheckPathAccess(dir + L"\\", attributes, found, error));
  EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_TRUE(CheckPathAccess(dir + L"\\o*.txt", attributes, found, error));
  EXPECT_EQ(found, dir + L"\\one.txt");
  EXPECT_FALSE(CheckPathAccess(dir + L"\\none", attributes, found, error));
  EXPECT_EQ(error.substr(0, 3), L"2: ");
  error.clear();
  EXPECT_FALSE(CheckPathAccess(L"\\\\server\\share", attributes, found, error));
  EXPECT_TRUE(error.empty());

  VolumeApi fake = SystemVolumeApi();
  fake.driveType = [](const std::wstring& root) -> UINT { return root[0] == L'N' ? DRIVE_REMOTE : DRIVE_FIXED; };
  Volumes() = fake;
  ResetDriveCaches();
  EXPECT_TRUE(IsNetworkLocation(L"\\\\srv\\x"));
  EXPECT_TRUE(IsNetworkLocation(L"N:\\x"));
  EXPECT_FALSE(IsNetworkLocation(L"C:\\x"));
  EXPECT_FALSE(IsNetworkLocation(L"N:\\x", false, false));
  EXPECT_FALSE(IsNetworkLocation(L"paper:Work"));
  Volumes() = SystemVolumeApi();
  ResetDriveCaches();
}

}  // namespace
}  // namespace nv
