#include "util/props/TiffReader.h"

#include "platform/Unique.h"
#include "util/props/ByteReaders.h"
#include "util/props/SystemText.h"
#include "util/text/TextFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

namespace nv {

using namespace props;
namespace {

struct Entry {
  uint16_t tag = 0, type = 0;
  uint32_t count = 0, value = 0;
  uint8_t raw[4] = {};  // the value field as stored
};

class TiffFile {
public:
  // size: the bytes of the TIFF block, which starts at base in the file.
  TiffFile(HANDLE h, uint64_t base, uint64_t size, bool big) : h_(h), base_(base), size_(size), big_(big) {}

  // Values at an offset of the block; 0 when they do not lie inside it.
  uint16_t Word(uint64_t offset) const {
    if (offset + 2 > size_) return 0;
    int16_t v = ReadWordAt(h_, base_ + offset + 1);
    return static_cast<uint16_t>(big_ ? SwapWordBytes(v) : v);
  }
  uint32_t Long(uint64_t offset) const {
    if (offset + 4 > size_) return 0;
    int32_t v = ReadLongAt(h_, base_ + offset + 1);
    return static_cast<uint32_t>(big_ ? SwapLongBytes(v) : v);
  }
  Entry ReadEntry(uint64_t offset) const {
    Entry e;
    e.tag = Word(offset);
    e.type = Word(offset + 2);
    e.count = Long(offset + 4);
    e.value = Long(offset + 8);
    if (offset + 12 <= size_) {
      DWORD read = 4, err = 0;
      ReadAtOffset(h_, static_cast<long long>(base_ + offset + 9), read, e.raw, err);
    }
    return e;
  }
  // count bytes at offset, cut at the end of the file, as ANSI text.
  std::wstring Text(uint64_t offset, uint64_t count) const {
    if (offset >= size_ || count == 0) return {};
    if (offset + count > size_) count = size_ - offset;
    if (count > (64u << 20)) count = 64u << 20;
    std::wstring text(static_cast<size_t>(count), L' ');
    DWORD err = 0;
    ReadBytesAt(h_, base_ + offset + 1, text, false, err);
    return text;
  }
  std::vector<uint8_t> RawBytes(uint64_t offset, uint64_t count) const {
    if (offset >= size_) return {};
    if (offset + count > size_) count = size_ - offset;
    std::vector<uint8_t> buf(static_cast<size_t>(count));
    DWORD read = static_cast<DWORD>(buf.size()), err = 0;
    if (buf.empty() || !ReadAtOffset(h_, static_cast<long long>(base_ + offset + 1), read, buf.data(), err)) read = 0;
    buf.resize(read);
    return buf;
  }
  bool big() const { return big_; }
  uint64_t size() const { return size_; }

private:
  HANDLE h_;
  uint64_t base_;
  uint64_t size_;
  bool big_;
};

std::wstring EntryText(const TiffFile& f, const Entry& e) {
  enum { kByte = 1, kAscii = 2, kShort = 3, kSByte = 6, kUndefined = 7, kSShort = 8 };
  if (e.count <= 1) {
    if (e.type == kByte || e.type == kSByte || e.type == kAscii || e.type == kUndefined)
      return std::to_wstring(e.raw[0]);
    if (e.type == kShort || e.type == kSShort) {
      const unsigned v = f.big() ? (e.raw[0] << 8 | e.raw[1]) : (e.raw[1] << 8 | e.raw[0]);
      return std::to_wstring(v);
    }
    return std::to_wstring(static_cast<int32_t>(e.value));
  }
  if (e.count <= 4 && e.type == kAscii) {
    size_t n = 0;
    while (n < 4 && e.raw[n]) ++n;
    return AnsiToWide(reinterpret_cast<const char*>(e.raw), n);
  }
  return f.Text(e.value, static_cast<uint64_t>(e.count) - 1);
}

// Walks the directories for tag: IFD0, then the Exif IFD or the next IFD.
bool FindEntry(const TiffFile& f, uint16_t tag, Entry& hit) {
  uint64_t ifd = f.Long(4);
  std::set<uint64_t> seen;  // a chain that comes back to a directory ends the search
  while (ifd > 0 && seen.insert(ifd).second) {
    const uint16_t count = f.Word(ifd);
    if (count == 0 || count > 0x7FFF) return false;
    bool found = false;
    uint64_t exifIfd = 0;
    for (uint32_t i = 0; i < count; ++i) {
      const Entry e = f.ReadEntry(ifd + 2 + 12ull * i);
      if (e.tag == tag) { hit = e; found = true; }
      else if (e.tag == kTiffExifIfdTag) exifIfd = e.value;
    }
    if (found) return true;
    const uint64_t next = exifIfd ? exifIfd : f.Long(ifd + 2 + 12ull * count);
    if (static_cast<int32_t>(next) <= 0) return false;
    ifd = next;
  }
  return false;
}

// The TIFF block of a file: the file itself, or the EXIF block of a JPEG.
bool LocateTiff(HANDLE h, uint64_t fileSize, bool allowJpeg, uint64_t& base, uint64_t& size, bool& big) {
  base = 0;
  size = fileSize;
  uint16_t order = static_cast<uint16_t>(ReadWordAt(h, 1));
  if (allowJpeg && order == 0xD8FF) {
    uint64_t pos = 2;
    for (;;) {
      uint8_t m[10];
      DWORD read = sizeof m, err = 0;
      if (!ReadAtOffset(h, static_cast<long long>(pos + 1), read, m, err) || read < 4 || m[0] != 0xFF) return false;
      if (m[1] == 0xDA || m[1] == 0xD9) return false;
      const uint32_t len = (m[2] << 8) | m[3];
      if (len < 2) return false;
      if (m[1] == 0xE1 && read == sizeof m && std::memcmp(m + 4, "Exif\0\0", 6) == 0) {
        base = pos + 10;
        size = std::min<uint64_t>(len - 8, fileSize > base ? fileSize - base : 0);
        order = static_cast<uint16_t>(ReadWordAt(h, base + 1));
        break;
      }
      pos += 2 + len;
    }
  }
  if (order != 0x4949 && order != 0x4D4D) return false;
  big = order == 0x4D4D;
  return size >= 8;
}

std::wstring Unsigned(uint64_t v) { return std::to_wstring(v); }

// A value as the image library shows a property item: the first value of
// integer types, every rational as n/d, undefined bytes in hex.
std::wstring PropertyText(const TiffFile& f, const Entry& e) {
  static const int kSizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
  if (e.type == 0 || e.type > 12) return {};
  const uint64_t bytes = static_cast<uint64_t>(e.count) * kSizes[e.type];
  if (bytes == 0) return {};
  const uint64_t at = bytes <= 4 ? 0 : e.value;
  if (bytes > 4 && (at >= f.size() || at + bytes > f.size())) return {};
  auto word = [&](uint64_t i) -> uint32_t {
    if (bytes <= 4) return f.big() ? (e.raw[i] << 8 | e.raw[i + 1]) : (e.raw[i + 1] << 8 | e.raw[i]);
    return f.Word(at + i);
  };
  auto dword = [&](uint64_t i) -> uint32_t { return bytes <= 4 ? e.value : f.Long(at + i); };
  switch (e.type) {
    case 1: case 6: case 7: {
      const std::vector<uint8_t> raw =
          bytes <= 4 ? std::vector<uint8_t>(e.raw, e.raw + bytes) : f.RawBytes(at, std::min<uint64_t>(bytes, 4096));
      if (e.type != 7) return Unsigned(raw.empty() ? 0 : raw[0]);
      std::wstring out;
      wchar_t hex[4];
      for (size_t i = 0; i < raw.size(); ++i) {
        std::swprintf(hex, 4, L"%02X", raw[i]);
        if (i) out += L' ';
        out += hex;
      }
      return out;
    }
    case 2: {
      std::wstring text = bytes <= 4 ? AnsiToWide(reinterpret_cast<const char*>(e.raw), static_cast<size_t>(bytes))
                                     : f.Text(at, bytes);
      text = text.substr(0, text.find(L'\0'));
      const size_t b = text.find_first_not_of(L' ');
      return b == std::wstring::npos ? std::wstring() : text.substr(b, text.find_last_not_of(L' ') - b + 1);
    }
    case 3: return Unsigned(word(0));
    case 8: return std::to_wstring(static_cast<int16_t>(word(0)));
    case 4: return Unsigned(dword(0));
    case 9: return std::to_wstring(static_cast<int32_t>(dword(0)));
    case 5: case 10: {
      std::wstring out;
      for (uint64_t i = 0; i < e.count && i < 64; ++i) {
        const uint32_t n = f.Long(at + 8 * i), d = f.Long(at + 8 * i + 4);
        if (i) out += L' ';
        out += e.type == 5 ? Unsigned(n) + L"/" + Unsigned(d)
                           : std::to_wstring(static_cast<int32_t>(n)) + L"/" + std::to_wstring(static_cast<int32_t>(d));
      }
      return out;
    }
    default: return {};
  }
}

}  // namespace

bool ReadTiffTag(const std::wstring& path, uint16_t tag, std::wstring& text, std::wstring& errorText) {
  UniqueFile h(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h) {
    errorText = SystemErrorText(::GetLastError());
    return false;
  }
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(h.get(), &size) || size.QuadPart == 0) return false;
  uint64_t base = 0, blockSize = 0;
  bool big = false;
  if (!LocateTiff(h.get(), static_cast<uint64_t>(size.QuadPart), false, base, blockSize, big)) return false;
  const TiffFile f(h.get(), base, blockSize, big);
  Entry hit;
  if (!FindEntry(f, tag, hit)) return false;
  text = EntryText(f, hit);
  return true;
}

namespace {

// Opens path and finds tag in its TIFF block (or a JPEG's EXIF block).
template <typename Use>
bool WithExifEntry(const std::wstring& path, uint16_t tag, Use use) {
  UniqueFile h(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!h || !::GetFileSizeEx(h.get(), &size) || size.QuadPart == 0) return false;
  uint64_t base = 0, blockSize = 0;
  bool big = false;
  if (!LocateTiff(h.get(), static_cast<uint64_t>(size.QuadPart), true, base, blockSize, big)) return false;
  const TiffFile f(h.get(), base, blockSize, big);
  Entry hit;
  if (!FindEntry(f, tag, hit)) return false;
  use(f, hit);
  return true;
}

}  // namespace

bool ReadExifTagBytes(const std::wstring& path, uint16_t tag, std::vector<uint8_t>& bytes) {
  return WithExifEntry(path, tag, [&](const TiffFile& f, const Entry& e) {
    static const int kSizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    const uint64_t n = e.type <= 12 ? static_cast<uint64_t>(e.count) * kSizes[e.type] : 0;
    bytes = n <= 4 ? std::vector<uint8_t>(e.raw, e.raw + n) : f.RawBytes(e.value, std::min<uint64_t>(n, 1u << 20));
  });
}

bool ReadExifTagText(const std::wstring& path, uint16_t tag, std::wstring& text) {
  return WithExifEntry(path, tag, [&](const TiffFile& f, const Entry& e) { text = PropertyText(f, e); });
}

}  // namespace nv
