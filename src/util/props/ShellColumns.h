#pragma once
// The shell's detail column titles by column index, read once per run, so
// that columns can be found by title and labelled by index.
#include <string>
#include <vector>

namespace nv {

// Slots in the shell's column-title tables (this one and the recycle bin's).
inline constexpr int kShellColumnSlots = 800;

// Slot i: the shell's title of column i, or "".
std::vector<std::wstring>& ShellColumnNames();
// The highest index with a title (0 until filled).
int ShellColumnLast();
bool ShellColumnsLoaded();

// Fills the table from the shell's view of `folder` unless already filled.
// The table counts as filled after the first call whatever its outcome,
// except when a shell call fails (reported as "GCH@"): the next use retries.
void GCH(const std::wstring& folder);

// The first column whose title equals name ignoring case, or -1. Fills the
// table first (from the program's folder) when it is not filled.
int FindShellColumn(const std::wstring& name);

// Forgets the table (for tests).
void ResetShellColumnsForTesting();

}  // namespace nv
