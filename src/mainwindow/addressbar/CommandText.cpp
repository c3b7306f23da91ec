#include "mainwindow/addressbar/CommandText.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"

namespace nv {

bool IsCommandText(std::wstring_view text) {
  const std::wstring t = Trim(text);
  if (t.empty() || IsPaperPath(t) || IsViPath(t)) return false;
  switch (t.front()) {
    case L'>': case L'@': case L'!': case L'*': return true;
    default: return IsScriptText(t);
  }
}

}  // namespace nv
