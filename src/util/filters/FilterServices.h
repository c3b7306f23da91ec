#pragma once
// What the filter evaluation asks of other features: the tags database, the
// find-files date test and column values, property readers, the list being
// filled and the main window's progress text. The defaults call the real
// readers where they exist and answer neutrally for features not present
// (no tags database: every item untagged).
#include "platform/Win.h"
#include "util/filters/FilterTypes.h"

#include <cstdint>
#include <functional>
#include <string>

namespace nv {

struct TaggedItem {
  int32_t label = 0;
  std::wstring tags;
  std::wstring comment;
  std::wstring extraTags[16];
};

struct FilterServices {
  // Diacritics folded away ("é" -> "e").
  std::function<std::wstring(const std::wstring& text)> foldText;
  // Tags database: record count, and the record of a full path (false: untagged).
  std::function<int32_t()> tagRecordCount;
  std::function<bool(const std::wstring& fullPath, TaggedItem& item)> findTaggedItem;
  std::function<std::wstring(int32_t label)> labelCaption;
  // The find-files date and age test (kinds 8 to 13).
  std::function<bool(const FilterCondition& c, const WIN32_FIND_DATAW& entry)> dateMatches;
  std::function<std::wstring(const std::wstring& property, const std::wstring& folder, const std::wstring& name)>
      formatPropertyValue;
  std::function<std::wstring(const std::wstring& folder, const std::wstring& name, const std::wstring& property)>
      shellPropertyByName;
  std::function<std::wstring(int32_t index, const std::wstring& folder, const std::wstring& name)> shellProperty;
  std::function<std::wstring(int32_t index, const std::wstring& folder, const std::wstring& name)> specialProperty;
  std::function<std::wstring(int32_t column, const std::wstring& folder, const std::wstring& name, bool isFolder)>
      listColumnValue;
  // The list being filled: its item count and its custom-column value.
  std::function<int32_t()> fillingListCount;
  std::function<std::wstring(int32_t column, const std::wstring& folder, const std::wstring& name, bool isFolder,
                             int32_t& status)>
      fillingListCustomValue;
  std::function<void(int32_t column)> fillingListStopColumn;
  std::function<void(const std::wstring& text)> progressText;
  bool cloudQueries = false;   // the start-up switch that allows cloud-state queries
};

FilterServices& FilterSeams();
void ResetFilterSeams();

// The default diacritics fold.
std::wstring FoldDiacritics(const std::wstring& text);

}  // namespace nv
