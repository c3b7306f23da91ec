#include "ListingFixture.h"

#include "platform/Unique.h"

#include <vector>

namespace nvtest {

std::wstring MakeTree(const std::wstring& root, const FixtureFile* files, size_t count) {
  std::wstring base = root;
  if (base.back() != L'\\') base += L'\\';
  ::CreateDirectoryW(base.c_str(), nullptr);
  for (size_t i = 0; i < count; ++i) {
    const FixtureFile& f = files[i];
    std::wstring path = base + f.name;
    SYSTEMTIME st{};
    st.wYear = 2024;
    st.wMonth = 5;
    st.wDay = static_cast<WORD>(f.dayOfMonth);
    st.wHour = 12;
    FILETIME ft;
    ::SystemTimeToFileTime(&st, &ft);
    if (path.back() == L'\\') {
      path.pop_back();
      ::CreateDirectoryW(path.c_str(), nullptr);
    } else {
      nv::UniqueFile h(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
      std::vector<char> bytes(f.size, 'x');
      DWORD written = 0;
      if (f.size) ::WriteFile(h.get(), bytes.data(), f.size, &written, nullptr);
      ::SetFileTime(h.get(), &ft, nullptr, &ft);
    }
    if (f.attributes) ::SetFileAttributesW(path.c_str(), f.attributes);
  }
  return base;
}

}  // namespace nvtest
