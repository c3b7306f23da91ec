#include "util/vars/VariableResolver.h"

#include "util/paths/PathText.h"
#include "util/vars/ResolverStages.h"
#include "util/vars/VarContext.h"

namespace nv {

namespace {
std::wstring& LastItem() {
  static std::wstring item;
  return item;
}
}  // namespace

const std::wstring& LastEffectiveItem() { return LastItem(); }

bool HasVariables(std::wstring_view text) {
  size_t lt = text.find(L'<');
  return lt != std::wstring_view::npos && text.find(L'>', lt + 1) != std::wstring_view::npos;
}

std::wstring ResolveVariables(std::wstring text, std::wstring item, std::wstring item2, std::wstring prefix,
                              bool renameMode, bool locationMode) {
  VarResolveOptions o;
  o.item = std::move(item);
  o.item2 = std::move(item2);
  o.prefix = std::move(prefix);
  o.renameMode = renameMode;
  o.locationMode = locationMode;
  return ResolveVariables(std::move(text), o);
}

// The stages run in a fixed order; a value inserted by one stage is seen by
// every later stage and never by an earlier one.
std::wstring ResolveVariables(std::wstring text, const VarResolveOptions& o) {
  if (!HasVariables(text)) return text;
  ReplaceVar(text, L"<crlf>", L"\r\n");
  if (Contains(text, L"<cc_")) ResolveCustomColumnVariables(text);
  if (Contains(text, L"<zq")) ResolveProgramFolderVariables(text);
  ResolveScriptContextVariables(text);
  if (!HasVariables(text)) return text;

  // Pane and item set-up.
  PaneState st;
  st.item = o.item;
  if (auto& get = VarHost().getListPane) st.pane = get(L"");
  if (st.pane && st.pane->HasFocusedItem()) {
    st.focusedPath = st.pane->GetItemPath(-1);
    st.focusedKind = st.pane->GetItemIDAt(-1);
  }
  if (st.item.empty()) st.item = st.focusedPath;
  LastItem() = st.item;

  if (!o.renameMode) ResolvePropertyVariables(text, st);
  if (!HasVariables(text)) return text;
  if (Contains(text, L"<perm ") && VarServices().resolvePermVariables) text = VarServices().resolvePermVariables(text);
  if (st.pane && !ResolveCurrentPathVariables(text, st)) return text;
  if (!HasVariables(text)) return text;
  if (!o.renameMode) ResolveDateAndPadVariables(text, st);
  if (st.pane) {
    if (!HasVariables(text)) return text;
    if (!ResolvePaneItemVariables(text, st)) return text;
    ResolveEventVariables(text, st, o);
  }
  ResolveNativeAndContentVariables(text, o);
  return text;
}

}  // namespace nv
