// The drag cursor for data dragged over a tab, and the effect it reports.
#include "mainwindow/tabs/TabDropRules.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include "util/paths/LocationTables.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(TabDropRules, CursorFollowsTheTargetTheItemsAndTheKeys) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\drop";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  ::CreateDirectoryW((dir + L"\\sub").c_str(), nullptr);
  settings::DragOpIntraVolume = 0;
  settings::DragOpCrossVolume = 0;
  struct Case {
    const char* what;
    std::wstring target;
    bool exists;
    std::wstring items, parent;
    int button;
    unsigned shift;
    std::int32_t proposed;
    int cursor;
  };
  const std::wstring other = L"C:\\Elsewhere";
  const Case cases[] = {
      {"missing target", other, false, dir + L"\\f.txt", dir, 1, 0, 3, kDragCursorNoDrop},
      {"virtual folder", L"vi:x", true, dir + L"\\f.txt", dir, 1, 0, 3, kDragCursorNoDrop},
      {"own folder, left", dir, true, dir + L"\\f.txt", dir, 1, 0, 3, kDragCursorNoDrop},
      {"own folder, Ctrl", dir, true, dir + L"\\f.txt", dir, 1, 2, 3, kDragCursorCopy},
      {"own folder, right", dir, true, dir + L"\\f.txt", dir, 2, 0, 3, kDragCursorMenu},
      {"a folder into itself", dir + L"\\sub", true, dir, nvtest::ScratchDir(), 1, 0, 3, kDragCursorNoDrop},
      {"a server", L"\\\\srv", true, dir + L"\\f.txt", dir, 1, 0, 3, kDragCursorNoDrop},
      {"Alt links", other, true, dir + L"\\f.txt", dir, 1, 4, 3, kDragCursorLink},
      {"Shift moves", other, true, dir + L"\\f.txt", dir, 1, 1, 3, kDragCursorMove},
      {"Ctrl+Shift+left asks", other, true, dir + L"\\f.txt", dir, 1, 3, 3, kDragCursorMenu},
      {"items not read, link proposed", other, true, L"", L"", 1, 0, 4, kDragCursorLink},
      {"items not read", other, true, L"", L"", 1, 0, 3, kDragCursorCopy},
      {"same volume moves", L"Z:\\tmp", true, dir + L"\\f.txt", dir, 1, 0, 3, kDragCursorMove},
      {"other volume copies", other, true, dir + L"\\f.txt", dir, 1, 0, 3, kDragCursorCopy},
      {"a drive root links", other, true, L"D:\\", L"D:\\", 1, 0, 3, kDragCursorLink},
  };
  for (const Case& c : cases) {
    TabDragCursorInput in;
    in.target = c.target;
    in.targetExists = c.exists;
    in.items = c.items;
    in.itemsParent = c.parent;
    in.button = c.button;
    in.shift = c.shift;
    in.proposedEffect = c.proposed;
    EXPECT_EQ(TabDragCursor(in), c.cursor) << c.what;
  }
  settings::DisallowDraggingOptions[2] = 1;
  TabDragCursorInput drive;
  drive.target = other;
  drive.targetExists = true;
  drive.items = drive.itemsParent = L"D:\\";
  EXPECT_EQ(TabDragCursor(drive), kDragCursorNoDrop) << "dragging drives is refused";
  settings::DisallowDraggingOptions[2] = 0;
}

TEST(TabDropRules, EffectOfEachCursor) {
  const std::pair<int, std::int32_t> cases[] = {{0, 3}, {1, 2}, {2, 1}, {3, 0}, {4, 7}, {8, 7}, {12, 7}, {13, 7}};
  for (auto [cursor, effect] : cases) EXPECT_EQ(EffectOfDragCursor(cursor, 7), effect) << cursor;
}

}  // namespace
}  // namespace nv
