#pragma once
// The IUnknown half of our own COM objects. An object made by MakeComObject
// lives exactly as long as its references: the last Release frees it.
#include "platform/ComPtr.h"

#include <atomic>
#include <memory>
#include <utility>

namespace nv {

template <typename Interface>
class ComObject : public Interface {
public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    if (riid == IID_IUnknown || riid == __uuidof(Interface)) {
      *out = static_cast<Interface*>(this);
      this->AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --refs_;
    if (left == 0) std::unique_ptr<ComObject>(this).reset();  // the last reference owns the object
    return left;
  }

  virtual ~ComObject() = default;

protected:
  ComObject() = default;

private:
  std::atomic<ULONG> refs_{1};
};

// Makes a T (a ComObject) and hands its first reference to a ComPtr.
template <typename T, typename... Args>
ComPtr<T> MakeComObject(Args&&... args) {
  return ComPtr<T>::attach(std::make_unique<T>(std::forward<Args>(args)...).release());
}

}  // namespace nv
