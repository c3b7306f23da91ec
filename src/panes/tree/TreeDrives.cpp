// Drive nodes below This PC: adding them at start-up and keeping them in
// step with drives that arrive or go.
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/DriveCaptions.h"
#include "util/locations/DriveState.h"
#include "util/paths/FileQueries.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"
#include <cwctype>

namespace nv {

namespace {
int32_t ThisPcNode() { return SpecialFolders()[kSfThisPC].nodeIndex; }

bool HideLetter(const std::wstring& drive) {
  if (drive.empty()) return false;
  const wchar_t letter = static_cast<wchar_t>(std::towupper(drive[0]));
  for (wchar_t c : settings::HiddenDriveLetters[1])
    if (static_cast<wchar_t>(std::towupper(c)) == letter) return true;
  return false;
}

int32_t ListDrives(std::vector<std::wstring>& list) {
  return ExistDrive(list, settings::ShowHiddenDrives == 0, settings::ShowDriveTypeOptions[0] == 0,
                    settings::ShowDriveTypeOptions[1] == 0, settings::HiddenDriveLetters[1], true);
}

// A network drive that cannot be reached counts as disconnected and is
// never opened.
bool CheckNetDrive(const std::wstring& drive, int32_t& icon, std::wstring& caption) {
  if (!IsNetworkLocation(drive, false)) return false;
  const bool disconnected = !IsDriveReady(drive, true);
  if (disconnected) {
    icon = FixedTreeIcon(10);
    caption = FormatDriveCaption(drive, true);
  }
  return disconnected;
}
}  // namespace

void CTarnTree::DrivesToArray() {
  std::vector<std::wstring> list;
  const int32_t n = ListDrives(list);
  for (int32_t i = 0; i <= n; ++i) {
    const int32_t id = AddDrive(list[i]);
    if (i == 0) FirstDriveNode = id;
    if (i == n) LastDriveNode = id;
  }
}

int32_t CTarnTree::AddDrive(const std::wstring& drive) {
  int32_t icon = 0;
  std::wstring caption;
  if (!CheckNetDrive(drive, icon, caption)) {
    const bool network = IsNetworkLocation(drive, false);
    if (IsDriveReady(drive, true)) {
      if (network) {
        caption = FormatDriveCaption(drive, true);
        icon = FixedTreeIcon(9);
      } else {
        SHFILEINFOW info{};
        const DWORD_PTR list = ::SHGetFileInfoW(drive.c_str(), 0, &info, sizeof info,
                                                SHGFI_SYSICONINDEX | SHGFI_DISPLAYNAME | SHGFI_SMALLICON);
        caption = info.szDisplayName;
        icon = info.iIcon;
        if (list && !ImageList) ImageList = reinterpret_cast<HIMAGELIST>(list);
      }
    } else {
      caption = FormatDriveCaption(drive, network);
      icon = FixedTreeIcon(network ? 10 : 8);
    }
    if (caption.empty() && (std::towupper(drive[0]) == L'A' || std::towupper(drive[0]) == L'B'))
      caption = L"Removable (" + drive.substr(0, 2) + L")";
  }
  const int32_t type = static_cast<int32_t>(GetDriveTypeOf(drive));
  if (caption.size() <= 3) caption = GetDriveDisplayName(drive);
  if (caption.size() <= 3) caption = FormatDriveCaption(drive, type == DRIVE_REMOTE);
  std::wstring pathText = UpperText(StripTrailing(drive, L'\\'));
  const int32_t id = addChildNode(ThisPcNode(), kTreeDrive, type, pathText, caption, icon, 0, 0, 0, 0);
  if (id == -1) return -1;
  if (type == DRIVE_NO_ROOT_DIR) {
    Nodes[id].Missing = true;
    Nodes[id].ChildrenPending = false;
  } else {
    Nodes[id].ChildrenPending = true;
  }
  return id;
}

int32_t CTarnTree::InsertDriveNode(const std::wstring& drive) {
  const int32_t added = AddDrive(drive);
  const int32_t pc = ThisPcNode();
  if (added == -1 || !IsValidNode(pc)) return added;
  auto& kids = Nodes[pc].Children;
  const int32_t count = Nodes[pc].ChildCount;
  // The new node is last; walk back to the place after the drive that sorts before it.
  bool driveSeen = false;
  int32_t place = count;  // stays last when nothing sorts after it
  for (int32_t i = count - 1; i >= 2; --i) {
    const auto& c = Nodes[kids[i]];
    if (c.DriveType != 0) {
      driveSeen = true;
      if (c.Path.compare(Nodes[added].Path) < 0) {
        place = i + 1;
        break;
      }
    } else if (driveSeen) {
      place = i + 1;
      break;
    }
    kids[i + 1] = kids[i];
    place = i;
  }
  kids[place] = added;
  return added;
}

bool CTarnTree::DriveChanged(bool redraw, bool force, int32_t change, const std::wstring& driveIn) {
  const std::wstring drive = driveIn.empty() ? L"" : AddBackslash(UpperText(driveIn.substr(0, 2)));
  bool changed = false;
  if (settings::MiniTree == 1 && !force) {
    int32_t id = -1;
    if (!drive.empty() && NodeIDFromPath(drive, id)) {
      bool mark = Nodes[id].Missing;
      if (change == kDriveArrived) mark = false;
      if (change == kDriveRemoved) mark = true;
      if (mark != Nodes[id].Missing) {
        Nodes[id].Missing = mark;
        Redraw(0);
      }
    }
    return false;
  }
  if (HideLetter(drive)) return false;
  std::vector<std::wstring> list;
  if (ListDrives(list) == -1) return false;
  const int32_t pc = ThisPcNode();
  bool fullResync = change != kDriveArrived && change != kDriveRemoved;
  bool addOnly = false;
  if (change == kDriveArrived && !drive.empty()) {
    int32_t id = -1;
    if (!NodeIDFromPath(drive, id) || id == pc) {
      InsertDriveNode(drive);
      changed = true;
    }
  } else if (change == kDriveArrived) {
    fullResync = true;
    addOnly = true;
  } else if (change == kDriveRemoved && !drive.empty()) {
    std::wstring found;
    bool hasChildren = false;
    const int32_t id = FolderExists(drive) ? -1 : IDbyFolder(drive, found, hasChildren);
    if (id != -1 && id != pc && IsSamePath(found, drive)) {
      if (StartsWith(UpperText(CurrentPath), drive.substr(0, 2))) {
        if (Locked) SelNode = PrevSelNode = pc;
        else SelectNodeByID(pc);
      }
      RemoveNode(id);
      FreeSlotHint = 2;
      changed = true;
    }
  } else if (change == kDriveRemoved) {
    fullResync = true;
  }
  if (fullResync && IsValidNode(pc)) {
    if (!addOnly) {
      for (int32_t i = Nodes[pc].ChildCount; i >= 1; --i) {
        const int32_t c = Nodes[pc].Children[i];
        const int32_t t = Nodes[c].DriveType;
        if (Nodes[c].Kind == kTreeDevice || !(t == 1 || t == 2 || t == 3 || t == 4)) continue;
        const std::wstring path = NodePath(c);
        bool present = false;
        for (const auto& d : list) present = present || EqualsText(d, path);
        if (!present && !(settings::MiniTree == 1 && settings::MiniTreeOptions[0] == 1)) {
          RemoveNode(c);
          FreeSlotHint = 2;
          changed = true;
        }
      }
    }
    for (const auto& d : list) {
      int32_t id = -1;
      if (NodeIDFromPath(d, id) && id != pc) continue;
      const bool cd = IsCdRomDrive(d), floppy = IsFloppyDrive(d);
      if ((cd && settings::ShowDriveTypeOptions[1] == 1) || (floppy && settings::ShowDriveTypeOptions[0] == 1) ||
          (!cd && !floppy)) {
        InsertDriveNode(d);
        changed = true;
      }
    }
    if (changed) SetNeedsSort(pc, false);
  }
  if (redraw) Redraw(0);
  return changed;
}

}  // namespace nv
