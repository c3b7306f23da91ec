#include "Fixtures.h"

#include "platform/Win.h"
#include "testing/Harness.h"

namespace nvtest {

std::wstring WriteScratchFile(const std::wstring& name, const Bytes& bytes) {
  const std::wstring path = ScratchDir() + L"\\" + name;
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  if (!bytes.empty()) ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(h);
  return path;
}

TiffBuilder::Entry TiffBuilder::Ascii(uint16_t tag, const std::string& s) {
  Bytes d(s.begin(), s.end());
  d.push_back(0);
  return {tag, 2, static_cast<uint32_t>(d.size()), d};
}

TiffBuilder::Entry TiffBuilder::Short(uint16_t tag, uint16_t v) const {
  Bytes d(2);
  Put16(d, 0, v);
  return {tag, 3, 1, d};
}

TiffBuilder::Entry TiffBuilder::Long(uint16_t tag, uint32_t v) const {
  Bytes d(4);
  Put32(d, 0, v);
  return {tag, 4, 1, d};
}

TiffBuilder::Entry TiffBuilder::Rational(uint16_t tag, uint32_t num, uint32_t den) const {
  Bytes d(8);
  Put32(d, 0, num);
  Put32(d, 4, den);
  return {tag, 5, 1, d};
}

void TiffBuilder::Put16(Bytes& b, size_t at, uint16_t v) const {
  b[at] = static_cast<uint8_t>(big_ ? v >> 8 : v);
  b[at + 1] = static_cast<uint8_t>(big_ ? v : v >> 8);
}

void TiffBuilder::Put32(Bytes& b, size_t at, uint32_t v) const {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (big_ ? 24 - 8 * i : 8 * i));
}

Bytes TiffBuilder::Build() const {
  Bytes out(8);
  out[0] = out[1] = big_ ? 'M' : 'I';
  Put16(out, 2, 42);
  Put32(out, 4, 8);
  // IFD0 gets the Exif pointer entry when there is an Exif IFD.
  std::vector<std::vector<Entry>> all = ifds;
  if (all.empty()) all.emplace_back();
  if (!exif.empty()) all[0].push_back(Long(0x8769, 0));  // patched below
  const size_t exifIndex = all.size();
  if (!exif.empty()) all.push_back(exif);

  std::vector<size_t> starts, pointerAt, nextAt;
  for (size_t k = 0; k < all.size(); ++k) {
    const auto& ifd = all[k];
    const size_t start = out.size();
    starts.push_back(start);
    out.resize(start + 2 + 12 * ifd.size() + 4);
    Put16(out, start, static_cast<uint16_t>(ifd.size()));
    for (size_t i = 0; i < ifd.size(); ++i) {
      const Entry& e = ifd[i];
      const size_t at = start + 2 + 12 * i;
      Put16(out, at, e.tag);
      Put16(out, at + 2, e.type);
      Put32(out, at + 4, e.count);
      if (e.tag == 0x8769 && k == 0 && !exif.empty()) pointerAt.push_back(at + 8);
      if (e.data.size() <= 4) {
        for (size_t j = 0; j < e.data.size(); ++j) out[at + 8 + j] = e.data[j];
      } else {
        const size_t valueAt = out.size();
        out.insert(out.end(), e.data.begin(), e.data.end());
        Put32(out, at + 8, static_cast<uint32_t>(valueAt));
      }
    }
    nextAt.push_back(start + 2 + 12 * ifd.size());
  }
  for (size_t k = 0; k + 1 < all.size(); ++k) {
    if (k + 1 == exifIndex) continue;  // the Exif IFD is reached through its pointer only
    Put32(out, nextAt[k], static_cast<uint32_t>(starts[k + 1]));
  }
  const size_t lastChain = exif.empty() ? all.size() - 1 : exifIndex - 1;
  Put32(out, nextAt[lastChain], lastNext);
  for (size_t at : pointerAt) Put32(out, at, static_cast<uint32_t>(starts[exifIndex]));
  return out;
}

}  // namespace nvtest
