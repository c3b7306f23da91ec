#include "mainwindow/watch/CWatchForChanges.h"

#include "testing/Harness.h"
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using nv::CWatchForChanges;

namespace {
std::wstring MakeDir(const std::wstring& name) {
  std::wstring d = nvtest::ScratchDir() + L"\\" + name;
  ::CreateDirectoryW(d.c_str(), nullptr);
  return d;
}
void WriteFile(const std::wstring& path) {
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD n = 0;
  ::WriteFile(h, "abc", 3, &n, nullptr);
  ::CloseHandle(h);
}
}  // namespace

TEST(CWatchForChanges, FileCreatedThroughWin32RaisesOneDelayedEvent) {
  std::wstring dir = MakeDir(L"watched");
  auto w = std::make_shared<CWatchForChanges>();
  int events = 0;
  std::uint32_t mask = 0;
  bool wasDelayed = false;
  w->ChangeDetected = [&](std::uint32_t& changes, bool delayed) {
    ++events;
    mask |= changes;
    wasDelayed = delayed;
  };
  std::wstring error;
  ASSERT_TRUE(w->StartWatch(dir + L"\\", false, false, error)) << error;
  EXPECT_EQ(w->WatchedPath(), dir);
  nvtest::PumpUntilIdle(400ms);  // a quiet start
  WriteFile(dir + L"\\new.txt");
  ASSERT_TRUE(nvtest::PumpUntil([&] { return events > 0; }, 3000ms));
  nvtest::PumpUntilIdle(800ms, 1500ms);
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(mask & nv::kChangeFileName);
  EXPECT_TRUE(wasDelayed);
}

TEST(CWatchForChanges, HandlerMayDropTheLastReference) {
  std::wstring dir = MakeDir(L"dropped");
  auto w = std::make_shared<CWatchForChanges>();
  std::shared_ptr<CWatchForChanges>* owner = &w;
  bool called = false;
  w->ChangeDetected = [&](std::uint32_t&, bool) {
    called = true;
    owner->reset();  // the watcher must outlive this call
  };
  std::wstring error;
  ASSERT_TRUE(w->StartWatch(dir, false, false, error));
  WriteFile(dir + L"\\a.txt");
  EXPECT_TRUE(nvtest::PumpUntil([&] { return called; }, 3000ms));
  EXPECT_EQ(w, nullptr);
}

TEST(CWatchForChanges, PausedHoldsChangesUntilUnpaused) {
  std::wstring dir = MakeDir(L"paused");
  CWatchForChanges w;
  int events = 0;
  w.ChangeDetected = [&](std::uint32_t&, bool) { ++events; };
  std::wstring error;
  ASSERT_TRUE(w.StartWatch(dir, false, true, error));
  WriteFile(dir + L"\\p.txt");
  nvtest::PumpUntilIdle(500ms, 600ms);
  EXPECT_EQ(events, 0);
  w.SetPaused(false);
  EXPECT_TRUE(nvtest::PumpUntil([&] { return events == 1; }, 3000ms));
}

TEST(CWatchForChanges, MissingFolderFailsWithTextAndNoTimer) {
  CWatchForChanges w;
  std::wstring error;
  EXPECT_FALSE(w.StartWatch(nvtest::ScratchDir() + L"\\no such folder", false, false, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(w.IsActive());
  EXPECT_TRUE(w.WatchedPath().empty());
}

TEST(CWatchForChanges, IsWatchingComparesWholeComponents) {
  std::wstring dir = MakeDir(L"Data");
  MakeDir(L"Data\\Sub");
  CWatchForChanges tree, flat;
  std::wstring error;
  ASSERT_TRUE(tree.StartWatch(dir, true, false, error));
  ASSERT_TRUE(flat.StartWatch(dir + L"\\", false, false, error));
  std::wstring upper = nvtest::ScratchDir() + L"\\DATA\\SUB";
  struct Case {
    std::wstring path;
    bool tree, flat;
  } cases[] = {
      {dir, true, true},
      {dir + L"\\", true, true},
      {upper, true, false},
      {nvtest::ScratchDir() + L"\\Database", false, false},
      {nvtest::ScratchDir(), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tree.IsWatching(c.path), c.tree) << std::string(c.path.begin(), c.path.end());
    EXPECT_EQ(flat.IsWatching(c.path), c.flat) << std::string(c.path.begin(), c.path.end());
  }
}
