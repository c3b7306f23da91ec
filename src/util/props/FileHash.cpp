#include "util/props/FileHash.h"

#include "platform/Unique.h"
#include "platform/Win.h"
#include "util/props/SystemText.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>
#include <wincrypt.h>

namespace nv::props {
namespace {

struct CryptProvTraits {
  using type = HCRYPTPROV;
  static constexpr type invalid() noexcept { return 0; }
  static void close(type h) noexcept { ::CryptReleaseContext(h, 0); }
};
struct CryptHashTraits {
  using type = HCRYPTHASH;
  static constexpr type invalid() noexcept { return 0; }
  static void close(type h) noexcept { ::CryptDestroyHash(h); }
};
using UniqueCryptProv = Unique<CryptProvTraits>;
using UniqueCryptHash = Unique<CryptHashTraits>;

struct NamedAlgorithm {
  const wchar_t* name;
  int id;
  ALG_ID alg;
};
const NamedAlgorithm kAlgorithms[] = {
    {L"md5", kHashMd5, CALG_MD5},          {L"sha1", kHashSha1, CALG_SHA1},
    {L"sha256", kHashSha256, CALG_SHA_256}, {L"sha512", kHashSha512, CALG_SHA_512},
    {L"crc32", kHashCrc32, 0},              {L"sha384", kHashSha384, CALG_SHA_384},
};

const std::array<uint32_t, 256>& CrcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  return table;
}

std::wstring Hex(const uint8_t* bytes, size_t n) {
  std::wstring out;
  wchar_t two[3];
  for (size_t i = 0; i < n; ++i) {
    std::swprintf(two, 3, L"%02x", bytes[i]);
    out += two;
  }
  return out;
}

// The provider lives for the process, like the hash object it stands for.
HCRYPTPROV Provider() {
  static UniqueCryptProv prov = [] {
    HCRYPTPROV p = 0;
    if (!::CryptAcquireContextW(&p, nullptr, nullptr, PROV_RSA_AES, CRYPT_VERIFYCONTEXT)) p = 0;
    return UniqueCryptProv(p);
  }();
  return prov.get();
}

}  // namespace

int AlgorithmFromName(const std::wstring& name) {
  for (const auto& a : kAlgorithms)
    if (name == a.name) return a.id;
  return kHashNone;
}

std::wstring HashFileChunked(int algorithm, const std::wstring& path, std::wstring& errorText) {
  const NamedAlgorithm* algo = nullptr;
  for (const auto& a : kAlgorithms)
    if (a.id == algorithm) algo = &a;
  if (!algo) {
    errorText = L"Unknown hash algorithm.";
    return {};
  }
  UniqueFile file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file) {
    errorText = SystemErrorText(::GetLastError());
    return {};
  }
  UniqueCryptHash hash;
  if (algo->alg) {
    HCRYPTHASH h = 0;
    if (!Provider() || !::CryptCreateHash(Provider(), algo->alg, 0, 0, &h)) {
      errorText = SystemErrorText(::GetLastError());
      return {};
    }
    hash.reset(h);
  }
  uint32_t crc = 0xFFFFFFFFu;
  std::vector<uint8_t> chunk(1 << 20);
  for (;;) {
    DWORD got = 0;
    if (!::ReadFile(file.get(), chunk.data(), static_cast<DWORD>(chunk.size()), &got, nullptr)) {
      errorText = SystemErrorText(::GetLastError());
      return {};
    }
    if (got == 0) break;
    if (hash) {
      if (!::CryptHashData(hash.get(), chunk.data(), got, 0)) {
        errorText = SystemErrorText(::GetLastError());
        return {};
      }
    } else {
      const auto& table = CrcTable();
      for (DWORD i = 0; i < got; ++i) crc = table[(crc ^ chunk[i]) & 0xFF] ^ (crc >> 8);
    }
  }
  if (!hash) {
    crc ^= 0xFFFFFFFFu;
    const uint8_t be[4] = {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)};
    return Hex(be, 4);
  }
  BYTE digest[64];
  DWORD len = sizeof digest;
  if (!::CryptGetHashParam(hash.get(), HP_HASHVAL, digest, &len, 0)) {
    errorText = SystemErrorText(::GetLastError());
    return {};
  }
  return Hex(digest, len);
}

}  // namespace nv::props
