#pragma once
// What the sort needs of the pane that holds the model: focus, selection,
// scrolling, repainting and the SortChanged event. The list pane implements
// it; tests use a small fake.
#include <cstdint>

namespace nv {

class SortHost {
 public:
  virtual ~SortHost() = default;
  virtual std::int32_t FocusPos() const = 0;
  virtual void SetFocusPos(std::int32_t pos) = 0;
  virtual std::int32_t FocusItem() const = 0;
  virtual std::int32_t SelCount() const = 0;
  virtual std::int32_t TopPos() const = 0;
  virtual bool IsFocusedItemSelected() const = 0;
  virtual bool ThumbnailsBusy() const { return false; }
  // pList with the given flags, first row 0 and a time budget of 50 ms.
  virtual void Repaint(std::uint32_t flags) = 0;
  // Clears the out-of-date sort column mark and repaints the header strip.
  virtual void MarkSortedColumn() {}
  virtual void ScrollPosIntoView(std::int32_t pos) = 0;
  // EnsureVisible with a top row, a focus position (-1 unchanged) and paint flags.
  virtual void EnsureVisible(std::int32_t top, std::int32_t focus, std::uint32_t flags) = 0;
  // The SortChanged event; a handler may change both codes.
  virtual void SortChanged(std::int16_t& sortCode, std::int16_t& secondaryCode) = 0;
};

}  // namespace nv
