// Property, pane, current-path and current-item variables.
#include "util/paths/Extensions.h"
#include "util/paths/FileQueries.h"
#include "util/paths/LocationCaption.h"
#include "util/paths/LocationTables.h"
#include "util/paths/LongPathCase.h"
#include "util/paths/PathResolve.h"
#include "util/paths/PathText.h"
#include "util/locations/ResolveLocation.h"
#include "util/vars/ResolverStages.h"

namespace nv {

namespace {
std::wstring Stripped(std::wstring_view s) { return StripTrailing(s, L'\\'); }

ListPaneView* PaneNamed(std::wstring_view name) {
  auto& get = VarHost().getListPane;
  return get ? get(name) : nullptr;
}
}  // namespace

void ResolvePropertyVariables(std::wstring& text, const PaneState& st) {
  auto& svc = VarServices();
  if (svc.resolvePropVariables) {
    if (Contains(text, L"<prop ")) text = svc.resolvePropVariables(L"<prop ", text, st.item, false);
    if (Contains(text, L"<propt ")) text = svc.resolvePropVariables(L"<propt ", text, st.item, true);
  }
  if (!st.item.empty() && Contains(text, L"<folder>")) ReplaceVar(text, L"<folder>", FolderVariableValue(st.item));
}

bool ResolveCurrentPathVariables(std::wstring& text, const PaneState& st) {
  ListPaneView& pane = *st.pane;
  ReplaceIfPresent(text, L"<zqthumbs>", [&] {
    const auto& s = PathSettings();
    if (s.CachePathResolveFromCurrent == 1) {
      std::wstring current = pane.Path();
      if (pane.UseContentFolder()) {
        auto& tree = VarHost().getTreePane;
        if (TreePaneView* t = tree ? tree() : nullptr) current = t->SelectedNodePath();
      }
      ResolveOptions options;
      options.baseFolder = AddBackslash(current);
      return Stripped(ResolveLocation(s.CacheDir, options));
    }
    return Stripped(Places().thumbsPath);
  });
  if (!Contains(text, L"<curpath")) return true;
  ReplaceVar(text, L"<curpath>", Stripped(pane.Path()));
  if (!HasVariables(text)) return false;
  ReplaceIfPresent(text, L"<curpathprev>", [&] {
    auto& prev = VarHost().previousLocation;
    std::wstring p = prev ? prev(Places().activePane) : std::wstring();
    return Stripped(p.empty() ? pane.Path() : p);
  });
  ReplaceIfPresent(text, L"<curpath_dos>", [&] { return GetLongPathCase(Stripped(pane.Path()), false, true); });
  ReplaceVar(text, L"<curpath_s>", Stripped(pane.PathSpecial()));
  return true;
}

void ResolveDateAndPadVariables(std::wstring& text, const PaneState& st) {
  auto& svc = VarServices();
  if (svc.resolveItemDateVariables) text = svc.resolveItemDateVariables(text, st.item);
  if (Contains(text, L"<pad ") && svc.resolvePadVariables) text = svc.resolvePadVariables(text);
}

bool ResolvePaneItemVariables(std::wstring& text, const PaneState& st) {
  ListPaneView& pane = *st.pane;
  auto& svc = VarServices();
  if (Contains(text, L"<path ")) {
    static const struct { const wchar_t* var; const wchar_t* pane; } kPanes[] = {
        {L"<path 1>", L"1"}, {L"<path 2>", L"2"}, {L"<path a>", L"a"}, {L"<path i>", L"i"}};
    for (const auto& p : kPanes)
      if (Contains(text, p.var))
        if (ListPaneView* named = PaneNamed(p.pane)) ReplaceVar(text, p.var, Stripped(named->Path()));
  }
  if (Contains(text, L"<thispath>"))
    if (ListPaneView* a = PaneNamed(L"a")) ReplaceVar(text, L"<thispath>", Stripped(a->PathSpecial()));
  if (Contains(text, L"<otherpath>"))
    if (ListPaneView* i = PaneNamed(L"i")) ReplaceVar(text, L"<otherpath>", Stripped(i->PathSpecial()));
  text = ReplaceFolderVariable(text, L"<curfolder>", pane.CurrentFolder());
  const std::wstring name = TailAfterLast(st.item, L"\\");
  ReplaceIfPresent(text, L"<focitem>", [&] {
    auto& tree = VarHost().getTreePane;
    TreePaneView* t = tree ? tree() : nullptr;
    return (t && t->TreeFocused()) ? Stripped(t->NodePath(-1)) : pane.GetItemPath(-1);
  });
  if (Contains(text, L"<cur")) {
    ReplaceVar(text, L"<curitem>", st.focusedPath);
    ReplaceIfPresent(text, L"<curitem_dos>", [&] { return GetLongPathCase(st.focusedPath, false, true); });
    ReplaceVar(text, L"<curtitle>", name);
    ReplaceVar(text, L"<curname>", name);
    if (svc.resolveVersionVariables) {
      text = svc.resolveVersionVariables(text, L"<curvers", st.item, false);
      text = svc.resolveVersionVariables(text, L"<curver", st.item, true);
    }
    ReplaceVar(text, L"<curlen>", std::to_wstring(st.item.size()));
    if (!HasVariables(text)) return false;
  }
  if (Contains(text, L"<cur")) {
    ReplaceIfPresent(text, L"<curtab>", [&] {
      auto& get = VarHost().getTabBar;
      TabBarView* bar = get ? get(L"") : nullptr;
      return bar ? bar->TabCaption(bar->ActiveTab()) : std::wstring();
    });
    if (IsKindWithoutExtension(st.focusedKind)) {
      ReplaceVar(text, L"<curext>", L"");
      ReplaceVar(text, L"<curbase>", name);
      ReplaceVar(text, L"<cursize>", L"");
    } else {
      ReplaceVar(text, L"<curext>", GetExtension(name, true));
      ReplaceVar(text, L"<curbase>", LastPathPart(name, false, L"\\"));
      ReplaceIfPresent(text, L"<cursize>", [&] { return NumberTextEnUs(GetItemSize(st.item)); });
    }
    ReplaceVar(text, L"<curitempath>", Stripped(HeadThruLast(st.focusedPath, L"\\")));
    ReplaceIfPresent(text, L"<curitemprev>", [&] {
      auto& prev = VarHost().curItemPrev;
      return prev ? prev() : std::wstring();
    });
  }
  if (Contains(text, L"<curfs>")) {
    std::wstring path = pane.Path();
    if (IsDriveLetterPath(path)) ReplaceVar(text, L"<curfs>", GetFileSystemName(path));
  }
  if (Contains(text, L"<selitems")) text = ResolveItemListVariables(pane, text, false);
  if (Contains(text, L"<allitems")) text = ResolveItemListVariables(pane, text, true);
  ReplaceIfPresent(text, L"<selitem>", [&] { return pane.GetSelectedItem(0); });
  ReplaceVar(text, L"<tab>", L"\t");
  ReplaceVar(text, L"<space>", L" ");
  ReplaceIfPresent(text, L"<hwnd>", [&] {
    return std::to_wstring(static_cast<unsigned long>(reinterpret_cast<uintptr_t>(VarHost().mainWindow)));
  });
  return true;
}

}  // namespace nv
