#pragma once
// Where thumbnail pictures come from. The shell's thumbnail providers are
// asked first (they know every format the system can show); what they
// cannot picture, an image file GDI+ can read is decoded and scaled here.
#include "platform/Unique.h"
#include "platform/Win.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

// A picture of at most the asked size with its aspect ratio kept: a 32-bit
// top-down DIB section with premultiplied alpha.
struct ThumbPicture {
  UniqueBitmap bitmap;
  int width = 0, height = 0;
};

class ThumbnailSource {
 public:
  virtual ~ThumbnailSource() = default;
  // quality 0..3: "High Speed", "Fast", "Crisp", "Smooth". False when the
  // item has no picture; error: a Windows error code worth telling the user
  // (0 when the item simply has none).
  virtual bool Make(const std::wstring& path, int width, int height, int quality, ThumbPicture& out,
                    DWORD& error) = 0;
};

// Runs another source on a worker thread and waits for it at most
// limitMs. A decoder that hangs on a damaged file (GDI+ under Wine can, on a
// one-byte ".jpg") is left behind on its thread: the item gets no picture
// and the window goes on. While a worker left behind is still stuck, no
// new decode starts (it could block on the same decoder): Make fails at
// once with ERROR_BUSY, which the cache takes as "deferred", so the items
// are pictured later, on a fresh worker, once the stuck one has returned.
class TimeLimitedSource final : public ThumbnailSource {
 public:
  TimeLimitedSource(ThumbnailSource& inner, unsigned limitMs);
  ~TimeLimitedSource() override;
  bool Make(const std::wstring& path, int width, int height, int quality, ThumbPicture& out,
            DWORD& error) override;
  unsigned LimitMs;
  // Workers given up on because their decode overran the limit.
  int AbandonedWorkers() const { return abandoned_; }

 private:
  struct Worker;
  ThumbnailSource& inner_;
  std::shared_ptr<Worker> worker_;
  std::vector<std::shared_ptr<Worker>> stuck_;
  int abandoned_ = 0;
};

// True when the first bytes of a file are those of an image format GDI+
// reads (BMP, GIF, JPEG, PNG, TIFF, icon, WMF, EMF). Files too short to be
// any picture are refused before a decoder sees them.
bool HasImageSignature(std::string_view head);

// The shell's thumbnail of an item (IShellItemImageFactory).
ThumbnailSource& ShellThumbnails();
// An image file decoded with GDI+.
ThumbnailSource& GdiplusThumbnails();
// The shell first, then GDI+, on a worker with a time limit.
ThumbnailSource& DefaultThumbnails();

// The size a w x h picture takes inside a box, aspect ratio kept, never
// enlarged, at least 1 x 1.
SIZE FitPictureSize(int w, int h, int boxW, int boxH);

// A blank 32-bit top-down DIB section; bits receives its pixels.
UniqueBitmap MakeDibSection(int w, int h, void** bits);

}  // namespace nv
