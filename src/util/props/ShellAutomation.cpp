#include "util/props/ShellAutomation.h"

#include "platform/Unique.h"
#include "util/paths/PathText.h"
#include "util/props/OwnShellProperties.h"
#include "util/props/ShellText.h"

#include <algorithm>
#include <iterator>

namespace nv {

using namespace props;
namespace {

ShellNamespaceSource* g_testSource = nullptr;

HRESULT DispatchOf(Variant& v, ComPtr<IDispatch>& out) {
  out.reset();
  if (v.type() == VT_DISPATCH && v.get()->pdispVal) {
    v.get()->pdispVal->AddRef();
    out = ComPtr<IDispatch>::attach(v.get()->pdispVal);
    return S_OK;
  }
  return S_FALSE;
}

Variant DispatchArg(IDispatch* object) {
  Variant v;
  VARIANT* p = v.put();
  p->vt = VT_DISPATCH;
  p->pdispVal = object;
  if (object) object->AddRef();
  return v;
}

Variant IntArg(int n) {
  Variant v;
  VARIANT* p = v.put();
  p->vt = VT_I4;
  p->lVal = n;
  return v;
}

class AutomationItem final : public ShellItemObject {
public:
  AutomationItem(ComPtr<IDispatch> item, std::wstring name, std::wstring folderPath)
      : item_(std::move(item)), name_(std::move(name)), folderPath_(std::move(folderPath)) {}
  IDispatch* get() const { return item_.get(); }
  const std::wstring& name() const { return name_; }
  HRESULT ExtendedProperty(const std::wstring& name, Variant& value) override {
    HRESULT hr = InvokeByName(item_.get(), L"ExtendedProperty", {Variant(name)}, &value);
    // Where the shell cannot answer (Wine), our own readers stand in.
    if (FAILED(hr) && !folderPath_.empty() &&
        props::OwnExtendedProperty(AddBackslash(folderPath_) + name_, name, value))
      hr = S_OK;
    return hr;
  }
  HRESULT InvokeVerb(const std::wstring& verb) override {
    return InvokeByName(item_.get(), L"InvokeVerb", {Variant(verb)}, nullptr);
  }

private:
  ComPtr<IDispatch> item_;
  std::wstring name_;
  std::wstring folderPath_;  // "" for virtual folders
};

// The shell's own folder interface, for when the automation object cannot
// answer a details call (Wine's Folder.GetDetailsOf is not implemented).
class FolderView {
public:
  explicit FolderView(PIDLIST_ABSOLUTE pidl) {
    ComPtr<IShellFolder> desktop;
    if (FAILED(::SHGetDesktopFolder(desktop.put()))) return;
    if (pidl && pidl->mkid.cb)
      desktop->BindToObject(pidl, nullptr, IID_IShellFolder2, folder_.putVoid());
    else
      folder_ = desktop.as<IShellFolder2>();
  }
  HRESULT Details(const std::wstring* name, int column, std::wstring& text) {
    if (!folder_) return E_NOINTERFACE;
    UniquePidl child;
    if (name) {
      PIDLIST_RELATIVE rel = nullptr;
      HRESULT hr = folder_->ParseDisplayName(nullptr, nullptr, const_cast<LPWSTR>(name->c_str()), nullptr, &rel,
                                             nullptr);
      if (FAILED(hr)) return hr;
      child.reset(reinterpret_cast<LPITEMIDLIST>(rel));
    }
    SHELLDETAILS details{};
    HRESULT hr = folder_->GetDetailsOf(reinterpret_cast<PCUITEMID_CHILD>(child.get()), static_cast<UINT>(column),
                                       &details);
    text.clear();
    if (FAILED(hr)) return S_OK;  // no such column: an empty text, as the shell's own view gives
    wchar_t buf[1024];
    if (SUCCEEDED(::StrRetToBufW(&details.str, reinterpret_cast<PCUITEMID_CHILD>(child.get()), buf,
                                 static_cast<UINT>(std::size(buf)))))
      text = buf;
    return S_OK;
  }

private:
  ComPtr<IShellFolder2> folder_;
};

class AutomationFolder final : public ShellFolderObject {
public:
  AutomationFolder(ComPtr<IDispatch> folder, UniquePidl pidl, std::wstring path)
      : folder_(std::move(folder)), pidl_(std::move(pidl)), path_(std::move(path)) {}

  HRESULT ColumnTitle(int column, std::wstring& title) override {
    if (!items_) {
      Variant v;
      if (SUCCEEDED(InvokeByName(folder_.get(), L"Items", {}, &v))) DispatchOf(v, items_);
    }
    HRESULT hr = automationFails_ ? E_NOTIMPL : DetailsOf(items_.get(), column, title);
    if (FAILED(hr) && View()) {
      automationFails_ = true;  // the same call fails for every column: ask the view directly
      hr = View()->Details(nullptr, column, title);
    }
    return hr;
  }
  HRESULT Details(ShellItemObject& item, int column, std::wstring& text) override {
    auto* own = dynamic_cast<AutomationItem*>(&item);
    if (!own) return E_INVALIDARG;
    HRESULT hr = DetailsOf(own->get(), column, text);
    if (FAILED(hr) && View()) hr = View()->Details(&own->name(), column, text);
    return hr;
  }
  std::unique_ptr<ShellItemObject> ParseName(const std::wstring& name) override {
    Variant v;
    ComPtr<IDispatch> item;
    if (FAILED(InvokeByName(folder_.get(), L"ParseName", {Variant(name)}, &v)) || DispatchOf(v, item) != S_OK)
      return nullptr;
    return std::make_unique<AutomationItem>(std::move(item), name, path_);
  }

private:
  HRESULT DetailsOf(IDispatch* item, int column, std::wstring& text) {
    Variant v;
    HRESULT hr = InvokeByName(folder_.get(), L"GetDetailsOf", {DispatchArg(item), IntArg(column)}, &v);
    if (FAILED(hr)) return hr;
    if (v.type() != VT_BSTR) {
      Variant s;
      if (FAILED(::VariantChangeType(s.put(), v.get(), 0, VT_BSTR))) { text.clear(); return S_OK; }
      v = std::move(s);
    }
    text = v.text();
    return S_OK;
  }
  FolderView* View() {
    if (!view_ && pidl_) view_ = std::make_unique<FolderView>(pidl_.get());
    return view_.get();
  }

  ComPtr<IDispatch> folder_;
  ComPtr<IDispatch> items_;
  bool automationFails_ = false;
  UniquePidl pidl_;
  std::wstring path_;  // file-system path, "" for special folders
  std::unique_ptr<FolderView> view_;
};

class AutomationSource final : public ShellNamespaceSource {
public:
  bool Available() override { return static_cast<bool>(ShellApplication()); }
  std::unique_ptr<ShellFolderObject> NameSpace(const std::wstring& path) override {
    UniquePidl pidl;
    PIDLIST_ABSOLUTE raw = nullptr;
    if (SUCCEEDED(::SHParseDisplayName(path.c_str(), nullptr, &raw, 0, nullptr))) pidl.reset(raw);
    return Open(Variant(path), std::move(pidl), path);
  }
  std::unique_ptr<ShellFolderObject> NameSpaceSpecial(int csidl) override {
    UniquePidl pidl;
    PIDLIST_ABSOLUTE raw = nullptr;
    if (SUCCEEDED(::SHGetSpecialFolderLocation(nullptr, csidl, &raw))) pidl.reset(raw);
    return Open(IntArg(csidl), std::move(pidl), L"");
  }

private:
  std::unique_ptr<ShellFolderObject> Open(Variant where, UniquePidl pidl, const std::wstring& path) {
    if (!ShellApplication()) return nullptr;
    Variant v;
    ComPtr<IDispatch> folder;
    if (FAILED(InvokeByName(ShellApplication().get(), L"NameSpace", {std::move(where)}, &v)) ||
        DispatchOf(v, folder) != S_OK)
      return nullptr;
    return std::make_unique<AutomationFolder>(std::move(folder), std::move(pidl), path);
  }
};

}  // namespace

ComPtr<IDispatch>& ShellApplication() {
  static ComPtr<IDispatch> shell;
  return shell;
}

HRESULT SetShellApplication(bool create) {
  if (!create) {
    ShellApplication().reset();
    return S_OK;
  }
  CLSID clsid;
  HRESULT hr = ::CLSIDFromProgID(L"Shell.Application", &clsid);
  if (FAILED(hr)) return hr;
  ComPtr<IDispatch> shell;
  hr = CreateInstance(clsid, shell, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER);
  if (SUCCEEDED(hr)) ShellApplication() = std::move(shell);
  return hr;
}

HRESULT InvokeByName(IDispatch* object, const wchar_t* name, std::vector<Variant> args, Variant* result) {
  if (!object) return E_POINTER;
  DISPID id = 0;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) return hr;
  // IDispatch takes its arguments last first.
  std::vector<VARIANT> raw;
  raw.reserve(args.size());
  for (auto it = args.rbegin(); it != args.rend(); ++it) raw.push_back(*it->get());
  DISPPARAMS params{raw.empty() ? nullptr : raw.data(), nullptr, static_cast<UINT>(raw.size()), 0};
  Variant ignored;
  return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &params,
                        result ? result->put() : ignored.put(), nullptr, nullptr);
}

ShellNamespaceSource& ShellNamespaceNow() {
  static AutomationSource automation;
  return g_testSource ? *g_testSource : automation;
}

void SetShellNamespaceForTesting(ShellNamespaceSource* source) { g_testSource = source; }

}  // namespace nv
