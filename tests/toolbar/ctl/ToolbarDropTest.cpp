// Data dragged over the bar and dropped on buttons or between them.
#include "ToolbarTestSupport.h"

#include "toolbar/ctl/DataObjectText.h"
#include "util/shell/DragData.h"

namespace nv {
namespace {
using testing_toolbar::Form;

struct DropRecorder : CToolbar2Events {
  std::vector<std::wstring> overKeys, inserts, drops;
  std::vector<int32_t> effects;
  void DragOverButton(std::wstring& key, int32_t&, int32_t, std::wstring&, IDataObject*, int32_t& effect, int32_t&,
                      int16_t&, int16_t&, int16_t&) override {
    overKeys.push_back(key);
    effects.push_back(effect);
  }
  void InsertDrop(std::wstring& key, std::wstring& text, bool& before) override {
    inserts.push_back(key + L"|" + text + (before ? L"|before" : L"|after"));
  }
  void ButtonDrop(int32_t&, std::wstring& key, std::wstring& command, IDataObject*, int32_t&) override {
    drops.push_back(key + L"|" + command);
  }
};

TEST(ToolbarDrop, DataObjectsGiveFilesOrTheFirstLine) {
  ComPtr<IDataObject> files = FileListDataObject({L"C:\\a.txt", L"C:\\b.txt"});
  std::wstring text;
  ASSERT_TRUE(DataObjectToText(files.get(), text, 0, true));
  EXPECT_EQ(text, std::wstring(L"C:\\a.txt\0C:\\b.txt\0", 18));
  ASSERT_TRUE(DataObjectToText(files.get(), text, 1, true));
  EXPECT_EQ(text, L"C:\\a.txt");
  EXPECT_FALSE(DataObjectToText(nullptr, text, 1, true));
  EXPECT_EQ(text, L"");
}

TEST(ToolbarDrop, ButtonsWithACommandTakeDropsAndEdgesInsert) {
  Form f;
  DropRecorder rec;
  int32_t cookie = f.bar.Advise(&rec);
  f.Add(L"back");
  f.Add(L"ctb1", {.imageKey = L"copy", .dropCommand = L"run|%1"});
  f.bar.ArrangeButtons(L"back,-,ctb1", true, true, false, false);  // back 2-24, - 24-30, ctb1 30-52
  f.bar.SetHotTracking(true);
  f.bar.SetAllowDrop(true);
  ComPtr<IDataObject> files = FileListDataObject({L"C:\\one.txt", L"C:\\two.txt"});
  const int32_t all = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;

  struct Case {
    int x;
    int16_t shift;
    int32_t effect;       // the effect the bar proposes
    int32_t insertPos;    // 1 + the index beside the marker
    const wchar_t* over;  // key of the DragOverButton event, nullptr: none
  } cases[] = {
      {41, 0, DROPEFFECT_COPY | DROPEFFECT_MOVE, 0, L"ctb1"},  // middle of a drop target
      {41, 2, DROPEFFECT_COPY, 0, L"ctb1"},                    // Ctrl
      {41, 1, DROPEFFECT_MOVE, 0, L"ctb1"},                    // Shift
      {41, 4, DROPEFFECT_LINK, 0, L"ctb1"},                    // Alt
      {13, 0, DROPEFFECT_NONE, 0, nullptr},                    // back takes no drops
      {27, 0, DROPEFFECT_NONE, 0, nullptr},                    // a separator: no marker
      {3, 0, all, 3, L""},                                     // left edge of back: marker before it
      {51, 0, all, 4, L""},                                    // right edge of ctb1: after it
  };
  for (const Case& c : cases) {
    rec.overKeys.clear();
    int32_t effect = all;
    f.bar.OnDragOver(files.get(), effect, 1, c.shift, c.x, 10, 2);
    EXPECT_EQ(effect, c.effect) << c.x << "/" << c.shift;
    EXPECT_EQ(f.bar.InsertPosOf(), c.insertPos) << c.x;
    if (c.over) EXPECT_EQ(rec.overKeys, std::vector<std::wstring>{c.over}) << c.x;
    else EXPECT_TRUE(rec.overKeys.empty()) << c.x;
  }

  // Dropping at the marker gives the first file only; on the button, the data.
  int32_t effect = all;
  f.bar.OnDragOver(files.get(), effect, 1, 0, 3, 10, 2);
  f.bar.OnDragDrop(files.get(), effect, 1, 0, 3, 10);
  EXPECT_EQ(rec.inserts, std::vector<std::wstring>{L"back|C:\\one.txt|before"});
  f.bar.OnDragOver(files.get(), effect, 1, 0, 41, 10, 2);
  f.bar.OnDragDrop(files.get(), effect, 1, 0, 41, 10);
  EXPECT_EQ(rec.drops, std::vector<std::wstring>{L"ctb1|run|%1"});
  EXPECT_EQ(f.bar.DropIndexOf(), -1);

  // Leaving removes the marker; the canvas is as it was before the drag.
  std::vector<uint32_t> before;
  for (int y = 0; y < 22; ++y) before.push_back(f.bar.CanvasPixel(1, y));
  f.bar.OnDragOver(files.get(), effect, 1, 0, 3, 10, 2);
  EXPECT_NE(f.bar.CanvasPixel(1, 10), before[10]);  // the marker line at x = 1
  f.bar.OnDragOver(files.get(), effect, 1, 0, 3, 10, 1);
  std::vector<uint32_t> after;
  for (int y = 0; y < 22; ++y) after.push_back(f.bar.CanvasPixel(1, y));
  EXPECT_EQ(after, before);
  EXPECT_EQ(effect, DROPEFFECT_NONE);
  f.bar.Unadvise(cookie);
}

}  // namespace
}  // namespace nv
