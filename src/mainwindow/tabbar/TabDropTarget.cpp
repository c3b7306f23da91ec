// The tab bar as an OLE drop target: data dragged over the bar's host is
// handed to the bar's drag-over and drop handlers in host pixels.
#include "mainwindow/tabbar/CTabLite.h"
#include "platform/ComObject.h"
#include "util/shell/DragData.h"

namespace nv {

namespace {
class TabBarDropTarget final : public ComObject<IDropTarget> {
public:
  explicit TabBarDropTarget(CTabLite& bar) : bar_(bar) {}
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
    bar_.OnHostOLEDragOver(data_, none, 0, 0, 0, 0, 1);
    data_ = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL pt, DWORD* effect) override {
    if (!effect) return E_INVALIDARG;
    data_ = data;
    const POINT p = DropPoint(bar_.hWnd(), pt);
    std::int32_t e = static_cast<std::int32_t>(*effect);
    bar_.OnHostOLEDragDrop(data, e, DropButton(keys), DropShift(keys), p.x, p.y);
    *effect = static_cast<DWORD>(e);
    data_ = nullptr;
    return S_OK;
  }

private:
  void Over(DWORD keys, POINTL pt, DWORD& effect, int state) {
    const POINT p = DropPoint(bar_.hWnd(), pt);
    std::int32_t e = static_cast<std::int32_t>(effect);
    bar_.OnHostOLEDragOver(data_, e, DropButton(keys), DropShift(keys), p.x, p.y, state);
    effect = static_cast<DWORD>(e);
  }
  CTabLite& bar_;
  IDataObject* data_ = nullptr;  // valid between enter and leave or drop
};
}  // namespace

void CTabLite::SetAcceptDrops(bool value) {
  HWND h = hWnd();
  if (!h) return;
  if (value && !dropTarget_) {
    ComPtr<IDropTarget> target;
    auto object = MakeComObject<TabBarDropTarget>(*this);
    object->QueryInterface(IID_IDropTarget, reinterpret_cast<void**>(target.put()));
    if (SUCCEEDED(::RegisterDragDrop(h, target.get()))) dropTarget_ = std::move(target);
  } else if (!value && dropTarget_) {
    ::RevokeDragDrop(h);
    dropTarget_.reset();
  }
}

}  // namespace nv
