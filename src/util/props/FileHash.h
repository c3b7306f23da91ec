#pragma once
// Hashes of file contents: MD5, SHA-1, SHA-256, SHA-384 and SHA-512 through
// the system's cryptographic provider, CRC32 of our own.
#include <string>

namespace nv::props {

enum HashAlgorithm : int {
  kHashNone = 0, kHashMd5 = 1, kHashSha1 = 3, kHashSha256 = 4, kHashSha512 = 5, kHashCrc32 = 6, kHashSha384 = 7,
};

// The algorithm of a lower-case name ("md5", "sha1", "sha256", "sha384",
// "sha512", "crc32"), else kHashNone.
int AlgorithmFromName(const std::wstring& name);

// The hash of the file's content as lower-case hex, read in chunks; "" and
// an error text when the file cannot be read or hashed.
std::wstring HashFileChunked(int algorithm, const std::wstring& path, std::wstring& errorText);

}  // namespace nv::props
