// Expanding, collapsing and the mini tree, on a real host window.
#include "TreeFixture.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include "util/paths/LocationTables.h"
#include "util/paths/FileQueries.h"
#include "util/paths/PathText.h"
#include "controls/edit/CEdit.h"
#include "util/locations/TypedLocations.h"

namespace nvtest {
namespace {

int32_t EntryNode(int e) { return nv::SpecialFolders()[e].nodeIndex; }

class TreeExpandTest : public TreeTest {
protected:
  void SetUp() override {
    TreeTest::SetUp();
    root_ = nv::AddBackslash(ScratchDir()) + L"expand";
    MakeFolders(root_, {L"a\\inner\\deeper", L"b", L"c\\sub", L"empty"});
    BuildTree({nv::AddBackslash(root_.substr(0, 2))});
  }
  int32_t Browse(const std::wstring& rel, int32_t mode = 1) {
    int32_t id = -1;
    EXPECT_TRUE(tree_->BrowseTo(rel.empty() ? root_ : root_ + L"\\" + rel, true, mode, false, true, true, false,
                                nullptr, nullptr, &id));
    return id;
  }
  std::wstring root_;
};

TEST_F(TreeExpandTest, AnEmptyFolderEndsCollapsedWithoutExpansionSign) {
  const int32_t empty = Browse(L"empty");
  tree_->SetChildrenPending(empty, true);
  tree_->ToggleNode(empty, true, false);
  EXPECT_EQ(tree_->Node(empty).ChildCount, 0);
  EXPECT_FALSE(tree_->Node(empty).Expanded);
  EXPECT_FALSE(tree_->Node(empty).ChildrenPending);
}

TEST_F(TreeExpandTest, CollapsingTheSelectedBranchSelectsAndAnnouncesTheCollapsedNode) {
  const int32_t inner = Browse(L"a\\inner");
  const int32_t a = tree_->Node(inner).Parent;
  const int32_t c = Browse(L"c");
  tree_->SelectNodeByID(inner);
  announced_.clear();
  tree_->ToggleNode(c, false, false);  // another branch: the selection stays
  EXPECT_TRUE(tree_->NodeExpanded(c));
  tree_->ToggleNode(c, false, false);
  EXPECT_FALSE(tree_->NodeExpanded(c));
  EXPECT_EQ(tree_->SelNodeId(), inner);
  EXPECT_TRUE(announced_.empty());
  ASSERT_TRUE(tree_->NodeExpanded(a));
  tree_->ToggleNode(a, false, false);
  EXPECT_EQ(tree_->SelNodeId(), a);
  ASSERT_FALSE(announced_.empty());
  EXPECT_TRUE(nv::IsSamePath(announced_.back().location, root_ + L"\\a"));
}

TEST_F(TreeExpandTest, LockedExpansionRefusesTogglesButNotForcedExpansion) {
  const int32_t a = Browse(L"a");
  tree_->TreeStyle(tree_->Options() | nv::kOptLockExpansion);
  EXPECT_FALSE(tree_->ToggleNode(a, false, false));
  EXPECT_FALSE(tree_->NodeExpanded(a));
  tree_->ExpandNode(true, a, L"", true, false, true, false);
  EXPECT_TRUE(tree_->NodeExpanded(a));
  EXPECT_EQ(tree_->Node(a).ChildCount, 1);
}

TEST_F(TreeExpandTest, OptimizeKeepsOnlyThePathToTheSelection) {
  const int32_t inner = Browse(L"a\\inner", 2);
  const int32_t b = Browse(L"b", 2);
  EXPECT_TRUE(tree_->NodeExpanded(tree_->Node(inner).Parent));
  tree_->SelectNodeByID(b);
  tree_->OptimizeTree(-1, true, false, false);
  EXPECT_FALSE(tree_->NodeExpanded(tree_->Node(inner).Parent));  // "a" collapsed
  for (int32_t n = tree_->Node(b).Parent; n != EntryNode(nv::kSfThisPC); n = tree_->Node(n).Parent)
    EXPECT_TRUE(tree_->NodeExpanded(n));
}

TEST_F(TreeExpandTest, DeepChainsAreBuiltWithoutReadingSiblings) {
  const std::wstring deep = root_ + L"\\a\\inner\\deeper";
  bool added = false;
  EXPECT_EQ(tree_->addPathVirtual(root_ + L"\\a|b", EntryNode(nv::kSfThisPC), added), -1);
  EXPECT_FALSE(added);
  const int32_t id = tree_->addPathVirtual(deep, EntryNode(nv::kSfThisPC), added);
  EXPECT_TRUE(added);
  EXPECT_EQ(tree_->NodePath(id), nv::AddBackslash(deep));
  const int32_t a = tree_->Node(tree_->Node(id).Parent).Parent;
  EXPECT_EQ(tree_->Node(a).ChildCount, 1);  // "inner" only: the chain reads no siblings
  EXPECT_TRUE(tree_->Node(a).Expanded);
  // A second walk reuses every node.
  EXPECT_EQ(tree_->addPathVirtual(deep, EntryNode(nv::kSfThisPC), added), id);
  EXPECT_FALSE(added);
}

TEST_F(TreeExpandTest, MiniTreeHoldsOnlyTheLocationsVisited) {
  nv::settings::MiniTree = 1;
  tree_->InitTree(true);
  tree_->Redraw(0);
  // This PC stays; its children are detached.
  EXPECT_EQ(tree_->RowCount(), 3);  // container, This PC, Network
  int32_t id = -1;
  tree_->BrowseTo(root_ + L"\\b", true, 0, false, true, true, false, nullptr, nullptr, &id);
  EXPECT_TRUE(nv::IsSamePath(tree_->CurrentLocation(), root_ + L"\\b"));
  const int32_t b = tree_->SelNodeId();
  EXPECT_EQ(tree_->Node(b).Caption, L"b");
  EXPECT_EQ(tree_->Node(tree_->Node(b).Parent).ChildCount, 1);  // no siblings read
  nv::settings::MiniTree = 0;
}

TEST_F(TreeExpandTest, RefreshFollowsFoldersMadeAndRemovedOnDisk) {
  const int32_t b = Browse(L"b", 2);
  const int32_t rootNode = tree_->Node(b).Parent;
  const int32_t empty = Browse(L"empty");
  ::CreateDirectoryW((root_ + L"\\new").c_str(), nullptr);
  ::RemoveDirectoryW((root_ + L"\\empty").c_str());
  announced_.clear();
  tree_->RefreshFolder2(root_, false, true);
  int32_t id = -1;
  EXPECT_TRUE(tree_->NodeIDFromPath(root_ + L"\\new", id));
  EXPECT_EQ(tree_->Node(id).Parent, rootNode);
  EXPECT_FALSE(tree_->NodeIDFromPath(root_ + L"\\empty", id));
  EXPECT_EQ(tree_->Node(rootNode).ChildCount, 4);  // a, b, c, new
  // The selected folder went away: a neighbour is selected and announced.
  EXPECT_NE(tree_->SelNodeId(), empty);
  ASSERT_FALSE(announced_.empty());
  EXPECT_EQ(announced_.back().location, tree_->NodePath(tree_->SelNodeId()));
  ::CreateDirectoryW((root_ + L"\\empty").c_str(), nullptr);
  ::RemoveDirectoryW((root_ + L"\\new").c_str());
}

TEST_F(TreeExpandTest, ASelectedFolderThatIsGoneFallsBackToItsParent) {
  const int32_t sub = Browse(L"c\\sub");
  const int32_t c = tree_->Node(sub).Parent;
  ::RemoveDirectoryW((root_ + L"\\c\\sub").c_str());
  announced_.clear();
  tree_->SelectNodeByID(sub);
  EXPECT_EQ(tree_->SelNodeId(), c);
  ASSERT_EQ(announced_.size(), 1u);
  EXPECT_TRUE(nv::IsSamePath(announced_[0].location, root_ + L"\\c"));
  int32_t id = -1;
  EXPECT_FALSE(tree_->NodeIDFromPath(root_ + L"\\c\\sub", id));
  ::CreateDirectoryW((root_ + L"\\c\\sub").c_str(), nullptr);
}

TEST_F(TreeExpandTest, TheLockedTreeKeepsItsSelectionAndColour) {
  const int32_t b = Browse(L"b");
  const int32_t before = tree_->PaneBackColor();
  tree_->TrackLocation(true, tree_->NodePath(b));
  const int32_t lockedColor = tree_->PaneBackColor();
  EXPECT_NE(lockedColor, before);
  tree_->TrackLocation(true, tree_->NodePath(b));  // locking twice keeps the first saved colour
  // The list moves to a folder the tree does not show: the selection stays.
  tree_->TrackLocation(true, root_ + L"\\a\\inner\\");
  EXPECT_EQ(tree_->SelNodeId(), b);
  EXPECT_FALSE(tree_->ShowSelectionValue());
  // Back in step, then unlocked: the old colour returns.
  tree_->TrackLocation(true, tree_->NodePath(b));
  EXPECT_TRUE(tree_->ShowSelectionValue());
  tree_->TrackLocation(false, L"");
  EXPECT_EQ(tree_->PaneBackColor(), before);
}

TEST_F(TreeExpandTest, NearestNodesAndDriveCaptions) {
  Browse(L"a");
  EXPECT_TRUE(nv::IsSamePath(tree_->NearestNodePath(root_ + L"\\a\\x\\y"), root_ + L"\\a"));
  EXPECT_EQ(tree_->NearestNodePath(L"Q:\\nowhere\\"), L"");
  EXPECT_EQ(tree_->DriveCaption(L"\\\\server\\share"), L"");
  EXPECT_EQ(tree_->DriveCaption(root_), tree_->Node(tree_->FirstDriveNode).Caption);
}

TEST_F(TreeExpandTest, RenamesAndMovesDoneElsewhereAreReflected) {
  const int32_t inner = Browse(L"a\\inner", 2);
  const int32_t a = tree_->Node(inner).Parent;
  const int32_t c = Browse(L"c", 2);
  // A new name; a sibling's name changes nothing; a change of case does.
  EXPECT_TRUE(tree_->RenameFolderNode(root_ + L"\\a\\inner", L"renamed", false));
  EXPECT_EQ(tree_->NodePath(inner), root_ + L"\\a\\renamed\\");
  EXPECT_FALSE(tree_->RenameFolderNode(root_ + L"\\b", L"C", false));
  EXPECT_TRUE(tree_->RenameFolderNode(root_ + L"\\c", L"C", false));
  EXPECT_EQ(tree_->Node(c).Caption, L"C");
  // A folder never moves into itself or below it, whatever the letter case.
  bool created = false;
  for (const std::wstring& into : {root_ + L"\\a", root_ + L"\\A\\RENAMED", root_ + L"\\a\\renamed\\deeper"})
    EXPECT_EQ(tree_->MoveFolderNode(root_ + L"\\a", into, L"", created), -1) << into;
  EXPECT_EQ(tree_->Node(a).Parent, tree_->Node(c).Parent);
  // Moving "renamed" into C links the same node there, a level deeper.
  const int32_t level = tree_->Node(inner).Level;
  EXPECT_EQ(tree_->MoveFolderNode(root_ + L"\\a\\renamed", root_ + L"\\C", L"", created), inner);
  EXPECT_EQ(tree_->Node(inner).Parent, c);
  EXPECT_EQ(tree_->Node(inner).Level, level);
  EXPECT_EQ(tree_->NodePath(inner), root_ + L"\\C\\renamed\\");
  EXPECT_EQ(tree_->Node(a).ChildCount, 0);
  // Removing: a folder that still exists stays with onlyWhenGone.
  EXPECT_FALSE(tree_->RemovePathNode(root_ + L"\\b", true, false));
  EXPECT_TRUE(tree_->RemovePathNode(root_ + L"\\b", false, false));
  int32_t id = -1;
  EXPECT_FALSE(tree_->NodeIDFromPath(root_ + L"\\b", id));
}

TEST_F(TreeExpandTest, TheShapeIsSavedAndRebuiltAsLocations) {
  Browse(L"a\\inner", 2);
  Browse(L"c", 2);
  tree_->ToggleNode(tree_->SelNodeId(), true, false);  // c closed again, its child read
  std::vector<std::wstring> open;
  tree_->GetExpandedPaths(open, false);
  ASSERT_FALSE(open.empty());
  EXPECT_EQ(open.back(), root_ + L"\\a\\inner\\");  // only the deepest of a chain
  std::vector<std::wstring> branch;
  int32_t rootNode = -1;
  ASSERT_TRUE(tree_->NodeIDFromPath(root_, rootNode));
  tree_->CollectBranchPaths(rootNode, branch);
  EXPECT_NE(std::find(branch.begin(), branch.end(), L"> " + root_ + L"\\c\\"), branch.end());
  EXPECT_NE(std::find(branch.begin(), branch.end(), root_ + L"\\b\\"), branch.end());
  // Rebuilt from the list: the folders are open again.
  std::wstring list;
  for (const auto& p : open) list += p + L"|";
  tree_->LoadPaths(list, L"|", true, false, 0);
  int32_t inner = -1;
  ASSERT_TRUE(tree_->NodeIDFromPath(root_ + L"\\a\\inner", inner));
  EXPECT_TRUE(tree_->NodeExpanded(tree_->Node(inner).Parent));
  EXPECT_EQ(tree_->Node(inner).ChildCount, 1);  // its subfolders were read
}

TEST_F(TreeExpandTest, RenamingInPlaceRenamesTheFolderOnDisk) {
  MakeFolders(root_, {L"old"});
  const int32_t id = Browse(L"old");
  std::vector<std::wstring> renamed, refused;
  tree_->Events.FolderRenamed = [&](const std::wstring& from, const std::wstring& to, bool) {
    renamed = {from, to};
  };
  nv::SetFileNameMessage([&](const std::wstring&, const std::wstring& text) { refused.push_back(text); });
  std::wstring name;
  bool cancelled = false;
  tree_->LabelEdit(-1, 0, false, name, cancelled);
  ASSERT_TRUE(tree_->IsRenaming());
  EXPECT_EQ(tree_->RenameBox()->Text(), L"old");
  // The badge tells the state of each name as it is typed.
  nv::settings::RenameShowLength = 1;
  struct Check {
    std::wstring name;
    nv::RenameBadgeState state;
  } checks[] = {
      {L"old", nv::RenameBadgeState::Unchanged}, {L"OLD", nv::RenameBadgeState::Capitalization},
      {L"b", nv::RenameBadgeState::Taken},       {L"x|y", nv::RenameBadgeState::Invalid},
      {L"", nv::RenameBadgeState::Invalid},      {std::wstring(300, L'n'), nv::RenameBadgeState::TooLong},
      {L"new name", nv::RenameBadgeState::Free},
  };
  for (const auto& c : checks) {
    std::wstring length;
    EXPECT_EQ(static_cast<int>(tree_->RenameState(c.name, length)), static_cast<int>(c.state)) << c.name;
  }
  std::wstring length;
  tree_->RenameState(L"abc", length);
  EXPECT_EQ(length.substr(0, 3), L"3 (");
  tree_->RenameBox()->Text(L"old2");
  tree_->OnRenameChange();
  PumpUntilIdle();
  SaveScreenshot(parent_, L"tree_rename");
  tree_->RenameBox()->Text(L"old");
  nv::settings::RenameShowLength = 0;
  // A forbidden name keeps the box open and touches nothing.
  tree_->RenameBox()->Text(L"bad|name");
  tree_->LabelEdit(-1, 13, false, name, cancelled);
  EXPECT_TRUE(tree_->IsRenaming());
  EXPECT_EQ(refused.size(), 1u);
  tree_->RenameBox()->Text(L"  fresh ");
  tree_->LabelEdit(-1, 13, false, name, cancelled);
  EXPECT_FALSE(tree_->IsRenaming());
  EXPECT_EQ(name, L"fresh");
  EXPECT_TRUE(nv::FolderExists(root_ + L"\\fresh"));
  EXPECT_FALSE(nv::FolderExists(root_ + L"\\old"));
  EXPECT_EQ(tree_->NodePath(id), root_ + L"\\fresh\\");
  ASSERT_EQ(renamed.size(), 2u);
  EXPECT_EQ(renamed[1], root_ + L"\\fresh");
  // Esc leaves everything as it was.
  tree_->LabelEdit(-1, 0, false, name, cancelled);
  tree_->RenameBox()->Text(L"other");
  tree_->LabelEdit(-1, 27, false, name, cancelled);
  EXPECT_FALSE(tree_->IsRenaming());
  EXPECT_TRUE(nv::FolderExists(root_ + L"\\fresh"));
  nv::SetFileNameMessage({});
  ::RemoveDirectoryW((root_ + L"\\fresh").c_str());
}

TEST_F(TreeExpandTest, TheMiniTreeLoadsItsListOfLocations) {
  nv::settings::MiniTree = 1;
  tree_->InitTree(true);
  const std::wstring list = root_ + L"\\b|> " + root_ + L"\\a|" + root_ + L"\\a\\inner";
  tree_->LoadMiniTree(list, L"|", true, false);
  tree_->Redraw(0);
  int32_t b = -1, a = -1, inner = -1;
  EXPECT_TRUE(tree_->NodeIDFromPath(root_ + L"\\b", b));
  ASSERT_TRUE(tree_->NodeIDFromPath(root_ + L"\\a", a));
  EXPECT_TRUE(tree_->NodeIDFromPath(root_ + L"\\a\\inner", inner));
  EXPECT_FALSE(tree_->NodeExpanded(a));  // "> " keeps it closed
  EXPECT_TRUE(tree_->IsNodeShown(b));
  EXPECT_TRUE(tree_->NodeDetachedValue(EntryNode(nv::kSfNetwork)));
  EXPECT_EQ(tree_->Node(tree_->Node(b).Parent).ChildCount, 2);  // a and b only: siblings are not read
  // Hiding takes a location out again.
  tree_->LoadMiniTree(root_ + L"\\b", L"|", false, true);
  EXPECT_FALSE(tree_->NodeIDFromPath(root_ + L"\\b", b));
  nv::settings::MiniTree = 0;
}

TEST_F(TreeExpandTest, DropStatusNeverLetsAFolderIntoItself) {
  const int32_t inner = Browse(L"a\\inner", 2);
  const int32_t b = Browse(L"b");
  int32_t rootNode = -1;
  ASSERT_TRUE(tree_->NodeIDFromPath(root_, rootNode));
  std::wstring upper = root_ + L"\\A";
  for (auto& ch : upper) ch = static_cast<wchar_t>(towupper(ch));
  struct Case {
    std::wstring source;
    int32_t target;
    int button, shift;
    int32_t expected;
  } cases[] = {
      {root_ + L"\\a", inner, 1, 0, nv::kDropNone},  // into itself, whatever the keys
      {root_ + L"\\a", inner, 1, 1, nv::kDropNone},
      {root_ + L"\\a", inner, 1, 2, nv::kDropNone},
      {root_ + L"\\a", inner, 1, 4, nv::kDropNone},
      {root_ + L"\\a", inner, 2, 0, nv::kDropNone},
      {upper, inner, 1, 2, nv::kDropNone},             // whatever the letter case
      {root_ + L"\\a", b, 1, 0, nv::kDropMove},       // same volume: move
      {root_ + L"\\a", b, 1, 2, nv::kDropCopy},
      {root_ + L"\\a", b, 1, 1, nv::kDropMove},
      {root_ + L"\\a", b, 1, 4, nv::kDropLink},
      {root_ + L"\\a", b, 2, 0, nv::kDropAsk},
      {root_ + L"\\a", rootNode, 1, 0, nv::kDropNone},  // already there
      {root_ + L"\\a", EntryNode(nv::kSfThisPC), 1, 2, nv::kDropNone},
  };
  for (const auto& c : cases) {
    tree_->SetDragSourceLocation(c.source);
    tree_->SelectRow(tree_->RowOfNode(c.target), false, false, 0, false, false, true);
    EXPECT_EQ(tree_->DecideDropStatus(tree_->RowOfNode(c.target), c.button, c.shift, DROPEFFECT_COPY | DROPEFFECT_MOVE),
              c.expected)
        << tree_->NodePath(c.target) << " button " << c.button << " shift " << c.shift;
  }
  EXPECT_TRUE(nv::DroppedFiles(nullptr, false).empty());
}

TEST_F(TreeExpandTest, AFolderDroppedFromOutsideMovesItsNode) {
  const std::wstring outside = nv::AddBackslash(ScratchDir()) + L"outside";
  MakeFolders(outside, {L"moving"});
  const int32_t outsideNode = [&] {
    int32_t id = -1;
    tree_->BrowseTo(outside, true, 2, false, true, true, false, nullptr, nullptr, &id);
    return id;
  }();
  ASSERT_EQ(tree_->Node(outsideNode).ChildCount, 1);
  const int32_t c = Browse(L"c", 2);
  auto data = nv::ShellDataObject(outside + L"\\moving");
  ASSERT_TRUE(data);
  ASSERT_EQ(nv::DroppedFiles(data.get(), false), (std::vector<std::wstring>{outside + L"\\moving"}));
  std::wstring droppedOn, sources;
  tree_->Events.DropFiles = [&](const std::wstring& target, bool, const std::wstring& names, int32_t, int32_t, int32_t,
                                int, int) {
    droppedOn = target;
    sources = names;
    // The main window carries the move out, then ends the drop.
    ::MoveFileExW((outside + L"\\moving").c_str(), (root_ + L"\\c\\moving").c_str(), 0);
    tree_->FinishDrop(true);
  };
  DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  const RECT cap = tree_->CaptionRect(c);
  const float x = static_cast<float>(cap.left + 4), y = static_cast<float>((cap.top + cap.bottom) / 2);
  tree_->OnDragOver(data.get(), effect, 1, 0, x, y, nv::CTarnTree::kDragEnter);
  effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  tree_->OnDragOver(data.get(), effect, 1, 1, x, y, nv::CTarnTree::kDragOverRow);  // Shift: move
  EXPECT_EQ(tree_->DropStatusOf(), nv::kDropMove);
  EXPECT_EQ(tree_->SelNodeId(), c);
  tree_->OnDragDrop(data.get(), DROPEFFECT_MOVE, 1, 1, x, y);
  EXPECT_EQ(droppedOn, root_ + L"\\c\\");
  EXPECT_EQ(sources, outside + L"\\moving" + std::wstring(1, L'\0'));
  int32_t id = -1;
  EXPECT_TRUE(tree_->NodeIDFromPath(root_ + L"\\c\\moving", id));  // the target shows it
  EXPECT_EQ(tree_->Node(outsideNode).ChildCount, 0);                  // the source lost it
  ::RemoveDirectoryW((root_ + L"\\c\\moving").c_str());
}

TEST(TreeStyleTest, NodeIndentIsClamped) {
  nv::CTarnTree t;
  struct Case {
    int32_t given, width;
  };
  const int32_t base = [] {
    nv::CTarnTree probe;
    probe.NodeIndent(1);
    probe.NodeIndent(0);
    return probe.LevelX(0);
  }();
  for (const Case c : {Case{50, 20}, Case{-10, -3}, Case{5, 5}}) {
    t.NodeIndent(c.given);
    EXPECT_EQ(t.LevelX(0) - base, c.width) << c.given;
  }
  // The narrow style keeps its own indent until it is left.
  t.TreeStyle(t.Options() | nv::kOptNarrow);
  const int32_t narrow = t.LevelX(1) - t.LevelX(0);
  t.NodeIndent(10);
  EXPECT_EQ(t.LevelX(1) - t.LevelX(0), narrow);
}

}  // namespace
}  // namespace nvtest

#include "util/filters/GlobalFilter.h"

namespace nvtest {
namespace {

TEST_F(TreeExpandTest, ListingFollowsTheGlobalFilter) {
  std::vector<std::wstring> names;
  ASSERT_EQ(nv::ListSubfolderNames(root_, names), 4);  // a, b, c, empty
  auto& filter = nv::GlobalFilter();
  const auto saved = filter;
  filter.patternCount = 1;
  filter.match = [](const std::wstring&, const std::wstring& name, uint32_t, int32_t&, bool, bool) {
    return name != L"b";
  };
  names.clear();
  EXPECT_EQ(nv::ListSubfolderNames(root_, names), 3);
  EXPECT_EQ(std::count(names.begin(), names.end(), L"b"), 0);
  const int32_t a = Browse(L"a");
  const int32_t parent = tree_->Node(a).Parent;
  tree_->RefreshFolder2(root_, false, true);
  int32_t b = -1;
  EXPECT_FALSE(tree_->NodeIDFromPath(root_ + L"\\b", b));  // hidden by the filter
  EXPECT_EQ(tree_->Node(parent).ChildCount, 3);
  filter = saved;
}

}  // namespace
}  // namespace nvtest
