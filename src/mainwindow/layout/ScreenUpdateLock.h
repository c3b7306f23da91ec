#pragma once
// Holds off painting of one window (and its children) while it is rebuilt.
// Locks nest and are kept per window: the window paints again, in one go,
// when its outermost lock ends, so an inner layout cannot uncover the
// half-built state of an outer bulk operation.
#include "platform/Win.h"

namespace nv {

class ScreenUpdateLock {
public:
  explicit ScreenUpdateLock(HWND hwnd);
  ~ScreenUpdateLock();
  ScreenUpdateLock(const ScreenUpdateLock&) = delete;
  ScreenUpdateLock& operator=(const ScreenUpdateLock&) = delete;

  // How many locks are held on the window now.
  static int Depth(HWND hwnd);

private:
  HWND hwnd_;
};

}  // namespace nv
