#pragma once
// The notifications a list pane raises to its owner (the main window).
// Arguments passed by reference may be changed by the owner; the pane reads
// them back. Every handler does nothing by default.
#include <cstdint>
#include <string>

struct IDataObject;

namespace nv {

class ListPaneEvents {
 public:
  virtual ~ListPaneEvents() = default;
  virtual void LocationShown(std::wstring& /*previous*/, std::wstring& /*path*/, std::wstring& /*displayPath*/,
                             bool /*redisplay*/) {}
  virtual void BeforeFill(std::wstring& /*previous*/, std::wstring& /*path*/, std::wstring& /*displayPath*/,
                          std::int32_t /*scrollPos*/, std::int32_t& /*focusPos*/) {}
  virtual void FocusChanging(bool& /*cancel*/) {}
  virtual void ItemClick(std::wstring& /*path*/, std::int32_t& /*kind*/, bool& /*handled*/) {}
  virtual void ItemActivate(const std::wstring& /*path*/, std::int32_t /*kind*/, std::int32_t /*hitKind*/,
                            std::int32_t /*noticeKind*/, std::int32_t /*how*/) {}
  virtual void ItemRenamedByShell(std::wstring& /*oldPath*/) {}
  virtual void DriveLabelChanged(std::wstring& /*drive*/, std::wstring& /*oldLabel*/, std::wstring& /*newLabel*/) {}
  virtual void ItemFocused(const std::wstring& /*path*/, std::int32_t /*kind*/, std::int16_t& /*shift*/,
                           std::int16_t& /*key*/, std::int16_t& /*source*/, bool& /*selected*/) {}
  // Drag and drop. DragStatusChanged with empty texts when a drag leaves.
  virtual void DragStatusChanged(std::wstring& /*target*/, bool& /*hasFiles*/, std::wstring& /*files*/,
                                 std::int32_t& /*dropKind*/) {}
  virtual void DragStarting(std::wstring& /*location*/, std::int32_t& /*selCount*/) {}
  // A drop that carries files (one path per line). Returns true when the
  // owner handled the drop itself (then DropDelayNotice may follow).
  virtual bool FilesDropped(std::wstring& /*target*/, bool& /*targetIsFile*/, std::wstring& /*files*/,
                            std::int32_t& /*effect*/, std::int32_t& /*dropKind*/, std::int32_t& /*sourceState*/,
                            std::int16_t& /*button*/, std::int16_t& /*shift*/) {
    return false;
  }
  virtual void DropDelayNotice(std::int32_t& /*delayMs*/) {}
  // A drop without files (text and other data).
  virtual void DataDropped(IDataObject* /*data*/, std::wstring& /*target*/, bool& /*targetIsFile*/,
                           std::int32_t& /*effect*/) {}
  // A release on a row in the Details view.
  virtual void CellClick(const std::wstring& /*path*/, std::int32_t& /*item*/, std::int32_t& /*pos*/,
                         std::int32_t& /*columnId*/, std::int32_t& /*column*/, bool& /*onName*/,
                         std::int16_t& /*button*/, std::int16_t& /*shift*/, std::int32_t& /*kind*/,
                         bool& /*cancel*/, bool& /*stop*/) {}
  // An entry of the folder contents pop-up was chosen (index -1: none;
  // path "" then).
  virtual void PopupEntryChosen(std::int32_t& /*index*/, const std::wstring& /*path*/, std::int32_t& /*flag*/,
                                std::int16_t& /*value1*/, std::int16_t& /*value2*/) {}
  // The pointer left the item area while the pane tracked it.
  virtual void MouseLeave(std::int16_t& /*button*/, std::int16_t& /*shift*/, float& /*x*/, float& /*y*/) {}
  // Ctrl + right release on an item in the thumbnail views (no context menu
  // follows). text: the item's name.
  virtual void ThumbCtrlRightClick(const std::wstring& /*path*/, std::int32_t& /*item*/, std::int32_t& /*pos*/,
                                   std::int32_t& /*zero*/, std::wstring& /*text*/, std::int16_t& /*button*/,
                                   std::int16_t& /*shift*/, std::int32_t& /*kind*/) {}
  virtual void PaneMouseDown(std::int16_t& /*button*/, std::int16_t& /*shift*/, float& /*x*/, float& /*y*/) {}
  virtual void WhiteClick(std::int16_t& /*button*/, std::int16_t& /*shift*/, float& /*x*/, float& /*y*/,
                          bool /*gutter*/, bool& /*cancel*/) {}
  virtual void ItemButtonClick(std::wstring& /*path*/, std::int16_t& /*button*/, std::int16_t& /*shift*/,
                               std::int32_t& /*kind*/, bool& /*handled*/) {}
  virtual void FolderSizesWanted() {}
  virtual void ContextMenuRequest(std::int16_t /*button*/, std::int16_t /*shift*/, std::int32_t /*hit*/,
                                  std::int32_t /*column*/, bool /*fromKeyboard*/, bool /*useShellMenu*/) {}
  virtual void BeforeRename(std::wstring& /*path*/, std::int32_t& /*kind*/, bool& /*cancel*/) {}
  virtual void RenameEditing(bool /*editing*/) {}
  virtual void ItemRenamed(std::wstring& /*oldPath*/, std::wstring& /*newPath*/, bool& /*isFolder*/,
                           bool& /*moved*/) {}
  virtual void FolderRenamed(std::wstring& /*oldPath*/, std::wstring& /*newPath*/, bool& /*merged*/) {}
  virtual void ScrollPositionChanged(std::int32_t& /*top*/, std::int32_t& /*hScroll*/, bool /*byUser*/) {}
  virtual void SortChanged(std::int16_t& /*sortCode*/, std::int16_t& /*secondary*/) {}
  virtual void SelectionChanged(const std::wstring& /*statusText*/, std::int32_t& /*selCount*/) {}
  virtual void CountsChanged(std::int32_t& /*count*/, std::int32_t& /*hidden*/, std::int32_t& /*ghosted*/,
                             std::int32_t& /*filtered*/, std::int32_t& /*scanned*/) {}
  virtual void PaneGotFocus() {}
  virtual void PaneKeyUp(std::int32_t& /*keyCode*/, std::int16_t& /*shift*/) {}
  virtual void PaneKeyDown(std::int32_t& /*keyCode*/, bool& /*shiftState*/, bool& /*handled*/) {}
  // Status texts the pane asks the main window to show (section, text).
  virtual void ShowProgressMessage(std::int32_t /*section*/, const std::wstring& /*text*/,
                                   const std::wstring& /*second*/) {}
  // The same with an image-pool icon ("progress", "csr", "stop"); the
  // default shows the texts alone.
  virtual void ShowProgressMessageIcon(std::int32_t section, const std::wstring& text, const std::wstring& second,
                                       const std::wstring& /*iconKey*/) {
    ShowProgressMessage(section, text, second);
  }
};

}  // namespace nv
