// Tab captions: a tab's own caption or one made from its location, with
// placeholders filled from the location; and the tab text for tooltips and
// measuring.
#include "controls/dialogs/CaptionText.h"
#include "lang/Translate.h"
#include "mainwindow/tabbar/BarPathText.h"
#include "mainwindow/tabbar/CTabLite.h"
#include "util/locations/DriveCaptions.h"
#include "util/locations/ResolveLocation.h"
#include "util/paths/ExistTests.h"
#include "util/paths/LocationCaption.h"
#include "util/paths/LocationSwitches.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"
#include "util/text/Tokens.h"
#include "util/vars/VariableResolver.h"
#include "mainwindow/tabbar/TabText.h"

namespace nv {

namespace {

std::wstring Before(const std::wstring& s, std::wstring_view sep) {
  size_t p = s.find(sep);
  return p == std::wstring::npos ? s : s.substr(0, p);
}

std::wstring LastPart(const std::wstring& s) {
  size_t p = s.rfind(L'\\');
  return p == std::wstring::npos ? s : s.substr(p + 1);
}

std::wstring UpperFirst(const std::wstring& s) { return s.empty() ? s : UpperText(s.substr(0, 1)); }

std::wstring TrimTrailingColons(std::wstring s) {
  while (!s.empty() && s.back() == L':') s.pop_back();
  return s;
}

std::wstring TranslateText(const std::wstring& text) {
  bool done = false;
  return Translate(text, 0, done);
}

}  // namespace

std::wstring CTabLite::GetTabLocationName(int index) const {
  const std::wstring& loc = At(index).Location;
  if (!loc.empty() && !LocationNeedsResolving(loc)) return loc;
  return FixTrailingBackslash(ResolveLocation(loc), false);
}

std::wstring CTabLite::BuildTabCaption(int index) const {
  const TabEntry& t = At(index);
  std::wstring caption, alternative, location, suffix, pattern;

  if (!t.CaptionTemplate.empty()) {
    size_t dbl = t.CaptionTemplate.find(L"||");
    if (dbl != std::wstring::npos) {
      caption = t.CaptionTemplate.substr(0, dbl);
      alternative = Before(t.CaptionTemplate.substr(dbl + 2), L"||");
    } else {
      caption = t.CaptionTemplate;
    }
    caption = CaptionNamePart(caption);
  }

  if (caption.empty()) {
    location = GetTabLocationName(index);
    if (IsPaperPath(location) || IsViPath(location)) {
      caption = MakeLocationCaption(location, false);
    } else if (CaptionMode == 0) {
      caption = Before(location, L"\r\n");
    } else if (CaptionMode >= 1 && CaptionMode <= 3) {
      if (!t.CaptionLocation.empty()) location = t.CaptionLocation;
      if (!t.CaptionSuffix.empty()) suffix = t.CaptionSuffix;
      location = FixTrailingBackslash(location, false);
      // Locations shown whole or shortened.
      if (EqualsText(location, SpecialNs(kSfThisPC)) || EqualsText(location, SpecialNs(kSfNetwork)) ||
          EqualsText(location, SpecialNs(kSfQuickRoot)) || IsDriveRoot(location) || IsVolumeGuidPath(location)) {
        caption = location;
      } else if (IsUncServer(location)) {
        caption = location.substr(location.find_first_not_of(L'\\') == std::wstring::npos
                                      ? location.size()
                                      : location.find_first_not_of(L'\\'));
      } else if (IsSpecialRootFolder(location)) {
        caption = location;
      } else if (IsInPortableDevice(location)) {
        caption = TokenAt(location, -1, L"\\");
      } else if (CaptionMode == 1) {
        caption = LastPart(location);
      }
      if (IsUncServer(location)) {
        // nothing more
      } else if (IsSpecialFolderPath(location) && (CaptionMode == 1 || CaptionMode == 2)) {
        caption = LastPart(location);
      } else if (CaptionMode == 2 || CaptionMode == 3) {
        if (CaptionFormat.empty()) {
          caption = location;
        } else {
          size_t q = CaptionFormat.find(L"||?:");
          if (q != std::wstring::npos) {
            int kind = _wtoi(GetTabValue(1, index).c_str());
            if (kind == 1 || kind == 7) {
              std::wstring search = GetTabValue(10, index), switches, value, comment;
              ParseLocationSwitches(search, switches, value, comment, true);
              pattern = SplitFilterSwitches(search, 0);
            }
            caption = pattern.empty() ? CaptionFormat.substr(0, q) : CaptionFormat.substr(q + 4);
          } else {
            caption = CaptionFormat;
          }
        }
      }
      caption += suffix;
    }
  }

  if (!HasVariables(caption)) return caption;
  if (location.empty()) location = GetTabLocationName(index);

  std::wstring drive;
  if (IsUNC(location)) {
    drive = GetTokenAt(location.substr(2), 1, L"\\");
  } else if (IsSpecialRootPath(location)) {
    if (caption.find(L"<drive>") != std::wstring::npos && caption.find(L"<folder>") != std::wstring::npos)
      caption = !alternative.empty() ? alternative : location;
    else
      drive = location;
  } else if (IsVolumeGuidPath(location)) {
    size_t brace = location.find(L'}');
    drive = location.substr(0, brace) + L"}";
    location = LastPart(location.substr(brace + 1));
  } else if (IsDriveOrUNC(location)) {
    drive = UpperFirst(location);
  } else {
    std::wstring r = MapSpecialRootPath(location, true);
    drive = IsUNC(r) ? StripTrailing(GetPathRoot(r), L'\\') : UpperFirst(r);
  }
  std::wstring folder = LastPart(location);

  caption = ReplaceAll(caption, L"<drive>", drive);
  caption = ReplaceAll(caption, L"<folder>", folder);
  caption = ReplaceAll(caption, L"<path>", location);
  caption = ReplaceAll(caption, L"<pattern>", pattern);
  if (caption.find(L"<parent>") != std::wstring::npos) {
    std::wstring p = ParentLocation(location);
    p = EqualsText(p, location) ? std::wstring() : LastPart(StripTrailing(p, L'\\'));
    caption = ReplaceAll(caption, L"<parent>", p);
  }
  if (caption.find(L"<volumelabel>") != std::wstring::npos)
    caption = ReplaceAll(caption, L"<volumelabel>", IsUNC(location) ? drive : GetDriveDisplayName(drive, false));
  if (caption.find(L"<drivetype>") != std::wstring::npos)
    caption = ReplaceAll(caption, L"<drivetype>",
                         IsUNC(location) ? TranslateText(L"Network") : ShellTypeName(drive + L":"));
  if (folder.empty()) {
    caption = Trim(caption);
    if (IsDriveRoot(caption)) caption = AddBackslash(caption);
    else caption = Trim(TrimTrailingColons(caption));
  }
  return caption;
}

std::wstring CTabLite::GetTabTooltip(int index, bool asLocation, bool extended, bool showResolved, bool shortFilter,
                                     int maxLength, bool resolvedBeside) const {
  if (index < 0 || index > LastTabIndex) return L"";
  const TabEntry& t = Tabs[static_cast<size_t>(index)];
  std::wstring text;
  if (asLocation) {
    std::wstring loc = t.Location;
    ResolveOptions options;
    options.starValue = loc;
    std::wstring res = ResolveLocation(loc, options);
    if (maxLength > 0) {
      loc = ShortenPath(loc, maxLength, false);
      res = ShortenPath(res, maxLength, false);
    }
    if (showResolved) {
      if (loc.empty()) {
        loc = FixTrailingBackslash(res, false);
        if (extended) loc = L"[" + loc + L"]";
      } else if (!EqualsText(loc, res) && resolvedBeside && !StartsWithDriveRoot(loc)) {
        loc += L"  [" + res + L"]";
      }
    }
    text = loc;
  } else {
    text = BuildTabCaption(index);
  }
  if (!t.FilterPattern.empty())
    text += L"|" + (shortFilter ? TruncateWithSuffix(t.FilterPattern, 20, L"...") : t.FilterPattern);
  if (extended && !t.CaptionTemplate.empty()) text += L"\r\n" + t.CaptionTemplate;
  return text;
}

}  // namespace nv
