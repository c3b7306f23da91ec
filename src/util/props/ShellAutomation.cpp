#include "util/props/ShellAutomation.h"

#include <algorithm>

namespace nv {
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
  explicit AutomationItem(ComPtr<IDispatch> item) : item_(std::move(item)) {}
  IDispatch* get() const { return item_.get(); }
  HRESULT ExtendedProperty(const std::wstring& name, Variant& value) override {
    return InvokeByName(item_.get(), L"ExtendedProperty", {Variant(name)}, &value);
  }
  HRESULT InvokeVerb(const std::wstring& verb) override {
    return InvokeByName(item_.get(), L"InvokeVerb", {Variant(verb)}, nullptr);
  }

private:
  ComPtr<IDispatch> item_;
};

class AutomationFolder final : public ShellFolderObject {
public:
  explicit AutomationFolder(ComPtr<IDispatch> folder) : folder_(std::move(folder)) {}

  HRESULT ColumnTitle(int column, std::wstring& title) override {
    if (!items_) {
      Variant v;
      HRESULT hr = InvokeByName(folder_.get(), L"Items", {}, &v);
      if (FAILED(hr)) return hr;
      DispatchOf(v, items_);
    }
    return DetailsOf(items_.get(), column, title);
  }
  HRESULT Details(ShellItemObject& item, int column, std::wstring& text) override {
    auto* own = dynamic_cast<AutomationItem*>(&item);
    return DetailsOf(own ? own->get() : nullptr, column, text);
  }
  std::unique_ptr<ShellItemObject> ParseName(const std::wstring& name) override {
    Variant v;
    ComPtr<IDispatch> item;
    if (FAILED(InvokeByName(folder_.get(), L"ParseName", {Variant(name)}, &v)) || DispatchOf(v, item) != S_OK)
      return nullptr;
    return std::make_unique<AutomationItem>(std::move(item));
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

  ComPtr<IDispatch> folder_;
  ComPtr<IDispatch> items_;
};

class AutomationSource final : public ShellNamespaceSource {
public:
  bool Available() override { return static_cast<bool>(ShellApplication()); }
  std::unique_ptr<ShellFolderObject> NameSpace(const std::wstring& path) override {
    return Open(Variant(path));
  }
  std::unique_ptr<ShellFolderObject> NameSpaceSpecial(int csidl) override { return Open(IntArg(csidl)); }

private:
  std::unique_ptr<ShellFolderObject> Open(Variant where) {
    if (!ShellApplication()) return nullptr;
    Variant v;
    ComPtr<IDispatch> folder;
    if (FAILED(InvokeByName(ShellApplication().get(), L"NameSpace", {std::move(where)}, &v)) ||
        DispatchOf(v, folder) != S_OK)
      return nullptr;
    return std::make_unique<AutomationFolder>(std::move(folder));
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
