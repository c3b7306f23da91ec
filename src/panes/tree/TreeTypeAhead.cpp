// Type-ahead find: typed characters select the next shown node whose
// caption begins with (or holds) the text typed so far.
#include "panes/tree/CTarnTree.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/PathText.h"
#include "util/shell/MessagePump.h"
#include "util/text/TextCore.h"

namespace nv {

namespace {
int32_t TimeoutMs() {
  const int32_t t = settings::TAFTimeout;
  return t == 0 ? 750 : ClampLong(250, t, 5000);
}

// Diacritics folded away (é -> e) when the setting asks for it.
std::wstring Folded(const std::wstring& text) {
  if (settings::TAFIgnoreDiacritics != 1 || text.empty()) return text;
  std::wstring out(text.size() * 3 + 8, L'\0');
  const int n = ::FoldStringW(MAP_COMPOSITE, text.c_str(), static_cast<int>(text.size()), out.data(),
                              static_cast<int>(out.size()));
  if (n <= 0) return text;
  out.resize(static_cast<size_t>(n));
  std::wstring stripped;
  stripped.reserve(out.size());
  for (wchar_t c : out)
    if (c < 0x300 || c > 0x36F) stripped.push_back(c);  // combining marks dropped
  return stripped;
}

bool Matches(const std::wstring& caption, const std::wstring& pattern, bool anywhere) {
  if (pattern.size() > caption.size()) return false;
  if (!anywhere) return EqualsText(std::wstring_view(caption).substr(0, pattern.size()), pattern);
  return FindNoCase(caption, pattern) != std::wstring::npos;
}

// LocalTimer: seconds since local midnight.
double LocalSeconds() {
  SYSTEMTIME st{};
  ::GetLocalTime(&st);
  return ((st.wHour * 60.0 + st.wMinute) * 60.0 + st.wSecond) + st.wMilliseconds / 1000.0;
}
}  // namespace

int32_t CTarnTree::TypeAheadFind(wchar_t c, std::wstring& searchText) {
  const int32_t count = RowCount();
  if (count == 0) return -1;
  const int32_t start = IsNodeShown(SelNode) ? NodeRow[SelNode] : 0;
  const double elapsed = (LocalSeconds() - TafLastTime) * 1000.0;
  bool continued = false;
  // A reading just after midnight is far below the last one: a new search.
  if (elapsed > -1000.0 && elapsed < TimeoutMs()) {
    if (TafText.size() == 1 && c == TafLastChar && settings::TAFAllowRepeatedChars == 0) {
      TafPending.push_back(c);  // the repeated first character cycles through the matches
    } else {
      TafText += TafPending;
      if (c != L'*') TafText.push_back(c);
      TafPending.clear();
      continued = true;
    }
  } else {
    TafText.assign(1, c);
    TafPending.clear();
  }
  const std::wstring pattern = Folded(TafText);
  TafLastTime = LocalSeconds();
  TafLastChar = c;
  const int mode = settings::TAFMatchAnywhere;
  bool anywhere = mode == 1 || (mode == 3 && pattern.size() > 1);
  const bool secondStage = mode == 2 || (mode == 3 && pattern.size() == 1);
  for (int stage = 0; stage < 2; ++stage) {
    // Round the rows back to the start; a continued search first tries the start row itself.
    const int32_t first = continued && stage == 0 ? start : start + 1;
    for (int32_t k = 0; k < count; ++k) {
      const int32_t row = (first + k) % count;
      if (Matches(Folded(Nodes[RowNode[row]].Caption), pattern, anywhere)) {
        searchText = pattern;
        return row;
      }
    }
    if (!secondStage || anywhere) break;
    anywhere = true;
  }
  return -1;
}

void CTarnTree::OnKeyChar(wchar_t c) {
  if (settings::TAFEnabled == 0 || Nodes.empty() || Busy || c < 32) return;
  std::wstring text;
  const int32_t row = TypeAheadFind(c, text);
  if (row == -1) {
    KeyDownCode = 0;  // nothing found: the key's release announces nothing
    return;
  }
  if (settings::TAFSkipSingleSpaces == 1 && text == L" ") return;
  SelectRow(row, false, true, 0, true, false, false);
}

}  // namespace nv
