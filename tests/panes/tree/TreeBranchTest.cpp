// Filling a branch: folders with and without probing, the Links folder's
// shortcuts, a server's shares, and the re-entry guard.
#include "TreeFixture.h"
#include "app/diag/Logs.h"
#include "app/startup/AppGlobals.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include "util/listing/LocationItems.h"
#include "util/paths/FolderNodes.h"
#include "util/paths/LocationTables.h"
#include "util/paths/NetworkObject.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"

namespace nvtest {
namespace {

int32_t EntryNode(int e) { return nv::SpecialFolders()[e].nodeIndex; }

class TreeBranchTest : public TreeTest {
protected:
  void SetUp() override {
    TreeTest::SetUp();
    root_ = nv::AddBackslash(ScratchDir()) + L"branch";
    MakeFolders(root_, {L"full\\inner", L"hollow", L"links"});
    links_ = root_ + L"\\links";
    nv::SpecialFolders()[nv::kSfLinks].fsPath = links_;
    BuildTree({nv::AddBackslash(root_.substr(0, 2))});
  }
  void TearDown() override {
    nv::settings::CheckSubfoldersExist = 1;
    TreeTest::TearDown();
  }
  int32_t RootNode() {
    int32_t id = -1;
    EXPECT_TRUE(tree_->BrowseTo(root_, true, 0, false, true, true, false, nullptr, nullptr, &id));
    return id;
  }
  int32_t ChildNamed(int32_t parent, const std::wstring& caption) const {
    for (int32_t i = 1; i <= tree_->Node(parent).ChildCount; ++i) {
      const int32_t c = tree_->Node(parent).Children[i];
      if (tree_->Node(c).Caption == caption) return c;
    }
    return -1;
  }
  std::vector<std::wstring> ChildCaptions(int32_t parent) const {
    std::vector<std::wstring> out;
    for (int32_t i = 1; i <= tree_->Node(parent).ChildCount; ++i)
      out.push_back(tree_->Node(tree_->Node(parent).Children[i]).Caption);
    return out;
  }
  std::wstring root_, links_;
};

// With probing, only a folder that has a subfolder shows an expansion sign;
// without, every new folder does. The filled node is no longer pending and
// is expanded only when asked.
TEST_F(TreeBranchTest, NewFoldersGetExpansionSignsByProbing) {
  struct Case {
    int16_t check;
    bool expand;
    bool fullPending, hollowPending;
  };
  const Case cases[] = {{1, true, true, false}, {0, false, true, true}};
  for (const Case& c : cases) {
    nv::settings::CheckSubfoldersExist = c.check;
    const int32_t node = RootNode();
    tree_->RemoveChildren(node);
    tree_->SetChildrenPending(node, true);
    tree_->SetNodeExpanded(node, false);
    tree_->BrowseFrom(node, root_, c.expand);
    EXPECT_FALSE(tree_->Node(node).ChildrenPending);
    EXPECT_EQ(tree_->Node(node).Expanded, c.expand);
    ASSERT_EQ(tree_->Node(node).ChildCount, 3) << c.check;
    EXPECT_EQ(tree_->Node(ChildNamed(node, L"full")).ChildrenPending, c.fullPending) << c.check;
    EXPECT_EQ(tree_->Node(ChildNamed(node, L"hollow")).ChildrenPending, c.hollowPending) << c.check;
    EXPECT_EQ(tree_->Node(ChildNamed(node, L"full")).ChildCount, 0);  // one level only
    // A second fill adds nothing twice.
    tree_->BrowseFrom(node, root_, c.expand);
    EXPECT_EQ(tree_->Node(node).ChildCount, 3);
  }
}

TEST_F(TreeBranchTest, ASecondFillWhileOneRunsIsDroppedAndTraced) {
  const int32_t node = RootNode();
  tree_->RemoveChildren(node);
  nv::DebugLog(L"", false, true);
  tree_->BrowseFromBusy = true;
  tree_->BrowseFrom(node, root_, true);
  tree_->BrowseFromBusy = false;
  EXPECT_EQ(tree_->Node(node).ChildCount, 0);
  EXPECT_NE(nv::DebugLog(L"", true).find(L"BLOCK OUT BrowseFrom!"), std::wstring::npos);
}

// The Links node lists the folder's shortcut files (by their file names), never its subfolders; an empty Links folder is filled again only
// when forced.
TEST_F(TreeBranchTest, TheLinksNodeListsItsShortcuts) {
  const int32_t links = EntryNode(nv::kSfLinks);
  ASSERT_GT(links, 0);
  tree_->BrowseFrom(links, tree_->NodePath(links), true);
  EXPECT_EQ(tree_->Node(links).ChildCount, 0);
  EXPECT_FALSE(tree_->Node(links).ChildrenPending);

  for (const wchar_t* name : {L"beta.lnk", L"alpha.lnk", L"notes.txt"}) {
    nv::UniqueFile f(::CreateFileW((links_ + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
  }
  ::CreateDirectoryW((links_ + L"\\folder").c_str(), nullptr);
  tree_->LoadLinksFolder(false);  // empty before and not forced: stays as it is
  EXPECT_EQ(tree_->Node(links).ChildCount, 0);
  tree_->LoadLinksFolder(true);
  EXPECT_EQ(ChildCaptions(links), (std::vector<std::wstring>{L"alpha.lnk", L"beta.lnk"}));
  const int32_t first = tree_->Node(links).Children[1];
  EXPECT_EQ(tree_->Node(first).Kind, nv::kTreeItem);
  // A filled node is listed again by every call, forced or not.
  ::DeleteFileW((links_ + L"\\beta.lnk").c_str());
  tree_->LoadLinksFolder(false);
  EXPECT_EQ(ChildCaptions(links), (std::vector<std::wstring>{L"alpha.lnk"}));
  // While one fill runs, another returns at once.
  tree_->LinksFolderBusy = true;
  tree_->LoadLinksFolder(true);
  tree_->LinksFolderBusy = false;
  EXPECT_EQ(tree_->Node(links).ChildCount, 1);
}

// A known server's node lists its shares, which are pending and join the
// network object's stored share list; a server without shares adds none.
TEST_F(TreeBranchTest, AServerNodeListsItsShares) {
  nv::ServerListStandIn net({L"\\\\FileSrv", L"\\\\Empty"});
  nv::NetworkObject* old = nv::NetObject();
  nv::NetObject() = &net;
  auto saved = nv::LocationListSeams().serverShares;
  nv::LocationListSeams().serverShares = [](const std::wstring& server, uint32_t& error) {
    if (!nv::EqualsText(server, L"\\\\FileSrv")) {
      error = 0;
      return nv::StringArray{};
    }
    return nv::StringArray{server + L"\\Public", server + L"\\Team"};
  };
  const int32_t network = EntryNode(nv::kSfNetwork);
  ASSERT_GT(network, 0);
  tree_->SetChildrenPending(network, true);
  tree_->BrowseFrom(network, tree_->NodePath(network), true);
  const int32_t server = ChildNamed(network, L"FileSrv");
  const int32_t empty = ChildNamed(network, L"Empty");
  ASSERT_NE(server, -1);
  ASSERT_NE(empty, -1);
  tree_->BrowseFrom(server, L"\\\\filesrv", true);
  ASSERT_EQ(ChildCaptions(server), (std::vector<std::wstring>{L"Public", L"Team"}));
  EXPECT_TRUE(tree_->Node(tree_->Node(server).Children[1]).ChildrenPending);
  EXPECT_EQ(net.StoredSharePath(L"\\\\fileSRV\\public"), L"\\\\FileSrv\\Public");
  tree_->BrowseFrom(empty, L"\\\\Empty", true);
  EXPECT_EQ(tree_->Node(empty).ChildCount, 0);
  EXPECT_FALSE(tree_->Node(empty).ChildrenPending);
  nv::LocationListSeams().serverShares = saved;
  nv::NetObject() = old;
  nv::ResetServerEnumeration();
}

// Real clicks on the expansion signs of Links and of a server fill them;
// the picture shows the shortcuts and the shares in their branches.
TEST_F(TreeBranchTest, ClickingExpansionSignsFillsLinksAndAServer) {
  links_ = root_ + L"\\links2";  // the scratch folder outlives each test
  ::CreateDirectoryW(links_.c_str(), nullptr);
  nv::SpecialFolders()[nv::kSfLinks].fsPath = links_;
  for (const wchar_t* name : {L"Reports.lnk", L"Tools.lnk"}) {
    nv::UniqueFile f(::CreateFileW((links_ + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
  }
  nv::ServerListStandIn net({L"\\\\FileSrv"});
  nv::NetworkObject* old = nv::NetObject();
  nv::NetObject() = &net;
  auto saved = nv::LocationListSeams().serverShares;
  nv::LocationListSeams().serverShares = [](const std::wstring& server, uint32_t&) {
    return nv::StringArray{server + L"\\Public", server + L"\\Scans"};
  };
  const int32_t network = EntryNode(nv::kSfNetwork);
  tree_->SetChildrenPending(network, true);
  tree_->ExpandNode(true, network, L"", true, false, false, false);
  const int32_t server = ChildNamed(network, L"FileSrv");
  ASSERT_NE(server, -1);
  tree_->Redraw(nv::kRedrawNow);
  PumpUntilIdle();
  for (int32_t node : {EntryNode(nv::kSfLinks), server}) {
    ASSERT_TRUE(tree_->NodeChildrenPending(node));
    const POINT g = GlyphPoint(node);
    Click(tree_->hWnd(), g.x, g.y);
    PumpUntilIdle();
    EXPECT_TRUE(tree_->NodeExpanded(node));
    EXPECT_EQ(tree_->Node(node).ChildCount, 2);
    EXPECT_FALSE(tree_->NodeChildrenPending(node));
  }
  EXPECT_EQ(ChildCaptions(EntryNode(nv::kSfLinks)), (std::vector<std::wstring>{L"Reports.lnk", L"Tools.lnk"}));
  EXPECT_EQ(ChildCaptions(server), (std::vector<std::wstring>{L"Public", L"Scans"}));
  SaveScreenshot(parent_, L"tree_links_shares");
  nv::LocationListSeams().serverShares = saved;
  nv::NetObject() = old;
  nv::ResetServerEnumeration();
}

// Whether new folders are looked into for subfolders of their own.
TEST(ShouldCheckSubfolders, OnlyLocalFoldersOnceStartedUnlessTheNetworkIsAllowed) {
  const int16_t check = nv::settings::CheckSubfoldersExist, net = nv::settings::CheckSubfoldersExistOnNetwork;
  const bool started = nv::StartupFinished;
  struct Case {
    const wchar_t* path;
    int16_t check, onNetwork;
    bool startupDone, answer;
  };
  const Case cases[] = {
      {L"C:\\Data", 1, 0, true, true},
      {L"C:\\Data", 0, 1, true, false},
      {L"C:\\Data", 1, 0, false, false},
      {L"\\\\srv\\share", 1, 0, true, false},
      {L"\\\\srv\\share", 1, 1, true, true},
      {L"paper:Notes", 1, 1, true, false},
  };
  for (const Case& c : cases) {
    nv::settings::CheckSubfoldersExist = c.check;
    nv::settings::CheckSubfoldersExistOnNetwork = c.onNetwork;
    nv::StartupFinished = c.startupDone;
    EXPECT_EQ(nv::ShouldCheckSubfolders(c.path), c.answer) << c.path << " " << c.check << c.onNetwork;
  }
  const auto& sf = nv::SpecialFolders();
  EXPECT_FALSE(nv::ShouldCheckSubfolders(sf[nv::kSfThisPC].nsForm));
  nv::settings::CheckSubfoldersExist = check;
  nv::settings::CheckSubfoldersExistOnNetwork = net;
  nv::StartupFinished = started;
}

}  // namespace
}  // namespace nvtest
