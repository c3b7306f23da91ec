// CListEx: loading items from lines, exporting them, icon and check-box
// options, per-item colours and the current-entry marking.
#include "controls/listex/CListEx.h"
#include "controls/ux/CUx.h"
#include "util/text/Tokens.h"
#include <algorithm>
#include <cmath>

namespace nv {
namespace {
std::wstring PathLeaf(const std::wstring& s) {
  std::wstring t = s;
  while (t.size() > 3 && t.back() == L'\\') t.pop_back();
  size_t p = t.find_last_of(L'\\');
  return p == std::wstring::npos ? t : t.substr(p + 1);
}
bool IsIdentifier(const std::wstring& s) {
  if (s.empty() || !(iswalpha(s[0]) || s[0] == L'_')) return false;
  return std::all_of(s.begin(), s.end(), [](wchar_t c) { return iswalnum(c) || c == L'_'; });
}
}  // namespace

void CListEx::SetIcons(bool show, long size, HIMAGELIST imageList, bool option1, bool markerPolygons) {
  iconsShown_ = show;
  if (!show) return;
  iconFileOption1_ = option1;
  markerPolygons_ = markerPolygons;
  programIconSize_ = size;
  if (iconSize_ == 0) {
    iconSize_ = size;
    iconY_ = (itemHeight_ - iconSize_) / 2;
  }
  if (imageList) {
    imageList_ = imageList;
  } else {
    SHFILEINFOW fi{};
    imageList_ = reinterpret_cast<HIMAGELIST>(::SHGetFileInfoW(
        L"", FILE_ATTRIBUTE_NORMAL, &fi, sizeof fi, SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES));
  }
}

void CListEx::SetCheckBoxes(const std::wstring& checkedKey, const std::wstring& uncheckedKey,
                            const std::wstring& disabledSuffix, long x, long y, long indent,
                            const std::wstring& checkedPrefix, bool noImageKeys) {
  checkBoxesShown_ = !checkedKey.empty();
  if (Ux().Themed()) {
    themedCheckBoxes_ = true;
  } else {
    checkedKey_ = checkedKey;
    uncheckedKey_ = uncheckedKey;
    disabledSuffix_ = disabledSuffix;
  }
  long glyph = CheckGlyphSize();
  checkBoxX_ = x;
  checkBoxY_ = (y == -1 && itemHeight_ > 0) ? std::lrint((itemHeight_ - glyph) / 2.0) : y;
  double scale = 1.0;
  {
    HDC dc = ::GetDC(nullptr);
    scale = ::GetDeviceCaps(dc, LOGPIXELSY) / 96.0;
    ::ReleaseDC(nullptr, dc);
  }
  if (!checkBoxesShown_) leftIndent_ = 0;
  else leftIndent_ = indent > 0 ? indent : std::lrint(glyph + 4 * scale);
  checkedPrefix_ = checkedPrefix;
  if (noImageKeys) iconsFromImageKeys_ = false;
}

void CListEx::GetItemTexts(std::vector<std::wstring>& texts) const {
  texts.resize(std::max<size_t>(texts.size(), listCount_));
  for (long i = 0; i < listCount_; ++i) texts[i] = items_[i].Text;
}

void CListEx::GetItemsToArray(std::vector<std::wstring>& out, long start, const std::wstring& separator,
                              bool usePaths) const {
  if (listCount_ == 0) {
    out.assign(std::max(0L, start), std::wstring());
    return;
  }
  out.resize(start + listCount_);
  for (long i = 0; i < listCount_; ++i) {
    const ListExItem& it = items_[i];
    std::wstring v = usePaths ? it.IconPath : it.Text;
    if (!checkedPrefix_.empty() && it.Checked) v = checkedPrefix_ + v;
    out[start + i] = separator.empty() ? v : v + separator + it.IconPath;
  }
}

void CListEx::SetItemsFromArray(const std::vector<std::wstring>& lines, long start, bool append,
                                const std::wstring& tokenSeparator, bool paths) {
  iconFileFirst_ = !tokenSeparator.empty();
  bool prefixMode = !checkedPrefix_.empty();
  long n = static_cast<long>(lines.size()) - start;
  if (n <= 0) {
    for (auto& it : items_)
      if (it.IconHandle) ::DestroyIcon(it.IconHandle);
    items_.clear();
    listCount_ = 0;
    visibleCount_ = 0;
    return;
  }
  long first = 0;
  if (append) {
    first = listCount_;
    listCount_ += n;
    items_.resize(listCount_);
  } else {
    for (auto& it : items_)
      if (it.IconHandle) ::DestroyIcon(it.IconHandle);
    items_.assign(n, ListExItem{});
    listCount_ = n;
  }
  for (long i = first; i < listCount_; ++i) {
    const std::wstring& s = lines[start + i - first];
    ListExItem& it = items_[i];
    std::wstring text;
    if (!tokenSeparator.empty()) {
      text = GetTokenAt(s, 1, tokenSeparator);
      it.IconPath = GetTokenAt(s, 2, tokenSeparator);
      it.IconFile = GetTokenAt(s, 3, tokenSeparator);
      const std::wstring& f = it.IconFile;
      if (f.size() > 1 && f[0] == L':' && f[1] != L':' && IsIdentifier(f.substr(1))) {
        it.ImageKey = f.substr(1);
        it.IconIndex = -1;
      } else if (f == L"*") {
        it.IconFile = L"*.<DIR>";
      }
    } else if (paths) {
      if (prefixMode && s.rfind(checkedPrefix_, 0) == 0) {
        it.IconPath = s.substr(checkedPrefix_.size());
        text = checkedPrefix_ + PathLeaf(it.IconPath);
      } else {
        it.IconPath = s;
        text = PathLeaf(s);
      }
    } else {
      text = s;
    }
    if (prefixMode && text.rfind(checkedPrefix_, 0) == 0) {
      it.Checked = true;
      text.erase(0, checkedPrefix_.size());
    }
    it.Text = std::move(text);
    it.ItemForeColor = -1;
    it.ItemBackColor = -1;
  }
  if (paths) iconFileFirst_ = true;
  widthDirty_ = true;
  visibleCount_ = listCount_;
  if (IsFiltered() || exclusionsActive_) {
    ApplyFilter(false);
    RebuildVisibleMap(true, false);
  }
  MarkCurrentEntry();
}

void CListEx::SetCurrentEntry(const std::wstring& text, Color fore, Color back) {
  currentEntryText_ = text;
  currentEntryFore_ = fore;
  currentEntryBack_ = back;
}

void CListEx::MarkCurrentEntry() {
  if (currentEntryText_.empty()) return;
  currentEntryIndex_ = -1;
  for (long i = 0; i < listCount_; ++i)
    if (items_[i].Text == currentEntryText_) {
      currentEntryIndex_ = i;
      break;
    }
  if (currentEntryIndex_ < 0) return;
  SetBackDrawEvents(currentEntryIndex_ > 0, false);
  for (long i = 0; i <= std::min(listCount_ - 1, currentEntryIndex_); ++i) {
    items_[i].ItemForeColor = currentEntryFore_;
    SetItemBackColor(i, true, 0, 0, currentEntryBack_);
  }
  for (long i = currentEntryIndex_ + 1; i < listCount_; ++i) {
    if (items_[i].ItemForeColor == currentEntryFore_) items_[i].ItemForeColor = -1;
    if (items_[i].ItemBackColor == currentEntryBack_) SetItemBackColor(i, true, 0, 0, -1);
  }
  items_[currentEntryIndex_].Excluded = true;
  RebuildVisibleMap(true, false);
  Paint(false);
}

void CListEx::ResolveItemIcon(long index, const std::wstring& location) {
  if (!IsValidIndex(index)) return;
  std::wstring loc = location;
  if (!displayDelimiter_.empty()) {
    size_t p = loc.find(displayDelimiter_);
    if (p != std::wstring::npos) {
      std::wstring before = loc.substr(0, p);
      if ((before.size() == 2 || (before.size() == 3 && before[2] == L'\\')) && before[1] == L':') loc = before;
    }
  }
  // The system image list index of the location; the shell answers for
  // files that do not exist from their extension.
  SHFILEINFOW fi{};
  DWORD attrs = ::GetFileAttributesW(loc.c_str());
  UINT flags = SHGFI_SYSICONINDEX | SHGFI_SMALLICON;
  if (attrs == INVALID_FILE_ATTRIBUTES || loc == L"*.<DIR>") {
    flags |= SHGFI_USEFILEATTRIBUTES;
    attrs = loc == L"*.<DIR>" ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
  }
  items_[index].IconIndex = ::SHGetFileInfoW(loc.c_str(), attrs, &fi, sizeof fi, flags) ? fi.iIcon : -1;
  size_t dot = loc.find_last_of(L'.');
  bool isLink = dot != std::wstring::npos && _wcsicmp(loc.c_str() + dot, L".lnk") == 0;
  if (isLink) items_[index].MarkerFlags |= 1;
  else items_[index].MarkerFlags &= ~1L;
}

void CListEx::SetItemBackColor(long index, bool fullRow, long frame, long fixedColors, Color c) {
  ListExItem& it = items_[index];
  it.ItemBackColor = c;
  it.FullRowBack = fullRow;
  it.FrameMode = frame;
  it.ItemFixedColors = fixedColors != 0;
}

Color CListEx::GetItemBackColor(long index, bool& fullRow, long& frame, long& fixedColors) const {
  const ListExItem& it = items_[index];
  fullRow = it.FullRowBack;
  frame = it.FrameMode;
  fixedColors = it.ItemFixedColors ? -1 : 0;
  return it.ItemBackColor;
}

void CListEx::SetBackDrawEvents(bool itemBacks, bool raiseEvents) {
  raiseBackEvents1_ = itemBacks;
  raiseBackEvents2_ = raiseEvents;
}

}  // namespace nv
