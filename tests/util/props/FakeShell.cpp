#include "FakeShell.h"

namespace nvtest {
namespace {

class Item final : public nv::ShellItemObject {
public:
  Item(FakeShell& shell, FakeItem& item) : shell_(shell), item_(item) {}
  HRESULT ExtendedProperty(const std::wstring& name, nv::Variant& value) override {
    if (item_.failProperties) return DISP_E_EXCEPTION;
    auto it = item_.properties.find(name);
    value = it == item_.properties.end() ? nv::Variant() : it->second;
    return S_OK;
  }
  HRESULT InvokeVerb(const std::wstring& verb) override {
    shell_.verbs.push_back(verb);
    return S_OK;
  }
  FakeItem& item_data() { return item_; }

private:
  FakeShell& shell_;
  FakeItem& item_;
};

class Folder final : public nv::ShellFolderObject {
public:
  Folder(FakeShell& shell, FakeFolder& folder) : shell_(shell), folder_(folder) {}
  HRESULT ColumnTitle(int column, std::wstring& title) override {
    if (folder_.failTitles) return DISP_E_EXCEPTION;
    title = column < static_cast<int>(folder_.titles.size()) ? folder_.titles[column] : L"";
    return S_OK;
  }
  HRESULT Details(nv::ShellItemObject& item, int column, std::wstring& text) override {
    ++shell_.detailCalls;
    auto& cols = static_cast<Item&>(item).item_data().columns;
    auto it = cols.find(column);
    text = it == cols.end() ? L"" : it->second;
    return S_OK;
  }
  std::unique_ptr<nv::ShellItemObject> ParseName(const std::wstring& name) override {
    ++shell_.parseCalls;
    auto it = folder_.items.find(name);
    if (it == folder_.items.end()) return nullptr;
    return std::make_unique<Item>(shell_, it->second);
  }

private:
  FakeShell& shell_;
  FakeFolder& folder_;
};

}  // namespace

std::unique_ptr<nv::ShellFolderObject> FakeShell::NameSpace(const std::wstring& path) {
  ++nameSpaceCalls;
  auto it = folders.find(path);
  if (!available || it == folders.end()) return nullptr;
  return std::make_unique<Folder>(*this, it->second);
}

}  // namespace nvtest
