#include "util/shell/ForwardingDropTarget.h"

#include "platform/ComObject.h"
#include "util/shell/DragData.h"

namespace nv {

namespace {

class ForwardingDropTarget final : public ComObject<IDropTarget> {
public:
  ForwardingDropTarget(HWND window, DropForward forward) : window_(window), forward_(std::move(forward)) {}
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL pt, DWORD* effect) override {
    if (!effect) return E_INVALIDARG;
    data_ = data;
    Over(keys, pt, *effect, 0);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL pt, DWORD* effect) override {
    if (!effect) return E_INVALIDARG;
    Over(keys, pt, *effect, 2);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override {
    std::int32_t none = 0;
    if (forward_.over) forward_.over(data_, none, 0, 0, 0, 0, 1);
    data_ = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL pt, DWORD* effect) override {
    if (!effect) return E_INVALIDARG;
    const POINT p = DropPoint(window_, pt);
    std::int32_t e = static_cast<std::int32_t>(*effect);
    if (forward_.drop) forward_.drop(data, e, DropButton(keys), DropShift(keys), p.x, p.y);
    *effect = static_cast<DWORD>(e);
    data_ = nullptr;
    return S_OK;
  }

private:
  void Over(DWORD keys, POINTL pt, DWORD& effect, int state) {
    const POINT p = DropPoint(window_, pt);
    std::int32_t e = static_cast<std::int32_t>(effect);
    if (forward_.over) forward_.over(data_, e, DropButton(keys), DropShift(keys), p.x, p.y, state);
    effect = static_cast<DWORD>(e);
  }
  HWND window_;
  DropForward forward_;
  IDataObject* data_ = nullptr;  // valid between enter and leave or drop
};

}  // namespace

void SetForwardingDropTarget(HWND window, bool on, ComPtr<IDropTarget>& slot, DropForward forward) {
  if (!window) return;
  if (on && !slot) {
    ComPtr<IDropTarget> target;
    auto object = MakeComObject<ForwardingDropTarget>(window, std::move(forward));
    object->QueryInterface(IID_IDropTarget, reinterpret_cast<void**>(target.put()));
    if (SUCCEEDED(::RegisterDragDrop(window, target.get()))) slot = std::move(target);
  } else if (!on && slot) {
    ::RevokeDragDrop(window);
    slot.reset();
  }
}

}  // namespace nv
