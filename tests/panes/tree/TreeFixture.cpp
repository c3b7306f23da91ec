#include "TreeFixture.h"

#include "platform/WindowClass.h"
#include "app/startup/AppGlobals.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"

namespace nvtest {

HWND MakeTreeParent(int width, int height) {
  static const std::wstring name = L"NvTreeTestParent" + std::to_wstring(::GetCurrentProcessId());
  static nv::WindowClass cls(::GetModuleHandleW(nullptr), name, &::DefWindowProcW, CS_DBLCLKS);
  return ::CreateWindowExW(0, cls.name(), L"tree test", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 40, 40,
                           width, height, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

void TreeTest::SetUp() {
  nv::ResetSpecialFolders();
  for (int i = 2; i <= 10; ++i) nv::settings::ShowSpecFolderOptions[i] = 1;
  nv::settings::ShowDriveTypeOptions[0] = nv::settings::ShowDriveTypeOptions[1] = 1;
  nv::settings::MiniTree = 0;
  nv::settings::CheckSubfoldersExist = 1;
  nv::StartupFinished = true;  // folders are probed for subfolders only once start-up is done
  nv::settings::TreeExpansionIcon = 1;
  nv::SetTreeAttributeFilter();
  parent_ = MakeTreeParent(320, 420);
  ASSERT_NE(parent_, nullptr);
  tree_ = std::make_unique<nv::CTarnTree>();
  RECT rc{};
  ::GetClientRect(parent_, &rc);
  ASSERT_TRUE(tree_->AttachHost(parent_, 0, 0, rc.right, rc.bottom));
  tree_->Events.LocationSelected = [this](const std::wstring& location, bool commit, bool, int button, int) {
    announced_.push_back({location, commit, button});
  };
}

void TreeTest::TearDown() {
  tree_.reset();
  if (parent_) ::DestroyWindow(parent_);
  nv::SetDriveListSource({});
}

void TreeTest::BuildTree(const std::vector<std::wstring>& drives) {
  nv::SetDriveListSource([drives] { return drives; });
  tree_->InitTree(false);
  tree_->Redraw(nv::kRedrawNow);
  PumpUntilIdle();
}

std::vector<std::wstring> TreeTest::RowCaptions() const {
  std::vector<std::wstring> out;
  for (int32_t r = 0; r < tree_->RowCount(); ++r) out.push_back(tree_->Node(tree_->NodeAtRow(r)).Caption);
  return out;
}

POINT TreeTest::CaptionPoint(int32_t node) const {
  const RECT rc = tree_->CaptionRect(node);
  return POINT{rc.left + 6, (rc.top + rc.bottom) / 2};
}

POINT TreeTest::GlyphPoint(int32_t node) const {
  const RECT rc = tree_->GlyphRect(node);
  return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

void TreeTest::MakeFolders(const std::wstring& root, const std::vector<std::wstring>& relative) {
  ::CreateDirectoryW(root.c_str(), nullptr);
  for (const auto& rel : relative) {
    std::wstring path;
    size_t start = 0;
    for (;;) {
      const size_t pos = rel.find(L'\\', start);
      path = nv::AddBackslash(root) + rel.substr(0, pos);
      ::CreateDirectoryW(path.c_str(), nullptr);
      if (pos == std::wstring::npos) break;
      start = pos + 1;
    }
  }
}

}  // namespace nvtest
