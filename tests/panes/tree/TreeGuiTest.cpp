// The tree on a real host window: roots, browsing, clicks, glyphs, keys.
#include "TreeFixture.h"
#include "mainwindow/load/Closing.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/shell/MessagePump.h"

namespace nvtest {
namespace {

using nv::SpecialFolders;

int32_t EntryNode(int e) { return SpecialFolders()[e].nodeIndex; }

TEST_F(TreeTest, RootsAppearInTheirFixedOrder) {
  BuildTree({L"C:\\"});
  const auto& sf = SpecialFolders();
  std::vector<std::wstring> expected = {sf[nv::kSfQuickRoot].caption, sf[nv::kSfThisPC].caption};
  if (!sf[nv::kSfLinks].fsPath.empty()) expected.push_back(sf[nv::kSfLinks].caption);
  for (int e : {nv::kSfDesktop, nv::kSfDocuments, nv::kSfDownloads}) expected.push_back(sf[e].caption);
  if (!sf[nv::kSfOneDrive].fsPath.empty()) expected.push_back(sf[nv::kSfOneDrive].caption);
  expected.push_back(sf[nv::kSfUserFolder].caption);
  expected.push_back(tree_->Node(tree_->FirstDriveNode).Caption);
  expected.push_back(sf[nv::kSfRecycleBin].caption);
  expected.push_back(sf[nv::kSfNetwork].caption);
  EXPECT_EQ(RowCaptions(), expected);
  EXPECT_EQ(tree_->Node(tree_->FirstDriveNode).Path, L"C:");
  SaveScreenshot(parent_, L"tree_roots");
  // A special folder's children are named below its namespace form.
  const auto& docs = sf[nv::kSfDocuments];
  ASSERT_FALSE(docs.fsPath.empty());
  const std::wstring made = nv::AddBackslash(docs.fsPath) + L"nvTreeTest";
  ::CreateDirectoryW(made.c_str(), nullptr);
  const int32_t docsNode = EntryNode(nv::kSfDocuments);
  tree_->ToggleNode(docsNode, true, false);
  int32_t child = -1;
  EXPECT_TRUE(tree_->NodeIDFromPath(docs.nsForm + L"\\nvTreeTest", child));
  EXPECT_EQ(tree_->Node(child).Parent, docsNode);
  EXPECT_EQ(nv::MapSpecialRootPath(tree_->NodePath(child)), nv::AddBackslash(made));
  ::RemoveDirectoryW(made.c_str());
  // Roots that the settings switch off stay in the table but get no row.
  nv::settings::ShowSpecFolderOptions[nv::kSfRecycleBin] = 0;
  nv::settings::ShowSpecFolderOptions[nv::kSfQuickRoot] = 0;
  tree_->InitTree(false);
  tree_->Redraw(0);
  expected.erase(std::find(expected.begin(), expected.end(), sf[nv::kSfRecycleBin].caption));
  expected.erase(expected.begin());
  EXPECT_EQ(RowCaptions(), expected);
  EXPECT_TRUE(tree_->Node(EntryNode(nv::kSfRecycleBin)).Detached);
}

TEST_F(TreeTest, RootsSwitchedOffOrMissing) {
  std::vector<std::pair<std::wstring, int32_t>> added;
  tree_->Events.NodeAdded = [&](const std::wstring& path, int32_t id) { added.emplace_back(path, id); };
  nv::settings::ShowSpecFolderOptions[nv::kSfDesktop] = 0;
  BuildTree({L"C:\\"});
  ASSERT_FALSE(added.empty());
  EXPECT_EQ(added[0], (std::pair<std::wstring, int32_t>{L"", 0}));  // the tree root, with an empty path
  const int32_t desktop = EntryNode(nv::kSfDesktop);
  ASSERT_NE(desktop, -1);
  EXPECT_TRUE(tree_->Node(desktop).Detached);
  EXPECT_TRUE(tree_->Node(desktop).ChildrenPending);
  EXPECT_FALSE(tree_->IsNodeShown(desktop));
  const auto& sf = SpecialFolders();
  if (sf[nv::kSfOneDrive].fsPath.empty()) {
    EXPECT_EQ(EntryNode(nv::kSfOneDrive), -1);
  }
  // This PC is never hidden.
  tree_->NodeDetached(EntryNode(nv::kSfThisPC), true);
  EXPECT_FALSE(tree_->Node(EntryNode(nv::kSfThisPC)).Detached);
  // Browsing into a detached branch selects nothing.
  bool failed = false, detached = false;
  const int32_t selected = tree_->SelNodeId();
  EXPECT_FALSE(tree_->BrowseTo(sf[nv::kSfDesktop].nsForm, true, 0, false, true, true, false, &failed, &detached));
  EXPECT_TRUE(detached);
  EXPECT_EQ(tree_->SelNodeId(), selected);
  // An empty path browses to This PC.
  EXPECT_TRUE(tree_->BrowseTo(L"", true, 0, false, true, true, false));
  EXPECT_EQ(tree_->SelNodeId(), EntryNode(nv::kSfThisPC));
  nv::settings::ShowSpecFolderOptions[nv::kSfDesktop] = 1;
}

TEST_F(TreeTest, BrowsingToADeepPathReadsTheWayAndShowsTheNode) {
  const std::wstring root = nv::AddBackslash(ScratchDir()) + L"browse";
  std::vector<std::wstring> folders = {L"one\\two\\three\\four"};
  for (int i = 0; i < 30; ++i) folders.push_back(L"one\\sib" + std::to_wstring(i));
  MakeFolders(root, folders);
  BuildTree({nv::AddBackslash(root.substr(0, 2))});
  const std::wstring target = root + L"\\one\\two\\three";
  int32_t id = -1;
  ASSERT_TRUE(tree_->BrowseTo(target, true, 2, false, true, true, true, nullptr, nullptr, &id));
  EXPECT_EQ(tree_->SelNodeId(), id);
  EXPECT_EQ(tree_->NodePath(id), nv::AddBackslash(target));
  for (int32_t n = tree_->Node(id).Parent; n != EntryNode(nv::kSfThisPC); n = tree_->Node(n).Parent)
    EXPECT_TRUE(tree_->Node(n).Expanded) << tree_->Node(n).Caption;
  EXPECT_TRUE(tree_->IsNodeShown(id));
  EXPECT_TRUE(tree_->IsRowVisible(tree_->RowOfNode(id)));
  // Siblings on the way were read; the final folder was expanded with its child.
  const int32_t one = tree_->Node(tree_->Node(id).Parent).Parent;
  EXPECT_EQ(tree_->Node(one).ChildCount, 31);
  EXPECT_EQ(tree_->Node(id).ChildCount, 1);
  ASSERT_FALSE(announced_.empty());
  EXPECT_TRUE(nv::IsSamePath(announced_.back().location, target));
  SaveScreenshot(parent_, L"tree_browse");
  // A host tall enough for every row needs no vertical bar any more.
  tree_->Move(0, 0, 300, 8000, true, false);
  ASSERT_GE(tree_->VisibleRowCountValue(), tree_->RowCount());
  EXPECT_EQ(tree_->ScrollTopRow(), 0);
  EXPECT_EQ(tree_->TopRow(), 0);
}

TEST_F(TreeTest, PathTracingFollowsTheAnnouncedLocation) {
  const std::wstring root = nv::AddBackslash(ScratchDir()) + L"tracing";
  MakeFolders(root, {L"x\\y\\z", L"w"});
  BuildTree({nv::AddBackslash(root.substr(0, 2))});
  nv::settings::TPTWidth = 2;
  nv::settings::TPTMarkNodes = 1;
  tree_->TreeStyle(tree_->Options() | nv::kOptPathTracing);
  int32_t id = -1;
  ASSERT_TRUE(tree_->BrowseTo(root + L"\\x\\y", true, 2, false, true, true, true, nullptr, nullptr, &id));
  tree_->Refresh(true);
  PumpUntilIdle();
  EXPECT_EQ(tree_->TracedPath(), tree_->NodePath(id));
  // The list shows a folder below a closed branch: tracing stops at the deepest shown node.
  tree_->ToggleNode(id, true, false);
  tree_->SyncToPath(root + L"\\x\\y\\z\\", true, false);
  tree_->OtherLocation = root + L"\\x\\y\\z\\";
  tree_->UpdateTracedPath(true);
  EXPECT_EQ(tree_->TracedPath(), tree_->NodePath(id));
  // Sections and a boxed branch in the same picture.
  nv::settings::TreeSectionColors = L"|0055AA,F5F8FC|||773311,F8F0E0|006622,D0F8E0|225544,EFFAFF";
  tree_->TreeStyle(tree_->Options() | nv::kOptSections | nv::kOptHighlights);
  EXPECT_EQ(tree_->SectionColor(EntryNode(nv::kSfDocuments), false, true), 0xFCF8F5);  // section 0's row colour
  EXPECT_EQ(tree_->SectionColor(EntryNode(nv::kSfNetwork), true, false), 0x445522);    // section 5's text colour
  EXPECT_EQ(tree_->SectionColor(tree_->FirstDriveNode, false, false), tree_->SectionColor(-1, false, false));
  int32_t x = -1;
  ASSERT_TRUE(tree_->NodeIDFromPath(root + L"\\x", x));
  tree_->SetNodeMark(nv::kMarkBox, x, true, 0, 0);
  int32_t color = 0, owner = -1;
  EXPECT_TRUE(tree_->FindBoxedBranch(id, color, owner));
  EXPECT_EQ(owner, x);
  tree_->Redraw(nv::kRedrawNow);
  PumpUntilIdle();
  SaveScreenshot(parent_, L"tree_tracing");
  nv::settings::TreeSectionColors.clear();
}

TEST_F(TreeTest, PressOnANodeAndReleaseOutsideLeavesTheLocation) {
  BuildTree({L"C:\\"});
  const int32_t pc = EntryNode(nv::kSfThisPC);
  tree_->SelectNodeByID(pc);
  PumpUntilIdle();
  announced_.clear();
  const int32_t drive = tree_->FirstDriveNode;
  const POINT p = CaptionPoint(drive);
  tree_->OnMouseDown(1, 0, static_cast<float>(p.x), static_cast<float>(p.y));
  EXPECT_EQ(tree_->SelNodeId(), drive);  // the press selects at once
  tree_->OnMouseUp(1, 0, -20.0f, static_cast<float>(p.y));
  EXPECT_EQ(tree_->SelNodeId(), pc);
  EXPECT_TRUE(announced_.empty());
  // Released on the same node, the click announces the drive.
  tree_->OnMouseDown(1, 0, static_cast<float>(p.x), static_cast<float>(p.y));
  tree_->OnMouseUp(1, 0, static_cast<float>(p.x), static_cast<float>(p.y));
  ASSERT_EQ(announced_.size(), 1u);
  EXPECT_EQ(announced_[0].location, L"C:\\");
  EXPECT_EQ(tree_->PrevSelNodeId(), drive);
}

TEST_F(TreeTest, GlyphClicksToggleWithoutMovingTheSelection) {
  const std::wstring root = nv::AddBackslash(ScratchDir()) + L"glyph";
  MakeFolders(root, {L"a\\inner", L"b", L"empty"});
  BuildTree({nv::AddBackslash(root.substr(0, 2))});
  int32_t id = -1;
  ASSERT_TRUE(tree_->BrowseTo(root, true, 1, false, true, true, false, nullptr, nullptr, &id));
  PumpUntilIdle();
  const int32_t selected = tree_->SelNodeId();
  announced_.clear();
  ASSERT_TRUE(tree_->NodeChildrenPending(id));
  EXPECT_FALSE(tree_->NodeExpanded(id));
  // Real clicks through the host window.
  POINT g = GlyphPoint(id);
  Click(tree_->hWnd(), g.x, g.y);
  PumpUntilIdle();
  EXPECT_TRUE(tree_->NodeExpanded(id));
  EXPECT_EQ(tree_->Node(id).ChildCount, 3);
  EXPECT_EQ(tree_->SelNodeId(), selected);
  EXPECT_TRUE(announced_.empty());
  // Children were probed: "a" may be expanded, "empty" and "b" show no glyph.
  int32_t a = -1, empty = -1;
  ASSERT_TRUE(tree_->NodeIDFromPath(root + L"\\a", a));
  ASSERT_TRUE(tree_->NodeIDFromPath(root + L"\\empty", empty));
  EXPECT_TRUE(tree_->Node(a).ChildrenPending);
  EXPECT_FALSE(tree_->Node(empty).ChildrenPending);
  SaveScreenshot(parent_, L"tree_glyph_open");
  g = GlyphPoint(id);
  Click(tree_->hWnd(), g.x, g.y);
  PumpUntilIdle();
  EXPECT_FALSE(tree_->NodeExpanded(id));
  EXPECT_EQ(tree_->SelNodeId(), selected);
}

TEST_F(TreeTest, ButtonsRaiseTheirEvents) {
  const std::wstring root = nv::AddBackslash(ScratchDir()) + L"buttons";
  MakeFolders(root, {L"a\\b\\c", L"d"});
  BuildTree({nv::AddBackslash(root.substr(0, 2))});
  int32_t id = -1;
  ASSERT_TRUE(tree_->BrowseTo(root, true, 1, false, true, true, false, nullptr, nullptr, &id));
  int menus = 0, whiteMiddle = 0;
  bool menuOnNode = false;
  std::vector<int> clickButtons;
  bool handle = false;
  tree_->Events.ContextMenuRequest = [&](bool onNode, int, bool, bool) {
    ++menus;
    menuOnNode = onNode;
  };
  tree_->Events.MiddleClickOnWhite = [&](int, int, float, float) { ++whiteMiddle; };
  tree_->Events.NodeClick = [&](const std::wstring&, int button, int, bool& handled) {
    clickButtons.push_back(button);
    handled = handle;
  };
  const POINT p = CaptionPoint(id);
  const float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
  tree_->OnMouseDown(2, 0, x, y);
  tree_->OnMouseUp(2, 0, x, y);
  EXPECT_EQ(menus, 1);
  EXPECT_TRUE(menuOnNode);
  // Middle clicks act as Ctrl+left clicks when the custom action says so.
  nv::settings::CEAActions[13] = 1;
  tree_->OnMouseDown(4, 0, x, y);
  tree_->OnMouseUp(4, 0, x, y);
  const float white = static_cast<float>(tree_->RowHeightValue() * (tree_->RowCount() + 2));
  tree_->OnMouseDown(4, 0, 5.0f, white);
  tree_->OnMouseUp(4, 0, 5.0f, white);
  EXPECT_EQ(whiteMiddle, 1);
  nv::settings::CEAActions[13] = 0;
  // A handled click announces nothing.
  handle = true;
  announced_.clear();
  tree_->OnMouseDown(1, 0, x, y);
  tree_->OnMouseUp(1, 0, x, y);
  EXPECT_TRUE(announced_.empty());
  EXPECT_EQ(clickButtons, (std::vector<int>{1, 1}));
  // Ctrl on a glyph closes the whole branch.
  handle = false;
  if (!tree_->NodeExpanded(id)) tree_->ToggleNode(id, true, false);
  int32_t a = -1;
  ASSERT_TRUE(tree_->NodeIDFromPath(root + L"\\a", a));
  tree_->ToggleNode(a, true, false);
  ASSERT_TRUE(tree_->NodeExpanded(a));
  tree_->Redraw(0);
  const POINT g = GlyphPoint(id);
  tree_->OnMouseDown(1, 2, static_cast<float>(g.x), static_cast<float>(g.y));
  tree_->OnMouseUp(1, 2, static_cast<float>(g.x), static_cast<float>(g.y));
  EXPECT_FALSE(tree_->NodeExpanded(id));
  EXPECT_FALSE(tree_->NodeExpanded(a));
}

TEST_F(TreeTest, HoldingAKeyAnnouncesOnlyWhereItIsReleased) {
  BuildTree({L"C:\\"});
  tree_->SelectNodeByID(EntryNode(nv::kSfThisPC));
  ::SetFocus(tree_->hWnd());
  PumpUntilIdle();
  announced_.clear();
  const int32_t start = tree_->RowOfNode(tree_->SelNodeId());
  for (int i = 0; i < 3; ++i) ::SendMessageW(tree_->hWnd(), WM_KEYDOWN, VK_DOWN, 0x00500001);
  EXPECT_TRUE(announced_.empty());
  ::SendMessageW(tree_->hWnd(), WM_KEYUP, VK_DOWN, static_cast<LPARAM>(0xC0500001u));
  ASSERT_EQ(announced_.size(), 1u);
  EXPECT_EQ(announced_[0].location, tree_->NodePath(tree_->NodeAtRow(start + 3)));
  // A release without its press on the tree is ignored.
  ::SendMessageW(tree_->hWnd(), WM_KEYUP, VK_UP, static_cast<LPARAM>(0xC0480001u));
  EXPECT_EQ(announced_.size(), 1u);
}

TEST_F(TreeTest, KeysMoveBetweenSiblingsParentsAndChildren) {
  const std::wstring root = nv::AddBackslash(ScratchDir()) + L"keys";
  MakeFolders(root, {L"a\\a1", L"b", L"c"});
  BuildTree({nv::AddBackslash(root.substr(0, 2))});
  int32_t c = -1;
  ASSERT_TRUE(tree_->BrowseTo(root + L"\\c", true, 1, false, true, true, false, nullptr, nullptr, &c));
  int32_t a = -1, b = -1;
  ASSERT_TRUE(tree_->NodeIDFromPath(root + L"\\a", a));
  ASSERT_TRUE(tree_->NodeIDFromPath(root + L"\\b", b));
  const int32_t parent = tree_->Node(c).Parent;
  struct Step {
    UINT key;
    int shift;
    int32_t expected;
  };
  const Step steps[] = {
      {VK_DOWN, 2, a},        // Ctrl+Down on the last child wraps to the first
      {VK_UP, 2, c},          // and back
      {VK_UP, 0, b},
      {VK_BACK, 0, parent},
      {VK_RIGHT, 0, a},       // an open folder: to its first child
      {VK_RIGHT, 0, a},       // a closed folder with children opens, the selection stays
      {VK_LEFT, 0, a},        // and closes again
      {VK_LEFT, 0, parent},
  };
  for (const auto& s : steps) {
    tree_->OnKeyDown(s.key, s.shift);
    EXPECT_EQ(tree_->SelNodeId(), s.expected) << "key " << s.key << " shift " << s.shift;
  }
  tree_->OnKeyDown(VK_DOWN, 0);
  tree_->OnKeyDown(VK_DOWN, 0);
  PumpUntilIdle();
  SaveScreenshot(parent_, L"tree_keys");
  // A double click on a row toggles its node and skips the following click.
  tree_->SelectNodeByID(a);
  const POINT p = CaptionPoint(a);
  const bool before = tree_->NodeExpanded(a);
  tree_->OnMouseDown(1, 0, static_cast<float>(p.x), static_cast<float>(p.y));
  tree_->OnMouseUp(1, 0, static_cast<float>(p.x), static_cast<float>(p.y));
  tree_->OnDblClick();
  EXPECT_NE(tree_->NodeExpanded(a), before);
}

TEST_F(TreeTest, TypingFindsTheNextMatchingRow) {
  const std::wstring root = nv::AddBackslash(ScratchDir()) + L"typing";
  MakeFolders(root, {L"dog", L"delta", L"apple", L"dove"});
  BuildTree({nv::AddBackslash(root.substr(0, 2))});
  nv::settings::TAFEnabled = 1;
  nv::settings::TAFTimeout = 5000;
  nv::settings::TAFAllowRepeatedChars = 0;
  nv::settings::TAFMatchAnywhere = 0;
  int32_t id = -1;
  ASSERT_TRUE(tree_->BrowseTo(root, true, 2, false, true, true, false, nullptr, nullptr, &id));
  tree_->Redraw(0);
  auto caption = [&] { return tree_->Node(tree_->SelNodeId()).Caption; };
  tree_->OnKeyChar(L'd');
  EXPECT_EQ(caption(), L"delta");
  tree_->OnKeyChar(L'd');  // the repeated first letter cycles
  EXPECT_EQ(caption(), L"dog");
  tree_->OnKeyChar(L'd');
  EXPECT_EQ(caption(), L"dove");
  tree_->OnKeyChar(L'o');  // "ddo" matches nothing: the selection stays
  EXPECT_EQ(caption(), L"dove");
}

TEST_F(TreeTest, DragsStartOnlyFarFromThePressOnADraggableNode) {
  BuildTree({L"C:\\"});
  const int32_t drive = tree_->FirstDriveNode;
  const POINT p = CaptionPoint(drive);
  const float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
  tree_->OnMouseDown(1, 0, x, y);
  EXPECT_FALSE(tree_->CanStartDrag(drive, 1, x + 5, y + 5));   // not far enough
  EXPECT_TRUE(tree_->CanStartDrag(drive, 1, x + 30, y));
  EXPECT_FALSE(tree_->CanStartDrag(drive, 4, x + 30, y));      // never the middle button
  nv::settings::DisallowDraggingOptions[2] = 1;                // no dragging drives
  EXPECT_FALSE(tree_->CanStartDrag(drive, 1, x + 30, y));
  nv::settings::DisallowDraggingOptions[2] = 0;
  EXPECT_FALSE(tree_->CanStartDrag(EntryNode(nv::kSfThisPC), 1, x + 30, y));
  tree_->OnMouseUp(1, 0, x, y);
}

TEST_F(TreeTest, AClickFromOutsideIsEatenWhenTheSettingAsks) {
  BuildTree({L"C:\\"});
  const int32_t pc = EntryNode(nv::kSfThisPC);
  tree_->SelectNodeByID(pc);
  int downs = 0;
  tree_->Events.TreeMouseDown = [&](int, int, float, float) { ++downs; };
  nv::settings::EatAlienMouseDown = 1;
  // The pointer is elsewhere: the program's window did not see it.
  nv::TreeCursorPosition() = [] { return POINT{-30000, -30000}; };
  const POINT p = CaptionPoint(tree_->FirstDriveNode);
  tree_->OnMouseMove(0, static_cast<float>(p.x), static_cast<float>(p.y));
  tree_->OnMouseDown(1, 0, static_cast<float>(p.x), static_cast<float>(p.y));
  EXPECT_EQ(downs, 1);                      // reported
  EXPECT_EQ(tree_->SelNodeId(), pc);        // but it selects nothing
  nv::settings::EatAlienMouseDown = 0;
  nv::TreeCursorPosition() = [] {
    POINT c{};
    ::GetCursorPos(&c);
    return c;
  };
}

TEST_F(TreeTest, TheGliderAppearsAtTheEdgeAndReportsItsButtons) {
  BuildTree({L"C:\\"});
  nv::settings::GliderBtns = L"+gcopy,+gmove,gcpaste";
  nv::settings::GliderOptions[0] = 2;  // right edge
  nv::settings::GliderOptions[4] = 1;  // wide zone
  nv::settings::GliderOptions[6] = 1;  // snap to the edge
  tree_->TreeStyle(tree_->Options() | nv::kOptGlider);
  tree_->InitGlider();
  std::vector<std::wstring> clicks, hovers;
  tree_->Events.GliderButton = [&](std::wstring& key, const std::wstring&, bool hover, int&, int&) {
    if (key == L"?") key = L"gcopy,";  // only copying is possible now
    else if (hover) hovers.push_back(key);
    else clicks.push_back(key);
  };
  RECT client{};
  ::GetClientRect(tree_->hWnd(), &client);
  const RECT cap = tree_->CaptionRect(tree_->FirstDriveNode);
  const int32_t y = (cap.top + cap.bottom) / 2, x = client.right - 5;
  for (int i = 0; i < 6; ++i) tree_->OnMouseMove(0, static_cast<float>(x - i), static_cast<float>(y));
  ASSERT_EQ(tree_->GliderNodeId(), tree_->FirstDriveNode);
  const RECT bar = tree_->GliderBar();
  EXPECT_LE(bar.right, client.right);
  // Over the first button (copy: available), then a click on it.
  // One button per row: the first cell is the bar's top square.
  const int32_t bx = (bar.left + bar.right) / 2, by = bar.top + (bar.right - bar.left) / 2;
  tree_->OnMouseMove(0, static_cast<float>(bx), static_cast<float>(by));
  tree_->OnMouseDown(1, 0, static_cast<float>(bx), static_cast<float>(by));
  tree_->OnMouseUp(1, 0, static_cast<float>(bx), static_cast<float>(by));
  EXPECT_EQ(clicks, (std::vector<std::wstring>{L"gcopy"}));
  ASSERT_FALSE(hovers.empty());
  EXPECT_EQ(hovers.front(), L"gcopy");
  PumpUntilIdle();
  SaveScreenshot(parent_, L"tree_glider");
  // A right click opens its settings menu: two buttons per row.
  nv::GliderMenuChoice() = [](std::vector<nv::PopupItem>& items) {
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const nv::PopupItem& i) { return i.lID == 52 && i.fChecked; }));
    return 12;
  };
  tree_->OnMouseDown(2, 0, static_cast<float>(bx), static_cast<float>(by));
  tree_->OnMouseUp(2, 0, static_cast<float>(bx), static_cast<float>(by));
  nv::GliderMenuChoice() = nullptr;
  EXPECT_EQ(nv::settings::GliderOptions[1], 2);
  // Leaving the pane hides it.
  tree_->OnMouseLeave();
  EXPECT_EQ(tree_->GliderNodeId(), -1);
}

// Moves the real pointer and waits until the system reports it there.
void MoveCursorTo(int x, int y) {
  ::SetCursorPos(x, y);
  EXPECT_TRUE(PumpUntil([&] {
    POINT c{};
    ::GetCursorPos(&c);
    return c.x == x && c.y == y;
  }));
}

TEST_F(TreeTest, HoverMarksTheNodeUnderThePointer) {
  BuildTree({L"C:\\"});
  nv::settings::HighlightHoveredItems = 1;
  std::vector<int32_t> hovered;
  tree_->Events.HoverNode = [&](int32_t id, const std::wstring&, const std::wstring&, int32_t, int32_t, bool, bool, int,
                                int32_t, int32_t) { hovered.push_back(id); };
  const int32_t drive = tree_->FirstDriveNode;
  const POINT p = CaptionPoint(drive);
  // The real pointer stands where the moves say: the tree checks what window is under it.
  ::SetForegroundWindow(parent_);
  POINT screen = p;
  ::ClientToScreen(tree_->hWnd(), &screen);
  MoveCursorTo(screen.x, screen.y);
  tree_->OnMouseMove(0, static_cast<float>(p.x), static_cast<float>(p.y));
  // Hovering holds the capture so that a fast exit is still seen.
  EXPECT_TRUE(tree_->IsHoverCaptured());
  EXPECT_EQ(::GetCapture(), tree_->hWnd());
  tree_->OnMouseMove(0, static_cast<float>(p.x + 1), static_cast<float>(p.y));  // same node: no new event
  const float white = static_cast<float>(tree_->RowHeightValue() * (tree_->RowCount() + 2));
  tree_->OnMouseMove(0, 5.0f, white);
  EXPECT_EQ(hovered, (std::vector<int32_t>{drive, -1}));
  tree_->OnMouseMove(0, static_cast<float>(p.x), static_cast<float>(p.y));
  EXPECT_EQ(hovered.back(), drive);
  // A move reported outside the pane (the capture delivers it) lets go.
  tree_->OnMouseMove(0, -5.0f, static_cast<float>(p.y));
  EXPECT_FALSE(tree_->IsHoverCaptured());
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_EQ(hovered.back(), -1);
  EXPECT_EQ(tree_->HoveredNode(), -1);
  nv::settings::HighlightHoveredItems = 0;
}

TEST_F(TreeTest, ProgramItemsRunOnlyOnAnExplicitActivation) {
  const std::wstring root = nv::AddBackslash(ScratchDir()) + L"items";
  MakeFolders(root, {L"x"});
  const std::wstring program = root + L"\\tool.exe";
  ::CloseHandle(::CreateFileW(program.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  BuildTree({L"C:\\"});
  const int32_t pc = EntryNode(nv::kSfThisPC);
  const int32_t item = tree_->addChildNode(pc, nv::kTreeItem, 0, program, L"tool", 0, 0, 0, 0u, 0);
  tree_->Redraw(0);
  int runs = 0;
  tree_->Events.RunItemTarget = [&](const std::wstring&, const std::wstring&) { ++runs; };
  tree_->SelectNodeByID(tree_->FirstDriveNode);
  ::SetFocus(tree_->hWnd());
  // Walk down with the keyboard onto the item and past it.
  while (tree_->SelNodeId() != item) {
    const int32_t before = tree_->SelNodeId();
    SendKey(tree_->hWnd(), VK_DOWN);
    PumpUntilIdle();
    ASSERT_NE(tree_->SelNodeId(), before);
  }
  EXPECT_EQ(runs, 0);
  SendKey(tree_->hWnd(), VK_RETURN);
  PumpUntilIdle();
  EXPECT_EQ(runs, 1);
}

TEST_F(TreeTest, AListingStoppedPartWayLeavesTheNodePending) {
  const std::wstring root = nv::AddBackslash(ScratchDir()) + L"stop";
  MakeFolders(root, {L"a", L"b", L"c", L"d"});
  BuildTree({nv::AddBackslash(root.substr(0, 2))});
  int32_t id = -1;
  ASSERT_TRUE(tree_->BrowseTo(root, true, 1, false, true, true, false, nullptr, nullptr, &id));
  static uint32_t tick = 0;
  nv::SetPumpSources([]() -> uint32_t { return tick += 1000; }, []() { return false; });
  int added = 0;
  tree_->Events.NodeAdded = [&](const std::wstring&, int32_t) {
    if (++added == 2) nv::Stops.FolderReadStopRequest = true;
  };
  tree_->ToggleNode(id, true, false);
  nv::SetPumpSources(nullptr, nullptr);
  EXPECT_LT(tree_->Node(id).ChildCount, 4);
  EXPECT_TRUE(tree_->Node(id).ChildrenPending);
  EXPECT_FALSE(tree_->IsBusy());
  // The next expansion completes the listing.
  tree_->Events.NodeAdded = nullptr;
  tree_->NodeRef(id).Expanded = false;
  tree_->ToggleNode(id, true, false);
  EXPECT_EQ(tree_->Node(id).ChildCount, 4);
  EXPECT_FALSE(tree_->Node(id).ChildrenPending);
}

TEST_F(TreeTest, DrivesArriveInLetterOrderAndGo) {
  BuildTree({L"C:\\", L"Z:\\"});
  const int32_t pc = EntryNode(nv::kSfThisPC);
  auto drivePaths = [&] {
    std::vector<std::wstring> out;
    const auto& n = tree_->Node(pc);
    for (int32_t i = 1; i <= n.ChildCount; ++i)
      if (tree_->Node(n.Children[i]).Kind == nv::kTreeDrive) out.push_back(tree_->Node(n.Children[i]).Path);
    return out;
  };
  EXPECT_EQ(drivePaths(), (std::vector<std::wstring>{L"C:", L"Z:"}));
  nv::SetDriveListSource([] { return std::vector<std::wstring>{L"C:\\", L"D:\\", L"Z:\\"}; });
  EXPECT_TRUE(tree_->DriveChanged(true, false, nv::kDriveArrived, L"D:\\"));
  EXPECT_EQ(drivePaths(), (std::vector<std::wstring>{L"C:", L"D:", L"Z:"}));
  // The last child (Recycle Bin) stays after the drives.
  const auto& n = tree_->Node(pc);
  EXPECT_EQ(n.Children[n.ChildCount], EntryNode(nv::kSfRecycleBin));
  nv::SetDriveListSource([] { return std::vector<std::wstring>{L"C:\\", L"Z:\\"}; });
  EXPECT_TRUE(tree_->DriveChanged(true, false, nv::kDriveResync, L""));
  EXPECT_EQ(drivePaths(), (std::vector<std::wstring>{L"C:", L"Z:"}));
}

}  // namespace
}  // namespace nvtest
