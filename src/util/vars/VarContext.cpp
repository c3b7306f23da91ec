#include "util/vars/VarContext.h"

#include "util/shell/ClipboardText.h"
#include "util/text/TextFile.h"

namespace nv {

ResolverHost& VarHost() {
  static ResolverHost host;
  return host;
}

ResolverServices& VarServices() {
  static ResolverServices services = DefaultResolverServices();
  return services;
}

ResolverServices DefaultResolverServices() {
  ResolverServices s;
  s.clipboardText = [](std::wstring_view sep) { return ClipboardToText(sep, false); };
  s.readTextFile = [](const std::wstring& path, std::wstring& text) {
    ReadTextOptions options;
    options.maxBytes = -1;  // no limit of its own beyond the reader's
    options.start = 1;
    ReadTextResult result;
    if (!ReadTextFile(path, result, options)) return false;
    text = std::move(result.text);
    return true;
  };
  return s;
}

CustomColumnContext& CustomColumn() {
  static CustomColumnContext context;
  return context;
}

void ResetCustomColumn() { CustomColumn() = CustomColumnContext{}; }

ScriptRunContext& ScriptRun() {
  static ScriptRunContext context;
  return context;
}

std::vector<std::wstring>& ExtraColumnPopupLists() {
  static std::vector<std::wstring> lists;
  return lists;
}

EventContext& Events() {
  static EventContext events;
  return events;
}

}  // namespace nv
