#pragma once
// The values of the user's custom columns: a shell property, a property of
// our own, a template, a script, or the first fitting member of a mixed
// column; computed now or handed back as a deferred marker until due.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nv {

enum CustomColumnType : int32_t { kCcProperty = 0, kCcSpecial = 1, kCcTemplate = 2, kCcScript = 3, kCcMixed = 4 };
enum CustomColumnFormat : int32_t { kCcFormatAge = 4 };
enum CustomColumnTrigger : int32_t { kCcBrowse = 0, kCcList = 1, kCcClick = 2 };
enum CustomColumnItems : int32_t { kCcFiles = 0, kCcFolders = 1, kCcFilesAndFolders = 2 };

inline constexpr int32_t kCustomColumnCount = 10;

struct CustomColumnDefinition {
  std::wstring caption;
  int32_t type = kCcProperty;
  int32_t format = 0;
  int32_t trigger = kCcBrowse;
  int32_t itemType = kCcFilesAndFolders;
  std::wstring definition;
  int32_t propertyNumber = -1;                // property columns: the parsed index
  std::vector<std::wstring> filterPatterns;   // lower-case
  std::vector<bool> filterNegated;
  std::vector<int32_t> members;               // mixed columns: member column numbers
};

// The ten columns, filled from the configuration.
std::vector<CustomColumnDefinition>& CustomColumnTable();

// The characters 7 and 8 before the trigger number mark a value not yet due.
inline constexpr wchar_t kDeferredMarker[] = L"\x07\x08";
std::wstring DeferredValue(int32_t trigger);
bool IsDeferredValue(std::wstring_view value);

// What a column script left behind.
struct ColumnScriptOutcome {
  std::wstring result;
  std::wstring alternateResult;
  bool returned = false;          // the script returned a value
  bool stopped = false;           // the user stopped it ...
  bool stopAcknowledged = false;  // ... and the stop was already dealt with
  bool interaction = false;       // the script asked the user something
};

// The readers a value comes from. The defaults call the shell property
// lookup, our own property lookup and the variable resolver; without a
// script engine installed a script column gives an empty value.
struct CustomColumnServices {
  std::function<std::wstring(const std::wstring& folder, const std::wstring& name, int32_t property, bool formatted)>
      shellProperty;
  std::function<std::wstring(const std::wstring& property, const std::wstring& folder, const std::wstring& name,
                             bool formatted)>
      specialProperty;
  std::function<std::wstring(const std::wstring& templateText, const std::wstring& item)> resolveTemplate;
  // scriptText: a script text (after "flatten::"), else a script command.
  std::function<ColumnScriptOutcome(const std::wstring& code, bool scriptText)> runScript;
  std::function<bool()> escPressed;   // the user pressed Esc to skip slow work
};
CustomColumnServices& CustomColumnSeams();
void ResetCustomColumnSeams();

// Occasions: 0 while a folder is read, 1 while the list is drawn, -1 and -2
// force the computation. status: 1 a column script was stopped, 2 a click
// script gave nothing; else unchanged.
std::wstring CustomColumnValue(int32_t column, const std::wstring& folder, const std::wstring& name, bool isFolder,
                               int32_t occasion, bool maySkip, int32_t& status, bool ageFormat, bool plain);

// The column's item filter accepts the name (every name when it has none).
bool CustomColumnAccepts(const CustomColumnDefinition& column, const std::wstring& name);

}  // namespace nv
