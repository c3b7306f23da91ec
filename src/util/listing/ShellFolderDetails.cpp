#include "util/listing/ShellFolderDetails.h"
#include "util/shell/MessagePump.h"

#include "app/ErrorReport.h"
#include "platform/ComPtr.h"
#include "platform/Variant.h"
#include "settings/keys/SettingVars.h"
#include "util/dates/DateParse.h"
#include "util/filters/FilterEval.h"
#include "util/filters/GlobalFilter.h"
#include "util/listing/ItemUtilities.h"
#include "util/listing/TimeSpans.h"
#include "util/locations/ItemIdLists.h"
#include "util/locations/ShellItems.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/props/NumberText.h"
#include "util/text/ExtList.h"
#include "util/text/TextCore.h"
#include "util/text/TextEnv.h"

#include <cmath>
#include <cwchar>
#include <exception>

namespace nv {
namespace {

constexpr wchar_t kNotAvailable[] = L"Location currently not available.";
constexpr wchar_t kBuiltInSpecificIcons[] = L".exe.lnk.ico.icl.cur.ani.url.scr.ttf.otf.ttc.sln.";
constexpr wchar_t kStorageFmtid[] = L"{B725F130-47EF-101A-A5F1-02608C9EEBAC}";
constexpr wchar_t kVolumeFmtid[] = L"{9B174B35-40FF-11D2-A27E-00C04FC30871}";
constexpr int kMaxDepth = 64;   // device trees are shallow; a loop must end

// Result-list fields of storages and shell search results.
enum : int32_t {
  kFieldCapacity = 42, kFieldFree = 44, kFieldUsedPercent = 45, kFieldFreePercent = 46, kFieldFirstDisplayColumn = 60,
};

// --- The system's reader: IShellFolder2 of the parsed location ---

std::wstring VariantText(VARIANT* v) {
  if (v->vt == VT_EMPTY || v->vt == VT_NULL) return {};
  if (v->vt == VT_DATE) {
    // Dates as the shell would show them: the canonical text our parser reads.
    SYSTEMTIME st;
    if (!::VariantTimeToSystemTime(v->date, &st)) return {};
    wchar_t buf[32];
    std::swprintf(buf, 32, L"%04u-%02u-%02u %02u:%02u:%02u", st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute,
                  st.wSecond);
    return buf;
  }
  Variant text;
  if (FAILED(::VariantChangeType(text.put(), v, 0, VT_BSTR))) return {};
  return text.text();
}

class SystemChildReader : public ShellChildReader {
public:
  SystemChildReader(ComPtr<IShellFolder2> folder, ComPtr<IEnumIDList> items)
      : folder_(std::move(folder)), items_(std::move(items)) {
    ::CLSIDFromString(kStorageFmtid, &storage_);
    ::CLSIDFromString(kVolumeFmtid, &volume_);
  }

  bool Next(ShellChild& c, bool withColumns) override {
    LPITEMIDLIST raw = nullptr;
    ULONG got = 0;
    if (items_->Next(1, &raw, &got) != S_OK || !raw) return false;
    UniquePidl child(raw);
    c = ShellChild{};
    c.displayName = Column(child.get(), 0);
    RestoreExtension(c.displayName, folder_.get(), child.get());
    c.writeTimeText = Property(child.get(), storage_, 14);
    c.creationTimeText = Property(child.get(), storage_, 15);
    c.attributes = props::ValNumber(Property(child.get(), storage_, 13));
    c.size = props::ValNumber(Property(child.get(), storage_, 12));
    SFGAOF attrs = SFGAO_STORAGEANCESTOR | SFGAO_FILESYSANCESTOR;
    PCUITEMID_CHILD one = child.get();
    // A device's storage root: a storage ancestor that is no file-system one.
    if (SUCCEEDED(folder_->GetAttributesOf(1, &one, &attrs)))
      c.isStorage = (attrs & SFGAO_STORAGEANCESTOR) && !(attrs & SFGAO_FILESYSANCESTOR) &&
                    !((static_cast<uint32_t>(c.attributes)) & FILE_ATTRIBUTE_DIRECTORY);
    if (c.isStorage) c.freeSpace = props::ValNumber(Property(child.get(), volume_, 2));
    if (withColumns) {
      c.column1 = Column(child.get(), 1);
      for (int i = 0; i < 11; ++i) c.columns[i] = Column(child.get(), 5 + i);
    }
    STRRET ret{};
    wchar_t* parsing = nullptr;
    if (SUCCEEDED(folder_->GetDisplayNameOf(child.get(), SHGDN_FORPARSING, &ret)) &&
        SUCCEEDED(::StrRetToStrW(&ret, child.get(), &parsing))) {
      c.parsingName = parsing;
      ::CoTaskMemFree(parsing);
    }
    c.itemId = std::move(child);
    return true;
  }

private:
  std::wstring Column(PCUITEMID_CHILD child, UINT column) {
    SHELLDETAILS d{};
    if (FAILED(folder_->GetDetailsOf(child, column, &d))) return {};
    wchar_t* text = nullptr;
    if (FAILED(::StrRetToStrW(&d.str, child, &text))) return {};
    std::wstring out = text;
    ::CoTaskMemFree(text);
    return out;
  }
  std::wstring Property(PCUITEMID_CHILD child, const GUID& fmtid, DWORD pid) {
    SHCOLUMNID id{fmtid, pid};
    Variant v;
    if (FAILED(folder_->GetDetailsEx(child, &id, v.put()))) return {};
    return VariantText(v.get());
  }

  ComPtr<IShellFolder2> folder_;
  ComPtr<IEnumIDList> items_;
  GUID storage_{};
  GUID volume_{};
};

std::unique_ptr<ShellChildReader> OpenSystemFolder(const std::wstring& parsingName, bool foldersOnly) {
  ComPtr<IShellFolder> desktop;
  if (FAILED(::SHGetDesktopFolder(desktop.put()))) return nullptr;
  UniquePidl pidl = ParseDisplayNameToPidl(parsingName);
  if (!pidl) return nullptr;
  IID iid{};
  ::IIDFromString(L"{93F2F68C-1D1B-11d3-A30E-00C04F79ABD1}", &iid);
  ComPtr<IShellFolder2> folder;
  if (FAILED(desktop->BindToObject(pidl.get(), nullptr, iid, folder.putVoid())) || !folder) return nullptr;
  ComPtr<IEnumIDList> items;
  const SHCONTF flags = foldersOnly ? 0xA0 : 0xE0;
  if (folder->EnumObjects(nullptr, flags, items.put()) != S_OK || !items) return nullptr;
  return std::make_unique<SystemChildReader>(std::move(folder), std::move(items));
}

int32_t SystemOwnIcon(const std::wstring& parsingName) {
  UniquePidl pidl = ParseDisplayNameToPidl(parsingName);
  if (!pidl) return 0;
  SHFILEINFOW info{};
  if (!::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(pidl.get()), 0, &info, sizeof info, SHGFI_PIDL | SHGFI_SYSICONINDEX))
    return 0;
  return info.iIcon;
}

ShellDetailServices Defaults() {
  ShellDetailServices s;
  s.deviceParsingName = [](const std::wstring& location, bool& matched) {
    return DevicePathToParsingName(location, matched);
  };
  s.openFolder = OpenSystemFolder;
  s.ownIcon = SystemOwnIcon;
  s.extensionIcon = [](const std::wstring& name) { return GetIconIndexForFile(name); };
  s.folderIcon = [] { return Places().folderIcon; };
  s.abortRequested = [] { return false; };
  s.progressText = [](const std::wstring&) {};
  s.pumpMessages = [] {
    DispatchPending();
  };
  s.collectingSearch = [] { return Filters().collectingSearch; };
  return s;
}

FILETIME TimeFromText(const std::wstring& text) {
  if (text.empty()) return FILETIME{};
  return DateValueToFileTime(ParseDateText(text), false);
}

bool HasOwnIcon(const std::wstring& name) {
  const std::wstring list = settings::SpecificIconsCustom + kBuiltInSpecificIcons;
  return ExtInList(list, name);
}

std::wstring Percent(double value) {
  wchar_t buf[32];
  std::swprintf(buf, 32, L"%.2f", value);
  return PadLeft(buf, 6) + L" %";
}

std::wstring WholeNumber(double v) {
  wchar_t buf[40];
  std::swprintf(buf, 40, L"%.0f", v);
  return buf;
}

WIN32_FIND_DATAW FindDataOf(const ShellItemDetails& r) {
  WIN32_FIND_DATAW e{};
  e.dwFileAttributes = r.attributes;
  e.ftCreationTime = r.creationTime;
  e.ftLastWriteTime = r.writeTime;
  SizeToFindData(r.size, e);
  const size_t n = std::min(r.name.size(), size_t(MAX_PATH - 1));
  r.name.copy(e.cFileName, n);
  return e;
}

UniquePidl CloneOf(const UniquePidl& pidl) {
  return UniquePidl(pidl ? ::ILClone(pidl.get()) : nullptr);
}

void ListLevel(const std::wstring& location, bool foldersOnly, bool findMode, std::vector<ShellItemDetails>& records,
               bool keepItemIds, bool recursive, bool showProgress, ShellListCounters& counters,
               std::wstring& message, int depth) {
  ShellDetailServices& s = ShellDetailSeams();
  message.clear();
  records.clear();
  bool matched = false;
  const std::wstring parsing = s.deviceParsingName(location, matched);
  if (!matched) {
    message = Translate(kNotAvailable);
    return;
  }
  std::unique_ptr<ShellChildReader> reader = s.openFolder(parsing, foldersOnly);
  if (!reader) return;
  const std::wstring base = AddBackslash(location);
  ShellChild c;
  while (reader->Next(c, !foldersOnly)) {
    ShellItemDetails& r = records.emplace_back();
    r.name = std::move(c.displayName);
    r.writeTime = TimeFromText(c.writeTimeText);
    r.creationTime = TimeFromText(c.creationTimeText);
    r.attributes = static_cast<uint32_t>(std::llround(c.attributes));
    const bool isFolder = (r.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    r.isStorage = c.isStorage;
    if (!isFolder && !r.isStorage) ++counters.filesMet;
    if (!foldersOnly) r.column1 = std::move(c.column1);
    r.fullPath = base + r.name;
    const std::wstring shellParsing = c.parsingName.empty() ? L">" + r.name : c.parsingName;
    if (r.isStorage) {
      r.parsingName = shellParsing;
      r.iconIndex = s.ownIcon(r.parsingName);
    } else if (isFolder) {
      r.parsingName = L">" + r.name;
      r.iconIndex = s.folderIcon();
    } else if (HasOwnIcon(r.name)) {
      r.parsingName = shellParsing;
      r.iconIndex = s.ownIcon(r.parsingName);
    } else {
      r.parsingName = L">" + r.name;
      r.iconIndex = s.extensionIcon(r.name);
    }
    r.size = c.size;
    if (r.isStorage) r.freeSpace = c.freeSpace;
    if (!r.isStorage && !isFolder)
      for (int i = 0; i < 11; ++i) r.columns[i] = std::move(c.columns[i]);
    // The record owns the child's list only when asked to keep it.
    if (keepItemIds) r.itemId = std::move(c.itemId);
    if (findMode) {
      if (r.isStorage && !r.itemId) r.itemId = std::move(c.itemId);  // handed on to its result row
      AddShellSearchResult(location, true, r, counters.resultsFlag, counters.globalFiltered, counters.filtersRemoved);
      if (!keepItemIds || !r.isStorage) r.itemId.reset();
    }
    c.itemId.reset();

    if (recursive && (isFolder || r.isStorage) && depth < kMaxDepth) {
      const std::wstring childLocation = AddBackslash(base + r.name);
      if (showProgress) {
        s.progressText(childLocation);
        s.pumpMessages();
      }
      std::vector<ShellItemDetails> below;
      std::wstring belowMessage;
      ListLevel(childLocation, foldersOnly, findMode, below, keepItemIds, recursive, showProgress, counters,
                belowMessage, depth + 1);
    }
    if (s.abortRequested()) break;
  }
}

}  // namespace

SearchResultsTarget*& ResultsList() {
  static SearchResultsTarget* list = nullptr;
  return list;
}

ShellDetailServices& ShellDetailSeams() {
  static ShellDetailServices s = Defaults();
  return s;
}

void ResetShellDetailSeams() { ShellDetailSeams() = Defaults(); }

double& StorageCapacityTotal() {
  static double total = 0;
  return total;
}

double& StorageFreeTotal() {
  static double total = 0;
  return total;
}

void EDDI(const std::wstring& location, bool foldersOnly, bool findMode, std::vector<ShellItemDetails>& records,
          bool keepItemIds, bool recursive, bool showProgress, ShellListCounters& counters, std::wstring& message) {
  try {
    ListLevel(location, foldersOnly, findMode, records, keepItemIds, recursive, showProgress, counters, message, 0);
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"EDDI@", 0, L", Details=" + location);
  }
}

bool AddShellSearchResult(const std::wstring& folderLocation, bool add, ShellItemDetails& record, int32_t resultsFlag,
                          int32_t& globalFilterCounter, int32_t& filteredCount) {
  (void)resultsFlag;  // the engine's own value, only handed through
  SearchResultsTarget* list = ResultsList();
  if (!list && add) return false;
  const ShellDetailServices& s = ShellDetailSeams();
  const std::wstring folder = AddBackslash(folderLocation);
  const WIN32_FIND_DATAW entry = FindDataOf(record);
  const bool isFolder = (record.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const bool collecting = s.collectingSearch && s.collectingSearch();

  if (record.isStorage) {
    if (!ItemPassesFilters(folder, record.name, entry, true, false, 0)) return false;
    StorageCapacityTotal() += record.size;
    StorageFreeTotal() += record.freeSpace;
    const double used = record.size > 0 ? (record.size - record.freeSpace) / record.size * 100 : 0;
    if (list) {
      list->AddRow(record.name, true, {});
      list->SetField(kFieldCapacity, WholeNumber(record.size));
      list->SetField(kFieldFree, WholeNumber(record.freeSpace));
      list->SetField(kFieldUsedPercent, Percent(used));
      list->SetField(kFieldFreePercent, Percent(100 - used));
      list->SetItem(record.fullPath, record.itemId ? CloneOf(record.itemId) : UniquePidl());
      list->FinishRow();
    }
  } else {
    if (!MatchGlobalFilter(folder, record.name, record.attributes, globalFilterCounter, false, false)) return false;
    if (!ItemPassesFilters(folder, record.name, entry, false, false, 0)) {
      ++filteredCount;
      return false;
    }
    if (s.itemTest && !s.itemTest(folder, record.name, entry)) return false;
    if (!list) return true;
    if (collecting) {
      AddItemToList(folder, record.name, entry, list->Items(), false);
    } else {
      std::wstring ext;
      if (!isFolder) ext = GetNameExtension(record.name, settings::ListColumnExtLowerCase == 1);
      list->AddRow(record.name, isFolder, ext);
      if (!isFolder) list->SetField(kFieldSize, WholeNumber(record.size));
      list->SetField(kFieldPathLength, PadLeft(std::to_wstring(folder.size() + record.name.size()), 3));
      for (int i = 0; i < 11; ++i) list->SetField(kFieldFirstDisplayColumn + i, record.columns[i]);
      list->FinishRow();
    }
  }
  if (collecting && list) {
    if (add) {
      if (list->ItemCount() % 12 == 0) list->Repaint();
    } else {
      list->Update();
    }
  }
  return true;
}

}  // namespace nv
