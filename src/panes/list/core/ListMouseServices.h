#pragma once
// What the list pane's mouse handling asks of services it does not own:
// the blow-up preview of a held button (the thumbnail side) and the shared
// floating window that lists a folder's contents. The owner plugs them in;
// without them a held button is an ordinary click and a folder click opens
// no pop-up.
#include "platform/Win.h"
#include <cstdint>
#include <string>
#include <vector>

namespace nv {

class CTarnList;

// The large preview of an item shown while a mouse button is held on it.
class BlowUpPreview {
 public:
  virtual ~BlowUpPreview() = default;
  // Opens the preview of path; itemRect in the pane's client pixels, screenX
  // and screenY the pane's client origin on the screen, x and y the pointer
  // in client pixels. True when it opened.
  virtual bool Show(const std::wstring& path, std::int32_t kind, const RECT& itemRect, std::int32_t screenX,
                    std::int32_t screenY, float x, float y, std::int16_t button, std::int16_t shift,
                    bool viaIcon) = 0;
  virtual bool IsShown() const = 0;
  virtual void Close() = 0;
  // The preview follows the pointer (client pixels).
  virtual void MoveTo(std::int32_t /*x*/, std::int32_t /*y*/) {}
};

// The pop-up list of a folder's contents (one window shared by the panes).
class FolderPopupService {
 public:
  virtual ~FolderPopupService() = default;
  // Shows the folder's entries at `at` (the pane's client pixels); fills
  // paths with the entries in their shown order. While it is open the
  // service calls the pane's Popup* handlers. False when nothing is shown
  // yet; the pane then asks it to close at its next press.
  virtual bool Open(CTarnList& pane, POINT at, std::int32_t rowHeight, const std::wstring& folder,
                    std::int32_t sort, std::vector<std::wstring>& paths) = 0;
  virtual bool IsOpenFor(const CTarnList& pane) const = 0;
  virtual void Close() = 0;
  // The item menu of an entry; true when the user chose to open it, with
  // flags 1 Ctrl, 2 plain, 4 Shift, 8 Alt.
  virtual bool EntryMenu(const std::wstring& /*path*/, std::uint32_t& /*flags*/) { return false; }
};

// Actions of the row-number gutter ("CEA_LineNum*"): 0 none, 2 the click
// toggles the row, 3 the gutter counts as the row's item area.
enum : std::int32_t { kGutterNoAction = 0, kGutterToggles = 2, kGutterWholeRow = 3 };

// The gutter action of a button (1 left, 2 right, 4 middle; 0 others) and of
// the double click.
std::int32_t GutterAction(std::int16_t button);
std::int32_t GutterDoubleClickAction();

// The cell button: the side of its square in a text row of rowHeight pixels,
// and its rectangle centred in a cell.
std::int32_t CellButtonSide(std::int32_t rowHeight);
RECT CellButtonRect(const RECT& cell, std::int32_t rowHeight);

}  // namespace nv
