#pragma once
// Property column definitions: "caption:kind-id", where the kind prefix is
// "n-" (shell property by index), "v-" (shell property by name, "*" + a
// display name to look up), "s-" (a special property such as "hash.md5")
// or "d-" (a custom column by number from 1 or by caption). The caption
// part may be empty and may itself hold colons: the last colon ends it.
#include "panes/list/model/ListColumn.h"
#include <string>
#include <string_view>

namespace nv {

// Definition kinds (ListColumnRecord::PropertyKind).
enum PropertyDefinitionKind : int {
  kPropNone = 0, kPropShellIndex = 1, kPropShellName = 2, kPropSpecial = 3, kPropCustom = 4,
};

struct ColumnDefinition {
  std::wstring captionPart;   // text before the last ":"
  std::wstring caption;       // the caption part, else the property's own caption
  int kind = kPropNone;
  int number = 0;             // kind 1: shell property index; kind 4: custom column index 0..63
  std::wstring propertyName;  // kinds 2 and 3
  std::wstring typeCode = L"m";
};

// Parses a definition; false when it names a shell property index, special
// property or custom column that does not exist (then `out` is partly
// written and must not be used). A text without a known prefix is valid:
// kind 0, captioned "Right-click here...".
bool ParseColumnDefinition(std::wstring_view definition, ColumnDefinition& out);

// The definition key of a column: userCaption + ":" + letter + "-" + id.
std::wstring ComposeColumnDefinition(int kind, int number, const std::wstring& propertyName,
                                     const std::wstring& userCaption);

// Reads (readMode) or writes a column's definition. Writing stores the four
// values, composes the key and, without a user caption, takes the header
// caption and type from the parsed key (a starred "v-" name may turn into
// kind 1 on the way). False for a column index outside the set.
bool ExchangeColumnDefinition(ColumnSet& cols, bool readMode, int column, int& kind, int& number,
                              std::wstring& propertyName, std::wstring& userCaption);

// The column type code of a custom column's Format (0 Text .. 8 Image).
std::wstring CustomColumnTypeCode(int format);

}  // namespace nv
