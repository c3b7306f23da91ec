// The tab bar as an OLE drop target: data dragged over the bar's host is
// handed to the bar's drag-over and drop handlers in host pixels.
#include "mainwindow/tabbar/CTabLite.h"
#include "util/shell/ForwardingDropTarget.h"

namespace nv {

void CTabLite::SetAcceptDrops(bool value) {
  DropForward forward;
  forward.over = [this](IDataObject* data, std::int32_t& effect, int button, int shift, int x, int y, int state) {
    OnHostOLEDragOver(data, effect, button, static_cast<unsigned>(shift), x, y, state);
  };
  forward.drop = [this](IDataObject* data, std::int32_t& effect, int button, int shift, int x, int y) {
    OnHostOLEDragDrop(data, effect, button, static_cast<unsigned>(shift), x, y);
  };
  SetForwardingDropTarget(hWnd(), value, dropTarget_, std::move(forward));
}

}  // namespace nv
