#include "catalog/main/CatalogItemRun.h"
#include "catalog/model/CatalogNode.h"
#include "platform/Win.h"
#include "util/paths/LocationKinds.h"
#include "util/vars/ExpandLocation.h"

namespace nv {

namespace {

bool ShellOpen(const std::wstring& file) {
  const auto r = reinterpret_cast<INT_PTR>(::ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return r > 32;
}

bool IsExistingFile(const std::wstring& path) {
  const DWORD a = ::GetFileAttributesW(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

CatalogRunResult RunCatalogItem(const CatalogRunServices& services, int32_t nodeType, uint8_t itemKind,
                                const std::wstring& location) {
  if (nodeType != kCatItem || location.empty()) return CatalogRunResult::Nothing;
  if (location.find(L"\r\n") != std::wstring::npos || IsScriptText(location)) return CatalogRunResult::Nothing;
  const std::wstring expanded = ExpandLocation(location);
  const auto open = [&](const std::wstring& file) {
    const bool ok = services.openFile ? services.openFile(file) : ShellOpen(file);
    return ok ? CatalogRunResult::Opened : CatalogRunResult::Nothing;
  };
  switch (itemKind) {
    case 0:
      if (IsExistingFile(expanded)) return open(expanded);
      if (services.goLocation && services.goLocation(location)) return CatalogRunResult::Went;
      return CatalogRunResult::Nothing;
    case 1:
      return open(expanded);
    default:
      return CatalogRunResult::Nothing;
  }
}

}  // namespace nv
