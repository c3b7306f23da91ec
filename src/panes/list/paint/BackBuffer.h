#pragma once
// The pane's drawing surface: one off-screen bitmap that keeps its picture.
// Painting goes only here; the window receives it by Present.
#include "platform/Unique.h"
#include "platform/Win.h"

namespace nv {

class BackBuffer {
 public:
  BackBuffer() = default;
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;
  ~BackBuffer() { Release(); }

  // Makes the surface cx by cy, compatible with `like`; keeps it when the
  // size is unchanged. Returns false when no surface could be made.
  bool Ensure(HDC like, int cx, int cy);
  HDC dc() const { return dc_.get(); }
  int width() const { return cx_; }
  int height() const { return cy_; }
  // Moves the pixels of `area` by dy (rows scrolled), within the surface.
  void ScrollArea(const RECT& area, int dy);
  // Copies the part `area` of the surface to the same place of `target`.
  void Present(HDC target, const RECT& area) const;

 private:
  void Release();
  UniqueDC dc_;
  UniqueBitmap bitmap_;
  HGDIOBJ oldBitmap_ = nullptr;
  int cx_ = 0, cy_ = 0;
};

}  // namespace nv
