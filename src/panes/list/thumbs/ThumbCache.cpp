#include "panes/list/thumbs/ThumbCache.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include "util/arrays/NaturalKey.h"
#include <algorithm>

namespace nv {
namespace {

std::wstring PathKey(const std::wstring& path) { return FoldTextKey(path); }

}  // namespace

ThumbCache::ThumbCache() : source_(&DefaultThumbnails()) {}

void ThumbCache::SetLimits(std::uint64_t maxFileSize, std::uint64_t maxArea) {
  maxFileSize_ = maxFileSize;
  maxArea_ = maxArea;
}

ThumbCache::AddResult ThumbCache::addIFF(const std::wstring& path, bool isFolder, bool recreate) {
  AddResult r;
  // A folder is pictured by a file inside it (that file's changes make it
  // anew); without one the shell may still have a picture of the folder.
  std::wstring source = isFolder ? GetFolderThumbImage(path, FolderPictures) : path;
  if (source.empty()) source = path;
  WIN32_FILE_ATTRIBUTE_DATA fa{};
  if (!::GetFileAttributesExW(source.c_str(), GetFileExInfoStandard, &fa)) {
    // A vanished item simply has no thumbnail.
    return r;
  }
  const std::uint64_t writeTime =
      (static_cast<std::uint64_t>(fa.ftLastWriteTime.dwHighDateTime) << 32) | fa.ftLastWriteTime.dwLowDateTime;
  const std::uint64_t size = (static_cast<std::uint64_t>(fa.nFileSizeHigh) << 32) | fa.nFileSizeLow;
  const SYSTEMTIME mod = ThumbModTime(fa.ftLastWriteTime);
  const std::wstring key = PathKey(path);
  auto found = byKey_.find(key);
  if (found != byKey_.end() && !recreate) {
    Entry& e = entries_[found->second];
    const bool current = e.writeTime != 0 ? e.writeTime == writeTime && e.size == size : SameThumbModTime(e.mod, mod);
    if (current && (e.held || (e.disk >= 0 && LoadFromDisk(found->second)))) {
      e.writeTime = writeTime;
      e.size = size;
      r.id = found->second;
      r.existed = true;
      Touch(r.id);
      return r;
    }
  }
  if (!isFolder && maxFileSize_ > 0 && size > maxFileSize_) return r;

  ThumbPicture picture;
  DWORD error = 0;
  if (!source_->Make(source, Width, Height, Quality, picture, error)) {
    if (error == ERROR_BUSY) r.id = -2;  // the decoder is busy: later
    else r.error = error;
    return r;
  }
  if (maxArea_ > 0 && static_cast<std::uint64_t>(picture.width) * picture.height > maxArea_) return r;
  int id;
  if (found != byKey_.end()) {
    id = found->second;
    Drop(id);
  } else {
    id = NewEntry(key);
  }
  Entry& e = entries_[id];
  e.writeTime = writeTime;
  e.size = size;
  e.mod = mod;
  e.path = path;
  e.disk = -1;  // the stored picture is out of date now
  e.widthO = picture.width;
  e.heightO = picture.height;
  Hold(id, std::move(picture));
  ++made_;
  r.id = entries_[id].held ? id : -1;
  return r;
}

int ThumbCache::NewEntry(const std::wstring& key) {
  const int id = static_cast<int>(entries_.size());
  entries_.emplace_back();
  entries_.back().lru = lru_.end();
  entries_.back().key = key;
  byKey_.emplace(key, id);
  return id;
}

void ThumbCache::Hold(int id, ThumbPicture picture) {
  Entry& e = entries_[id];
  e.picture = std::move(picture);
  e.held = true;
  ++held_;
  bytes_ += static_cast<std::size_t>(e.picture.width) * e.picture.height * 4;
  lru_.push_front(id);
  e.lru = lru_.begin();
  Trim();
}

bool ThumbCache::IsHeld(int id) const {
  return id >= 0 && id < static_cast<int>(entries_.size()) && entries_[id].held;
}

void ThumbCache::Touch(int id) {
  Entry& e = entries_[id];
  if (e.lru != lru_.end()) lru_.splice(lru_.begin(), lru_, e.lru);
}

void ThumbCache::Drop(int id) {
  Entry& e = entries_[id];
  if (!e.held) return;
  bytes_ -= static_cast<std::size_t>(e.picture.width) * e.picture.height * 4;
  e.picture = ThumbPicture{};
  e.held = false;
  --held_;
  if (e.lru != lru_.end()) lru_.erase(e.lru);
  e.lru = lru_.end();
}

void ThumbCache::Trim() {
  // The newest picture always stays.
  while (bytes_ > MemoryBudget && lru_.size() > 1) Drop(lru_.back());
}

bool ThumbCache::DrawThumbByID(int id, HDC dc, int x, int y, RECT& iconRect, COLORREF back, bool showFailure,
                               int topLimit, bool& failed) {
  if (!IsHeld(id)) {
    if (showFailure && (id < 0 || id >= static_cast<int>(entries_.size()))) failed = true;
    return false;
  }
  Touch(id);
  const ThumbPicture& p = entries_[id].picture;
  const int px = x + FrameWidth + (Width - p.width) / 2;
  const int py = y + FrameWidth + (Height - p.height) / 2;
  // The box behind the picture, then the picture, then its frame.
  RECT box{x, y, x + Width + 2 * FrameWidth, y + Height + 2 * FrameWidth};
  if (box.bottom <= topLimit) return true;
  SavedDC saved(dc);
  if (box.top < topLimit) ::IntersectClipRect(dc, box.left, topLimit, box.right, box.bottom);
  (void)back;  // the caller painted the cell; the picture blends over it
  // One memory DC and one frame brush serve every draw of the page.
  if (!memDc_) memDc_.reset(::CreateCompatibleDC(nullptr));
  HGDIOBJ old = ::SelectObject(memDc_.get(), p.bitmap.get());
  BLENDFUNCTION bf{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  ::GdiAlphaBlend(dc, px, py, p.width, p.height, memDc_.get(), 0, 0, p.width, p.height, bf);
  ::SelectObject(memDc_.get(), old);
  if (FrameWidth > 0) {
    RECT frame{px - FrameWidth, py - FrameWidth, px + p.width + FrameWidth, py + p.height + FrameWidth};
    if (!frameBrush_ || frameBrushColour_ != FrameColor) {
      frameBrush_.reset(::CreateSolidBrush(FrameColor));
      frameBrushColour_ = FrameColor;
    }
    for (int i = 0; i < FrameWidth; ++i) {
      ::FrameRect(dc, &frame, frameBrush_.get());
      ::InflateRect(&frame, -1, -1);
    }
  }
  iconRect = RECT{px, py, px + p.width, py + p.height};
  return true;
}

void ThumbCache::DrawThumbCaption(const std::wstring& caption, HDC dc, int x, int y) {
  if (caption.empty()) return;
  TEXTMETRICW tm{};
  ::GetTextMetricsW(dc, &tm);
  RECT band{x + FrameWidth, y + FrameWidth + Height - tm.tmHeight - 2, x + FrameWidth + Width, y + FrameWidth + Height};
  // A dark band keeps the caption readable over any picture.
  UniqueBrush shade(::CreateSolidBrush(RGB(0x30, 0x30, 0x30)));
  ::FillRect(dc, &band, shade.get());
  const COLORREF oldColour = ::SetTextColor(dc, RGB(0xFF, 0xFF, 0xFF));
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  ::InflateRect(&band, -2, 0);
  ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &band,
              DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  ::SetBkMode(dc, oldMode);
  ::SetTextColor(dc, oldColour);
}

bool ThumbCache::MoveThumb(const std::wstring& from, const std::wstring& to) {
  auto it = byKey_.find(PathKey(from));
  if (it == byKey_.end()) return false;
  const int id = it->second;
  byKey_.erase(it);
  const std::wstring key = PathKey(to);
  if (auto old = byKey_.find(key); old != byKey_.end()) Drop(old->second), byKey_.erase(old);
  entries_[id].key = key;
  entries_[id].path = to;
  byKey_.emplace(key, id);
  return true;
}

void ThumbCache::ResetCache() {
  disk_.records.clear();
  entries_.clear();
  byKey_.clear();
  lru_.clear();
  bytes_ = 0;
  held_ = 0;
}

}  // namespace nv
