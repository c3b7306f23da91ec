// Real thumbnails in the list: image files pictured in Thumbnails and in
// Details with Thumbnails, made by the painter's own visible pass; and the
// Details rows' size bars and duplicate groups.
#include "panes/list/paint/ListPainter.h"
#include "panes/list/paint/CapacityBar.h"
#include "panes/list/paint/SizeGraphics.h"
#include "controls/ux/Colors.h"
#include "panes/list/thumbs/ThumbCache.h"
#include "panes/list/thumbs/ThumbTestImages.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include "platform/WindowClass.h"
#include "settings/AtomicFile.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

ListPainter* g_thumbPainter = nullptr;

LRESULT CALLBACK ThumbSurfaceProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(hwnd, &ps);
    if (g_thumbPainter) g_thumbPainter->OnPaint(dc, ps.rcPaint);
    ::EndPaint(hwnd, &ps);
    return 0;
  }
  return ::DefWindowProcW(hwnd, msg, wp, lp);
}

struct ThumbHost : PaintHost {
  HWND surface = nullptr;
  bool focus = true;
  HWND Surface() const override { return surface; }
  int FocusPos() const override { return 0; }
  bool HasFocus() const override { return focus; }
};

struct Picture { const wchar_t* name; COLORREF colour; };
constexpr Picture kPictures[] = {{L"red.bmp", RGB(220, 20, 20)}, {L"green.bmp", RGB(20, 180, 40)},
                                 {L"blue.bmp", RGB(30, 60, 220)}};

class ThumbViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cls_ = std::make_unique<WindowClass>(::GetModuleHandleW(nullptr),
                                         L"NvThumbViewTest" + std::to_wstring(::GetCurrentProcessId()), ThumbSurfaceProc);
    window_.reset(::CreateWindowExW(0, cls_->name(), L"thumbs", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 520, 300,
                                    nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(window_);
    host.surface = window_.get();
    folder_ = nvtest::ScratchDir() + L"\\pictures";
    ::CreateDirectoryW(folder_.c_str(), nullptr);
    model.Path = folder_ + L"\\";
    model.Cols.InitBuiltin();
    model.Cols.Columns[kColName].Width = 220;
    for (const Picture& p : kPictures) {
      ASSERT_TRUE(testing_images::WriteSolidBmp(folder_ + L"\\" + p.name, 120, 80, p.colour));
      Add(p.name, kItemFile, 120 * 80 * 3 + 54);
    }
    { UniqueFile f(::CreateFileW((folder_ + L"\\empty.jpg").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr)); }
    Add(L"empty.jpg", kItemFile, 0);          // empty: no thumbnail is tried
    Add(L"missing.jpg", kItemFile, 10);       // cannot be pictured: its icon
    painter = std::make_unique<ListPainter>(model, host);
    g_thumbPainter = painter.get();
  }
  void TearDown() override { g_thumbPainter = nullptr; }
  void Add(const std::wstring& name, int kind, std::uint64_t size) {
    ListItemRecord r;
    r.IconIndex = 0;
    r.ItemKind = kind;
    r.ItemSize = size;
    model.Store.Add(r, name);
  }
  void ShowView(int view, int image = 64, bool thumbsOnTiles = false) {
    ViewInputs in;
    in.nameColumnWidth = 120;
    in.imageWidth = in.imageHeight = image;
    in.imageFrame = 1;
    in.thumbsOnTiles = thumbsOnTiles;
    in.tilesSmallSize = in.tilesLargeSize = image;
    painter->Layout.ApplyViewMetrics(LayoutList(view, in));
    painter->pList(kPaintRelayout | kPaintRefresh, 0, 50);
  }
  // Lets the window settle, then puts the surface on screen as it is.
  void Settle() {
    nvtest::PumpUntilIdle();
    painter->InvalidateList(true);
  }
  COLORREF Pixel(int x, int y) {
    WindowDC dc(window_.get());
    return ::GetPixel(dc, x, y);
  }
  static bool Near(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) < 12 && std::abs(GetGValue(a) - GetGValue(b)) < 12 &&
           std::abs(GetBValue(a) - GetBValue(b)) < 12;
  }
  int State(int pos) { return model.Store.Items[model.Store.ItemAt(pos)].ThumbState; }

  std::unique_ptr<WindowClass> cls_;
  UniqueWindow window_;
  std::wstring folder_;
  ListModel model;
  ThumbHost host;
  std::unique_ptr<ListPainter> painter;
};

TEST_F(ThumbViewTest, ThumbnailsViewPicturesImagesFromItsOwnTimerPass) {
  ShowView(kViewThumbs1);
  EXPECT_EQ(painter->MissingThumbnails(), 5);
  EXPECT_TRUE(painter->ThumbTimerArmed());
  ASSERT_TRUE(nvtest::PumpUntil([&] { return State(0) > 0 && State(1) > 0 && State(2) > 0; }));
  nvtest::PumpUntilIdle();
  EXPECT_EQ(State(3), -1);  // empty file: none wanted
  EXPECT_EQ(State(4), -1);  // no picture: failed, shown with its icon
  EXPECT_EQ(painter->Thumbs().ThumbCount(), 3);
  painter->pList(kPaintFromTop | kPaintRefresh, 0, 50);
  EXPECT_EQ(painter->MissingThumbnails(), 0);  // failed items are not pending
  EXPECT_FALSE(painter->ThumbTimerArmed());
  for (int pos = 0; pos < 3; ++pos) {
    // The picture (120 x 80 shrunk to 64 x 43) centred in the box.
    const int perRow = std::max(1, painter->Layout.itemsPerRow);
    const int cellLeft = painter->Layout.gridLeftInset + (pos % perRow) * painter->Layout.itemWidth;
    const int cellTop = painter->Layout.RowsTop() + (pos / perRow) * painter->Layout.rowHeight;
    const int cx = cellLeft + painter->Layout.itemWidth / 2;
    const int cy = cellTop + 4 + painter->Layout.imageBorder + painter->Layout.imageHeight / 2;
    EXPECT_TRUE(Near(Pixel(cx, cy), kPictures[pos].colour)) << pos << " " << std::hex << Pixel(cx, cy);
  }
  nvtest::SaveScreenshot(window_.get(), L"view_thumbnails_real");

  // A repaint makes nothing again; only the painted items ever cost.
  const int made = painter->Thumbs().MadeCount();
  painter->pList(kPaintFromTop | kPaintRefresh, 0, 50);
  nvtest::PumpUntilIdle();
  EXPECT_EQ(painter->Thumbs().MadeCount(), made);

  // A folder without folder thumbnails shows its icon even with a thumbnail held.
  model.Store.Items[model.Store.ItemAt(0)].ItemKind = kItemFolder;
  bool created = false, deferred = false, cacheResult = false, failed = false;
  HDC dc = ::CreateCompatibleDC(nullptr);
  EXPECT_FALSE(painter->pThb(dc, 0, -1, false, false, created, deferred, cacheResult, failed));
  EXPECT_FALSE(painter->pThb(dc, 99, -1, false, false, created, deferred, cacheResult, failed));  // past the end
  ::DeleteDC(dc);
}

TEST_F(ThumbViewTest, DetailsWithThumbnailsShowsThePictureBesideTheName) {
  model.Cols.Columns[kColSize].Visible = true;
  ShowView(kViewDetailsThumbs);
  ASSERT_TRUE(nvtest::PumpUntil([&] { return State(0) > 0 && State(1) > 0 && State(2) > 0; }));
  painter->pList(kPaintFromTop | kPaintRefresh, 0, 50);
  const RECT name = painter->Layout.CellRect(model.Cols, kColName, 1);
  const int cx = name.left + 2 + painter->Layout.imageBorder + painter->Layout.imageWidth / 2;
  const int cy = (name.top + name.bottom) / 2;
  EXPECT_TRUE(Near(Pixel(cx, cy), kPictures[1].colour)) << std::hex << Pixel(cx, cy);
  nvtest::SaveScreenshot(window_.get(), L"view_details_thumbnails");
}

TEST_F(ThumbViewTest, DamagedPicturesGetTheirIconWhileTheOthersArePictured) {
  using testing_images::WritePicture;
  ASSERT_TRUE(WritePicture(folder_ + L"\\photo.jpg", L"image/jpeg", 160, 100, RGB(240, 200, 0), RGB(0, 120, 200)));
  ASSERT_TRUE(WritePicture(folder_ + L"\\photo.png", L"image/png", 90, 120, RGB(150, 30, 150), RGB(150, 30, 150)));
  std::string jpeg;
  ASSERT_EQ(ReadWholeFile(folder_ + L"\\photo.jpg", jpeg), 0u);
  ASSERT_EQ(WriteFileAtomic(folder_ + L"\\one.jpg", "\xFF", 1), 0u);
  ASSERT_EQ(WriteFileAtomic(folder_ + L"\\cut.jpg", jpeg.data(), std::min<std::size_t>(jpeg.size(), 40)), 0u);
  model.Store.Clear();
  Add(L"one.jpg", kItemFile, 1);
  Add(L"photo.jpg", kItemFile, jpeg.size());
  Add(L"cut.jpg", kItemFile, 40);
  Add(L"photo.png", kItemFile, 100);
  ShowView(kViewThumbs1);
  ASSERT_TRUE(nvtest::PumpUntil([&] { return State(0) != 0 && State(1) != 0 && State(2) != 0 && State(3) != 0; }));
  EXPECT_EQ(State(0), -1);
  EXPECT_GT(State(1), 0);
  EXPECT_EQ(State(2), -1);
  EXPECT_GT(State(3), 0);
  painter->pList(kPaintFromTop | kPaintRefresh, 0, 50);
  nvtest::SaveScreenshot(window_.get(), L"view_thumbnails_damaged");
  const RECT box = painter->ImageBoxOf(1);
  // The JPEG's two halves, left yellow and right blue.
  EXPECT_TRUE(Near(Pixel(box.left + 12, (box.top + box.bottom) / 2), RGB(240, 200, 0)));
  EXPECT_TRUE(Near(Pixel(box.right - 12, (box.top + box.bottom) / 2), RGB(0, 120, 200)));
}

TEST_F(ThumbViewTest, ThumbnailsMadeOnceComeBackFromTheCacheFilesInTheNextPane) {
  struct Counting : ThumbnailSource {
    int calls = 0;
    bool Make(const std::wstring& path, int w, int h, int q, ThumbPicture& out, DWORD& error) override {
      ++calls;
      return GdiplusThumbnails().Make(path, w, h, q, out, error);
    }
  } first, second;
  const std::wstring cacheDir = nvtest::ScratchDir() + L"\\thumbcache";
  painter->ThumbCacheFolder = cacheDir;
  painter->Thumbs().SetSource(&first);
  ShowView(kViewThumbs1);
  ASSERT_TRUE(nvtest::PumpUntil([&] { return State(0) > 0 && State(1) > 0 && State(2) > 0; }));
  EXPECT_EQ(first.calls, 3);
  EXPECT_TRUE(painter->ThumbCacheDirty);
  g_thumbPainter = nullptr;
  painter.reset();  // a closing pane writes its cache

  for (ListItemRecord& r : model.Store.Items) r.ThumbState = 0;
  painter = std::make_unique<ListPainter>(model, host);
  g_thumbPainter = painter.get();
  painter->ThumbCacheFolder = cacheDir;
  painter->Thumbs().SetSource(&second);
  ShowView(kViewThumbs1);
  ASSERT_TRUE(nvtest::PumpUntil([&] { return State(0) > 0 && State(1) > 0 && State(2) > 0; }));
  EXPECT_EQ(second.calls, 0);  // nothing is decoded again
  EXPECT_EQ(painter->Thumbs().ReadFromDiskCount(), 3);
  painter->pList(kPaintFromTop | kPaintRefresh, 0, 50);
  const RECT box = painter->ImageBoxOf(2);
  EXPECT_TRUE(Near(Pixel((box.left + box.right) / 2, (box.top + box.bottom) / 2), kPictures[2].colour));
}

TEST_F(ThumbViewTest, BulkCreationMakesTheWholeListAheadOfPaintingAndStopsOnRequest) {
  // Eight more pictures: most of the list lies below the window.
  for (int i = 0; i < 8; ++i) {
    const std::wstring name = L"more" + std::to_wstring(i) + L".bmp";
    ASSERT_TRUE(testing_images::WriteSolidBmp(folder_ + L"\\" + name, 40, 30, RGB(20 * i, 100, 100)));
    Add(name, kItemFile, 40 * 30 * 3 + 54);
  }
  ::SetWindowPos(window_.get(), nullptr, 0, 0, 260, 200, SWP_NOMOVE | SWP_NOZORDER);
  struct Line { int kind; std::wstring text; bool stop; };
  std::vector<Line> lines;
  painter->ThumbStatus = [&](int kind, const std::wstring& text, bool stop) { lines.push_back({kind, text, stop}); };
  painter->CreateAllThumbnails = true;
  painter->Thumbs().Quality = 2;
  ShowView(kViewThumbs1);
  const int count = model.Store.Count, last = count - 1;
  ASSERT_FALSE(painter->ImageBoxOf(last).top < painter->Layout.height);  // not shown
  ASSERT_TRUE(nvtest::PumpUntil([&] { return State(last) > 0; }));
  nvtest::PumpUntilIdle();
  for (int pos = 0; pos < count; ++pos) EXPECT_NE(State(pos), 0) << pos;
  EXPECT_EQ(painter->Thumbs().MadeCount(), 11);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().kind, kThumbResult);
  EXPECT_EQ(lines.back().text, L"11 thumbs created or updated (Crisp)");
  EXPECT_FALSE(ListPainter::CreatingThumbs);

  // Everything cached: a probe of two items ends quietly.
  lines.clear();
  EXPECT_EQ(painter->CreateThumbnails(false, 0, 2), 0);
  EXPECT_TRUE(lines.empty());

  // A stop request during a run: the made ones are told, no later pass starts.
  struct Stopping : ThumbnailSource {
    ListPainter* p = nullptr;
    int calls = 0;
    bool Make(const std::wstring& path, int w, int h, int q, ThumbPicture& out, DWORD& error) override {
      if (++calls == 3) p->StopThumbs = true;  // as Escape does
      return GdiplusThumbnails().Make(path, w, h, q, out, error);
    }
  } stopping;
  stopping.p = painter.get();
  painter->Thumbs().SetSource(&stopping);
  for (ListItemRecord& r : model.Store.Items) r.ThumbState = 0;
  painter->Thumbs().ResetCache();
  EXPECT_EQ(painter->CreateThumbnails(false, 0, 0), 3);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().text, L"creating thumbs stopped");
  EXPECT_TRUE(lines.back().stop);
  painter->pList(kPaintFromTop | kPaintRefresh, 0, 50);
  EXPECT_FALSE(painter->ThumbTimerArmed());
  nvtest::PumpUntilIdle();
  EXPECT_EQ(stopping.calls, 3);
}

TEST_F(ThumbViewTest, TilesShowThumbnailsBesideTheirLines) {
  model.Cols.Columns[kColSize].Visible = true;
  model.Cols.Columns[kColModified].Visible = true;
  ShowView(kViewLargeTiles, 72, true);
  EXPECT_TRUE(painter->Layout.thumbsOnTiles);
  EXPECT_EQ(painter->Layout.imageBorder, 2);
  ASSERT_TRUE(nvtest::PumpUntil([&] { return State(0) > 0 && State(1) > 0 && State(2) > 0; }));
  painter->pList(kPaintFromTop | kPaintRefresh, 0, 50);
  for (int pos = 0; pos < 3; ++pos) {
    const RECT box = painter->ImageBoxOf(pos);
    EXPECT_EQ(box.right - box.left, 72 + 4);
    const COLORREF c = Pixel((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    EXPECT_TRUE(Near(c, kPictures[pos].colour)) << pos << " " << std::hex << c;
  }
  nvtest::SaveScreenshot(window_.get(), L"view_tiles_thumbnails");
  // Without the setting tiles keep their icons and make no thumbnails.
  for (ListItemRecord& r : model.Store.Items) r.ThumbState = 0;
  ShowView(kViewLargeTiles, 72, false);
  nvtest::PumpUntilIdle();
  EXPECT_EQ(State(0), 0);
  EXPECT_FALSE(painter->ThumbTimerArmed());
}

TEST_F(ThumbViewTest, AnIconInALargeBoxIsDrawnAtItsTrueSize) {
  // A jumbo list whose one icon is a 256-pixel square of one colour.
  UniqueImageList jumbo(::ImageList_Create(256, 256, ILC_COLOR32, 1, 1));
  void* bits = nullptr;
  UniqueBitmap square = MakeDibSection(256, 256, &bits);
  for (int i = 0; i < 256 * 256; ++i) static_cast<std::uint32_t*>(bits)[i] = 0xFF1060D0;
  ASSERT_EQ(::ImageList_Add(jumbo.get(), square.get(), nullptr), 0);
  painter->JumboIcons = jumbo.get();
  model.Store.Clear();
  Add(L"missing.jpg", kItemFile, 10);  // no picture: its icon
  ShowView(kViewThumbs1, 200);
  ASSERT_TRUE(nvtest::PumpUntil([&] { return State(0) == -1; }));
  painter->pList(kPaintFromTop | kPaintRefresh, 0, 50);
  nvtest::SaveScreenshot(window_.get(), L"view_thumbnails_jumbo_icon");
  const RECT box = painter->ImageBoxOf(0);
  const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  // min(256 / 2, 200 / 1.5) = 128 pixels, centred.
  const COLORREF blue = RGB(0x10, 0x60, 0xD0);
  EXPECT_TRUE(Near(Pixel(cx, cy), blue)) << std::hex << Pixel(cx, cy);
  EXPECT_TRUE(Near(Pixel(cx - 60, cy - 60), blue));
  EXPECT_TRUE(Near(Pixel(cx + 60, cy + 60), blue));
  EXPECT_FALSE(Near(Pixel(cx + 70, cy), blue));
  EXPECT_FALSE(Near(Pixel(cx, cy - 70), blue));
  painter->JumboIcons = nullptr;
}

TEST_F(ThumbViewTest, DriveTilesShowHowFullEachDriveIs) {
  model.Store.Clear();
  model.ListType = kListDrives;
  const int full = model.Cols.ColIndexById(kColFullPercent);
  ASSERT_GE(full, 0);
  const wchar_t* levels[] = {L"45.0 %", L"95.0 %"};
  for (const wchar_t* level : levels) {
    Add(std::wstring(1, static_cast<wchar_t>(L'C' + model.Store.Count)) + L":", kItemDrive, 0);
    model.Store.Cells.Set(full, model.Store.Count - 1, level);
  }
  ShowView(kViewLargeTiles, 48);
  Settle();
  nvtest::SaveScreenshot(window_.get(), L"view_tiles_drives");
  // Each tile: a bar whose used part is in the fill colour, the rest the track.
  for (int pos = 0; pos < 2; ++pos) {
    const RECT box = painter->ImageBoxOf(pos);
    const COLORREF fill = pos == 0 ? painter->Colors.markFill : painter->Colors.markFull;
    int best = 0, bestTrack = 0;
    for (int y = box.top; y < box.bottom + 20; ++y) {
      int used = 0, track = 0;
      for (int x = box.right; x < box.right + painter->Layout.itemWidth; ++x) {
        const COLORREF c = Pixel(x, y);
        used += Near(c, fill);
        track += Near(c, painter->Colors.markTrack);
      }
      if (used > best) best = used, bestTrack = track;
    }
    ASSERT_GT(best, 10) << pos;
    const double shown = static_cast<double>(best) / (best + bestTrack);
    EXPECT_NEAR(shown, pos == 0 ? 0.45 : 0.95, 0.05) << pos;
  }
}

TEST_F(ThumbViewTest, ASelectedThumbnailSitsInASelectedCell) {
  ShowView(kViewThumbs1);
  ASSERT_TRUE(nvtest::PumpUntil([&] { return State(0) > 0 && State(1) > 0; }));
  model.Store.Items[model.Store.ItemAt(1)].Selected = 1;
  painter->SelCount = 1;
  painter->pList(kPaintFromTop | kPaintRefresh, 0, 50);
  nvtest::SaveScreenshot(window_.get(), L"view_thumbnails_selected");
  const RECT box = painter->ImageBoxOf(1), other = painter->ImageBoxOf(0);
  const int cy = (box.top + box.bottom) / 2;
  // Above the picture, inside the cell: the selection (theme or plain fill);
  // the unselected cell keeps the back colour there.
  const COLORREF beside = Pixel((box.left + box.right) / 2, box.top - 2);
  const COLORREF besideOther = Pixel((other.left + other.right) / 2, other.top - 2);
  EXPECT_NE(beside, painter->Colors.back) << std::hex << beside;
  EXPECT_EQ(besideOther, painter->Colors.back) << std::hex << besideOther;
  EXPECT_TRUE(Near(Pixel((box.left + box.right) / 2, cy), kPictures[1].colour));  // the picture over it
}

TEST_F(ThumbViewTest, StatusCellsShowTheStorageProvidersStateAsAMark) {
  // No cloud provider runs here: the states are put into the cells as the
  // column refresh would.
  const int status = model.Cols.ColIndexById(kColStatus);
  model.Cols.Columns[status].Visible = true;
  model.Store.Cells.Set(status, 0, L"1");
  model.Store.Cells.Set(status, 1, L"11");  // no such state
  model.Store.Cells.Set(status, 2, L"7");
  struct Drawn { std::wstring key; int x, y, mode; };
  std::vector<Drawn> drawn;
  painter->DrawPoolImage = [&](const std::wstring& key, HDC, int x, int y, int mode) {
    drawn.push_back({key, x, y, mode});
  };
  ShowView(kViewDetails);
  ASSERT_EQ(drawn.size(), 2u);
  const std::wstring small = ::GetSystemMetrics(SM_CXSMICON) < 20 && painter->Layout.rowHeight < 27 ? L"12" : L"";
  EXPECT_EQ(drawn[0].key, L"as_cloud" + small);
  EXPECT_EQ(drawn[1].key, L"as_error" + small);
  const RECT cell = painter->Layout.CellRect(model.Cols, status, 2);
  EXPECT_EQ(drawn[1].x, cell.left);
  EXPECT_GE(drawn[1].y, cell.top);
  EXPECT_LT(drawn[1].y, cell.bottom);
}

TEST_F(ThumbViewTest, DriveRowsShowTheirCapacityInsteadOfSizeBars) {
  model.Store.Clear();
  model.ListType = kListDrives;
  const int full = model.Cols.ColIndexById(kColFullPercent), used = model.Cols.ColIndexById(kColUsedSpace);
  model.Cols.Columns[used].Visible = true;
  model.Cols.Columns[used].Width = 160;
  model.Cols.Columns[used].BarMode = kSizeBars;
  struct Drive { const wchar_t* full; const wchar_t* used; };
  const Drive drives[] = {{L"50.0 %", L"5000000000"}, {L"100 %", L"9000000000"}, {L"30.0 %", L""}};
  for (const Drive& d : drives) {
    Add(std::wstring(1, static_cast<wchar_t>(L'C' + model.Store.Count)) + L":", kItemDrive, 0);
    model.Store.Cells.Set(full, model.Store.Count - 1, d.full);
    model.Store.Cells.Set(used, model.Store.Count - 1, d.used);
  }
  ShowView(kViewDetails);
  Settle();
  nvtest::SaveScreenshot(window_.get(), L"details_drive_capacity");
  // Along the middle of each Used Space cell: the used part, then the track.
  auto count = [&](int row, COLORREF colour) {
    const RECT cell = painter->Layout.CellRect(model.Cols, used, row);
    int n = 0;
    for (int y = cell.top; y < cell.bottom; ++y) {
      int line = 0;
      for (int x = cell.left; x < cell.right; ++x) line += Near(Pixel(x, y), colour);
      n = std::max(n, line);
    }
    return n;
  };
  const int fill0 = count(0, painter->Colors.markFill), track0 = count(0, painter->Colors.markTrack);
  ASSERT_GT(fill0, 5);
  EXPECT_NEAR(static_cast<double>(fill0) / (fill0 + track0), 0.5, 0.1);
  EXPECT_GT(count(1, kCapacityFullColour), 5);  // full: purple
  EXPECT_EQ(count(2, painter->Colors.markTrack), 0);  // no used space known: nothing
}

TEST_F(ThumbViewTest, TileLinesAreBuiltOnceAndAgainWhenTheItemChanges) {
  model.ListType = kListNetwork;  // a server's tile shows its comment
  const int comments = model.Cols.ColIndexById(kColComments);
  model.Store.Cells.Set(comments, 0, L"first comment");
  ShowView(kViewSmallTiles);
  Settle();
  auto shows = [&](int) {
    // Any dimmed text pixel in the first tile's line band tells that a line is drawn.
    const RECT box = painter->ImageBoxOf(0);
    int n = 0;
    for (int y = box.top; y < box.bottom + 30; ++y)
      for (int x = box.right + 6; x < box.right + 120; ++x) n += Near(Pixel(x, y), painter->Colors.dimmedText);
    return n;
  };
  const int before = shows(0);
  EXPECT_GT(before, 0);
  model.Store.Cells.Set(comments, 0, L"");
  painter->Cache.InvalidateItem(0);  // the cell text alone: the built lines stay
  painter->pList(kPaintFromTop | kPaintRefresh, 0, 50);
  EXPECT_EQ(shows(0), before);
  painter->ItemChanged(0);
  painter->pList(kPaintFromTop | kPaintRefresh, 0, 50);
  EXPECT_EQ(shows(0), 0);
}

TEST_F(ThumbViewTest, ANewThumbnailOfASelectedItemKeepsItsCellsSelectionLook) {
  host.focus = false;
  model.Store.Items[model.Store.ItemAt(1)].Selected = 1;
  painter->SelCount = 1;
  ShowView(kViewThumbs1);
  const RECT box = painter->ImageBoxOf(1);
  ASSERT_TRUE(nvtest::PumpUntil([&] { return State(1) > 0; }));
  nvtest::PumpUntilIdle();
  painter->InvalidateList(true);  // the surface as the pass left it, on screen now
  // Drawn by the pass alone (no repaint): the picture, and round it the same selection.
  EXPECT_TRUE(Near(Pixel((box.left + box.right) / 2, (box.top + box.bottom) / 2), kPictures[1].colour));
  const COLORREF round = Pixel((box.left + box.right) / 2, box.top + 2);
  EXPECT_EQ(round, painter->Colors.selectionNoFocus) << std::hex << round;  // not the focused list's colour
  ASSERT_NE(painter->Colors.selectionNoFocus, painter->Colors.selectionFocus);
}

TEST_F(ThumbViewTest, TheFocusedThumbnailsCellIsFramed) {
  settings::FocusRect = 0;
  ShowView(kViewThumbs1);
  Settle();
  nvtest::SaveScreenshot(window_.get(), L"view_thumbnails_focus");
  const RECT focused = painter->ImageBoxOf(0), other = painter->ImageBoxOf(1);
  const COLORREF frame = ShadeColor(painter->Colors.selectionFocus, RGB(0, 0, 0), 90);
  // The cell's top edge, 4 pixels above the picture's box.
  EXPECT_EQ(Pixel((focused.left + focused.right) / 2, focused.top - 4), frame);
  EXPECT_EQ(Pixel((other.left + other.right) / 2, other.top - 4), painter->Colors.back);
}

TEST_F(ThumbViewTest, TheFourthTileLineIsSetApart) {
  model.Store.Clear();
  model.ListType = kListNetwork;  // a server's tile shows its comment, here five lines
  Add(L"server", kItemFolder, 0);
  model.Store.Cells.Set(model.Cols.ColIndexById(kColComments), 0, L"HHHH\r\nHHHH\r\nHHHH\r\nHHHH\r\nHHHH");
  window_.reset(::CreateWindowExW(0, cls_->name(), L"thumbs", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 520, 400,
                                  nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
  host.surface = window_.get();
  ViewInputs in;
  in.nameColumnWidth = 160;
  in.tilesLargeExtraPhotoData = true;  // eight lines, as photos get them
  in.listType = kListBrowse;
  painter->Layout.ApplyViewMetrics(LayoutList(kViewLargeTiles, in));
  painter->pList(kPaintRelayout | kPaintRefresh, 0, 50);
  Settle();
  nvtest::SaveScreenshot(window_.get(), L"view_tiles_lines");
  // The tops of the dimmed text lines.
  const RECT box = painter->ImageBoxOf(0);
  std::vector<int> tops;
  bool inLine = false;
  for (int y = 0; y < painter->Layout.height; ++y) {
    bool any = false;
    for (int x = box.right; x < box.right + 150 && !any; ++x) any = Near(Pixel(x, y), painter->Colors.dimmedText);
    if (any && !inLine) tops.push_back(y);
    inLine = any;
  }
  ASSERT_EQ(tops.size(), 5u);
  const int h = painter->Layout.tileLineHeight;
  EXPECT_EQ(tops[1] - tops[0], h);
  EXPECT_EQ(tops[2] - tops[1], h);
  EXPECT_EQ(tops[3] - tops[2], h + 5);
  EXPECT_EQ(tops[4] - tops[3], h);
}

TEST_F(ThumbViewTest, TheFileTypeIconSitsOverTheThumbnailsCorner) {
  // A small list whose one icon is a 16-pixel square of one colour.
  UniqueImageList small(::ImageList_Create(16, 16, ILC_COLOR32, 1, 1));
  void* bits = nullptr;
  UniqueBitmap square = MakeDibSection(16, 16, &bits);
  for (int i = 0; i < 16 * 16; ++i) static_cast<std::uint32_t*>(bits)[i] = 0xFFF0F000;  // yellow
  ASSERT_EQ(::ImageList_Add(small.get(), square.get(), nullptr), 0);
  painter->SmallIcons = small.get();
  painter->ShowIconOverThumbs = true;
  const COLORREF yellow = RGB(0xF0, 0xF0, 0x00);
  struct Case { int view; bool tiles; };
  for (const Case& c : {Case{kViewThumbs1, false}, Case{kViewLargeTiles, true}}) {
    for (ListItemRecord& r : model.Store.Items) r.ThumbState = 0;
    ShowView(c.view, 64, c.tiles);
    ASSERT_TRUE(nvtest::PumpUntil([&] { return State(1) > 0; }));
    painter->pList(kPaintFromTop | kPaintRefresh, 0, 50);
    const RECT box = painter->ImageBoxOf(1);
    if (c.view == kViewThumbs1) {
      // Thumbnails: at the cell's left, resting on the caption (4 below the box).
      const RECT cell{box.left - (painter->Layout.itemWidth - (box.right - box.left)) / 2, 0, 0, 0};
      EXPECT_TRUE(Near(Pixel(cell.left + 8, box.bottom + 4 - 8), yellow)) << c.view;
    } else {
      // Tiles: at the picture's top right.
      EXPECT_TRUE(Near(Pixel(box.left + 64 - 13 + 8, box.top + 1 + 8), yellow)) << c.view;
    }
    EXPECT_TRUE(Near(Pixel((box.left + box.right) / 2, (box.top + box.bottom) / 2), kPictures[1].colour)) << c.view;
  }
  painter->SmallIcons = nullptr;
}

TEST_F(ThumbViewTest, ItemsOnTheClipboardGetABarBesideTheirCell) {
  model.Store.Items[model.Store.ItemAt(3)].CutMark = 1;  // empty.jpg: no picture over the bar
  model.Store.Items[model.Store.ItemAt(4)].CutMark = 1;
  model.Store.Items[model.Store.ItemAt(4)].Selected = 1;
  painter->ClipMarkerColor = RGB(0xFE, 0xA3, 0x11);
  const std::int16_t saved = settings::ClipboardMarkersOptions[1];
  struct Case { int view; bool on; };
  for (const Case& c : {Case{kViewThumbs1, true}, Case{kViewThumbs1, false}, Case{kViewLargeTiles, true}}) {
    settings::ClipboardMarkersOptions[1] = c.on ? 1 : 0;
    ShowView(c.view, 64, true);
    Settle();
    const RECT box3 = painter->ImageBoxOf(3), box4 = painter->ImageBoxOf(4);
    const int left3 = c.view == kViewThumbs1 ? box3.left - (painter->Layout.itemWidth - (box3.right - box3.left)) / 2
                                             : box3.left - 6;  // the cell's left
    const int x = c.view == kViewThumbs1 ? left3 + 1 : left3 - 2;
    const int y = (box3.top + box3.bottom) / 2;
    EXPECT_EQ(Pixel(x, y) == painter->ClipMarkerColor, c.on) << c.view << " " << c.on;
    if (c.view == kViewThumbs1 && c.on) {
      // The selected one: a white line right of its bar.
      const int left4 = box4.left - (painter->Layout.itemWidth - (box4.right - box4.left)) / 2;
      EXPECT_EQ(Pixel(left4 + 1, (box4.top + box4.bottom) / 2), painter->ClipMarkerColor);
      EXPECT_EQ(Pixel(left4 + 3, (box4.top + box4.bottom) / 2), RGB(0xFF, 0xFF, 0xFF));
    }
  }
  settings::ClipboardMarkersOptions[1] = saved;
}

TEST_F(ThumbViewTest, AFoldersPictureIsKnownWhileThumbnailsAreShown) {
  const std::wstring album = folder_ + L"\\album";
  ::CreateDirectoryW(album.c_str(), nullptr);
  ASSERT_TRUE(testing_images::WriteSolidBmp(album + L"\\cover.jpg.bmp", 8, 8, RGB(1, 2, 3)));
  ASSERT_TRUE(testing_images::WriteSolidBmp(album + L"\\folder.jpg", 8, 8, RGB(1, 2, 3)));
  ShowView(kViewDetails);
  EXPECT_EQ(painter->GetFolderPictureSource(album), L"");
  ShowView(kViewThumbs1);
  EXPECT_EQ(painter->GetFolderPictureSource(album), album + L"\\folder.jpg");
}

TEST_F(ThumbViewTest, ThumbnailErrorStopsCreationWithOneMessage) {
  struct FullDisk : ThumbnailSource {
    bool Make(const std::wstring&, int, int, int, ThumbPicture&, DWORD& error) override {
      error = ERROR_DISK_FULL;
      return false;
    }
  } source;
  painter->Thumbs().SetSource(&source);
  std::vector<std::wstring> messages;
  painter->ThumbErrorNotice = [&](const std::wstring& text, const std::wstring&) { messages.push_back(text); };
  ShowView(kViewThumbs1);
  nvtest::PumpUntil([&] { return !messages.empty(); });
  nvtest::PumpUntilIdle();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_FALSE(messages[0].empty());  // the system's text for a full disk
  EXPECT_TRUE(painter->StopThumbs);
  EXPECT_EQ(State(1), 0);  // not marked failed: tried again by the next pass
}

TEST_F(ThumbViewTest, DetailsRowsShowSizeBarsAndDuplicateGroups) {
  // Two groups of duplicates, sorted by the Dupes column.
  const int dupes = model.Cols.ColIndexById(kColDupes);
  model.Cols.Columns[dupes].Visible = true;
  model.Cols.Columns[dupes].Width = 50;
  model.Cols.ColumnOrder.erase(std::find(model.Cols.ColumnOrder.begin(), model.Cols.ColumnOrder.end(), dupes));
  model.Cols.ColumnOrder.insert(model.Cols.ColumnOrder.begin(), dupes);
  model.Cols.Columns[kColSize].Visible = true;
  model.Cols.Columns[kColSize].Width = 150;
  model.Cols.Columns[kColSize].BarMode = kSizeBars;
  const wchar_t* groups[] = {L"1", L"1", L"2", L"2", L"2"};
  for (int i = 0; i < 5; ++i) model.Store.Cells.Set(dupes, i, groups[i]);
  model.Sort.SortColumn = static_cast<std::int16_t>(dupes);
  painter->DupeCriteria = 8;
  ShowView(kViewDetails);
  nvtest::SaveScreenshot(window_.get(), L"details_size_bars_dupes");
  // The Dupes cells carry the group colour; the size cell has its bars.
  const RECT d0 = painter->Layout.CellRect(model.Cols, dupes, 0);
  const COLORREF group = Pixel(d0.right - 4, d0.top + 3);
  // Group 1 is odd: the colour a shade lighter.
  EXPECT_TRUE(Near(group, static_cast<COLORREF>(AdjustLightness(RGB(0x6B, 0xB5, 0x24), 3)))) << std::hex << group << " at " << std::dec << d0.right - 4 << "," << d0.top + 3;
  const RECT s0 = painter->Layout.CellRect(model.Cols, kColSize, 0);
  const int barsLeft = s0.right - 58;
  bool blue = false;
  for (int x = barsLeft; x < s0.right && !blue; ++x) {
    const COLORREF c = Pixel(x, (s0.top + s0.bottom) / 2);
    blue = GetBValue(c) > GetRValue(c) + 40;
  }
  EXPECT_TRUE(blue);
}

}  // namespace
}  // namespace nv
