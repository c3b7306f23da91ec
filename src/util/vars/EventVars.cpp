// Event, drop, prefixed-item, native, clipboard and file variables.
#include "util/paths/Extensions.h"
#include "util/paths/LocationCaption.h"
#include "util/paths/LocationSwitches.h"
#include "util/paths/PathText.h"
#include "util/vars/ResolverStages.h"

#include <vector>

namespace nv {

namespace {
void ReplaceFromTable(std::wstring& text, std::initializer_list<const wchar_t*> names,
                      const std::vector<std::wstring>& table) {
  size_t i = 0;
  for (const wchar_t* name : names) {
    const size_t index = i++;
    ReplaceIfPresent(text, name, [&] { return table.at(index); });
  }
}

std::wstring JoinLines(const std::vector<std::wstring>& items) {
  std::wstring out;
  for (size_t i = 0; i < items.size(); ++i) out += (i ? L"\r\n" : L"") + items[i];
  return out;
}

void ResolvePrefixedItemVariables(std::wstring& text, const VarResolveOptions& o) {
  const std::wstring p = L"<" + o.prefix;
  if (o.item2.empty() || !Contains(text, p)) return;
  const std::wstring name2 = TailAfterLast(o.item2, L"\\");
  ReplaceIfPresent(text, p + L"ext>", [&] { return GetExtension(name2, true); });
  ReplaceIfPresent(text, p + L"base>", [&] { return LastPathPart(name2, false, L"\\"); });
  ReplaceVar(text, p + L"title>", name2);
  ReplaceVar(text, p + L"name>", name2);
  auto& svc = VarServices();
  if (svc.resolveDateVariablesFor) {
    static const struct { const wchar_t* name; const wchar_t* kind; } kDates[] = {
        {L"datem", L"m"}, {L"datec", L"c"}, {L"datea", L"a"}, {L"dateexif", L"exif"}};
    for (const auto& d : kDates) text = svc.resolveDateVariablesFor(text, p + d.name, o.item2, d.kind);
  }
  if (svc.resolveVersionVariables) {
    text = svc.resolveVersionVariables(text, p + L"vers", o.item2, false);
    text = svc.resolveVersionVariables(text, p + L"ver", o.item2, true);
  }
}
}  // namespace

void ResolveEventVariables(std::wstring& text, const PaneState& st, const VarResolveOptions& o) {
  auto& ev = Events();
  ReplaceIfPresent(text, L"<newpath>", [&] { return ev.pathChange.at(0); });
  ReplaceIfPresent(text, L"<oldpath>", [&] { return ev.pathChange.at(2); });
  ReplaceIfPresent(text, L"<newpathspecial>", [&] { return ev.pathChange.at(1); });
  if (Contains(text, L"<CEA_Clicked"))
    ReplaceFromTable(text, {L"<CEA_ClickedItem>", L"<CEA_ClickedItems>", L"<CEA_ClickedColumn>",
                            L"<CEA_ClickedColumnCanonic>", L"<CEA_ClickedCell>"}, ev.click);
  if (Contains(text, L"<CEA_")) {
    ReplaceFromTable(text, {L"<CEA_FileOp>", L"<CEA_SourcePath>", L"<CEA_TargetPath>", L"<CEA_SourceList>",
                            L"<CEA_TargetList>", L"<CEA_TimeMsecs>"}, ev.fileOp);
    ReplaceIfPresent(text, L"<CEA_DriveAddedRemoved>", [&] { return ev.pathChange.at(3); });
  }
  if (!o.locationMode) {
    auto dropLines = [&] { return ReplaceAll(ev.dropList, std::wstring(1, L'\0'), L"\r\n"); };
    ReplaceIfPresent(text, L"<drop>", dropLines);
    ReplaceIfPresent(text, L"<dropsel>",
                     [&] { return ev.dropList.empty() ? JoinLines(st.pane->ItemPaths(false)) : dropLines(); });
    ReplaceIfPresent(text, L"<pfaitem>", [&] { return ev.pfaItem; });
    ReplaceIfPresent(text, L"<pfaitems>", [&] { return ev.pfaItems; });
    ReplaceIfPresent(text, L"<taggeditem>", [&] { return ev.tagged.at(0); });
    ReplaceIfPresent(text, L"<taggedcolumn>", [&] { return ev.tagged.at(2); });
  }
  text = ResolveRepeatVariables(text, L"<crlf ", L"\r\n");
  text = ResolveRepeatVariables(text, L"<tab ", L"\t");
  text = ResolveRepeatVariables(text, L"<space ", L" ");
  ResolvePrefixedItemVariables(text, o);
}

namespace {
void ResolveNativeVariables(std::wstring& text, const VarResolveOptions& o) {
  auto& get = VarServices().resolveGetVariables;
  bool stop = false;
  if (o.renameMode && (Contains(text, L"<get rs>") || Contains(text, L"<get rs ") || Contains(text, L"<get name>") ||
                       Contains(text, L"<get name ")))
    stop = true;
  for (int pass = 0; !stop && get;) {
    if (!Contains(text, L"<get ")) break;
    std::wstring next = get(text, L"<get ", stop);
    if (EqualsText(next, text)) break;
    text = std::move(next);
    if (++pass >= 2) break;
  }
}
}  // namespace

void ResolveNativeAndContentVariables(std::wstring& text, const VarResolveOptions& o) {
  if (HasVariableAfterBracket(text, L"@")) ReplaceVar(text, L"<@", L"<get alias ");
  if (HasVariableAfterBracket(text, L"U+")) {
    size_t first = text.find(L"<U+");
    text.replace(first, 3, L"<get char ");
  }
  if (FindNotQuoted(text, L"<pick") != std::wstring::npos)
    text = ReplaceOutsideDoubleQuotes(text, L"<pick", L"<get pick");
  if (FindNotQuoted(text, L"<name") != std::wstring::npos)
    text = ReplaceOutsideDoubleQuotes(text, L"<name", L"<get name");
  ResolveNativeVariables(text, o);
  ReplaceVar(text, L"<clp>", L"<clipboard>");

  // The clipboard goes in last, and what it brings is never resolved: file
  // tags are expanded only in the parts of the text around it, so no other
  // program can make us read a local file through the clipboard.
  std::vector<std::wstring> parts{text};
  std::wstring clip;
  if (Contains(text, L"<clipboard>")) {
    auto& read = VarServices().clipboardText;
    clip = read ? read(L"\r\n") : std::wstring();
    parts.clear();
    size_t pos = 0;
    for (;;) {
      size_t hit = text.find(L"<clipboard>", pos);
      parts.push_back(text.substr(pos, hit == std::wstring::npos ? std::wstring::npos : hit - pos));
      if (hit == std::wstring::npos) break;
      pos = hit + 11;
    }
  }
  std::wstring out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += clip;
    if (Contains(parts[i], L"<file ")) ExpandFileVariables(parts[i]);
    out += parts[i];
  }
  text = std::move(out);
}

}  // namespace nv
