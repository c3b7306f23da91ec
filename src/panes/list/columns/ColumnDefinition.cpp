#include "panes/list/columns/ColumnDefinition.h"
#include "lang/Translate.h"
#include "util/arrays/NaturalKey.h"
#include "util/listing/CustomColumns.h"
#include "util/props/ItemProperty.h"
#include "util/props/ShellColumns.h"
#include "util/props/ShellDetails.h"
#include "util/props/ShellText.h"
#include <cmath>
#include <cwctype>

namespace nv {
namespace {

constexpr int kCustomColumnSlots = 64;

bool SameFolded(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && FoldTextKey(a) == FoldTextKey(b);
}
bool StartsFolded(std::wstring_view text, std::wstring_view prefix) {
  return text.size() >= prefix.size() && SameFolded(text.substr(0, prefix.size()), prefix);
}

std::wstring_view TrimBlanks(std::wstring_view s) {
  while (!s.empty() && std::iswspace(s.front())) s.remove_prefix(1);
  while (!s.empty() && std::iswspace(s.back())) s.remove_suffix(1);
  return s;
}

// A number as the definition holds it: blanks around it ignored, text that
// is no number reads as 0, rounded halves to even.
int DefinitionNumber(std::wstring_view id) {
  const std::wstring s(TrimBlanks(id));
  wchar_t* end = nullptr;
  const double v = std::wcstod(s.c_str(), &end);
  if (end == s.c_str() || !std::isfinite(v) || std::fabs(v) > 2e9) return 0;
  return static_cast<int>(std::nearbyint(v));
}

bool IsWholeNumber(std::wstring_view id) {
  if (!id.empty() && (id.front() == L'+' || id.front() == L'-')) id.remove_prefix(1);
  if (id.empty()) return false;
  for (wchar_t ch : id)
    if (ch < L'0' || ch > L'9') return false;
  return true;
}

// Special properties shown left-aligned, and the ones with their own kinds.
struct SpecialTypeRule {
  std::wstring_view name;
  bool prefix;
  std::wstring_view code;
};
constexpr SpecialTypeRule kSpecialTypes[] = {
    {L"image.datetaken", false, L"mL"}, {L"image.cameramodel", false, L"mL"}, {L"hash.", true, L"mL"},
    {L"mp3.", true, L"mL"},             {L"shortcuttarget", false, L"mL"},    {L"junctiontarget", false, L"mL"},
    {L"image.hash", false, L"h"},       {L"hardlinks", false, L"z"},          {L"aspectratio", false, L"wR"},
};

std::wstring SpecialTypeCode(std::wstring_view name) {
  for (const SpecialTypeRule& r : kSpecialTypes)
    if (r.prefix ? StartsFolded(name, r.name) : SameFolded(name, r.name)) return std::wstring(r.code);
  return L"m";
}

const CustomColumnDefinition* CustomDefinition(int index) {
  const auto& table = CustomColumnTable();
  return index >= 0 && index < static_cast<int>(table.size()) ? &table[index] : nullptr;
}

}  // namespace

std::wstring CustomColumnTypeCode(int format) {
  static constexpr const wchar_t* kCodes[] = {L"", L"R", L"z", L"D", L"a", L"m", L"b", L"I", L"P"};
  return format >= 0 && format < static_cast<int>(std::size(kCodes)) ? kCodes[format] : L"";
}

bool ParseColumnDefinition(std::wstring_view definition, ColumnDefinition& out) {
  out = ColumnDefinition{};
  const std::size_t colon = definition.rfind(L':');
  out.captionPart = std::wstring(colon == definition.npos ? definition : definition.substr(0, colon));
  const std::wstring_view rest = colon == definition.npos ? definition : definition.substr(colon + 1);
  static constexpr std::wstring_view kPrefixes[] = {L"n-", L"v-", L"s-", L"d-"};
  for (int i = 0; i < 4; ++i)
    if (StartsFolded(rest, kPrefixes[i])) out.kind = i + 1;
  std::wstring id(rest.size() > 2 ? rest.substr(2) : std::wstring_view{});

  if (out.kind == kPropShellName && id.starts_with(L'*')) {
    const int index = ColumnPropertyIndex(id);
    if (index >= 0) {
      out.kind = kPropShellIndex;
      id = std::to_wstring(index);
    }
  }

  std::wstring propertyCaption;
  switch (out.kind) {
    case kPropShellIndex: {
      out.number = DefinitionNumber(id);
      out.typeCode = L"mL";
      if (!ShellColumnsLoaded()) GCH(props::ProgramFolder());
      if (out.number < 0 || out.number > ShellColumnLast()) return false;
      propertyCaption = ShellColumnNames()[out.number];
      break;
    }
    case kPropShellName:
      out.propertyName = id;
      propertyCaption = id;
      if (!propertyCaption.empty()) propertyCaption[0] = static_cast<wchar_t>(std::towupper(propertyCaption[0]));
      break;
    case kPropSpecial: {
      out.propertyName = id;
      bool found = false;
      for (const SpecialProperty& p : SpecialPropertyTable()) {
        if (!SameFolded(p.name, id)) continue;
        propertyCaption = p.caption;
        out.typeCode = SpecialTypeCode(id);
        found = true;
        break;
      }
      if (!found) {
        if (out.captionPart.empty() || !StartsFolded(id, L"tag.")) return false;
        out.typeCode = L"mL";
      }
      break;
    }
    case kPropCustom: {
      if (!IsWholeNumber(id)) {
        for (int i = 0; i < kCustomColumnSlots; ++i) {
          const CustomColumnDefinition* d = CustomDefinition(i);
          if (d && !d->caption.empty() && SameFolded(d->caption, id)) {
            id = std::to_wstring(i + 1);
            break;
          }
        }
      }
      out.number = DefinitionNumber(id) - 1;
      if (out.number < 0 || out.number >= kCustomColumnSlots) return false;
      const CustomColumnDefinition* d = CustomDefinition(out.number);
      if (d) {
        propertyCaption = d->caption;
        out.typeCode = CustomColumnTypeCode(d->format);
      } else {
        out.typeCode.clear();
      }
      break;
    }
    default:
      out.kind = kPropNone;
      propertyCaption = Translate(L"Right-click here...");
      break;
  }
  out.caption = out.captionPart.empty() ? propertyCaption : out.captionPart;
  return true;
}

std::wstring ComposeColumnDefinition(int kind, int number, const std::wstring& propertyName,
                                     const std::wstring& userCaption) {
  std::wstring letter, id;
  switch (kind) {
    case kPropShellIndex: letter = L"n"; id = std::to_wstring(number); break;
    case kPropShellName: letter = L"v"; id = propertyName; break;
    case kPropSpecial: letter = L"s"; id = propertyName; break;
    case kPropCustom: letter = L"d"; id = std::to_wstring(number + 1); break;
    default: letter = L"u"; break;
  }
  return userCaption + L":" + letter + L"-" + id;
}

bool ExchangeColumnDefinition(ColumnSet& cols, bool readMode, int column, int& kind, int& number,
                              std::wstring& propertyName, std::wstring& userCaption) {
  if (!cols.IsValidColumn(column)) return false;
  ListColumnRecord& c = cols.Columns[column];
  if (readMode) {
    kind = c.PropertyKind;
    number = c.PropertyNumber;
    propertyName = c.PropertyName;
    userCaption = c.UserCaption;
    return true;
  }
  c.PropertyKind = c.PropertyPrefix = kind;
  c.PropertyNumber = number;
  c.PropertyName = propertyName;
  c.UserCaption = userCaption;
  c.KeyName = ComposeColumnDefinition(kind, number, propertyName, userCaption);
  if (!userCaption.empty()) {
    c.Caption = userCaption;
    return true;
  }
  ColumnDefinition d;
  if (!ParseColumnDefinition(c.KeyName, d)) return true;
  c.PropertyKind = c.PropertyPrefix = kind = d.kind;
  c.PropertyNumber = number = d.number;
  c.Caption = d.caption;
  ColumnSet::ApplyTypeCode(c, d.typeCode);
  return true;
}

}  // namespace nv
