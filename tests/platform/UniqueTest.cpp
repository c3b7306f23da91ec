#include "platform/Unique.h"
#include "platform/ComPtr.h"
#include <gtest/gtest.h>

namespace {

TEST(Unique, ClosesOnceAndMovesOwnership) {
  HANDLE ev = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ASSERT_NE(ev, nullptr);
  {
    nv::UniqueHandle a(ev);
    nv::UniqueHandle b(std::move(a));
    EXPECT_FALSE(a);
    EXPECT_EQ(b.get(), ev);
    DWORD flags;
    EXPECT_TRUE(::GetHandleInformation(ev, &flags));
  }
  DWORD flags;
  EXPECT_FALSE(::GetHandleInformation(ev, &flags)) << "handle must be closed with its owner";
}

TEST(Unique, FileHandleTreatsInvalidValueAsEmpty) {
  nv::UniqueFile f(::CreateFileW(L"Z:\\no\\such\\folder\\x.txt", GENERIC_READ, 0, nullptr,
                                 OPEN_EXISTING, 0, nullptr));
  EXPECT_FALSE(f);
}

TEST(ComPtr, ReleasesAndQueries) {
  nv::ComPtr<IStream> stream;
  ASSERT_EQ(::CreateStreamOnHGlobal(nullptr, TRUE, stream.put()), S_OK);
  nv::ComPtr<IUnknown> unk = stream.as<IUnknown>();
  EXPECT_TRUE(unk);
  nv::ComPtr<IStream> copy = stream;
  stream.reset();
  ULONG written = 0;
  EXPECT_EQ(copy->Write("ab", 2, &written), S_OK);
  EXPECT_EQ(written, 2u);
}

}  // namespace
