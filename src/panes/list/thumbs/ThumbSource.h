#pragma once
// Where thumbnail pictures come from. The shell's thumbnail providers are
// asked first (they know every format the system can show); what they
// cannot picture, an image file GDI+ can read is decoded and scaled here.
#include "platform/Unique.h"
#include "platform/Win.h"
#include <string>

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

// The shell's thumbnail of an item (IShellItemImageFactory).
ThumbnailSource& ShellThumbnails();
// An image file decoded with GDI+.
ThumbnailSource& GdiplusThumbnails();
// The shell first, then GDI+.
ThumbnailSource& DefaultThumbnails();

// The size a w x h picture takes inside a box, aspect ratio kept, never
// enlarged, at least 1 x 1.
SIZE FitPictureSize(int w, int h, int boxW, int boxH);

// A blank 32-bit top-down DIB section; bits receives its pixels.
UniqueBitmap MakeDibSection(int w, int h, void** bits);

}  // namespace nv
