#pragma once
// A window's OLE drop target that hands the drag's events to the window's
// owner in the owner's terms: the drag button, the Shift/Ctrl/Alt keys and
// the point in the window's client pixels.
#include "platform/ComPtr.h"
#include "platform/Win.h"
#include <cstdint>
#include <functional>

namespace nv {

struct DropForward {
  // state: 0 the drag entered, 2 it moves over the window, 1 it left (data
  // is the entered data object, the point and keys are 0).
  std::function<void(IDataObject* data, std::int32_t& effect, int button, int shift, int x, int y, int state)> over;
  std::function<void(IDataObject* data, std::int32_t& effect, int button, int shift, int x, int y)> drop;
};

// Registers a target forwarding to `forward` for `window` (on) or revokes it
// (off); `slot` holds the registered target. Nothing happens without a window
// or when the wanted state is already there.
void SetForwardingDropTarget(HWND window, bool on, ComPtr<IDropTarget>& slot, DropForward forward);

}  // namespace nv
