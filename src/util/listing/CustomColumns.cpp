#include "util/listing/CustomColumns.h"

#include "util/dates/DateParse.h"
#include "util/listing/TimeSpans.h"
#include "util/props/ItemProperty.h"
#include "util/props/ShellProperty.h"
#include "util/text/Like.h"
#include "util/text/TextCore.h"
#include "util/text/TextEnv.h"
#include "util/vars/VariableResolver.h"

#include <exception>

namespace nv {
namespace {

constexpr wchar_t kSkippedByEsc[] = L"[Skipped by ESC]";
constexpr wchar_t kScriptTextPrefix[] = L"flatten::";

CustomColumnServices DefaultServices() {
  CustomColumnServices s;
  s.shellProperty = [](const std::wstring& folder, const std::wstring& name, int32_t property, bool formatted) {
    std::wstring f = folder;
    (void)formatted;  // the shell lookup formats its own texts
    return GetShellProperty(f, name, property);
  };
  s.specialProperty = [](const std::wstring& property, const std::wstring& folder, const std::wstring& name,
                         bool formatted) {
    std::wstring error;
    bool notApplicable = false;
    (void)formatted;  // our own properties come formatted
    return RPS(property, folder, name, error, notApplicable);
  };
  s.resolveTemplate = [](const std::wstring& text, const std::wstring& item) { return ResolveVariables(text, item); };
  s.runScript = [](const std::wstring&, bool) { return ColumnScriptOutcome{}; };
  s.escPressed = [] { return false; };
  return s;
}

bool FitsItemType(const CustomColumnDefinition& c, bool isFolder) {
  if (c.itemType == kCcFiles) return !isFolder;
  if (c.itemType == kCcFolders) return isFolder;
  return true;
}

}  // namespace

std::vector<CustomColumnDefinition>& CustomColumnTable() {
  static std::vector<CustomColumnDefinition> table(kCustomColumnCount);
  return table;
}

CustomColumnServices& CustomColumnSeams() {
  static CustomColumnServices services = DefaultServices();
  return services;
}

void ResetCustomColumnSeams() { CustomColumnSeams() = DefaultServices(); }

std::wstring DeferredValue(int32_t trigger) { return kDeferredMarker + std::to_wstring(trigger); }

bool IsDeferredValue(std::wstring_view value) { return value.substr(0, 2) == kDeferredMarker; }

bool CustomColumnAccepts(const CustomColumnDefinition& column, const std::wstring& name) {
  if (column.filterPatterns.empty()) return true;
  const std::wstring lower = LowerText(name);
  for (size_t i = 0; i < column.filterPatterns.size(); ++i) {
    const bool negated = i < column.filterNegated.size() && column.filterNegated[i];
    const bool match = Like(lower, column.filterPatterns[i]);
    if (negated) return !match;
    if (match) return true;
  }
  return false;
}

std::wstring CustomColumnValue(int32_t column, const std::wstring& folder, const std::wstring& name, bool isFolder,
                               int32_t occasion, bool maySkip, int32_t& status, bool ageFormat, bool plain) {
  const auto& table = CustomColumnTable();
  if (column < 0 || column >= static_cast<int32_t>(table.size())) return {};
  const CustomColumnDefinition& requested = table[column];
  if (!FitsItemType(requested, isFolder) || !CustomColumnAccepts(requested, name)) return {};

  const CustomColumnDefinition* evaluated = &requested;
  if (requested.type == kCcMixed) {
    evaluated = nullptr;
    for (int32_t m : requested.members) {
      if (m < 0 || m >= static_cast<int32_t>(table.size()) || m == column) continue;
      const CustomColumnDefinition& member = table[m];
      if (!member.definition.empty() && FitsItemType(member, isFolder) && CustomColumnAccepts(member, name)) {
        evaluated = &member;
        break;
      }
    }
    if (!evaluated) return {};
  }

  CustomColumnServices& seams = CustomColumnSeams();
  if (maySkip && seams.escPressed && seams.escPressed()) return Translate(kSkippedByEsc);
  const bool forced = occasion == -1 || occasion == -2;
  if (!forced && (occasion != evaluated->trigger || evaluated->trigger == kCcClick))
    return DeferredValue(evaluated->trigger);

  std::wstring value;
  try {
    const bool formatted = !plain && requested.type != kCcMixed;
    switch (evaluated->type) {
      case kCcProperty:
        if (evaluated->propertyNumber >= 0)
          value = seams.shellProperty(folder, name, evaluated->propertyNumber, formatted);
        break;
      case kCcSpecial:
        value = seams.specialProperty(evaluated->definition, folder, name, formatted);
        break;
      case kCcTemplate:
        value = seams.resolveTemplate(evaluated->definition, folder + name);
        break;
      case kCcScript: {
        const bool scriptText = StartsWith(evaluated->definition, kScriptTextPrefix);
        const std::wstring code =
            scriptText ? evaluated->definition.substr(std::size(kScriptTextPrefix) - 1) : evaluated->definition;
        const ColumnScriptOutcome out = seams.runScript(code, scriptText);
        if (out.stopped && !out.stopAcknowledged) {
          status = 1;
        } else if (!out.alternateResult.empty()) {
          value = out.alternateResult;
        } else if (!out.returned && (evaluated->trigger == kCcClick || out.interaction)) {
          status = 2;
        } else {
          value = out.result;
        }
        break;
      }
      default:
        break;
    }
    if (ageFormat && requested.format == kCcFormatAge && !value.empty()) {
      const Date d = ParseDateText(value);
      if (d != 0) value = FormatAge(d);
    }
  } catch (const std::exception&) {
    // A failing reader ends the computation quietly with what was assigned.
  }
  return value;
}

}  // namespace nv
