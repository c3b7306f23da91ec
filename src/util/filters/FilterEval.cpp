#include "util/filters/FilterEval.h"

#include "util/filetypes/FileTypeGroups.h"
#include "util/filters/FilterConditions.h"
#include "util/filters/FilterServices.h"
#include "util/props/NumberText.h"
#include "util/text/ExtList.h"
#include "util/text/Like.h"
#include "util/text/TextCore.h"

#include <optional>

namespace nv {
namespace {

constexpr wchar_t kCloudStateProperty[] = L"System.StorageProviderState";

// Kinds that can be judged without attributes, times or size.
bool KnownWithoutDetails(int32_t kind) {
  return kind == kFkName || kind == kFkPath || (kind >= kFkPathLength && kind <= kFkLastExtraTag);
}

bool Applies(int32_t scope, bool isFolder) {
  switch (scope) {
    case kScopeBoth: return true;
    case kScopeFolders: return isFolder;
    case kScopeFiles: return !isFolder;
    default: return false;
  }
}

// Everything one item's evaluation of one slot shares.
struct ItemView {
  const std::wstring& preparedPath;
  const std::wstring& preparedName;
  const std::wstring& path;
  const std::wstring& name;
  const WIN32_FIND_DATAW& entry;
  bool isFolder;
  std::optional<std::optional<TaggedItem>> tagged;  // looked up once

  const TaggedItem* Tags() {
    if (!tagged) {
      TaggedItem item;
      if (FilterSeams().findTaggedItem(path + name, item)) tagged.emplace(std::move(item));
      else tagged.emplace(std::nullopt);
    }
    return tagged->has_value() ? &**tagged : nullptr;
  }
};

bool EvalKind(const FilterTerm& t, int32_t kind, ItemView& item) {
  const FilterState& state = Filters();
  const FilterCondition& c = t.condition;
  const bool fold = state.ignoreDiacritics == 1;
  const bool matchCase = state.matchCase == 1;
  const FilterServices& s = FilterSeams();
  switch (kind) {
    case kFkName:
      if (t.fileTypeGroup != 0) {
        if (item.isFolder) return false;
        const auto& table = FileTypeGroupExtensions();
        if (t.fileTypeGroup < 0 || t.fileTypeGroup >= static_cast<int32_t>(table.size())) return false;
        return ExtInList(table[t.fileTypeGroup], item.name) && !IsNoPreviewType(item.name, t.fileTypeGroup);
      }
      if (t.literal) return item.preparedName.size() == t.pattern.size() && EqualsText(item.preparedName, t.pattern);
      if (t.noExtension) return Like(item.preparedName, t.pattern) && item.name.find(L'.') == std::wstring::npos;
      return Like(item.preparedName, t.pattern);
    case kFkPath:
      return Like(item.preparedPath, t.pattern);
    case kFkAttr:
      return (item.entry.dwFileAttributes & c.attributes) == c.attributes;
    case kFkAttrList:
      return item.entry.dwFileAttributes == c.attributes;
    case kFkSize:
      return !item.isFolder &&
             SizeMatches(c, double(item.entry.nFileSizeHigh) * 4294967296.0 + double(item.entry.nFileSizeLow));
    case kFkDateCreated: case kFkDateModified: case kFkDateAccessed:
    case kFkAgeCreated: case kFkAgeModified: case kFkAgeAccessed:
      return s.dateMatches(c, item.entry);
    case kFkProp:
      return PropertyMatches(c, item.path + item.name, t.pattern, fold, matchCase);
    case kFkPathLength:
      return NumberMatches(c, double(item.path.size() + item.name.size()));
    case kFkNameLength:
      return NumberMatches(c, double(item.name.size()));
    case kFkStatus: {
      double value = 0;
      if (s.cloudQueries) value = props::ValNumber(s.shellPropertyByName(item.path, item.name, kCloudStateProperty));
      return NumberMatches(c, value);
    }
    case kFkCustomColumn:
      return CustomColumnMatches(c, item.path, item.name, item.entry, t.pattern, fold, matchCase);
    case kFkCustomColumnCaption:
      return CustomColumnCaptionMatches(c, item.path, item.name, item.entry, t.pattern, fold, matchCase);
    case kFkListColumn:
      return ListColumnMatches(c, item.path, item.name, item.entry, t.pattern, fold, matchCase);
    case kFkShellProperty:
      return ShellPropertyMatches(c, item.path, item.name, t.pattern, fold, matchCase);
    case kFkSpecialProperty:
      return SpecialPropertyMatches(c, item.path, item.name, t.pattern, fold, matchCase);
    default:
      break;
  }
  if (kind >= kFkLabel && kind <= kFkLastExtraTag) {
    const TaggedItem* tags = item.Tags();
    if (!tags) return false;
    if (kind == kFkLabel) {
      if (Like(t.pattern, L"[#]#*")) return tags->label == props::ValNumber(t.pattern.substr(1));
      return TextMatches(s.labelCaption(tags->label), t.pattern, fold, !matchCase);
    }
    if (kind == kFkTags) {
      std::wstring text = tags->tags;
      if (fold) text = s.foldText(text);
      if (!matchCase) text = LowerText(text);
      return TagsMatch(text, t.pattern, t.wildcards);
    }
    if (kind == kFkComment) return TextMatches(tags->comment, t.pattern, fold, !matchCase);
    return TextMatches(tags->extraTags[kind - kFkFirstExtraTag], t.pattern, fold, !matchCase);
  }
  return false;  // dir:, contchar: and unknown kinds never match here
}

// The slot's decision before its invert flag.
enum class Verdict { Pass, Fail, PassAtOnce };

Verdict EvaluateTerms(const FilterSlot& slot, ItemView& item, bool detailsUnknown) {
  const FilterState& state = Filters();
  const size_t count = slot.terms.size();
  for (size_t i = 0; i < count; ++i) {
    const FilterTerm& t = slot.terms[i];
    const bool last = i + 1 == count;
    int32_t kind = t.condition.kind;
    bool retrying = false;
    for (;;) {
      bool match = false;
      if (Applies(t.condition.scope, item.isFolder)) {
        if (detailsUnknown && !KnownWithoutDetails(kind)) return Verdict::PassAtOnce;
        match = EvalKind(t, kind, item);
      }
      match = match != t.negate;

      if (t.andNext) {
        if (!match) return Verdict::Fail;
        if (!last) break;  // the next term decides
      }
      const bool canRetry = !match && state.multiColumnMatching == 1 && FilterSeams().tagRecordCount() > 0 &&
                            !t.condition.noMultiColumn &&
                            ((kind == kFkName && !retrying) || (kind == kFkComment && retrying));
      if (slot.orMode) {
        if (match) {
          if (last || !slot.terms[i + 1].andContinuation) return Verdict::Pass;
          break;  // the AND continuation must hold too
        }
        if (!canRetry)
          while (i + 1 < count && slot.terms[i + 1].andContinuation) ++i;
      } else if (match) {
        return Verdict::Pass;
      }
      if (!canRetry) break;
      kind = kind == kFkName ? kFkComment : kFkTags;
      retrying = true;
    }
  }
  return Verdict::Fail;
}

}  // namespace

FilterState& Filters() {
  static FilterState state;
  return state;
}

void PrepareFilterTexts(const std::wstring& path, const std::wstring& name, std::wstring& preparedPath,
                        std::wstring& preparedName) {
  const FilterState& state = Filters();
  if (state.ignoreDiacritics == 1) {
    preparedPath = FilterSeams().foldText(path);
    preparedName = FilterSeams().foldText(name);
  } else {
    preparedPath = path;
    preparedName = name;
  }
  if (state.matchCase != 1) {
    preparedPath = LowerText(preparedPath);
    preparedName = LowerText(preparedName);
  }
}

bool MatchFilterSlot(int32_t slotIndex, const std::wstring& preparedPath, const std::wstring& preparedName,
                     const std::wstring& path, const std::wstring& name, const WIN32_FIND_DATAW& entry,
                     bool detailsUnknown) {
  if (slotIndex < 0 || slotIndex > 2) return true;
  const FilterSlot& slot = Filters().slots[slotIndex];
  const bool isFolder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  std::optional<bool> decided;
  if (slot.foldersPass) {
    if (isFolder || detailsUnknown) decided = true;
  } else if (slot.foldersFail) {
    if (isFolder) decided = false;
  } else if (slot.filesPass) {
    if (!isFolder) decided = true;
  } else if (slot.filesFail) {
    if (!isFolder) decided = false;
  }
  if (!decided) {
    if (slot.regularExpression) {
      decided = slot.regexTest && slot.regexTest(preparedName);
    } else {
      ItemView item{preparedPath, preparedName, path, name, entry, isFolder, {}};
      const Verdict v = EvaluateTerms(slot, item, detailsUnknown);
      if (v == Verdict::PassAtOnce) return true;  // cannot be judged: shown
      decided = v == Verdict::Pass;
    }
  }
  return *decided != slot.invert;
}

bool ItemPassesFilters(const std::wstring& folderPath, const std::wstring& name, const WIN32_FIND_DATAW& entry,
                       bool detailsUnknown, bool skipGlobalFilter, int32_t extraCount) {
  const FilterState& state = Filters();
  if (!state.filtersActive || state.collectingSearch) return true;
  const FilterServices& s = FilterSeams();
  if (state.propertyFilterActive) {
    const int32_t n = s.fillingListCount();
    s.progressText(std::to_wstring(n) + L"/" + std::to_wstring(n + extraCount));
  }
  std::wstring preparedPath, preparedName;
  PrepareFilterTexts(folderPath, name, preparedPath, preparedName);
  for (int32_t slot : {1, 0, 2}) {
    if (!state.slots[slot].active || (slot == 1 && skipGlobalFilter)) continue;
    if (!MatchFilterSlot(slot, preparedPath, preparedName, folderPath, name, entry, detailsUnknown)) return false;
  }
  return true;
}

}  // namespace nv
