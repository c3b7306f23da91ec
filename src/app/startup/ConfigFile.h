#pragma once
// Which configuration file a start uses: "/ini=", "lastini.dat" or the default.
#include <string>

namespace nv {

// The first line of "lastini.dat" in the folder (DataPath when empty),
// trimmed; "" when there is none. A second line becomes the start's
// command line when the start has none of its own.
std::wstring ReadLastIni(const std::wstring& folder = {});
// "work.ini" -> "work", "C:\cfg\work.ini" -> "work", "work.2024" -> "work.2024".
std::wstring IniBaseName(const std::wstring& name);
// Sets IniName.
void ChooseConfigFile();
// The configuration file in use: DataPath + IniName + ".ini".
std::wstring ConfigFilePath();

}  // namespace nv
