#pragma once
// A tree on a real host window with the roots built and every root shown.
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"
#include "platform/Win.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace nvtest {

// A top-level window for the tree's host, of a class unique to this process.
HWND MakeTreeParent(int width, int height);

struct Announcement {
  std::wstring location;
  bool commit = false;
  int button = 0;
};

class TreeTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the roots; the drive list is the given drives.
  void BuildTree(const std::vector<std::wstring>& drives = {L"C:\\"});
  // Captions of the shown rows, in row order.
  std::vector<std::wstring> RowCaptions() const;
  // Centre of a node's caption in host coordinates.
  POINT CaptionPoint(int32_t node) const;
  POINT GlyphPoint(int32_t node) const;
  // Makes folders (relative to `root`, "a\b\c" style) with plain file calls.
  static void MakeFolders(const std::wstring& root, const std::vector<std::wstring>& relative);

  HWND parent_ = nullptr;
  std::unique_ptr<nv::CTarnTree> tree_;
  std::vector<Announcement> announced_;
};

}  // namespace nvtest
