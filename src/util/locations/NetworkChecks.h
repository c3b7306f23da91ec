#pragma once
// Checks made before the program goes to a network location: does its
// server answer (judged from the server list, remembered for 20 seconds),
// does the user want to go on when it does not, and can a location be
// listed at all. IsNetworkLocation is in util/paths/IconIndexes.h.
#include "platform/Win.h"

#include <cstdint>
#include <functional>
#include <string>

namespace nv {

// assumed is set when the server could not be judged (an IP address,
// LOCALHOST, no server list) and was taken as available.
bool IsServerAvailable(const std::wstring& location, bool useRememberedAnswer, bool& assumed);
// True: go on. unavailable is set when the server did not answer (and
// cleared again when the user chooses to go on).
bool CheckNetworkLocation(std::wstring location, bool check, bool strict, bool showMessage, bool defaultAnswer,
                          bool useRememberedAnswer, bool& unavailable);
// The location can be listed: attributes and foundPath of the entry found;
// errorText gets "<code>: <message>" when the system refused.
// foundEntry, when given, receives the whole directory entry.
bool CheckPathAccess(std::wstring location, uint32_t& attributes, std::wstring& foundPath, std::wstring& errorText,
                     WIN32_FIND_DATAW* foundEntry = nullptr);

// Seams: the millisecond clock (timeGetTime) and the OK/Cancel warning
// (returns IDOK or IDCANCEL). Empty: the system's.
void SetNetworkClock(std::function<uint32_t()> clock);
void SetNetworkWarning(std::function<int(const std::wstring& text)> ask);
void ForgetServerAnswer();

}  // namespace nv
