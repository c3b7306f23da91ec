#pragma once
// A stand-in for the shell's automation object: folders with column titles,
// items with column texts and extended properties, and call counters.
#include "util/props/ShellAutomation.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nvtest {

struct FakeItem {
  std::map<int, std::wstring> columns;
  std::map<std::wstring, nv::Variant> properties;
  bool failProperties = false;
};

struct FakeFolder {
  std::vector<std::wstring> titles;
  std::map<std::wstring, FakeItem> items;
  bool failTitles = false;
};

class FakeShell final : public nv::ShellNamespaceSource {
public:
  FakeShell() { nv::SetShellNamespaceForTesting(this); }
  ~FakeShell() override { nv::SetShellNamespaceForTesting(nullptr); }

  bool available = true;
  std::map<std::wstring, FakeFolder> folders;  // by path without trailing "\"; "#17" the drives folder
  int nameSpaceCalls = 0, parseCalls = 0, detailCalls = 0;
  std::vector<std::wstring> verbs;

  bool Available() override { return available; }
  std::unique_ptr<nv::ShellFolderObject> NameSpace(const std::wstring& path) override;
  std::unique_ptr<nv::ShellFolderObject> NameSpaceSpecial(int csidl) override {
    return NameSpace(L"#" + std::to_wstring(csidl));
  }
};

}  // namespace nvtest
