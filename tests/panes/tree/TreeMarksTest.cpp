// What the tree draws over its rows: pool icons and the unavailable mark,
// clipboard marks, recent-location pins and the border.
#include "TreeFixture.h"
#include "mainwindow/history/LocationHistory.h"
#include "panes/tree/LocationMenu.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"

namespace nvtest {
namespace {

using nv::SpecialFolders;

int32_t EntryNode(int e) { return SpecialFolders()[e].nodeIndex; }

// Pixels of exactly `color` inside `rc` of the window as shown.
int CountColor(HWND hwnd, const RECT& rc, COLORREF color) {
  HDC dc = ::GetDC(hwnd);
  int n = 0;
  for (LONG y = rc.top; y < rc.bottom; ++y)
    for (LONG x = rc.left; x < rc.right; ++x)
      if (::GetPixel(dc, x, y) == color) ++n;
  ::ReleaseDC(hwnd, dc);
  return n;
}

void ShowNow(nv::CTarnTree& tree) {
  tree.Redraw(nv::kRedrawNow);
  PumpUntilIdle();
}

// An image pool that records what it was asked to draw.
struct RecordingPool : nv::TreeImageSource {
  std::vector<std::wstring> drawn;
  bool has = true;
  int32_t IndexOf(const std::wstring&) override { return has ? 1 : -1; }
  bool Draw(HDC, const std::wstring& key, int32_t, int32_t, int32_t) override {
    drawn.push_back(key);
    return has;
  }
};

class TreeMarksTest : public TreeTest {
protected:
  void TearDown() override {
    nv::TreeImages() = nullptr;
    nv::settings::TreeOverlayUnavailable = 0;
    nv::settings::ClipboardMarkersOptions[0] = nv::settings::ClipboardMarkersOptions[1] = 0;
    nv::TreeVisualStylesAvailable() = [] { return ::IsThemeActive() != FALSE; };
    nv::RapidAccessList().clear();
    nv::PortableDevices().clear();
    TreeTest::TearDown();
  }
  // A folder node below This PC, drawn at the first rows.
  int32_t AddFolderRoot(const std::wstring& path) {
    int32_t id = -1;
    EXPECT_TRUE(tree_->BrowseTo(path, true, 2, false, true, true, true, nullptr, nullptr, &id));
    return id;
  }
};

TEST_F(TreeMarksTest, PoolIconsAndTheUnavailableMark) {
  BuildTree({L"C:\\"});
  RecordingPool pool;
  nv::TreeImages() = &pool;
  nv::settings::TreeOverlayUnavailable = 1;
  const int32_t custom = tree_->addChildNode(EntryNode(nv::kSfThisPC), nv::kTreeFolder, 0, L"C:\\nvPool", L"pooled",
                                             0, 0, 0, uint32_t{FILE_ATTRIBUTE_DIRECTORY}, 7);
  tree_->SetNodeMissing(custom, true);
  ShowNow(*tree_);
  // The custom icon comes from the pool; the missing node gets the mark, and
  // no other node does.
  EXPECT_EQ(std::count(pool.drawn.begin(), pool.drawn.end(), L"#7"), 1);
  EXPECT_EQ(std::count(pool.drawn.begin(), pool.drawn.end(), L"ovUnavail"), 1);
  nv::settings::TreeOverlayUnavailable = 0;
  pool.drawn.clear();
  ShowNow(*tree_);
  EXPECT_EQ(std::count(pool.drawn.begin(), pool.drawn.end(), L"ovUnavail"), 0);

  // Without the image the tree draws its own red mark below the icon.
  nv::settings::TreeOverlayUnavailable = 1;
  pool.has = false;
  ShowNow(*tree_);
  RECT icon = tree_->RowRect(custom);
  icon.left = tree_->NodeX(custom) - 1;
  icon.right = icon.left + 18;
  icon.bottom += 10;
  EXPECT_GT(CountColor(tree_->hWnd(), icon, RGB(0xD0, 0x20, 0x20)), 8);
  SaveScreenshot(parent_, L"tree_unavailable");
}

TEST_F(TreeMarksTest, ClipboardMarksFollowCutAndCopy) {
  const std::wstring root = nv::AddBackslash(ScratchDir()) + L"clip";
  MakeFolders(root, {L"a", L"b"});
  BuildTree({nv::AddBackslash(root.substr(0, 2))});
  const int32_t a = AddFolderRoot(root + L"\\a");
  int32_t b = -1;
  ASSERT_TRUE(tree_->NodeIDFromPath(root + L"\\b", b));
  nv::settings::DragStatusClasses = L"0000FF|00FF00|81409C";
  nv::settings::ClipboardMarkersOptions[1] = 1;

  // Cut: the node (given with a trailing backslash, other case) gets mark 1
  // and the second colour; its sibling none.
  ASSERT_TRUE(nv::ClipboardSetFiles({nv::AddBackslash(root) + L"A\\"}, DROPEFFECT_MOVE));
  EXPECT_EQ(tree_->UpdateClipboardMarks(true, true, false, 0), 1);
  EXPECT_EQ(tree_->Node(a).ClipboardMark, 1);
  EXPECT_EQ(tree_->Node(b).ClipboardMark, 0);
  EXPECT_EQ(tree_->ClipboardMarkerColor, 0x00FF00);
  ShowNow(*tree_);
  const RECT cap = tree_->CaptionRect(a);
  const RECT bar{tree_->NodeX(a) - 5, cap.top, tree_->NodeX(a), cap.bottom};
  EXPECT_GE(CountColor(tree_->hWnd(), bar, RGB(0, 0xFF, 0)), 3 * (cap.bottom - cap.top) / 2);
  SaveScreenshot(parent_, L"tree_clipboard");

  // Copy: mark 2 and the first colour ("0000FF" is blue).
  ASSERT_TRUE(nv::ClipboardSetFiles({root + L"\\b"}, DROPEFFECT_COPY));
  EXPECT_EQ(tree_->UpdateClipboardMarks(true, true, false, 0), 2);  // a cleared, b marked
  EXPECT_EQ(tree_->Node(a).ClipboardMark, 0);
  EXPECT_EQ(tree_->Node(b).ClipboardMark, 2);
  EXPECT_EQ(tree_->ClipboardMarkerColor, 0xFF0000);
  ShowNow(*tree_);
  EXPECT_EQ(CountColor(tree_->hWnd(), bar, RGB(0, 0xFF, 0)), 0);

  // A redraw that asks for the marks reads the clipboard again.
  ASSERT_TRUE(nv::ClipboardSetFiles({root + L"\\a"}, DROPEFFECT_MOVE));
  tree_->Redraw(nv::kRedrawClipMarks);
  EXPECT_EQ(tree_->Node(a).ClipboardMark, 1);
  EXPECT_EQ(tree_->Node(b).ClipboardMark, 0);

  // Without a check the selected node takes the given mode.
  tree_->UpdateClipboardMarks(false, true, false, 1);
  EXPECT_EQ(tree_->Node(tree_->SelNodeId()).ClipboardMark, 1);
  EXPECT_EQ(tree_->UpdateClipboardMarks(false, false, false, 1), 1);
  nv::settings::DragStatusClasses.clear();
}

TEST_F(TreeMarksTest, PinsMarkRecentLocationsButNeverRoots) {
  const std::wstring root = nv::AddBackslash(ScratchDir()) + L"pins";
  MakeFolders(root, {L"one", L"two", L"three"});
  BuildTree({nv::AddBackslash(root.substr(0, 2))});
  const int32_t one = AddFolderRoot(root + L"\\one");
  int32_t two = -1, three = -1;
  ASSERT_TRUE(tree_->NodeIDFromPath(root + L"\\two", two));
  ASSERT_TRUE(tree_->NodeIDFromPath(root + L"\\three", three));
  nv::RecentLocations recent;
  recent.AddRecentLocation(root + L"\\three");  // oldest: beyond the count
  recent.AddRecentLocation(root + L"\\two\\");
  recent.AddRecentLocation(SpecialFolders()[nv::kSfThisPC].nsForm);
  recent.AddRecentLocation(root + L"\\one");
  tree_->RecentList = &recent;
  nv::settings::RLPCount = 3;
  nv::settings::RLPMatchWithTPT = 0;
  nv::TreeRecentPinColor() = 0x00C000;
  tree_->TreeStyle(tree_->Options() | nv::kOptPins);
  tree_->SetTopRow(tree_->RowOfNode(one) - 3);
  ShowNow(*tree_);
  auto pinned = [&](int32_t node) {
    RECT left = tree_->RowRect(node);
    left.right = left.left + 12;
    return CountColor(tree_->hWnd(), left, RGB(0, 0xC0, 0)) > 0;
  };
  EXPECT_TRUE(pinned(one));
  EXPECT_TRUE(pinned(two));
  EXPECT_FALSE(pinned(three));
  EXPECT_FALSE(pinned(EntryNode(nv::kSfThisPC)));
  SaveScreenshot(parent_, L"tree_pins");
  // The pins go with the option, and without a list.
  tree_->RecentList = nullptr;
  ShowNow(*tree_);
  EXPECT_FALSE(pinned(one));
}

TEST_F(TreeMarksTest, BorderStylesSetWidthFrameAndHitArea) {
  BuildTree({L"C:\\"});
  nv::TreeVisualStylesAvailable() = [] { return true; };
  tree_->TreeStyle(tree_->Options() | nv::kOptFullRow);  // every point of a row hits it
  struct Case {
    int32_t style, width;
    bool hostBorder;
  };
  for (const Case& c : {Case{2, 2, false}, Case{3, 1, false}, Case{1, 0, true}, Case{5, 0, false}}) {
    SCOPED_TRACE(c.style);
    tree_->SetBorderStyle(c.style, 0x0000FF, true);
    EXPECT_EQ(tree_->BorderWidthValue(), c.width);
    EXPECT_EQ((::GetWindowLongW(tree_->hWnd(), GWL_STYLE) & WS_BORDER) != 0, c.hostBorder);
    ShowNow(*tree_);
    const int32_t row0 = tree_->RowTop(tree_->NodeAtRow(0));
    // A point on the frame hits no row; just inside it does.
    EXPECT_EQ(tree_->HitTest(static_cast<float>(std::max(0, c.width - 1)), static_cast<float>(row0 + 2), 1, nullptr,
                             false) == -1,
              c.width > 0);
    EXPECT_EQ(tree_->HitTest(static_cast<float>(c.width), static_cast<float>(row0 + 2), 1, nullptr, false), 0);
    RECT client{};
    ::GetClientRect(tree_->hWnd(), &client);
    const RECT topEdge{0, 0, client.right, c.width};
    EXPECT_EQ(CountColor(tree_->hWnd(), topEdge, RGB(0xFF, 0, 0)), c.width * client.right);
    if (c.style == 2) SaveScreenshot(parent_, L"tree_border");
  }
  // apply false changes nothing; without visual styles the host draws a plain border.
  tree_->SetBorderStyle(3, 0, false);
  EXPECT_EQ(tree_->BorderStyle(), 5);
  nv::TreeVisualStylesAvailable() = [] { return false; };
  tree_->SetBorderStyle(2, 0x0000FF, true);
  EXPECT_EQ(tree_->BorderStyle(), 1);
  EXPECT_EQ(tree_->BorderWidthValue(), 0);
}

TEST_F(TreeMarksTest, AddedFoldersAndDevicesJoinTheRoots) {
  const std::wstring root = nv::AddBackslash(ScratchDir()) + L"roots";
  MakeFolders(root, {L"fav\\inner", L"phone\\DCIM"});
  nv::RapidAccessList() = {L"Favourite>" + root + L"\\fav", L"Gone>" + root + L"\\missing"};
  nv::PortableDevices() = {nv::PortableDeviceEntry{L"\\\\?\\usb#phone", L"", root + L"\\phone", L""}};
  nv::settings::ShowPortableDevices = 1;
  const bool vista = nv::OsIsVistaOrLater;
  nv::OsIsVistaOrLater = true;
  BuildTree({L"C:\\"});
  nv::OsIsVistaOrLater = vista;
  // The added folders sit below the container in list order and are
  // recorded in entries 12 and up; a missing one is marked so.
  const auto& sf = SpecialFolders();
  ASSERT_EQ(static_cast<int>(sf.size()), nv::kSfFirstExtraRoot + 2);
  const int32_t container = EntryNode(nv::kSfQuickRoot);
  ASSERT_EQ(tree_->Node(container).ChildCount, 2);
  const int32_t fav = sf[nv::kSfFirstExtraRoot].nodeIndex;
  EXPECT_EQ(tree_->Node(container).Children[1], fav);
  EXPECT_EQ(tree_->Node(fav).Caption, L"Favourite");
  EXPECT_TRUE(tree_->Node(fav).ChildrenPending);
  EXPECT_TRUE(tree_->Node(sf[nv::kSfFirstExtraRoot + 1].nodeIndex).Missing);
  EXPECT_EQ(tree_->NodePath(fav), root + L"\\fav");
  tree_->ToggleNode(fav, true, false);
  ASSERT_EQ(tree_->Node(fav).ChildCount, 1);
  EXPECT_EQ(tree_->NodePath(tree_->Node(fav).Children[1]), root + L"\\fav\\inner\\");
  // The device: below This PC, before the Recycle Bin, its identifier kept.
  int32_t device = -1;
  const int32_t thisPc = EntryNode(nv::kSfThisPC);
  for (int32_t i = 1; i <= tree_->Node(thisPc).ChildCount; ++i)
    if (tree_->Node(tree_->Node(thisPc).Children[i]).Kind == nv::kTreeDevice) device = tree_->Node(thisPc).Children[i];
  ASSERT_NE(device, -1);
  EXPECT_EQ(tree_->Node(device).TargetPath, L"\\\\?\\usb#phone");
  EXPECT_TRUE(tree_->Node(device).ChildrenPending);
  EXPECT_LT(device, EntryNode(nv::kSfRecycleBin));
  // A folder on the device and a paper folder get their own kinds of node.
  const int32_t onDevice = tree_->AddPathNode(device, root + L"\\phone\\DCIM", true, false);
  ASSERT_NE(onDevice, -1);
  EXPECT_TRUE(tree_->Node(onDevice).ChildrenPending);
  const int32_t paper = tree_->AddPathNode(thisPc, L"paper:Notes", true, false);
  ASSERT_NE(paper, -1);
  EXPECT_FALSE(tree_->Node(paper).ChildrenPending);
  nv::settings::ShowPortableDevices = 0;
  SaveScreenshot(parent_, L"tree_added_roots");
}

// A file inside Links is shown as an item under the Links node; a file
// anywhere else gets no node.
TEST_F(TreeMarksTest, FileInsideLinksBecomesAnItemNode) {
  const std::wstring root = nv::AddBackslash(ScratchDir()) + L"linksroot";
  MakeFolders(root, {L"Links", L"elsewhere"});
  for (const wchar_t* f : {L"\\Links\\Report.lnk", L"\\elsewhere\\note.txt"})
    ::CloseHandle(::CreateFileW((root + f).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  auto& sf = SpecialFolders();
  const std::wstring oldLinks = sf[nv::kSfLinks].fsPath;
  sf[nv::kSfLinks].fsPath = root + L"\\Links";
  BuildTree({L"C:\\"});
  const int32_t links = EntryNode(nv::kSfLinks);
  ASSERT_TRUE(tree_->IsValidNode(links));
  const int32_t item = tree_->AddPathNode(links, root + L"\\Links\\Report.lnk", false, false);
  ASSERT_NE(item, -1);
  EXPECT_EQ(tree_->Node(item).Kind, nv::kTreeItem);
  EXPECT_EQ(tree_->Node(item).Caption, L"Report.lnk");
  EXPECT_EQ(tree_->AddPathNode(links, root + L"\\elsewhere\\note.txt", false, false), -1);
  sf[nv::kSfLinks].fsPath = oldLinks;
}

// The container's own picture comes from the image pool by its key.
class OnePictureKey final : public nv::TreeImageSource {
public:
  int32_t IndexOf(const std::wstring& key) override { return key == L"qroot" ? 7 : -1; }
  bool Draw(HDC, const std::wstring&, int32_t, int32_t, int32_t) override { return false; }
};

TEST_F(TreeMarksTest, ContainerTakesItsPictureFromThePool) {
  auto& sf = SpecialFolders();
  sf[nv::kSfQuickRoot].imageKey = L"qroot";
  BuildTree({L"C:\\"});
  EXPECT_EQ(tree_->Node(EntryNode(nv::kSfQuickRoot)).CustomIcon, -1) << "no pool: no picture";
  EXPECT_EQ(tree_->Node(EntryNode(nv::kSfThisPC)).CustomIcon, 0);
  OnePictureKey pool;
  nv::TreeImageSource* old = nv::TreeImages();
  nv::TreeImages() = &pool;
  BuildTree({L"C:\\"});
  EXPECT_EQ(tree_->Node(EntryNode(nv::kSfQuickRoot)).CustomIcon, 7);
  nv::TreeImages() = old;
  sf[nv::kSfQuickRoot].imageKey.clear();
}

}  // namespace
}  // namespace nvtest
