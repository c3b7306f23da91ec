#include "tags/TagsFileHeader.h"
#include "app/diag/TextFiles.h"
#include "tags/ExtraTagDefs.h"
#include "tags/TagLabels.h"
#include "util/props/NumberText.h"
#include <cmath>
#include "app/ErrorReport.h"

namespace nv {

namespace {
constexpr const wchar_t* kStorageNames[] = {L"Absolute paths", L"Relative to application drive",
                                            L"Relative to application", L"Relative to tags database",
                                            L"Use volume serials"};

int RoundedNumber(const std::wstring& text) {
  const double v = std::nearbyint(props::ValNumber(text));
  return v >= -2147483648.0 && v <= 2147483647.0 ? static_cast<int>(v) : 0;
}

// The number after the first ":" of a line.
int NumberAfterColon(const std::wstring& line) {
  const size_t colon = line.find(L':');
  return colon == std::wstring::npos ? 0 : RoundedNumber(line.substr(colon + 1));
}

// Line i of the head; a head that ends before it is damaged.
const std::wstring& HeadLine(const std::vector<std::wstring>& lines, size_t i) {
  if (i >= lines.size()) RaiseError(9, L"Line " + std::to_wstring(i + 1) + L" is missing.");
  return lines[i];
}

std::wstring WindowsUserName() {
  wchar_t name[257]{};
  DWORD size = 257;
  return ::GetUserNameW(name, &size) ? std::wstring(name) : std::wstring();
}
}  // namespace

std::vector<std::wstring> SplitTagsLines(std::wstring_view text) {
  std::vector<std::wstring> lines;
  size_t from = 0;
  for (size_t p = text.find(L"\r\n"); p != std::wstring_view::npos; p = text.find(L"\r\n", from)) {
    lines.emplace_back(text.substr(from, p - from));
    from = p + 2;
  }
  lines.emplace_back(text.substr(from));
  return lines;
}

bool ReadTagsFileHeader(const std::vector<std::wstring>& lines, TagsFileHeader& h) {
  const std::wstring_view signature = kTagsSignature;
  if (lines.empty() || lines[0].compare(0, signature.size(), signature) != 0) return false;
  h = TagsFileHeader{};
  h.version = RoundedNumber(lines[0].substr(signature.size()));
  switch (h.version) {
    case 3:
    case 4:
      h.labelText = HeadLine(lines, 3);
      if (HeadLine(lines, 5) != L"Extra Tags:") RaiseError(9, L"Line 6 is not \"Extra Tags:\".");
      for (size_t i = 0; i < 5; ++i) h.defLines[i] = HeadLine(lines, 6 + i);
      h.firstDataLine = h.version == 3 ? 13 : 15;
      if (h.version == 4) {
        const std::wstring& line = HeadLine(lines, 12);
        if (line.substr(0, line.find(L':')) == L"Storage") {
          h.hasStorage = true;
          h.storage = NumberAfterColon(line);
        }
      }
      break;
    case 5:
      h.labelText = HeadLine(lines, 3);
      for (size_t i = 0; i < 16; ++i) h.defLines[i] = HeadLine(lines, 6 + i);
      h.hasStorage = true;
      h.storage = NumberAfterColon(HeadLine(lines, 23));
      h.firstDataLine = 26;
      break;
    default:
      if (lines.size() >= 2) h.labelText = lines[1];
      h.firstDataLine = 3;
      break;
  }
  return true;
}

std::wstring StorageModeName(int mode) { return mode >= 0 && mode <= 4 ? kStorageNames[mode] : L""; }

std::wstring BuildTagsFileHeader(int storageMode) {
  SYSTEMTIME now{};
  ::GetLocalTime(&now);
  std::wstring h = kTagsSignature + std::to_wstring(kTagsFormatVersion) + L" - last modified by " +
                   WindowsUserName() + L", " + LogTimeStamp(now);
  h += L"\r\n\r\n" + BuildLabelsSection() + L"\r\n\r\n" + BuildExtraTagsSection() + L"\r\n\r\n";
  h += L"Storage: " + std::to_wstring(storageMode) + L" (" + StorageModeName(storageMode) + L")\r\n\r\n";
  h += L"Data:\r\n";
  return h;
}

}  // namespace nv
