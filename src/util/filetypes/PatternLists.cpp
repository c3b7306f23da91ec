#include "util/filetypes/PatternLists.h"

#include "platform/Win.h"
#include "util/locations/ResolveLocation.h"
#include "util/paths/EnvVars.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"

#include <algorithm>

namespace nv {
namespace {

std::wstring_view TrimLeftBlanks(std::wstring_view s) {
  size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  return s.substr(i);
}

// Program and arguments of a command line: a quoted program, or the text up
// to the first blank.
void SplitProgram(const std::wstring& commandLine, std::wstring& program, std::wstring& args) {
  const std::wstring line = Trim(commandLine);
  size_t end;
  if (!line.empty() && line[0] == L'"') {
    const size_t close = line.find(L'"', 1);
    program = line.substr(1, close == std::wstring::npos ? std::wstring::npos : close - 1);
    end = close == std::wstring::npos ? line.size() : close + 1;
  } else {
    end = line.find(L' ');
    if (end == std::wstring::npos) end = line.size();
    program = line.substr(0, end);
  }
  args = Trim(std::wstring_view(line).substr(std::min(end, line.size())));
}

// A program given by name alone ("notepad", "cmd.exe"): nothing that makes
// it a path, and no other extension than ".exe".
bool IsBareProgramName(const std::wstring& program) {
  if (program.empty() || program.find_first_of(L"\\/:%<>|\"*?") != std::wstring::npos) return false;
  const size_t dot = program.rfind(L'.');
  return dot == std::wstring::npos || EqualsText(std::wstring_view(program).substr(dot), L".exe");
}

}  // namespace

std::wstring SkipQuotedCaption(const std::wstring& text) {
  if (text.empty() || text[0] != L'"') return text;
  const size_t close = text.find(L'"', 1);
  if (close == std::wstring::npos) return text;
  std::wstring rest = L" " + std::wstring(TrimLeftBlanks(std::wstring_view(text).substr(close + 1)));
  if (StartsWith(rest, L" | ") || StartsWith(rest, L" & ")) return rest;
  const std::wstring head = UpperText(rest.substr(0, 5));
  if (StartsWith(head, L" OR ") || head == L" AND ") return rest;
  return rest.substr(1);
}

int32_t FindOutsideBrackets(std::wstring_view text, std::wstring_view find, std::wstring_view open,
                            std::wstring_view close, int32_t start, bool ignoreCase, bool backwards) {
  if (find.empty() || text.empty()) return 0;
  const wchar_t openChar = open.empty() ? 0 : open[0];
  const wchar_t closeChar = close.empty() ? 0 : close[0];
  const std::wstring hay = ignoreCase ? LowerText(text) : std::wstring(text);
  const std::wstring needle = ignoreCase ? LowerText(find) : std::wstring(find);
  // 0-based index the next search starts from (forwards) or ends before (backwards).
  size_t current = backwards ? (start > 0 ? static_cast<size_t>(start) - 1 : hay.size()) : (start > 1 ? start - 1 : 0);
  for (;;) {
    size_t pos;
    if (backwards) {
      if (current == 0) return 0;
      pos = hay.rfind(needle, current - 1);
    } else {
      pos = hay.find(needle, current);
    }
    if (pos == std::wstring::npos) return 0;
    if (pos == 0) return 1;
    int depth = 0;
    auto count = [&](wchar_t c, wchar_t opener, wchar_t closer) {
      if (opener == closer) {
        if (c == opener) depth = depth == 1 ? 0 : depth + 1;
      } else if (c == opener) {
        ++depth;
      } else if (c == closer && depth > 0) {
        --depth;
      }
    };
    if (backwards) {  // read from the end: a closing bracket opens
      for (size_t i = hay.size(); i > pos + needle.size(); --i) count(hay[i - 1], closeChar, openChar);
    } else {
      for (size_t i = 0; i < pos; ++i) count(hay[i], openChar, closeChar);
    }
    if (depth == 0) return static_cast<int32_t>(pos) + 1;
    current = backwards ? pos : pos + 1;
  }
}

bool HasPatternChars(std::wstring_view text) { return text.find_first_of(L"*?#") != std::wstring_view::npos; }

int32_t RemoveEmptyItems(std::vector<std::wstring>& items, int32_t first) {
  if (first < 0) first = 0;
  if (static_cast<size_t>(first) < items.size()) {
    auto keep = std::remove_if(items.begin() + first, items.end(), [](const std::wstring& s) { return s.empty(); });
    items.erase(keep, items.end());
  }
  return static_cast<int32_t>(items.size());
}

std::wstring NormalizeCommandLine(const std::wstring& commandLine) {
  const bool quoted = !commandLine.empty() && commandLine[0] == L'"';
  std::wstring program, args;
  SplitProgram(commandLine, program, args);
  program = deEnv(program);
  if (!IsBareProgramName(program)) program = ResolveLocation(program);
  if (quoted) program = L"\"" + program + L"\"";
  return args.empty() ? program : program + L" " + args;
}

bool AnyMouseButtonDown() {
  static BYTE keys[256];
  if (!::GetKeyboardState(keys)) return false;
  return (keys[VK_LBUTTON] & 0x80) || (keys[VK_RBUTTON] & 0x80) || (keys[VK_MBUTTON] & 0x80);
}

}  // namespace nv
