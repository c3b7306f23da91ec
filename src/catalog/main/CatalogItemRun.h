#pragma once
// What the main window does with a catalog node the pane asks to run: go to
// a location in the active pane, or open a file.
#include <cstdint>
#include <functional>
#include <string>

namespace nv {

struct CatalogRunServices {
  // Goes to a location in the active pane (the main window's go-to routine).
  std::function<bool(const std::wstring& location)> goLocation;
  // Opens a file with its program; unset: the shell's "open".
  std::function<bool(const std::wstring& file)> openFile;
};

enum class CatalogRunResult { Went, Opened, Nothing };

// nodeType and itemKind as the node holds them. Categories and kinds that
// need other parts of the program (scripts, tags, "open with") do nothing.
CatalogRunResult RunCatalogItem(const CatalogRunServices& services, int32_t nodeType, uint8_t itemKind,
                                const std::wstring& location);

}  // namespace nv
