#include "platform/ComObject.h"

#include <gtest/gtest.h>

namespace {

class Probe final : public nv::ComObject<IDropSource> {
public:
  explicit Probe(bool& gone) : gone_(gone) {}
  ~Probe() override { gone_ = true; }
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL, DWORD) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return S_OK; }
private:
  bool& gone_;
};

TEST(ComObject, LivesAsLongAsItsReferences) {
  bool gone = false;
  {
    nv::ComPtr<Probe> p = nv::MakeComObject<Probe>(gone);
    nv::ComPtr<IUnknown> unk = p.as<IUnknown>();
    nv::ComPtr<IDropSource> src = p.as<IDropSource>();
    EXPECT_TRUE(unk && src);
    EXPECT_FALSE(p.as<IDropTarget>()) << "answers only its own interface";
    p.reset();
    unk.reset();
    EXPECT_FALSE(gone) << "one reference is still held";
  }
  EXPECT_TRUE(gone);
}

}  // namespace
