#include "util/text/TitleCase.h"
#include "app/diag/Logs.h"
#include "settings/GeneralVars.h"
#include "platform/Unique.h"
#include "util/text/TextCore.h"
#include "util/text/TextEnv.h"
#include "util/text/TextFile.h"

namespace nv {

const std::wstring_view kTitleSeparators = L".:,; _-~(){}[]<>|/\\^\u00B0*?!\u00A7$%&=+#\"";

namespace {

bool IsSeparator(wchar_t c, std::wstring_view separators) {
  return c < 33 || separators.find(c) != std::wstring_view::npos;
}

bool InList(std::wstring_view word, std::wstring_view list) {
  std::wstring haystack = L";" + std::wstring(list) + L";";
  return haystack.find(L";" + std::wstring(word) + L";") != std::wstring::npos;
}

}  // namespace

int SplitTitleTokens(std::wstring_view text, std::vector<TitleToken>& tokens, std::wstring_view separators) {
  tokens.clear();
  size_t i = 0;
  while (i < text.size()) {
    size_t start = i;
    while (i < text.size() && !IsSeparator(text[i], separators)) ++i;
    size_t wordEnd = i;
    while (i < text.size() && IsSeparator(text[i], separators)) ++i;
    tokens.push_back({std::wstring(text.substr(start, i - start)), static_cast<int>(wordEnd - start)});
  }
  return static_cast<int>(tokens.size());
}

std::wstring ToTitleCase(std::wstring_view text, bool keepOtherLetters, bool useExceptions,
                         std::wstring lowerList, std::wstring keepList) {
  if (useExceptions) {
    const TextEnv& env = GetTextEnv();
    if (lowerList.empty()) lowerList = env.renameTitleCaseExceptions;
    if (keepList.empty()) keepList = env.renameTitleCaseExceptionsKeep;
  }
  std::vector<TitleToken> tokens;
  const int n = SplitTitleTokens(text, tokens);
  if (n == 0) return {};
  static constexpr std::wstring_view kSegmentEnds = L". : ! ? - ( ";
  bool newSegment = false;
  std::wstring out;
  for (int i = 0; i < n; ++i) {
    std::wstring& token = tokens[i].text;
    const std::wstring word = token.substr(0, tokens[i].wordLength);
    if (!keepOtherLetters && !(!keepList.empty() && InList(word, keepList))) token = LowerText(token);
    bool lowerFirst = useExceptions && i > 0 && i < n - 1 && !lowerList.empty() && !newSegment &&
                      InList(LowerText(word), lowerList);
    if (!token.empty()) {
      std::wstring first = token.substr(0, 1);
      token.replace(0, 1, lowerFirst ? LowerText(first) : UpperText(first));
    }
    std::wstring_view tail = std::wstring_view(token).substr(token.size() >= 2 ? token.size() - 2 : 0);
    newSegment = kSegmentEnds.find(tail) != std::wstring_view::npos;
    out += token;
  }
  return out;
}

bool IsLogToFileFlag(unsigned mask) {
  // "LogToFile" and the categories that scripts switch on ("debuglogtofile").
  return (static_cast<unsigned long>(mask) & static_cast<unsigned long>(general::LogToFile | LogCategoriesExtra)) != 0;
}

std::wstring GetUserNameCached() {
  static std::wstring cached;
  if (cached.empty()) {
    wchar_t buf[257] = {};
    DWORD size = 257;
    if (::GetUserNameW(buf, &size) && size > 0) cached.assign(buf, size - 1);
  }
  return cached;
}

std::wstring PadNumber(int width, int value) {
  std::wstring s = std::to_wstring(value);
  if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), L'0');
  return s;
}

bool HasByteOrderMark(HANDLE file, BomKind kind) {
  uint8_t b[3] = {};
  DWORD want = kind == BomKind::Utf8 ? 3 : 2, err = 0;
  if (!ReadAtOffset(file, 1, want, b, err)) return false;
  switch (kind) {
    case BomKind::Utf16Le: return want == 2 && b[0] == 0xFF && b[1] == 0xFE;
    case BomKind::Utf16Be: return want == 2 && b[0] == 0xFE && b[1] == 0xFF;
    case BomKind::Utf8: return want == 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF;
  }
  return false;
}

bool GetFileBomKind(std::wstring_view path, BomKind& kind) {
  std::wstring p(path);
  UniqueFile file(::CreateFileW(p.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  if (HasByteOrderMark(file.get(), BomKind::Utf16Le)) {
    kind = BomKind::Utf16Le;
    return true;
  }
  if (HasByteOrderMark(file.get(), BomKind::Utf16Be)) {
    kind = BomKind::Utf16Be;
    return true;
  }
  return false;
}

}  // namespace nv
