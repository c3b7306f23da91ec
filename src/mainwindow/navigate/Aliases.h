#pragma once
// Location aliases typed into the address bar: "@name=value" defines,
// "@name=" removes, "@name" stands for the value.
#include <string>
#include <vector>

namespace nv {

// One entry per alias: "name=value" as typed, without the "@".
std::vector<std::wstring>& AliasList();
// 1: the list is kept sorted.
inline int AliasListSorted = 0;

// The first entry that begins with name + "=" (exact case); entry is left
// alone when there is none.
bool FindAlias(const std::wstring& name, std::wstring& entry);
// Defines or removes an alias; message says what happened or why not.
bool DefineAlias(const std::wstring& definition, std::wstring& message);
// "@name" (with or without the "@") as its value; the text unchanged when
// there is no such alias.
std::wstring ExpandAliasCall(const std::wstring& text);

}  // namespace nv
