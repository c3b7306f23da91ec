#include "app/startup/CommandLine.h"
#include "app/startup/AdminFile.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/PathUtil.h"
#include "app/util/StrSearch.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/PathText.h"
#include "platform/Win.h"
#include <cwctype>

namespace nv {

namespace {
constexpr wchar_t kThisPc[] = L"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}";
constexpr wchar_t kNetwork[] = L"::{F02C1A0D-BE21-4350-88B0-7367FC96EF3C}";
constexpr wchar_t kRecycleBin[] = L"::{645FF040-5081-101B-9F08-00AA002F954E}";

std::wstring Trim(const std::wstring& s) {
  size_t a = s.find_first_not_of(L' ');
  if (a == std::wstring::npos) return {};
  size_t b = s.find_last_not_of(L' ');
  return s.substr(a, b - a + 1);
}
std::wstring Quote(const std::wstring& s) { return L"\"" + s + L"\""; }
std::wstring Unquote(const std::wstring& s) {
  if (s.size() >= 2 && s.front() == L'"' && s.back() == L'"') return s.substr(1, s.size() - 2);
  return s;
}
long ExtractNumber(const std::wstring& s) {
  size_t i = 0;
  bool neg = false;
  if (i < s.size() && (s[i] == L'-' || s[i] == L'+')) neg = s[i++] == L'-';
  long long v = 0;
  while (i < s.size() && std::iswdigit(s[i]) && v < 0x7FFFFFFFLL) v = v * 10 + (s[i++] - L'0');
  return static_cast<long>(neg ? -v : v);
}

enum class Sw { Log, Flg, Exp, Fresh, ReadOnly, New, Hwnd, Path, Select, Title, Win, Ini, Restore, Script, Feed, User, Admin };
struct SwitchDef {
  const wchar_t* name;
  bool quotable;
  Sw id;
};
constexpr SwitchDef kSwitches[] = {
    {L"/log=", false, Sw::Log},       {L"/flg=", false, Sw::Flg},        {L"/exp", false, Sw::Exp},
    {L"/fresh", false, Sw::Fresh},    {L"/readonly", false, Sw::ReadOnly}, {L"/new", false, Sw::New},
    {L"/hwnd=", false, Sw::Hwnd},     {L"/path=", true, Sw::Path},       {L"/select=", true, Sw::Select},
    {L"/title=", true, Sw::Title},    {L"/win=", false, Sw::Win},        {L"/ini=", true, Sw::Ini},
    {L"/restore=", true, Sw::Restore}, {L"/script=", true, Sw::Script},  {L"/feed=", true, Sw::Feed},
    {L"/user=", true, Sw::User},      {L"/admin=", true, Sw::Admin},
};

// Reads one switch at the very start of `rest`; on success consumes it.
bool GetSwitch(std::wstring& rest, const SwitchDef& def, std::wstring& value, std::wstring& raw) {
  std::wstring_view name = def.name;
  if (rest.size() < name.size() || !TextEquals(std::wstring_view(rest).substr(0, name.size()), name, kCompareText))
    return false;
  std::wstring after = rest.substr(name.size());
  size_t end = std::wstring::npos;
  size_t valueStart = 0;
  if (def.quotable && !after.empty() && (after[0] == L'"' || after[0] == L'|')) {
    end = after.find(after[0], 1);
    valueStart = 1;
  } else {
    end = after.find(L' ');
  }
  if (end == std::wstring::npos) {
    value = raw = after;
    rest.clear();
    return true;
  }
  value = after.substr(valueStart, end - valueStart);
  raw = after.substr(0, end + (valueStart ? 1 : 0));
  rest = Trim(after.substr(end + 1));
  return true;
}

// A "?" other than the drive placeholder of a leading "?:\".
size_t QuestionWildcard(const std::wstring& s) {
  size_t from = s.rfind(L"?:\\", 0) == 0 ? 1 : 0;
  return s.find(L'?', from);
}
}  // namespace

std::wstring MapShellClsidLocation(const std::wstring& location) {
  std::wstring s = Unquote(location);
  if (TextEquals(s, kThisPc, kCompareText)) return kThisPc;
  if (TextEquals(s, kNetwork, kCompareText)) return kNetwork;
  if (TextEquals(s, kRecycleBin, kCompareText)) return kRecycleBin;
  for (const wchar_t* keep : {L"::{26EE0668-A00A-44D7-9371-BEB064C98683}", L"::{21EC2020-3AEA-1069-A2DD-08002B30309D}",
                              L"::{2227A280-3AEA-1069-A2DE-08002B30309D}", L"::{22877A6D-37A1-461A-91B0-DBDA5AAEBC99}",
                              L"::{208D2C60-3AEA-1069-A2D7-08002B30309D}", L"::{031E4825-7B94-4DC3-B131-E946B44C8DD5}"})
    if (TextEquals(s, keep, kCompareText)) return s;
  if (s.rfind(L"::{26EE0668-A00A-44D7-9371-BEB064C98683}\\", 0) == 0) return s;
  return kThisPc;
}

bool ForcesNewInstance(const std::wstring& args) {
  for (const wchar_t* sw : {L"/ini", L"/fresh", L"/readonly", L"/new"})
    if (FindPos(1, args, sw, kCompareText) != 0) return true;
  return false;
}

std::wstring GetCommandArgs() {
  const wchar_t* p = ::GetCommandLineW();
  if (!p) return {};
  // Skip the program path, quoted or not.
  if (*p == L'"') {
    ++p;
    while (*p && *p != L'"') ++p;
    if (*p) ++p;
  } else {
    while (*p && *p != L' ' && *p != L'\t') ++p;
  }
  return Trim(std::wstring(p));
}

CommandLineInfo ParseCommandLine(const std::wstring& commandLine) {
  CommandLineInfo r;
  std::wstring line = commandLine.empty() ? GetCommandArgs() : commandLine;
  if (line.empty()) return r;
  r.ReceivedLine = line;
  std::wstring rest = line;
  bool freshGiven = false, readOnlyGiven = false, newGiven = false, selectGiven = false, feedGiven = false;
  bool rotated = false;
  std::wstring rawScript, rawFeed, adminPassword, iniFolderToCreate;

  for (;;) {
    // The switch loop.
    while (rest.find(L'/') != std::wstring::npos) {
      bool found = false;
      for (const SwitchDef& def : kSwitches) {
        std::wstring value, raw;
        if (!GetSwitch(rest, def, value, raw)) continue;
        found = true;
        switch (def.id) {
          case Sw::Log: r.LogLevel = ExtractNumber(value); break;
          case Sw::Flg:
            r.Flags = ExtractNumber(value);
            if (r.Flags & 4) StartMode |= kStartFresh;
            break;
          case Sw::Exp: r.ExpFlag = true; break;
          case Sw::Fresh: StartMode |= kStartFresh; freshGiven = true; break;
          case Sw::ReadOnly: StartMode |= kStartReadOnly; readOnlyGiven = true; break;
          case Sw::New: r.NewValue = value; newGiven = true; break;
          case Sw::Hwnd: r.TargetWindow = ExtractNumber(value); break;
          case Sw::Path: r.Location = value; selectGiven = false; break;
          case Sw::Select: r.Location = value; selectGiven = true; break;
          case Sw::Title: r.Title = value; break;
          case Sw::Win: r.WindowSpec = value; break;
          case Sw::Ini:
            if (value.find(L'\\') == std::wstring::npos) {
              r.IniFileName = value;
            } else {
              std::wstring p = ResolvePath(ExpandEnvVars(value), AppPath);
              if (FolderExists(p)) {
                r.IniFolder = AddBackslash(LongPathCase(p));
                r.IniFileName.clear();
              } else {
                size_t slash = p.rfind(L'\\');
                r.IniFileName = p.substr(slash + 1);
                r.IniFolder = p.substr(0, slash + 1);
                if (FolderExists(r.IniFolder)) r.IniFolder = AddBackslash(LongPathCase(r.IniFolder));
                else iniFolderToCreate = r.IniFolder;
              }
            }
            break;
          case Sw::Restore:
            if (FileExists(value)) {
              r.RestoreFolder = value.substr(0, value.rfind(L'\\') + 1);
              StartMode |= kStartRestored;
            } else if (FolderExists(value)) {
              r.RestoreFolder = AddBackslash(value);
              StartMode |= kStartRestored;
            } else {
              r.RestoreFolder.clear();
            }
            break;
          case Sw::Script: r.Script = value; rawScript = raw; break;
          case Sw::Feed: r.Script = value; rawFeed = raw; feedGiven = true; break;
          case Sw::User: r.User = value; break;
          case Sw::Admin: adminPassword = value; break;
        }
        if (def.id == Sw::Flg && rest.empty()) break;
        if (rest.empty()) break;
      }
      if (!found || rest.empty()) break;
    }
    // Switches after the location are moved to the front once.
    if (rotated) break;
    size_t sp = rest.find(L" /");
    if (sp == std::wstring::npos || sp == 0 || rest.compare(sp, 3, L" /:") == 0 || rest.compare(sp, 3, L" //") == 0)
      break;
    rest = rest.substr(sp + 1) + L" " + rest.substr(0, sp);
    rotated = true;
  }

  // The location.
  std::wstring loc = r.Location.empty() ? Trim(rest) : r.Location;
  std::wstring folder, item;
  if (loc == L"\"\"") {
    r.GoToComputer = true;
    loc.clear();
  } else if (!loc.empty()) {
    loc = Unquote(loc);
    size_t q = loc.find(L'"');
    if (q != std::wstring::npos && loc.find(L" //") == std::wstring::npos) loc = loc.substr(0, q);
    if (loc.find(L'%') != std::wstring::npos) loc = ExpandEnvVars(loc);
    bool isLocation = false;
    if (!IsDriveOrUNC(loc)) {
      bool isList = loc.find(L"||") != std::wstring::npos;
      std::wstring first = GetTextBefore(loc, L"||", true);
      std::wstring tail = isList ? GetTextAfter(loc, L"||") : std::wstring();
      // The three roots by name first: This PC also sets GoToComputer.
      if (TextEquals(first, kThisPc, kCompareText)) {
        first = kThisPc;
        r.GoToComputer = true;
        isLocation = true;
      } else if (TextEquals(first, kNetwork, kCompareText) || TextEquals(first, kRecycleBin, kCompareText)) {
        first = MapShellClsidLocation(first);
        isLocation = true;
      } else if (IsSpecialFolderPath(first)) {
        isLocation = true;
      } else if (IsClsidPath(first, true)) {
        first = MapShellClsidLocation(first);
        isLocation = true;
      } else if (IsPaperPath(first) || IsViPath(first)) {
        isLocation = true;
      } else {
        first = ResolvePath(first, AppPath);
      }
      loc = isList ? first + L"||" + tail : first;
      if (isLocation) folder = loc;
    }
    if (!isLocation) {
      if (FileExists(loc)) {
        size_t slash = loc.rfind(L'\\');
        folder = loc.substr(0, slash + 1);
        item = loc.substr(slash + 1);
      } else {
        folder = loc;
      }
      size_t wq = QuestionWildcard(folder);
      size_t st = folder.find(L" /");
      if (wq != std::wstring::npos) {
        r.FilterText = folder.substr(wq + 1);
        folder = folder.substr(0, wq);
      } else if (st != std::wstring::npos) {
        folder = folder.substr(0, st);
      } else {
        folder = LongPathCase(folder);
      }
    }
  }
  if (r.GoToComputer) {
    r.Location = loc;
  } else if (selectGiven && item.empty() && !folder.empty()) {
    std::wstring f = folder;
    if (f.size() > 1 && f.back() == L'\\') f.pop_back();
    size_t slash = f.rfind(L'\\');
    r.SelectItem = slash == std::wstring::npos ? f : f.substr(slash + 1);
    r.Location = slash == std::wstring::npos ? std::wstring() : f.substr(0, slash + 1);
  } else {
    r.Location = folder;
    r.SelectItem = item;
  }

  // The rebuilt lines.
  std::wstring s;
  if (!r.WindowSpec.empty()) s += L"/win=" + r.WindowSpec;
  if (!r.IniFileName.empty() || !r.IniFolder.empty()) s += L" /ini=" + Quote(r.IniFolder + r.IniFileName);
  if (!r.RestoreFolder.empty()) s += L" /restore=" + Quote(r.RestoreFolder);
  if (r.ExpFlag) s += L" /exp";
  if (freshGiven) s += L" /fresh";
  if (readOnlyGiven) s += L" /readonly";
  if (!r.NewValue.empty()) s += L" /new=" + Quote(r.NewValue);
  else if (newGiven) s += L" /new";
  if (r.TargetWindow != 0) s += L" /hwnd=" + std::to_wstring(r.TargetWindow);
  if (!r.Title.empty()) s += L" /title=" + Quote(r.Title);
  if (!r.Script.empty()) {
    if (feedGiven) s += L" /feed=" + (rawFeed.empty() ? r.Script : rawFeed);
    else s += L" /script=" + (rawScript.empty() ? r.Script : rawScript);
  }
  if (!r.User.empty()) s += L" /user=" + Quote(r.User);
  if (r.Flags != 0) s += L" /flg=" + std::to_wstring(r.Flags);
  r.SwitchesLine = Trim(s);
  if (!r.Location.empty()) {
    if (!r.SelectItem.empty())
      s += L" " + std::wstring(selectGiven ? L"/select=" : L"") + Quote(AddBackslash(r.Location) + r.SelectItem);
    else
      s += L" " + Quote(r.Location);
  }
  r.RebuiltLine = Trim(s);

  if (feedGiven) r.Flags += 2;
  // An "/ini=" folder is made only when the start may write.
  if (!iniFolderToCreate.empty() && !IsReadOnlyStart() && CreateFolderLevels(iniFolderToCreate))
    r.IniFolder = AddBackslash(LongPathCase(iniFolderToCreate));
  if (!adminPassword.empty()) ReadAdminFile(adminPassword);
  return r;
}

}  // namespace nv
