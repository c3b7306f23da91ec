#pragma once
// Reading a text file into lines for the quick views: a bounded part of the
// file, decoded by its encoding, split at any line break, with control
// characters made visible.
#include <string>
#include <vector>

namespace nv {

enum LineBreakKind { kNoLineBreaks = 0, kBreaksDos, kBreaksUnix, kBreaksMac, kBreaksUnixDos, kBreaksMacDos };

struct TextLinesResult {
  std::vector<std::wstring> lines;
  int lineBreakKind = kNoLineBreaks;
  int encodingKind = 0;   // the text type the reader used (1..8)
  std::wstring errorText;
};

struct TextLinesRequest {
  long long start = 1;            // 1-based byte position
  long long maxBytes = 0;         // 0: no limit
  unsigned codePage = 0;          // 0: detect; else decode single bytes in this code page
  int knownEncoding = 0;          // reported when the code page is given
  std::wstring controlReplacement;  // shown for control characters other than tab
};

// False when the file cannot be read (errorText says why).
bool LoadTextLines(const std::wstring& path, const TextLinesRequest& request, TextLinesResult& out);
// Splits decoded text into lines and tells which line breaks it uses.
void SplitTextLines(const std::wstring& text, const std::wstring& controlReplacement, TextLinesResult& out);
std::wstring LineBreakName(int kind);

}  // namespace nv
