#include "util/props/TiffReader.h"

#include "platform/Unique.h"
#include "util/props/ByteReaders.h"
#include "util/props/SystemText.h"

#include <set>

namespace nv {
namespace {

struct Entry {
  uint16_t tag = 0, type = 0;
  uint32_t count = 0, value = 0;
  uint8_t raw[4] = {};  // the value field as stored
};

class TiffFile {
public:
  TiffFile(HANDLE h, uint64_t size, bool big) : h_(h), size_(size), big_(big) {}

  // Values at a 0-based offset; 0 when they do not lie inside the file.
  uint16_t Word(uint64_t offset) const {
    if (offset + 2 > size_) return 0;
    int16_t v = ReadWordAt(h_, offset + 1);
    return static_cast<uint16_t>(big_ ? SwapWordBytes(v) : v);
  }
  uint32_t Long(uint64_t offset) const {
    if (offset + 4 > size_) return 0;
    int32_t v = ReadLongAt(h_, offset + 1);
    return static_cast<uint32_t>(big_ ? SwapLongBytes(v) : v);
  }
  Entry ReadEntry(uint64_t offset) const {
    Entry e;
    e.tag = Word(offset);
    e.type = Word(offset + 2);
    e.count = Long(offset + 4);
    e.value = Long(offset + 8);
    if (offset + 12 <= size_) {
      uint32_t read = 0;
      DWORD err = 0;
      ReadAtOffset(h_, offset + 9, 4, e.raw, read, err);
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
    ReadBytesAt(h_, offset + 1, text, false, err);
    return text;
  }
  bool big() const { return big_; }

private:
  HANDLE h_;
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

}  // namespace

bool ReadTiffTag(const std::wstring& path, uint16_t tag, std::wstring& text, std::wstring& errorText) {
  UniqueFile h(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h) {
    errorText = SystemErrorText(::GetLastError());
    return false;
  }
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(h.get(), &size) || size.QuadPart < 8) return false;

  const uint16_t order = static_cast<uint16_t>(ReadWordAt(h.get(), 1));
  if (order != 0x4949 && order != 0x4D4D) return false;
  TiffFile f(h.get(), static_cast<uint64_t>(size.QuadPart), order == 0x4D4D);
  uint64_t ifd = f.Long(4);

  std::set<uint64_t> seen;  // a chain that comes back to a directory ends the search
  while (ifd > 0 && seen.insert(ifd).second) {
    const uint16_t count = f.Word(ifd);
    if (count == 0 || count > 0x7FFF) return false;
    bool found = false;
    Entry hit;
    uint64_t exifIfd = 0;
    for (uint32_t i = 0; i < count; ++i) {
      const Entry e = f.ReadEntry(ifd + 2 + 12ull * i);
      if (e.tag == tag) { hit = e; found = true; }
      else if (e.tag == kTiffExifIfdTag) exifIfd = e.value;
    }
    if (found) {
      text = EntryText(f, hit);
      return true;
    }
    const uint64_t next = exifIfd ? exifIfd : f.Long(ifd + 2 + 12ull * count);
    if (static_cast<int32_t>(next) <= 0) return false;
    ifd = next;
  }
  return false;
}

}  // namespace nv
