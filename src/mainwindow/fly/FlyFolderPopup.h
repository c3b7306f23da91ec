#pragma once
// The list panes' folder contents pop-up, shown in the program's floating
// list by the child reader. While it is open the pane that opened it gets
// the popup's choices, right clicks and its closing.
#include "panes/list/core/ListMouseServices.h"

namespace nv {

class CFly;

class FlyFolderPopup : public FolderPopupService {
public:
  explicit FlyFolderPopup(CFly& fly) : fly_(fly) {}
  bool Open(CTarnList& pane, POINT at, std::int32_t rowHeight, const std::wstring& folder, std::int32_t sort,
            std::vector<std::wstring>& paths) override;
  bool IsOpenFor(const CTarnList& pane) const override;
  void Close() override;
  // The location menu of an entry (open and copy commands).
  bool EntryMenu(const std::wstring& path, std::uint32_t& flags) override;

private:
  CFly& fly_;
  CTarnList* pane_ = nullptr;
};

}  // namespace nv
