#pragma once
// Junctions, symbolic links and volume mount points: whether a folder is
// one, where it points, every junction along a path replaced by its
// target, and whether a folder holds any entry at all.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nv {

// The file system's reparse answers, behind a seam: Wine can neither make
// nor read reparse points, so tests install crafted reparse data.
struct ReparseApi {
  std::function<bool(const std::wstring& path)> isReparsePoint;                       // attribute 1024
  std::function<bool(const std::wstring& path, std::vector<uint8_t>& data)> readData;  // FSCTL_GET_REPARSE_POINT
};
ReparseApi& Reparse();
ReparseApi SystemReparseApi();

// The target named by reparse data, read by its tag and within its
// lengths: junctions and mount points (substitute name), symbolic links
// (absolute or relative). Empty for other tags and damaged data.
struct ReparseTarget {
  std::wstring path;
  bool relative = false;
};
ReparseTarget ParseReparseData(const std::vector<uint8_t>& data);

bool IsJunction(std::wstring path, bool skipVolumeMountPoints, bool skipOneDrive, bool unmapSpecialRoot);
bool IsVolumeMountFolder(const std::wstring& path, std::wstring& volumePath);
// Empty when the folder is no reparse point, lies in OneDrive or its data
// names nothing usable.
std::wstring GetJunctionTarget(const std::wstring& path, bool resolveRelative);
// Every junction along the path replaced by its target. Loops end through
// the visited targets and a cap on hops and passes.
std::wstring ResolveJunctions(std::wstring path, bool enabled, bool repeatUntilStable, bool& changed,
                              bool skipVolumeMountPoints);
// The folder holds an entry that counts (not "." or ".."; filesOnly wins
// over foldersOnly). An access-denied junction is followed once.
bool HasChildItems(std::wstring folder, bool filesOnly, bool foldersOnly, const std::wstring& pattern,
                   uint32_t& lastError, bool followJunctions);

}  // namespace nv
