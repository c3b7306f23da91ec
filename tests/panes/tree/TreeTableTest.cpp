// The node table, sorting and node paths, on a tree without a host.
#include "panes/tree/CTarnTree.h"
#include "util/paths/LocationTables.h"
#include <gtest/gtest.h>

namespace {

using nv::CTarnTree;

int32_t Add(CTarnTree& t, int32_t parent, const std::wstring& name, int32_t kind = nv::kTreeFolder) {
  return t.addChildNode(parent, kind, 0, name, name, 0, 0, 0, 0u, 0);
}

std::vector<std::wstring> ChildCaptions(const CTarnTree& t, int32_t id) {
  std::vector<std::wstring> out;
  const auto& n = t.Node(id);
  for (int32_t i = 1; i <= n.ChildCount; ++i) out.push_back(t.Node(n.Children[i]).Caption);
  return out;
}

TEST(TreeTable, FirstNodeIsTheRootAndOnlyOneRootIsAllowed) {
  CTarnTree t;
  EXPECT_EQ(Add(t, 5, L"root"), 0);
  EXPECT_EQ(t.Node(0).Parent, -1);
  EXPECT_EQ(t.Node(0).Level, -1);
  EXPECT_EQ(Add(t, -1, L"second root"), -1);
  EXPECT_EQ(t.NodeCount(), 1);
  const int32_t a = Add(t, 0, L"a");
  EXPECT_EQ(t.Node(a).Level, 0);
  EXPECT_EQ(t.Node(Add(t, a, L"b")).Level, 1);
}

TEST(TreeTable, FreedSlotsAreReusedInOrderBeforeTheTableGrows) {
  CTarnTree t;
  Add(t, -1, L"root");
  const int32_t p = Add(t, 0, L"p");
  const int32_t a = Add(t, p, L"a"), b = Add(t, p, L"b"), c = Add(t, p, L"c");
  const int32_t count = t.NodeCount();
  t.RemoveChildren(p);
  EXPECT_EQ(t.Node(p).ChildCount, 0);
  EXPECT_EQ(t.NodeCount(), count);
  EXPECT_EQ(Add(t, p, L"x"), a);
  EXPECT_EQ(Add(t, p, L"y"), b);
  EXPECT_EQ(Add(t, p, L"z"), c);
  EXPECT_EQ(Add(t, p, L"w"), count);
}

TEST(TreeTable, RemovingABranchFreesItAllAndKeepsSiblingOrder) {
  CTarnTree t;
  Add(t, -1, L"root");
  const int32_t p = Add(t, 0, L"p");
  const int32_t a = Add(t, p, L"a");
  const int32_t b = Add(t, p, L"b");
  Add(t, p, L"c");
  const int32_t b1 = Add(t, b, L"b1");
  const int32_t b11 = Add(t, b1, L"b11");
  const int32_t count = t.NodeCount();
  t.RemoveNode(b);
  EXPECT_EQ(t.NodeCount(), count);
  EXPECT_EQ(ChildCaptions(t, p), (std::vector<std::wstring>{L"a", L"c"}));
  for (int32_t id : {b, b1, b11}) EXPECT_EQ(t.Node(id).Self, -1) << id;
  EXPECT_EQ(t.Node(a).Self, a);
}

TEST(TreeTable, SortModes) {
  struct Case {
    int32_t mode;
    std::vector<std::wstring> in, out;
  } cases[] = {
      {2, {L"folder10", L"folder9", L"Folder1"}, {L"Folder1", L"folder9", L"folder10"}},
      {0, {L"a", L"B"}, {L"B", L"a"}},
      {1, {L"B", L"a"}, {L"a", L"B"}},
      {1, {L"b", L"a", L"d", L"c", L"f", L"e", L"h", L"g", L"j", L"i"},
       {L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"i", L"j"}},
  };
  for (const auto& c : cases) {
    CTarnTree t;
    Add(t, -1, L"root");
    const int32_t p = Add(t, 0, L"p");
    for (const auto& name : c.in) Add(t, p, name);
    t.SetSortMode(c.mode);
    auto kids = t.Node(p).Children;
    const int32_t zero = kids[0];
    t.SortChildren(kids);
    t.NodeRef(p).Children = kids;
    EXPECT_EQ(ChildCaptions(t, p), c.out) << "mode " << c.mode;
    EXPECT_EQ(kids[0], zero);
  }
}

TEST(TreeTable, DrivesComeTogetherInLetterOrder) {
  CTarnTree t;
  Add(t, -1, L"root");
  const int32_t p = Add(t, 0, L"pc");
  for (const wchar_t* name : {L"Desktop", L"C:", L"Documents", L"A:", L"Network"}) Add(t, p, name);
  auto kids = t.Node(p).Children;
  t.SortDriveChildren(kids);
  t.NodeRef(p).Children = kids;
  EXPECT_EQ(ChildCaptions(t, p), (std::vector<std::wstring>{L"Desktop", L"A:", L"C:", L"Documents", L"Network"}));
}

TEST(TreeTable, MarksAndTheirColours) {
  CTarnTree t;
  Add(t, -1, L"root");
  const int32_t a = Add(t, 0, L"a");
  t.SetNodeMark(nv::kMarkHighlight, a, true, 0x112233, 0);
  t.SetNodeMark(nv::kMarkBox, a, true, 0, 0);
  t.SetNodeMark(nv::kMarkFavorite, -1, true, 0, 0);  // -1: nothing
  EXPECT_TRUE(t.Node(a).Highlighted);
  EXPECT_TRUE(t.Node(a).HasHiliteColors);
  EXPECT_EQ(t.Node(a).HiliteBackOwn, 0x112233);
  EXPECT_TRUE(t.Node(a).Boxed);
  EXPECT_FALSE(t.Node(a).HasBoxColor);
  t.NodeRef(a).Expanded = true;
  EXPECT_EQ(t.GetStats(), L"MaxiTree: Rows=0, Nodes=2, Expanded=1");
  t.ClearMarks(nv::kMarkHighlight);
  EXPECT_FALSE(t.Node(a).Highlighted);
  EXPECT_TRUE(t.Node(a).Boxed);
}

TEST(TreeTable, NodePathsAndLookup) {
  nv::ResetSpecialFolders();
  CTarnTree t;
  auto& sf = nv::SpecialFolders();
  sf[0].nodeIndex = Add(t, -1, L"", nv::kTreeContainer);
  sf[nv::kSfThisPC].nodeIndex = Add(t, 0, sf[nv::kSfThisPC].nsForm, nv::kTreeContainer);
  const int32_t drive = t.addChildNode(sf[nv::kSfThisPC].nodeIndex, nv::kTreeDrive, 3, L"C:", L"System (C:)", 0, 0,
                                       0, 0u, 0);
  const int32_t win = Add(t, drive, L"Windows");
  const int32_t sys = Add(t, win, L"System32");
  EXPECT_EQ(t.NodePath(drive), L"C:\\");
  EXPECT_EQ(t.NodePath(sys), L"C:\\Windows\\System32\\");
  EXPECT_EQ(t.NodePath(sf[nv::kSfThisPC].nodeIndex), sf[nv::kSfThisPC].nsForm);
  int32_t id = -1;
  EXPECT_TRUE(t.NodeIDFromPath(L"c:\\windows\\system32", id));
  EXPECT_EQ(id, sys);
  EXPECT_TRUE(t.NodeIDFromPath(L"C:\\Windows\\System32\\", id));
  EXPECT_EQ(id, sys);
  EXPECT_FALSE(t.NodeIDFromPath(L"C:\\Windows\\Fonts\\", id));
  EXPECT_EQ(id, win);  // the nearest ancestor in the tree
  std::wstring matched;
  bool hasChildren = false;
  EXPECT_EQ(t.FindNodeByPath(L"\\\\", matched, hasChildren, 0), -1);
  // Namespace forms name the same folder in any letter case.
  std::wstring lower = sf[nv::kSfThisPC].nsForm;
  for (auto& ch : lower) ch = static_cast<wchar_t>(towlower(ch));
  EXPECT_EQ(t.IDbyFolder(lower, matched, hasChildren), sf[nv::kSfThisPC].nodeIndex);
  EXPECT_TRUE(t.IsNodeBelow(sys, win));
  EXPECT_FALSE(t.IsNodeBelow(sys, sys));
}

}  // namespace
