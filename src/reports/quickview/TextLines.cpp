#include "reports/quickview/TextLines.h"
#include "lang/Translate.h"
#include "util/text/TextFile.h"

namespace nv {

void SplitTextLines(const std::wstring& text, const std::wstring& controlReplacement, TextLinesResult& out) {
  out.lines.clear();
  int crlf = 0, lf = 0, cr = 0;
  std::wstring line;
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c == L'\r' || c == L'\n') {
      if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
        ++crlf;
        ++i;
      } else {
        ++(c == L'\n' ? lf : cr);
      }
      out.lines.push_back(std::move(line));
      line.clear();
    } else if (c < 0x20 && c != L'\t' && !controlReplacement.empty()) {
      line += controlReplacement;
    } else {
      line += c;
    }
  }
  if (!line.empty() || out.lines.empty()) out.lines.push_back(std::move(line));
  if (crlf && lf) out.lineBreakKind = kBreaksUnixDos;
  else if (crlf && cr) out.lineBreakKind = kBreaksMacDos;
  else if (crlf) out.lineBreakKind = kBreaksDos;
  else if (lf) out.lineBreakKind = kBreaksUnix;
  else if (cr) out.lineBreakKind = kBreaksMac;
  else out.lineBreakKind = kNoLineBreaks;
}

bool LoadTextLines(const std::wstring& path, const TextLinesRequest& request, TextLinesResult& out) {
  ReadTextOptions opt;
  opt.start = request.start;
  opt.maxBytes = request.maxBytes > 0 && request.maxBytes < 0x7FFFFFFF ? static_cast<int>(request.maxBytes) : -1;
  opt.detectBinary = true;
  opt.detectHighBytes = true;
  opt.codePage = request.codePage;
  ReadTextResult r;
  if (!ReadTextFile(path, r, opt)) {
    out.errorText = r.errorText;
    return false;
  }
  bool stripped = false;
  StripBOM(r.text, stripped);
  out.encodingKind = request.codePage != 0 || r.textType == 0 ? request.knownEncoding : r.textType;
  SplitTextLines(r.text, request.controlReplacement, out);
  return true;
}

std::wstring LineBreakName(int kind) {
  static const wchar_t* const kNames[] = {L"No Line Breaks", L"DOS", L"Unix", L"Mac", L"Unix/DOS", L"Mac/DOS"};
  return Translate(kind >= 0 && kind <= 5 ? kNames[kind] : kNames[0]);
}

}  // namespace nv
