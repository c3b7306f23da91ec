#pragma once
// The factory definitions of the custom columns (the stored table
// CustomColumnDefs of settings/TemplateSections.h).
namespace nv {

// Raised by ResetCustomColumns; the interface update and the column-header
// menu clear it.
inline bool CustomColumnsWereReset = false;

// Blanks all 64 definitions and fills entries 1 to 16 with the factory ones.
void ResetCustomColumns();

}  // namespace nv
