#pragma once
// The thumbnail cache of one list pane: makes the thumbnail of an item
// (through a ThumbnailSource), keeps it in memory under an id and draws it.
// Pictures are held up to a memory budget; the least recently drawn ones
// are dropped first and made again when their item is painted next.
// With a cache folder the thumbnails of a listing are also kept on disk
// (ThumbCacheFile.h) and read back instead of being made again.
#include "panes/list/thumbs/FolderPicture.h"
#include "panes/list/thumbs/ThumbCacheFile.h"
#include "panes/list/thumbs/ThumbSource.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

namespace nv {

class ThumbCache {
 public:
  ThumbCache();
  ThumbCache(const ThumbCache&) = delete;
  ThumbCache& operator=(const ThumbCache&) = delete;

  // The thumbnail size made and drawn, and the frame round each one.
  int Width = 96, Height = 96, FrameWidth = 1;
  int Quality = 3;  // 0..3 "High Speed,Fast,Crisp,Smooth"
  COLORREF FrameColor = RGB(0xC8, 0xC8, 0xC8);
  // Largest file size and image area (width x height) that get thumbnails; 0 = no limit.
  void SetLimits(std::uint64_t maxFileSize, std::uint64_t maxArea);
  // Which file stands for a folder.
  FolderPictureOptions FolderPictures;
  // Memory the pictures may take; beyond it the least recently drawn go.
  std::size_t MemoryBudget = 48u << 20;

  // What making a thumbnail gave: id >= 0 the thumbnail, -1 none, -2
  // deferred; existed: the cache already held it (nothing was made).
  struct AddResult {
    int id = -1;
    bool existed = false;
    DWORD error = 0;
    std::wstring errorText;
  };
  // Makes the thumbnail of the item at path (a file, or a folder when
  // isFolder: pictured by the file that stands for it) unless the cache
  // holds a current one; recreate makes it anew.
  AddResult addIFF(const std::wstring& path, bool isFolder, bool recreate);

  // Draws thumbnail id centred in the Width x Height box at (x, y) with its
  // frame; iconRect receives where the picture went. Nothing is drawn above
  // topLimit. False when the cache does not hold the picture (failed is set
  // when showFailure and the id is unknown).
  bool DrawThumbByID(int id, HDC dc, int x, int y, RECT& iconRect, COLORREF back, bool showFailure, int topLimit,
                     bool& failed);
  // A caption over the bottom of a thumbnail at (x, y).
  void DrawThumbCaption(const std::wstring& caption, HDC dc, int x, int y);

  // The picture of id is in memory (it may have been dropped for room).
  bool IsHeld(int id) const;
  int ThumbCount() const { return held_; }
  std::size_t MemoryUsed() const { return bytes_; }
  // Moves the thumbnail of a path to a new path after a rename.
  bool MoveThumb(const std::wstring& from, const std::wstring& to);
  // Drops every thumbnail (ids start again from 0).
  void ResetCache();

  // --- the cache on disk ---------------------------------------------
  // The folder of the cache files; empty keeps thumbnails in memory only.
  void SetCacheLocation(const std::wstring& cacheFolder);
  const std::wstring& CacheLocation() const { return cacheFolder_; }
  // The listing the thumbnails belong to (a folder; "*" at the end: a
  // branch). Drops what is held and reads the listing's cache when there
  // is a sound one; false otherwise (LastCacheProblem tells why a cache
  // that exists was refused).
  bool OpenFolder(const std::wstring& folderPath);
  const std::wstring& Folder() const { return folderPath_; }
  // Writes the thumbnails of the listing (those held and those still on
  // disk) to the cache files. Returns 0 or the Windows error code.
  DWORD CacheWrite();
  // A folder was renamed (write the cache first): the caches of the folder
  // and of its subfolders follow it; an open listing among them is opened
  // again under its new path. True when a cache followed.
  bool RenameCachedFolder(const std::wstring& oldPath, const std::wstring& newPath);
  // The bits file of the listing's cache ("" without a cache folder).
  std::wstring CachePath() const;
  std::wstring LastCacheProblem;
  // Stored thumbnails are 24-bit: transparent parts are laid on this colour.
  COLORREF BackColor = RGB(0xFF, 0xFF, 0xFF);
  bool ZoomToFill = false;
  // Bytes a bits file may take; thumbnails beyond it are not stored.
  std::size_t MaxBitsFileBytes = 96u << 20;
  // Pictures read back from the cache files.
  int ReadFromDiskCount() const { return fromDisk_; }

  // The source of pictures; DefaultThumbnails() unless a test sets another.
  void SetSource(ThumbnailSource* source) { source_ = source ? source : &DefaultThumbnails(); }
  // Pictures made since the cache was created or reset.
  int MadeCount() const { return made_; }

 private:
  struct Entry {
    std::wstring key;
    std::uint64_t writeTime = 0, size = 0;
    ThumbPicture picture;
    std::list<int>::iterator lru;
    bool held = false;
    int disk = -1;      // its record in the cache files, -1 none
    SYSTEMTIME mod{};   // the source's modified time the picture was made from
    std::wstring path;
    int widthO = 0, heightO = 0;
  };
  int NewEntry(const std::wstring& key);
  void Hold(int id, ThumbPicture picture);
  bool LoadFromDisk(int id);
  std::wstring IdFor(const std::wstring& folder) const;
  void Touch(int id);
  void Drop(int id);
  void Trim();

  ThumbnailSource* source_;
  std::vector<Entry> entries_;
  std::unordered_map<std::wstring, int> byKey_;
  std::list<int> lru_;  // front: most recently used
  std::uint64_t maxFileSize_ = 0, maxArea_ = 0;
  std::size_t bytes_ = 0;
  UniqueDC memDc_;
  UniqueBrush frameBrush_;
  COLORREF frameBrushColour_ = CLR_INVALID;
  int held_ = 0, made_ = 0, fromDisk_ = 0;
  std::wstring cacheFolder_, folderPath_, bitsPath_;
  ThumbCacheInfo disk_;
};

}  // namespace nv
