#pragma once
// The stages of ResolveVariables, in the order it runs them. Internal to
// the resolver.
#include "util/vars/VarContext.h"
#include "util/vars/VarHelpers.h"
#include "util/vars/VariableResolver.h"

#include <string>

namespace nv {

struct PaneState {
  ListPaneView* pane = nullptr;
  std::wstring focusedPath;
  int focusedKind = 0;
  std::wstring item;
};

void ResolveCustomColumnVariables(std::wstring& text);
void ResolveProgramFolderVariables(std::wstring& text);
void ResolveScriptContextVariables(std::wstring& text);
void ResolvePropertyVariables(std::wstring& text, const PaneState& st);
// false: nothing is left to resolve, stop.
bool ResolveCurrentPathVariables(std::wstring& text, const PaneState& st);
void ResolveDateAndPadVariables(std::wstring& text, const PaneState& st);
bool ResolvePaneItemVariables(std::wstring& text, const PaneState& st);
void ResolveEventVariables(std::wstring& text, const PaneState& st, const VarResolveOptions& o);
void ResolveNativeAndContentVariables(std::wstring& text, const VarResolveOptions& o);

}  // namespace nv
