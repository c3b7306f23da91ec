// The child reader: listing, entries, measuring, placing and showing.
#include "panes/tree/PopChilds.h"
#include "app/ErrorReport.h"
#include "controls/dialogs/CaptionText.h"
#include "controls/dialogs/Translate.h"
#include "controls/edit/EditSupport.h"
#include "controls/fly/CFly.h"
#include "controls/forms/Theme.h"
#include "controls/listex/ListExUtil.h"
#include "platform/Scoped.h"
#include "settings/keys/SettingVars.h"
#include "util/listing/LocationItems.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/paths/LocationIconKey.h"
#include <algorithm>
#include <cmath>

namespace nv {
namespace {

constexpr long kMaxRows = 20;
constexpr long kMaxTextWidth = 500;
constexpr int kMaxCaption = 80;
constexpr Color kMessageRed = 0x4343E0, kMessageOrange = 0x3983CB, kMessageBlue = 0xFDB300;

bool gListing = false;

struct Guard {
  Guard() { gListing = true; }
  ~Guard() { gListing = false; }
};

std::wstring SystemErrorText(std::uint32_t code) {
  wchar_t* buf = nullptr;
  ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&buf), 0, nullptr);
  std::wstring text = buf ? buf : L"";
  if (buf) ::LocalFree(buf);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) text.pop_back();
  return text;
}

// The one entry shown instead of children, and its colour.
std::wstring MessageOf(const LocationListResult& r, Color& color) {
  if (!r.message.empty()) {
    const size_t bar = r.message.find(L'|');
    if (bar == std::wstring::npos) {
      color = kMessageRed;
      return r.message;
    }
    std::wstring number = r.message.substr(0, bar);
    const bool hex = number.size() > 2 && (number[1] == L'H' || number[1] == L'h') && number[0] == L'&';
    color = static_cast<Color>(std::wcstol(hex ? number.c_str() + 2 : number.c_str(), nullptr, hex ? 16 : 10));
    return r.message.substr(bar + 1);
  }
  if (r.error != 0) {
    color = kMessageRed;
    return std::to_wstring(r.error) + L" " + SystemErrorText(r.error);
  }
  // The summary's fourth field is the number of hidden items.
  long hidden = 0;
  size_t start = 0;
  for (int field = 0; field < 3 && start != std::wstring::npos; ++field) {
    start = r.summary.find(L'|', start);
    if (start != std::wstring::npos) ++start;
  }
  if (start != std::wstring::npos && start <= r.summary.size()) hidden = std::wcstol(r.summary.c_str() + start, nullptr, 10);
  if (hidden > 0) {
    color = kMessageOrange;
    return std::to_wstring(hidden) + (hidden == 1 ? Translate(L" item is hidden.") : Translate(L" items are hidden."));
  }
  color = kMessageBlue;
  return Translate(L"Folder is empty.");
}

bool IsDriveOrUncPath(const std::wstring& s) { return (s.size() > 1 && s[1] == L':') || s.rfind(L"\\\\", 0) == 0; }

std::wstring WithoutTrailingSlash(std::wstring s) {
  if (!s.empty() && s.back() == L'\\') s.pop_back();
  return s;
}

std::wstring WithSlash(std::wstring s) {
  if (s.empty() || s.back() != L'\\') s += L'\\';
  return s;
}

std::wstring ShownCaption(const std::wstring& caption) {
  const size_t first = caption.find_first_not_of(L' ');
  std::wstring shown = ShortenPath(first == std::wstring::npos ? std::wstring() : caption.substr(first), kMaxCaption);
  return (EditOptions().obfuscationMode & 1) ? ObfuscateText(shown) : shown;
}

// Where child n of folder leads; the caption changes for the Links folder.
std::wstring ChildLocation(const std::wstring& folder, const std::wstring& n, std::wstring& caption) {
  if (folder == SpecialNs(kSfThisPC)) {
    // A drive comes as its root, " - " and its label.
    const size_t dash = n.find(L" - ");
    return n.size() > 3 && n[1] == L':' && n[2] == L'\\' && dash == 3 ? n.substr(0, dash) : n;
  }
  if (folder == SpecialNs(kSfNetwork)) return n.rfind(L"\\\\", 0) == 0 ? n : L"\\\\" + n;
  if (folder == SpecialNs(kSfLinks)) {
    const std::wstring name = WithoutTrailingSlash(n);
    caption = ShownCaption(name.substr(name.find_last_of(L'\\') + 1));
    return WithSlash(folder) + n;
  }
  if (IsPaperPath(folder) || IsViPath(folder) || folder == SpecialNs(kSfQuickRoot)) return n;
  return WithSlash(folder) + n;
}

// The widest caption in the host's font (bold where the entry is), plus the
// gap, at most 500 pixels.
long TextWidth(HWND host, const std::vector<PopupItem>& entries) {
  WindowDC dc(host);
  HFONT font = reinterpret_cast<HFONT>(::SendMessageW(host, WM_GETFONT, 0, 0));
  if (!font) font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  LOGFONTW lf{};
  ::GetObjectW(font, sizeof lf, &lf);
  lf.lfWeight = FW_BOLD;
  UniqueFont bold(::CreateFontIndirectW(&lf));
  SelectGuard keep(dc, font);
  long widest = 0;
  for (const PopupItem& e : entries) {
    ::SelectObject(dc, e.fDefault ? bold.get() : font);
    SIZE size{};
    ::GetTextExtentPoint32W(dc, e.sCaption.c_str(), static_cast<int>(e.sCaption.size()), &size);
    widest = std::max<long>(widest, size.cx);
  }
  ::SelectObject(dc, font);
  return std::min(widest + 20, kMaxTextWidth);
}

long TextHeight(HWND host) {
  WindowDC dc(host);
  HFONT font = reinterpret_cast<HFONT>(::SendMessageW(host, WM_GETFONT, 0, 0));
  SelectGuard keep(dc, font ? font : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
  TEXTMETRICW tm{};
  ::GetTextMetricsW(dc, &tm);
  return tm.tmHeight;
}

}  // namespace

PopChildsGeometry PlacePopChilds(long hostLeft, long hostTop, long x, long y, long rowHeight, long textWidth,
                                 long itemHeight, long records, SIZE mainClient, long smallIcon, long thumbWidth) {
  PopChildsGeometry g;
  const long h = std::max(1L, itemHeight);
  long rows = std::min(records, kMaxRows);
  g.left = x + hostLeft;
  g.top = y + hostTop;
  g.width = textWidth + smallIcon + 10;
  long height = 6 + h * rows;
  const long below = std::min<long>(height, mainClient.cy - g.top);
  bool upward = false;
  if (below < height && g.top > rowHeight + height) {
    upward = true;
  } else {
    const long above = std::min<long>(height, g.top - rowHeight);
    if (above > below) {
      upward = true;
      height = above;
    } else {
      height = below;
    }
  }
  rows = std::max(1L, (height - 6) / h);
  g.height = 6 + h * rows;
  if (upward) g.top = hostTop + y - (rowHeight + g.height);
  g.rows = rows;
  g.scrollBar = !(mainClient.cy - g.top >= g.height && rows == records);
  if (g.scrollBar) g.width += thumbWidth;
  g.width = std::min<long>(g.width, mainClient.cx);
  g.left = std::min<long>(g.left, mainClient.cx - g.width);
  return g;
}

bool PopChilds(CFly& fly, const PopChildsRequest& rq, std::vector<std::wstring>& paths, std::int32_t& newFolderId) {
  if (gListing) return false;
  Guard guard;
  std::int32_t statement = 1;
  try {
    BusyCursor busy;
    StringArray names;
    LocationListOptions options;
    options.what = rq.mode & 3;
    options.nameForm = 2;
    options.applyVisibility = rq.applyVisibility;
    options.sort = rq.sort;
    LocationListResult result;
    statement = 2;
    long count = ListLocationItems(rq.path, names, options, result);
    const std::wstring folder = result.resolvedLocation.empty() ? rq.path : result.resolvedLocation;

    std::vector<PopupItem> entries;
    paths.clear();
    bool message = false;
    Color messageColor = 0;
    statement = 3;
    if (count <= 0) {
      message = true;
      PopupItem e;
      e.sCaption = MessageOf(result, messageColor);
      e.lIconIndex = -5;
      entries.push_back(e);
      paths.push_back(folder);
    } else {
      names.resize(count);
      for (long i = 0; i < count; ++i) {
        const std::wstring& n = names[i];
        PopupItem e;
        e.sCaption = ShownCaption(WithoutTrailingSlash(n));
        e.lID = i + 1;
        e.iSpare = !n.empty() && n.back() == L'\\';  // the folder flag
        const std::wstring location = ChildLocation(folder, n, e.sCaption);
        bool isSearch = false, isFilter = false;
        e.lIconIndex = GetLocationIcon(WithoutTrailingSlash(location), L"", 0, isSearch, isFilter, e.sIconKey);
        entries.push_back(e);
        paths.push_back(location);
      }
      if (newFolderId > -1 && folder != SpecialNs(kSfLinks) && (IsDriveOrUncPath(folder) || IsSpecialFolderPath(folder))) {
        entries.emplace_back();  // separator
        PopupItem e;
        e.sCaption = Translate(L"New Folder");
        e.lID = static_cast<int>(count) + 2;
        e.lIconIndex = -5;
        entries.push_back(e);
        paths.push_back(L"");
        paths.push_back(L"");
        newFolderId = e.lID;
      }
    }

    statement = 4;
    HWND mainWindow = ::GetParent(fly.hWnd());
    RECT client{};
    ::GetClientRect(mainWindow, &client);
    POINT origin{0, 0};
    ::MapWindowPoints(rq.host, mainWindow, &origin, 1);
    const long smallIcon = ::GetSystemMetrics(SM_CXSMICON);
    long h = std::max<long>(smallIcon + 2, TextHeight(rq.host));
    h = std::max<long>(rq.rowHeight, std::lround(h + settings::ListsLineSpacing * DisplayScale()));
    h = std::max<long>(h, h + rq.itemDistY + 1);
    const PopChildsGeometry g =
        PlacePopChilds(origin.x, origin.y, rq.x, rq.y, rq.rowHeight, TextWidth(rq.host, entries), h,
                       static_cast<long>(entries.size()), SIZE{client.right, client.bottom}, smallIcon,
                       ::GetSystemMetrics(SM_CXHTHUMB));

    statement = 5;
    HFONT font = reinterpret_cast<HFONT>(::SendMessageW(rq.host, WM_GETFONT, 0, 0));
    LOGFONTW lf{};
    ::GetObjectW(font ? font : ::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    WindowDC screen(nullptr);
    const float points = static_cast<float>(std::abs(lf.lfHeight) * 72.0 / ::GetDeviceCaps(screen, LOGPIXELSY));
    fly.Clear(true);
    fly.SetOptions(kFlyCloseOnFocusLoss);
    fly.SetMarkedItems(false, {}, 0, 0, false);
    if (message) {
      fly.SetForeColor(messageColor);
      fly.SetBackColor(0xFFFFFF);
      fly.Move(g.left, g.top, g.width + 2, g.height + 2);
      fly.DrawFrame(false);
      fly.SetListMargins(4, 4, 4, 4);
    } else {
      fly.Move(g.left, g.top, g.width, g.height);
      fly.DrawFrame(true);
      if (IsDarkModeOn()) {
        fly.SetForeColor(static_cast<Color>(CurrentTheme().windowText));
        fly.SetBackColor(static_cast<Color>(CurrentTheme().window));
      }
    }
    fly.SetFont(lf.lfFaceName, points, lf.lfWeight >= FW_BOLD, lf.lfItalic != 0);
    fly.SetItemHeight(h);
    fly.SetExternalVScroll(false);
    fly.SetSeparatorColor(SysColorValue(COLOR_BTNSHADOW));
    fly.SetSelectionColors(SysColorValue(COLOR_HIGHLIGHTTEXT), SysColorValue(COLOR_HIGHLIGHT));
    fly.SetItems(entries);
    if (message && fly.List()) fly.List()->SetItemForeColor(0, messageColor);
    fly.SetVisible(true);
    return true;
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"PopChilds@", statement, L", Path=" + rq.path);
    return true;
  }
}

}  // namespace nv
