#include "util/vars/VarHelpers.h"

#include "util/paths/PathText.h"

#include <cmath>
#include <cstdio>

namespace nv {

std::wstring NumberTextEnUs(double value) {
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
    wchar_t buf[32];
    std::swprintf(buf, 32, L"%.0f", value);
    return buf;
  }
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.15g", value);
  return buf;  // the C locale: "." whatever the user's settings
}

void ReplaceVar(std::wstring& text, std::wstring_view name, std::wstring_view value) {
  if (text.find(name) != std::wstring::npos) text = ReplaceAll(text, name, value);
}

std::wstring ResolveRepeatVariables(const std::wstring& text, std::wstring_view name, std::wstring_view unit) {
  std::wstring out;
  size_t pos = 0;
  for (;;) {
    size_t hit = text.find(name, pos);
    if (hit == std::wstring::npos) break;
    size_t close = text.find(L'>', hit + name.size());
    if (close == std::wstring::npos) break;
    std::wstring number = Trim(std::wstring_view(text).substr(hit + name.size(), close - hit - name.size()));
    wchar_t* end = nullptr;
    double n = number.empty() ? 0 : std::wcstod(number.c_str(), &end);
    if (number.empty() || (end && *end)) {  // not a number: leave the form alone
      out.append(text, pos, close + 1 - pos);
      pos = close + 1;
      continue;
    }
    out.append(text, pos, hit - pos);
    for (long i = 0, count = static_cast<long>(RoundHalfEven(n)); i < count && i < 100000; ++i) out.append(unit);
    pos = close + 1;
  }
  if (pos == 0) return text;
  out.append(text, pos, std::wstring::npos);
  return out;
}

bool HasVariableAfterBracket(std::wstring_view text, std::wstring_view shorthand) {
  std::wstring tag = L"<" + std::wstring(shorthand);
  size_t p = text.find(tag);
  return p != std::wstring_view::npos && text.find(L'>', p + tag.size()) != std::wstring_view::npos;
}

std::wstring ReplaceOutsideDoubleQuotes(std::wstring_view text, std::wstring_view what, std::wstring_view with) {
  std::wstring out;
  bool quoted = false;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == L'"') quoted = !quoted;
    if (!quoted && text.substr(i, what.size()) == what) {
      out.append(with);
      i += what.size();
      continue;
    }
    out += text[i++];
  }
  return out;
}

namespace {
std::wstring FolderPartOf(std::wstring_view path) {
  if (IsDriveRoot(path)) return std::wstring(path.substr(0, 1));
  return TailAfterLast(StripTrailing(path, L'\\'), L"\\");
}
}  // namespace

std::wstring FolderVariableValue(std::wstring_view item) {
  std::wstring parent = HeadThruLast(StripTrailing(item, L'\\'), L"\\");
  return FolderPartOf(parent);
}

std::wstring ReplaceFolderVariable(const std::wstring& text, std::wstring_view name, std::wstring_view path) {
  if (text.find(name) == std::wstring::npos) return text;
  return ReplaceAll(text, name, FolderPartOf(path));
}

std::wstring ResolveItemListVariables(const ListPaneView& pane, const std::wstring& text, bool all) {
  const std::wstring name = all ? L"<allitems" : L"<selitems";
  std::wstring out;
  size_t pos = 0;
  bool listed = false;
  std::vector<std::wstring> items;
  for (;;) {
    size_t hit = text.find(name, pos);
    if (hit == std::wstring::npos) break;
    size_t after = hit + name.size();
    size_t close = text.find(L'>', after);
    if (close == std::wstring::npos || (text[after] != L'>' && text[after] != L' ')) {
      out.append(text, pos, after - pos);
      pos = after;
      continue;
    }
    if (!listed) { items = pane.ItemPaths(all); listed = true; }
    std::wstring value;
    if (close == after) {
      for (size_t i = 0; i < items.size(); ++i) value += (i ? L" \"" : L"\"") + items[i] + L"\"";
    } else {
      std::wstring arg = Trim(std::wstring_view(text).substr(after + 1, close - after - 1));
      std::wstring sep = arg.substr(0, arg.find(L' '));
      for (size_t i = 0; i < items.size(); ++i) value += (i ? sep : L"") + items[i];
    }
    out.append(text, pos, hit - pos).append(value);
    pos = close + 1;
  }
  if (pos == 0) return text;
  out.append(text, pos, std::wstring::npos);
  return out;
}

}  // namespace nv
