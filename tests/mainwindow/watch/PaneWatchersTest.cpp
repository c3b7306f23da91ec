#include "mainwindow/watch/PaneWatchers.h"

#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <vector>

using namespace std::chrono_literals;
using namespace nv;

namespace {
struct FakeList : WatchedList {
  std::wstring path;
  int type = 0, pane = 0;
  bool paper = false, flat = false;
  std::wstring Path() override { return path; }
  int ListType() override { return type; }
  int PaneIndex() override { return pane; }
  bool IsPaperFolder() override { return paper; }
  bool IsFlatView() override { return flat; }
};

struct Host : PaneWatchHost, DelayTimerHost {
  FakeList lists[2];
  std::vector<int> refreshed;
  bool buttonPressed = true;
  WatchedList* List(int i) override { return &lists[i]; }
  void SetRefreshSuspendedButton(bool pressed) override { buttonPressed = pressed; }
  void ListRefresh(int pane) override { refreshed.push_back(pane); }
};

std::wstring MakeDir(const std::wstring& name) {
  std::wstring d = nvtest::ScratchDir() + L"\\" + name;
  ::CreateDirectoryW(d.c_str(), nullptr);
  return d;
}

struct Settings {
  std::int16_t autoRefresh = settings::AutoRefresh, watchFind = settings::WatchFind;
  ~Settings() {
    settings::AutoRefresh = autoRefresh;
    settings::WatchFind = watchFind;
    FlatAutoRefresh = 0;
  }
};
}  // namespace

TEST(PaneWatchers, FileCreatedRefreshesThePaneOnceAfterTheQuietTime) {
  Settings keep;
  settings::AutoRefresh = -1;
  Host host;
  DelayTimer delay(host);
  PaneWatchers watch(host, delay);
  std::wstring dir = MakeDir(L"pane1");
  host.lists[0].path = dir;
  host.lists[1].path = MakeDir(L"pane2");
  host.lists[1].pane = 1;
  std::wstring error;
  ASSERT_TRUE(watch.WatchCurrentFolders(host.lists[0], L"", false, false, error)) << error;
  ASSERT_TRUE(watch.WatchCurrentFolders(host.lists[1], L"", false, false, error)) << error;
  nvtest::PumpUntilIdle(500ms, 700ms);

  // A small burst through Win32.
  for (const wchar_t* name : {L"\\a.txt", L"\\b.txt", L"\\c.txt"}) {
    HANDLE h = ::CreateFileW((dir + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    ::CloseHandle(h);
  }
  ASSERT_TRUE(nvtest::PumpUntil([&] { return !host.refreshed.empty(); }, 4000ms));
  nvtest::PumpUntilIdle(1000ms, 1500ms);
  EXPECT_EQ(host.refreshed, std::vector<int>{1});
}

TEST(PaneWatchers, WhatIsWatched) {
  Settings keep;
  Host host;
  DelayTimer delay(host);
  PaneWatchers watch(host, delay);
  FakeList& list = host.lists[1];
  list.pane = 1;
  list.path = MakeDir(L"kinds");
  struct Case {
    const char* name;
    std::int16_t autoRefresh, watchFind, flatAuto;
    int type;
    bool flat, paper, force, watched;
  } cases[] = {
      {"auto refresh off", 0, 0, 0, 0, false, false, false, false},
      {"auto refresh off, forced", 0, 0, 0, 0, false, false, true, true},
      {"folder", -1, 0, 0, 0, false, false, false, true},
      {"search results", -1, 0, 0, 1, false, false, false, false},
      {"search results, WatchFind", -1, 1, 0, 1, false, false, false, true},
      {"flat view, FlatAutoRefresh", -1, 0, 1, 1, true, false, false, true},
      {"paper folder", -1, 1, 1, 0, false, true, false, false},
      {"recycler", -1, 1, 1, 4, false, false, false, false},
  };
  for (const Case& c : cases) {
    settings::AutoRefresh = c.autoRefresh;
    settings::WatchFind = c.watchFind;
    FlatAutoRefresh = c.flatAuto;
    list.type = c.type;
    list.flat = c.flat;
    list.paper = c.paper;
    std::wstring error;
    EXPECT_EQ(watch.WatchCurrentFolders(list, L"", false, c.force, error), c.watched) << c.name;
    EXPECT_EQ(watch.Watcher(1) != nullptr, c.watched) << c.name;
    EXPECT_EQ(watch.Watcher(0), nullptr) << c.name;
  }
}

TEST(PaneWatchers, VanishedFolderLeavesPaneUnwatchedAndButtonUp) {
  Settings keep;
  settings::AutoRefresh = -1;
  Host host;
  DelayTimer delay(host);
  PaneWatchers watch(host, delay);
  host.lists[0].path = nvtest::ScratchDir() + L"\\gone";
  std::wstring error;
  EXPECT_FALSE(watch.WatchCurrentFolders(host.lists[0], L"", false, false, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(host.buttonPressed);
  ASSERT_NE(watch.Watcher(0), nullptr);
  EXPECT_FALSE(watch.Watcher(0)->IsActive());
}
