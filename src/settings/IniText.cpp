#include "settings/IniText.h"
#include "settings/AtomicFile.h"

namespace nv {

std::wstring DecodeText(std::string_view b, bool detectUtf8, TextEncoding* used) {
  auto u8 = [](std::string_view s) -> const unsigned char* {
    return reinterpret_cast<const unsigned char*>(s.data());
  };
  const unsigned char* p = u8(b);
  auto utf16 = [&](size_t start, bool bigEndian) {
    std::wstring out;
    out.reserve((b.size() - start) / 2);
    for (size_t i = start; i + 1 < b.size(); i += 2) {
      wchar_t c = bigEndian ? static_cast<wchar_t>((p[i] << 8) | p[i + 1])
                            : static_cast<wchar_t>(p[i] | (p[i + 1] << 8));
      out += c;
    }
    return out;
  };
  auto multiByte = [&](UINT cp, size_t start, DWORD flags) -> std::wstring {
    if (b.size() <= start) return {};
    int n = ::MultiByteToWideChar(cp, flags, b.data() + start, static_cast<int>(b.size() - start),
                                  nullptr, 0);
    if (n <= 0) return {};
    std::wstring out(static_cast<size_t>(n), L'\0');
    ::MultiByteToWideChar(cp, flags, b.data() + start, static_cast<int>(b.size() - start),
                          out.data(), n);
    return out;
  };
  TextEncoding enc = TextEncoding::Ansi;
  std::wstring text;
  if (b.size() >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
    enc = TextEncoding::Utf16Le;
    text = utf16(2, false);
  } else if (b.size() >= 2 && p[0] == 0xFE && p[1] == 0xFF) {
    enc = TextEncoding::Utf16Be;
    text = utf16(2, true);
  } else if (b.size() >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
    enc = TextEncoding::Utf8Bom;
    text = multiByte(CP_UTF8, 3, 0);
  } else if (b.size() >= 4 && b.size() % 2 == 0 && p[0] != 0 && p[1] == 0 && p[3] == 0) {
    enc = TextEncoding::Utf16Le;
    text = utf16(0, false);
  } else {
    bool nonAscii = false;
    for (unsigned char c : b) if (c >= 0x80) { nonAscii = true; break; }
    if (detectUtf8 && nonAscii &&
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, b.data(), static_cast<int>(b.size()),
                              nullptr, 0) > 0) {
      enc = TextEncoding::Utf8;
      text = multiByte(CP_UTF8, 0, 0);
    } else {
      text = multiByte(CP_ACP, 0, 0);
    }
  }
  if (used) *used = enc;
  return text;
}

std::string EncodeText(std::wstring_view text, TextEncoding encoding) {
  std::string out;
  auto utf16 = [&](bool bigEndian) {
    out.reserve(2 + text.size() * 2);
    out += bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (wchar_t c : text) {
      char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>((c >> 8) & 0xFF);
      if (bigEndian) { out += hi; out += lo; } else { out += lo; out += hi; }
    }
  };
  auto multiByte = [&](UINT cp) {
    if (text.empty()) return;
    int n = ::WideCharToMultiByte(cp, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                  nullptr, nullptr);
    size_t start = out.size();
    out.resize(start + static_cast<size_t>(n));
    ::WideCharToMultiByte(cp, 0, text.data(), static_cast<int>(text.size()), out.data() + start, n,
                          nullptr, nullptr);
  };
  switch (encoding) {
    case TextEncoding::Utf16Le: utf16(false); break;
    case TextEncoding::Utf16Be: utf16(true); break;
    case TextEncoding::Utf8Bom: out = "\xEF\xBB\xBF"; multiByte(CP_UTF8); break;
    case TextEncoding::Utf8: multiByte(CP_UTF8); break;
    case TextEncoding::Ansi: multiByte(CP_ACP); break;
  }
  return out;
}

std::wstring_view DetectLineBreak(std::wstring_view text) {
  size_t i = text.find_first_of(L"\r\n");
  if (i == std::wstring_view::npos) return L"\r\n";
  if (text[i] == L'\n') return L"\n";
  if (i + 1 < text.size() && text[i + 1] == L'\n') return L"\r\n";
  return L"\r";
}

std::vector<std::wstring> SplitLines(std::wstring_view text, std::wstring_view lineBreak) {
  std::vector<std::wstring> lines;
  if (text.empty()) return lines;
  size_t start = 0;
  for (;;) {
    size_t i = text.find(lineBreak, start);
    if (i == std::wstring_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, i - start));
    start = i + lineBreak.size();
  }
  return lines;
}

std::wstring_view TrimIniBlanks(std::wstring_view s) {
  auto blank = [](wchar_t c) { return c == L' ' || c == L'\x3000'; };
  size_t b = 0, e = s.size();
  while (b < e && blank(s[b])) ++b;
  while (e > b && blank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

IniLine ParseIniLine(std::wstring_view raw) {
  IniLine line;
  std::wstring_view s = TrimIniBlanks(raw);
  if (s.empty()) return line;
  // Full-width forms of ";" and "[" count too.
  if (s[0] == L';' || s[0] == L'\xFF1B') {
    line.kind = IniLineKind::Comment;
    return line;
  }
  if (s[0] == L'[' || s[0] == L'\xFF3B') {
    line.kind = IniLineKind::Section;
    line.name = s.size() >= 2 ? s.substr(1, s.size() - 2) : std::wstring_view{};
    return line;
  }
  line.kind = IniLineKind::Key;
  size_t eq = s.find(L'=');
  if (eq == std::wstring_view::npos) {
    line.name = s;
    return line;
  }
  line.hasEquals = true;
  std::wstring_view key = s.substr(0, eq), value = s.substr(eq + 1);
  while (!key.empty() && (key.back() == L' ' || key.back() == L'\x3000')) key.remove_suffix(1);
  while (!value.empty() && (value.front() == L' ' || value.front() == L'\x3000')) value.remove_prefix(1);
  line.name = key;
  line.value = value;
  return line;
}

std::wstring_view UnquoteValue(std::wstring_view v) {
  if (v.size() >= 2 && v.front() == L'"' && v.back() == L'"') return v.substr(1, v.size() - 2);
  return v;
}

bool IniNameEquals(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  return ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

namespace {

struct LoadedIni {
  std::vector<std::wstring> lines;
  std::wstring lineBreak = L"\r\n";
  TextEncoding encoding = TextEncoding::Utf16Le;
  bool exists = false;
};

DWORD LoadIni(const std::wstring& file, LoadedIni& ini) {
  std::string bytes;
  DWORD err = ReadWholeFile(file, bytes);
  if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND) return 0;
  if (err) return err;
  ini.exists = true;
  std::wstring text = DecodeText(bytes, true, &ini.encoding);
  ini.lineBreak = std::wstring(DetectLineBreak(text));
  ini.lines = SplitLines(text, ini.lineBreak);
  return 0;
}

// Index of the section header line, or npos.
size_t FindSection(const LoadedIni& ini, std::wstring_view section) {
  for (size_t i = 0; i < ini.lines.size(); ++i) {
    IniLine l = ParseIniLine(ini.lines[i]);
    if (l.kind == IniLineKind::Section && IniNameEquals(l.name, section)) return i;
  }
  return std::wstring::npos;
}

}  // namespace

bool IniReadKey(const std::wstring& file, std::wstring_view section, std::wstring_view key,
                std::wstring& value, size_t maxChars, DWORD& error) {
  value.clear();
  LoadedIni ini;
  error = LoadIni(file, ini);
  if (error) return false;
  if (!ini.exists) { error = ERROR_FILE_NOT_FOUND; return false; }
  size_t s = FindSection(ini, section);
  if (s != std::wstring::npos) {
    for (size_t i = s + 1; i < ini.lines.size(); ++i) {
      IniLine l = ParseIniLine(ini.lines[i]);
      if (l.kind == IniLineKind::Section) break;
      if (l.kind == IniLineKind::Key && IniNameEquals(l.name, key)) {
        std::wstring_view v = UnquoteValue(l.value);
        value.assign(v.substr(0, std::min(v.size(), maxChars)));
        return true;
      }
    }
  }
  error = ERROR_NOT_FOUND;
  return false;
}

DWORD IniWriteKey(const std::wstring& file, std::wstring_view section, std::wstring_view key,
                  std::wstring_view value) {
  LoadedIni ini;
  if (DWORD err = LoadIni(file, ini)) return err;
  std::wstring keyLine = std::wstring(key) + L"=" + std::wstring(value);
  size_t s = FindSection(ini, section);
  if (s == std::wstring::npos) {
    while (!ini.lines.empty() && TrimIniBlanks(ini.lines.back()).empty()) ini.lines.pop_back();
    if (!ini.lines.empty()) ini.lines.push_back(L"");
    ini.lines.push_back(L"[" + std::wstring(section) + L"]");
    ini.lines.push_back(keyLine);
    ini.lines.push_back(L"");
  } else {
    size_t insertAt = s + 1;
    bool replaced = false;
    for (size_t i = s + 1; i < ini.lines.size(); ++i) {
      IniLine l = ParseIniLine(ini.lines[i]);
      if (l.kind == IniLineKind::Section) break;
      if (l.kind == IniLineKind::Key && IniNameEquals(l.name, key)) {
        ini.lines[i] = keyLine;
        replaced = true;
        break;
      }
      if (l.kind != IniLineKind::Empty) insertAt = i + 1;
    }
    if (!replaced) ini.lines.insert(ini.lines.begin() + static_cast<ptrdiff_t>(insertAt), keyLine);
  }
  std::wstring text;
  for (size_t i = 0; i < ini.lines.size(); ++i) {
    if (i) text += ini.lineBreak;
    text += ini.lines[i];
  }
  if (!ini.exists) text += ini.lineBreak;
  TextEncoding enc = ini.exists ? ini.encoding : TextEncoding::Utf16Le;
  std::string bytes = EncodeText(text, enc);
  return WriteFileAtomic(file, bytes.data(), bytes.size());
}

std::vector<std::wstring> IniSectionNames(const std::wstring& file) {
  std::vector<std::wstring> names;
  LoadedIni ini;
  if (LoadIni(file, ini)) return names;
  for (const auto& line : ini.lines) {
    IniLine l = ParseIniLine(line);
    if (l.kind == IniLineKind::Section) names.emplace_back(l.name);
  }
  return names;
}

std::vector<std::wstring> IniKeyNames(const std::wstring& file, std::wstring_view section) {
  std::vector<std::wstring> keys;
  LoadedIni ini;
  if (LoadIni(file, ini)) return keys;
  bool in = false;
  for (const auto& line : ini.lines) {
    IniLine l = ParseIniLine(line);
    if (l.kind == IniLineKind::Section) in = IniNameEquals(l.name, section);
    else if (in && l.kind == IniLineKind::Key) keys.emplace_back(l.name);
  }
  return keys;
}

}  // namespace nv
