#include "util/paths/EnvVars.h"

#include "app/ErrorReport.h"
#include "app/diag/Logs.h"
#include "util/paths/LocationTables.h"
#include "util/paths/LongPathCase.h"
#include "util/paths/PathPatterns.h"
#include "util/paths/PathText.h"
#include "util/paths/ShellFolders.h"

#include <exception>
#include <vector>

namespace nv {

namespace {
struct EnvTable {
  std::vector<std::wstring> names, values;
  std::vector<std::wstring> lowerNames;  // names as searched (case ignored)
  size_t envCount = 0;        // entries that came from the process environment
  bool built = false;
  bool appdataChecked = false;
  std::wstring memoIn, memoOut;
};
EnvTable& Table() {
  static EnvTable t;
  return t;
}

void Append(EnvTable& t, std::wstring name, std::wstring value) {
  t.lowerNames.push_back(LowerText(name));
  t.names.push_back(std::move(name));
  t.values.push_back(std::move(value));
}

void BuildTable(EnvTable& t) {
  LogTiming(L"Enumerating Environment Variables");
  t.names.clear();
  t.values.clear();
  t.lowerNames.clear();
  for (int n = 1; n <= 255; ++n) {
    std::wstring e = EnvEntryAt(n);
    if (e.empty()) continue;
    size_t eq = e.find(L'=');
    if (eq == std::wstring::npos) continue;
    Append(t, L"%" + e.substr(0, eq) + L"%", e.substr(eq + 1));
  }
  t.envCount = t.names.size();

  const auto& sf = SpecialFolders();
  auto fs = [&](int id) { return id < static_cast<int>(sf.size()) ? sf[id].fsPath : std::wstring(); };
  std::wstring quick = SpecialNs(kSfQuickRoot);
  struct Named { const wchar_t* word; std::wstring value; bool present; };
  std::wstring commonAppData = GetCsidlPath(nullptr, 0x23);
  std::wstring commonDesktop = GetCsidlPath(nullptr, 0x19);
  const Named named[] = {
      {L"rapidaccess", quick.empty() ? L"Vodav Ezadiz" : quick, true},
      {L"computer", SpecialNs(kSfThisPC), true},
      {L"desktop", SpecialNs(kSfDesktop), true},
      {L"desktopreal", fs(kSfDesktop), true},
      {L"personal", SpecialNs(kSfDocuments), true},
      {L"personalreal", fs(kSfDocuments), true},
      {L"user", SpecialNs(kSfUserFolder), true},
      {L"userreal", fs(kSfUserFolder), true},
      {L"winsysdir", GetSystemDir(), true},
      {L"winsysnative", GetNativeSystemDir(), true},
      {L"net", SpecialNs(kSfNetwork), true},
      {L"recycler", SpecialNs(kSfRecycleBin), true},
      {L"winver", OsVersionText, true},
      {L"commonappdata", commonAppData, !commonAppData.empty()},
      {L"commondesktop", commonDesktop, !commonDesktop.empty()},
      {L"osbitness", OsIsWow64 ? L"64" : L"32", true},
  };
  for (const auto& n : named)
    if (n.present) Append(t, std::wstring(L"%") + n.word + L"%", StripTrailing(n.value, L'\\'));
  t.built = true;
}

std::wstring Listing(const EnvTable& t) {
  std::wstring out;
  for (size_t i = 0; i < t.names.size(); ++i) {
    if (i) out += L"\r\n";
    if (i == t.envCount && i) out += L"\r\n";
    out += t.names[i] + L" = " + t.values[i];
  }
  return out;
}

std::wstring Convert(std::wstring_view textIn, bool expandShortNames, bool reset, bool list) {
  auto& t = Table();
  if (reset) {
    t.built = false;
    ResetEnvSnapshot();
    return L"";
  }
  std::wstring text(textIn);
  if (!list) {
    if (!HasEnvVarRef(text)) return text;
    // The memo compares exactly: a text differing only in case may resolve
    // to a differently spelt result.
    if (t.built && text == t.memoIn) return t.memoOut;
  }
  const bool pathLike = IsDriveOrUNC(text) || IsSpecialFolderPath(text);
  const bool isList = pathLike && SplitLocationList(text);
  const bool separated = !pathLike && (Contains(text, L"\\") || Contains(text, L"/"));
  const bool questioned = Contains(text, L"?");

  if (!t.built) BuildTable(t);
  if (list) return Listing(t);

  const std::wstring input = text;
  std::wstring lower = LowerText(text);  // kept in step with text: one case mapping per replacement
  for (size_t i = 0; i < t.names.size(); ++i) {
    const std::wstring& name = t.names[i];
    size_t first = lower.find(t.lowerNames[i]);
    if (first == std::wstring::npos) continue;
    const std::wstring& value = t.values[i];
    bool may = true;
    if (pathLike && !isList) may = !IsDriveOrUNC(value) || first == 0;
    else if (!pathLike && !separated && questioned) may = first < text.find(L'?');
    if (may) {
      std::wstring v = value;
      if (expandShortNames && IsDriveOrUNC(v) && Contains(v, L"~")) v = GetLongPathCase(v, false, false, true);
      text = ReplaceAllNoCase(text, name, v);
      lower = LowerText(text);
    }
    if (!Contains(text, L"%")) break;
  }
  if (!t.appdataChecked && Contains(text, L"%") && !pathLike) {
    bool has = false;
    for (const auto& n : t.names)
      if (EqualsText(n, L"%appdata%")) { has = true; break; }
    if (!has) {
      std::wstring folder = GetCsidlPath(nullptr, 0x1A);
      if (!folder.empty()) {
        Append(t, L"%appdata%", folder);
        if (FindNoCase(text, L"%appdata%") != std::wstring::npos) text = ReplaceAllNoCase(text, L"%appdata%", folder);
      }
    }
    t.appdataChecked = true;
  }
  t.memoIn = input;
  t.memoOut = text;
  return text;
}
}  // namespace

std::wstring deEnv(std::wstring_view text, bool expandShortNames, bool reset, bool list) {
  try {
    return Convert(text, expandShortNames, reset, list);
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"deEnv@", 1, L", Text=" + std::wstring(text));
    return L"";
  }
}

}  // namespace nv
