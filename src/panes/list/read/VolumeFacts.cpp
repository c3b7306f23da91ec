#include "panes/list/read/VolumeFacts.h"
#include "platform/Win.h"
#include <utility>
#include <vector>

namespace nv {

std::uint32_t VolumeClusterSize(const std::wstring& path) {
  static std::vector<std::pair<std::wstring, std::uint32_t>> known;
  wchar_t root[MAX_PATH * 2] = {};
  if (!::GetVolumePathNameW(path.c_str(), root, MAX_PATH * 2)) return 512;
  for (const auto& [r, size] : known)
    if (r == root) return size;
  DWORD sectors = 0, bytes = 0, freeClusters = 0, clusters = 0;
  std::uint32_t size = 512;
  if (::GetDiskFreeSpaceW(root, &sectors, &bytes, &freeClusters, &clusters) && sectors * bytes > 0)
    size = sectors * bytes;
  known.emplace_back(root, size);
  return size;
}

}  // namespace nv
