// The network gate: known servers pass without a query, unknown ones must
// answer or connect, and a newly reachable server is recorded once.
#include "mainwindow/navigate/NetworkGate.h"
#include "settings/GeneralVars.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"
#include "util/paths/NetworkObject.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {

TEST(NetworkGate, KnownUnknownAndHiddenNetwork) {
  ServerListStandIn net({L"\\\\Known"});
  NetworkObject* old = NetObject();
  NetObject() = &net;
  const int16_t cache = settings::CacheServers, mini = settings::MiniTree;
  settings::CacheServers = 1;
  settings::MiniTree = 1;
  std::vector<std::wstring> nodes, connects;
  bool connectAnswer = false;
  NetworkGateServices s;
  s.addServerNode = [&](const std::wstring& server) {
    nodes.push_back(server);
    return 1;
  };
  s.connect = [&](const std::wstring& l) {
    connects.push_back(l);
    return connectAnswer;
  };
  bool changed = false;
  std::wstring message;
  SpecialFolders()[kSfNetwork].nodeIndex = 0;
  EXPECT_FALSE(NetworkLocationGate(L"\\\\Known\\share", false, changed, message, s));  // Network hidden
  SpecialFolders()[kSfNetwork].nodeIndex = 5;

  EXPECT_TRUE(NetworkLocationGate(L" \\\\known\\share\\x ", false, changed, message, s));
  EXPECT_EQ(net.existCalls, 0);
  EXPECT_FALSE(changed);
  EXPECT_EQ(nodes, std::vector<std::wstring>{L"\\\\known"});

  nodes.clear();
  net.answering.push_back(L"\\\\Fresh");
  EXPECT_TRUE(NetworkLocationGate(L"\\\\Fresh\\data", false, changed, message, s));
  EXPECT_TRUE(changed);
  EXPECT_TRUE(net.FindKnownServer(L"\\\\Fresh", false));
  EXPECT_EQ(nodes, std::vector<std::wstring>{L"\\\\Fresh"});
  EXPECT_TRUE(connects.empty());

  changed = false;
  EXPECT_FALSE(NetworkLocationGate(L"\\\\Gone\\data", false, changed, message, s));
  EXPECT_FALSE(changed);
  EXPECT_FALSE(message.empty());  // the system's text for the server's error
  EXPECT_EQ(connects, std::vector<std::wstring>{L"\\\\Gone\\data"});
  connectAnswer = true;
  EXPECT_TRUE(NetworkLocationGate(L"\\\\Gone\\data", false, changed, message, s));
  EXPECT_TRUE(changed);

  settings::CacheServers = cache;
  settings::MiniTree = mini;
  NetObject() = old;
  ResetSpecialFolders();
}

TEST(NetworkGate, DriveShareRoots) {
  struct Case {
    const wchar_t* path;
    bool insideToo, answer;
  };
  const Case cases[] = {
      {L"\\\\srv\\C$", false, true},        {L"\\\\srv\\C$\\", false, true},
      {L"\\\\srv\\C$\\Windows", false, false}, {L"\\\\srv\\C$\\Windows", true, true},
      {L"\\\\srv\\share\\C$", false, false}, {L"\\\\srv\\share\\C$\\x", true, false},
      {L"\\\\srv\\CD$", false, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsDriveSharePath(c.path, c.insideToo), c.answer) << c.path;
}

}  // namespace
