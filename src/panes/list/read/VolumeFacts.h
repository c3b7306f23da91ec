#pragma once
// Facts of the volume that holds a path, asked once per volume root.
#include <cstdint>
#include <string>

namespace nv {

// The allocation unit in bytes (sectors per cluster times bytes per
// sector), remembered per volume root; 512 when the system reports nothing.
std::uint32_t VolumeClusterSize(const std::wstring& path);

}  // namespace nv
