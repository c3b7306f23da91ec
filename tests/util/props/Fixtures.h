#pragma once
// Small binary fixtures made byte by byte: TIFF structures (for TIFF files
// and the EXIF block of a JPEG) and files written into the scratch folder.
#include <cstdint>
#include <string>
#include <vector>

namespace nvtest {

using Bytes = std::vector<uint8_t>;

// Writes bytes to ScratchDir()\name and returns the full path.
std::wstring WriteScratchFile(const std::wstring& name, const Bytes& bytes);

// A TIFF structure: IFDs of entries, laid out in order, each IFD linked to
// the next unless it is the Exif IFD (pointed to from IFD0).
class TiffBuilder {
public:
  explicit TiffBuilder(bool bigEndian) : big_(bigEndian) {}
  struct Entry {
    uint16_t tag, type;
    uint32_t count;
    Bytes data;  // the value bytes (in file order); up to 4 go into the field
  };
  static Entry Ascii(uint16_t tag, const std::string& s);
  Entry Short(uint16_t tag, uint16_t v) const;
  Entry Long(uint16_t tag, uint32_t v) const;
  Entry Rational(uint16_t tag, uint32_t num, uint32_t den) const;

  std::vector<std::vector<Entry>> ifds;  // IFD0, IFD1, ...
  std::vector<Entry> exif;               // the Exif IFD, when not empty
  // Overrides the link after the last IFD (0: none).
  uint32_t lastNext = 0;

  Bytes Build() const;

private:
  void Put16(Bytes& b, size_t at, uint16_t v) const;
  void Put32(Bytes& b, size_t at, uint32_t v) const;
  bool big_;
};

}  // namespace nvtest
