#pragma once
// Drive captions as Explorer shows them ("System (C:)" or "(C:) System"),
// also for drives the shell cannot or must not be asked about, and the
// drive that carries a volume label.
#include <string>

namespace nv {

// Explorer's "ShowDriveLettersFirst", read once per run (bit 4: letter first).
int GetShowDriveLettersFirst();
void ResetShowDriveLettersFirst();            // read again at the next use (tests)
void SetShowDriveLettersFirst(int value);     // tests
// Explorer's label of a mapped network drive; "" when none.
std::wstring GetMappedDriveLabel(const std::wstring& drive);
// Caption without asking the shell: the mapped label or share and server
// for network drives, "Drive" for any other.
std::wstring FormatDriveCaption(const std::wstring& drive, bool isNetworkDrive);
// "C", "C:", "C:\" or a path on the drive; labelOnly drops the letter part.
std::wstring GetDriveDisplayName(const std::wstring& drive, bool labelOnly = false);
// Letter C..Z whose label is label (case ignored); "" when none.
std::wstring FindDriveByLabel(const std::wstring& label);

}  // namespace nv
