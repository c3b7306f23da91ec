#include "util/text/TextEnv.h"
#include "lang/Translate.h"

namespace nv {

TextEnv& GetTextEnv() {
  static TextEnv env;
  return env;
}

namespace {
struct EnglishString {
  int index;
  const wchar_t* text;
};
// The interface strings these services read, in English.
constexpr EnglishString kEnglishStrings[] = {
    // Captions of the info panel's tab strips.
    {51, L"Properties;Version;Meta;Preview;Raw View;Tags;Find Files;Report"},
    {52, L"Name & Location;Size;Date;Attributes;Tags;Contents;Dupes;Excluded;Options"},
    {53, L"Current Folder;Current List"},
    {64, L"bytes"},   {65, L"clusters"}, {277, L"File is empty."},
    {391, L" KB"},    {392, L" MB"},     {393, L" GB"},
    {394, L" TB"},    {395, L" PB"},     {396, L" EB"},
    {223, L"None"},
    {317, L"All types;Text files;Image files;Photo files;Audio files;Video files;Media files;Font files;"
          L"Vector files;Web files;Document files;Archive files;Executable files;Preview as thumbnail"},
};
}  // namespace

std::wstring InterfaceString(int index) {
  auto& env = GetTextEnv();
  if (env.interfaceString) return env.interfaceString(index);
  for (const auto& s : kEnglishStrings)
    if (s.index == index) return s.text;
  return {};
}

}  // namespace nv
