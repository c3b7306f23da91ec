#pragma once
// The head of a tags database text: the signature line with its version,
// the label list, the extra tag definitions and the storage mode, for every
// version of the format; and the head the program writes (version 5).
#include <string>
#include <string_view>
#include <vector>

namespace nv {

inline constexpr wchar_t kTagsSignature[] = L"Norvanta File Tags v";
inline constexpr int kTagsFormatVersion = 5;

struct TagsFileHeader {
  int version = kTagsFormatVersion;
  std::wstring labelText;
  std::vector<std::wstring> defLines = std::vector<std::wstring>(16);
  bool hasStorage = false;  // the head names the storage mode
  int storage = 0;
  int firstDataLine = 0;
};

// The text's lines: cut at CR LF only.
std::vector<std::wstring> SplitTagsLines(std::wstring_view text);

// False when line 0 lacks the signature. A head that lacks a line its
// version reads, or a version 3 or 4 head whose line 5 is not "Extra Tags:",
// raises AppError 9 with the reason.
bool ReadTagsFileHeader(const std::vector<std::wstring>& lines, TagsFileHeader& header);

// The head of a version 5 file up to and including "Data:" CR LF, from the
// labels, the extra tag definitions and the storage mode (0..4).
std::wstring BuildTagsFileHeader(int storageMode);

// "Absolute paths", ... "Use volume serials" for modes 0..4; "" otherwise.
std::wstring StorageModeName(int mode);

}  // namespace nv
