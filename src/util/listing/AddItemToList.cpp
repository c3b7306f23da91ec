#include "util/listing/AddItemToList.h"

#include "app/startup/WinVersion.h"
#include "settings/keys/SettingVars.h"
#include "util/listing/CustomColumns.h"
#include "util/listing/TimeSpans.h"
#include "util/paths/LocationTables.h"
#include "util/paths/NetworkObject.h"
#include "util/props/ShellProperty.h"
#include "util/vars/VarContext.h"

#include <cwchar>

namespace nv {
namespace {

constexpr wchar_t kCloudStateProperty[] = L"System.StorageProviderState";

AddItemServices DefaultServices() {
  AddItemServices s;
  s.overlayFlags = [](const std::wstring&, const std::wstring&, uint32_t) { return 0u; };
  s.isShared = [](const std::wstring& folder) {
    NetworkObject* net = NetObject();
    return net != nullptr && net->IsFolderShared(folder);
  };
  s.compressedSize = [](const std::wstring& fullPath, double size) {
    DWORD high = 0;
    const DWORD low = ::GetCompressedFileSizeW(fullPath.c_str(), &high);
    if (low == INVALID_FILE_SIZE && ::GetLastError() != NO_ERROR) return size;
    return double(high) * 4294967296.0 + double(low);
  };
  s.cloudState = [](const std::wstring& folder, const std::wstring& name) {
    std::wstring f = folder;
    return GetShellProperty(f, name, kShellByName, kCloudStateProperty);
  };
  s.escPressed = [] { return false; };
  s.windows10OrLater = [] { return OsIsWin10OrLater; };
  return s;
}

// Publishes the item to templates and scripts of the columns, and takes
// it back afterwards whatever happens.
class CurrentItemScope {
public:
  CurrentItemScope(const std::wstring& fullPath, uint32_t attributes, double size, int32_t position) {
    CustomColumnContext& c = CustomColumn();
    c.itemTexts[0] = fullPath;
    c.itemTexts[1].clear();
    c.attributes = static_cast<long>(attributes);
    c.size = size;
    c.index = position;
  }
  ~CurrentItemScope() {
    CustomColumnContext& c = CustomColumn();
    c.itemTexts[0].clear();
    c.itemTexts[1].clear();
    c.attributes = 0;
    c.size = -1;
    c.index = -1;
  }
  CurrentItemScope(const CurrentItemScope&) = delete;
  CurrentItemScope& operator=(const CurrentItemScope&) = delete;
};

std::wstring WholeNumber(double v) {
  wchar_t buf[32];
  std::swprintf(buf, 32, L"%.0f", v);
  return buf;
}

}  // namespace

AddItemServices& AddItemSeams() {
  static AddItemServices services = DefaultServices();
  return services;
}

void ResetAddItemSeams() { AddItemSeams() = DefaultServices(); }

void AddItemToList(const std::wstring& folder, const std::wstring& name, const WIN32_FIND_DATAW& entry,
                   FileListTarget& list, bool skipCompressedSize) {
  const AddItemServices& s = AddItemSeams();
  if (s.firstCollector) {
    s.firstCollector(entry, s.collectorNameOnly ? name : folder + name);
    return;
  }
  if (s.secondCollector) {
    s.secondCollector(folder, name, entry);
    return;
  }

  const std::wstring fullPath = folder + name;
  const uint32_t attrs = entry.dwFileAttributes;
  const bool isFolder = (attrs & FILE_ATTRIBUTE_DIRECTORY) != 0;
  std::wstring ext;
  if (!isFolder) ext = GetNameExtension(name, settings::ListColumnExtLowerCase == 1);

  uint32_t flags = s.overlayFlags ? s.overlayFlags(fullPath, ext, attrs) : 0;
  if ((attrs & FILE_ATTRIBUTE_HIDDEN) && settings::GhostHiddenIcons == 1) flags |= kItemGhosted;
  if (isFolder && settings::ShowSharedFolderOverlays == 1 && s.isShared && s.isShared(fullPath)) flags |= kItemShared;

  double size = -1;
  if (isFolder) {
    list.AddItem(name, 2, flags, folder);
    list.SetFindData(entry);
  } else {
    list.AddItem(name, 1, flags, folder);
    size = double(entry.nFileSizeHigh) * 4294967296.0 + double(entry.nFileSizeLow);
    list.SetField(kFieldSize, WholeNumber(size));
    const bool compressed = (attrs & (FILE_ATTRIBUTE_COMPRESSED | FILE_ATTRIBUTE_SPARSE_FILE)) != 0;
    list.SetSizeValue(compressed && !skipCompressedSize && s.compressedSize ? s.compressedSize(fullPath, size) : size);
    list.SetFindData(entry);
  }

  ListingColumns& cols = list.Columns();
  if (cols.pathLength) list.SetField(kFieldPathLength, std::to_wstring(fullPath.size()));
  if (cols.cloudState && s.windows10OrLater && s.windows10OrLater() && s.cloudState) list.SetField(kFieldCloudState, s.cloudState(folder, name));

  const bool esc = s.escPressed && s.escPressed();
  if (!esc && (cols.customColumns || cols.propertyColumns)) {
    CurrentItemScope current(fullPath, attrs, size, list.ItemCount());
    if (cols.customColumns) {
      for (int32_t c = 0; c < kCustomColumnCount; ++c) {
        if (!cols.customInUse[c]) continue;
        int32_t status = 0;
        list.SetField(kFieldFirstCustomColumn + c,
                      CustomColumnValue(c, folder, name, isFolder, 0, true, status, false, false));
        if (status & 1) cols.customInUse[c] = false;
      }
    }
    if (cols.propertyColumns) {
      for (auto& p : cols.propertyTable) {
        if (p.definition <= 0) continue;
        int32_t status = 0;
        list.SetField(p.field, list.PropertyColumnValue(folder, name, isFolder, 0, true, status, p.definition));
        if (status & 1) p.definition = 0;
      }
    }
  }
  list.FinishItem();
}

}  // namespace nv
