#include "util/paths/LocationTables.h"

#include "platform/Win.h"
#include "util/paths/PathText.h"

namespace nv {

namespace {
std::vector<SpecialFolderEntry> MakeDefaultTable() {
  // The shell's class ids for the fixed roots; paths and captions come later.
  static const wchar_t* const kForms[] = {
      L"",
      L"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}",  // This PC
      L"::{323CA680-C24D-4099-B94D-446DD2D7249E}",  // Links
      L"::{B4BFCC3A-DB2C-424C-B029-7FE99A87C641}",  // Desktop
      L"::{D3162B92-9365-467A-956B-92703ACA08AF}",  // Documents
      L"::{088E3905-0323-4B02-9826-5D99428E115F}",  // Downloads
      L"::{018D5C66-4533-4307-9B53-224DE2ED1FE6}",  // OneDrive
      L"::{59031A47-3F72-44A7-89C5-5595FE6B30EE}",  // user folder
      L"::{645FF040-5081-101B-9F08-00AA002F954E}",  // Recycle Bin
      L"::{F02C1A0D-BE21-4350-88B0-7367FC96EF3C}",  // Network
      L"::{679F85CB-0220-4080-B29B-5540CC05AAB6}",  // quick-access root
      L"::{323CA680-C24D-4099-B94D-446DD2D7249F}",  // Favorites
  };
  std::vector<SpecialFolderEntry> t(kSfFirstExtraRoot);
  for (int i = 1; i < kSfFirstExtraRoot; ++i) t[i].nsForm = kForms[i];
  return t;
}
}  // namespace

std::vector<SpecialFolderEntry>& SpecialFolders() {
  static std::vector<SpecialFolderEntry> table = MakeDefaultTable();
  return table;
}

int SpecialFolderCount() { return static_cast<int>(SpecialFolders().size()); }

const std::wstring& SpecialNs(int id) {
  static const std::wstring empty;
  auto& t = SpecialFolders();
  if (id < 1 || id >= static_cast<int>(t.size())) return empty;
  return t[id].nsForm;
}

void ResetSpecialFolders() { SpecialFolders() = MakeDefaultTable(); }

std::vector<PortableDeviceEntry>& PortableDevices() {
  static std::vector<PortableDeviceEntry> devices;
  return devices;
}

AppPlaces& Places() {
  static AppPlaces places;
  return places;
}

std::wstring AppFolder() {
  if (!AppPath.empty()) return AppPath;
  static const std::wstring moduleFolder = [] {
    std::wstring buf(512, L'\0');
    for (;;) {
      DWORD n = ::GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
      if (n == 0) return std::wstring();
      if (n < buf.size()) { buf.resize(n); break; }
      buf.resize(buf.size() * 2);
    }
    return HeadThruLast(buf, L"\\");
  }();
  return moduleFolder;
}

std::wstring PaperFolderHome() {
  std::wstring data = DataPath.empty() ? AppFolder() : DataPath;
  return AddBackslash(data) + L"Paper\\";
}

LocationSettings& PathSettings() {
  static LocationSettings settings;
  return settings;
}

}  // namespace nv
