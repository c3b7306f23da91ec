#include "settings/CProfile.h"
#include "settings/AtomicFile.h"
#include "settings/FolderPath.h"
#include "settings/IniText.h"
#include "settings/StoreServices.h"
#include "settings/ValueText.h"
#include "settings/keys/SettingVars.h"
#include <cmath>
#include <limits>
#include <type_traits>

namespace nv {
namespace {

constexpr size_t kUnbufferedMaxChars = 2047;
constexpr int kSaveGrowth = 1500;
const std::wstring_view kEscapedBreak = L"\x00B6\t";  // pilcrow + Tab

void ReplaceAll(std::wstring& s, std::wstring_view from, std::wstring_view to) {
  if (from.empty()) return;
  size_t i = 0;
  while ((i = s.find(from, i)) != std::wstring::npos) {
    s.replace(i, from.size(), to);
    i += to.size();
  }
}

std::wstring SystemMessage(DWORD err) {
  wchar_t* buf = nullptr;
  DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, err, 0, reinterpret_cast<wchar_t*>(&buf), 0, nullptr);
  std::wstring text = n && buf ? std::wstring(buf, n) : L"Error " + std::to_wstring(err);
  if (buf) ::LocalFree(buf);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
    text.pop_back();
  return text;
}

template <class T> constexpr bool kIsIntegral = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// The number `d` in the variable's type; nullopt when it does not fit.
template <class T> std::optional<T> FitNumber(double d) {
  if constexpr (kIsIntegral<T>) {
    auto r = RoundToRange(d, static_cast<double>(std::numeric_limits<T>::min()),
                          static_cast<double>(std::numeric_limits<T>::max()));
    if (!r) return std::nullopt;
    return static_cast<T>(*r);
  } else {
    if (!std::isfinite(d)) return std::nullopt;
    if constexpr (std::is_same_v<T, float>) {
      if (std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    }
    return static_cast<T>(d);
  }
}

template <class T> std::wstring NumberText(T v) {
  if constexpr (std::is_same_v<T, float>) return FormatDouble(v, 7);
  else if constexpr (std::is_same_v<T, double>) return FormatDouble(v, 15);
  else return std::to_wstring(static_cast<long long>(v));
}

}  // namespace

CProfile::CProfile() : lineBreakMarker_(L"\x0002\x0002") {}

void CProfile::SetBuffered(bool on) {
  buffered_ = on;
  if (on) {
    loadedFile_.clear();
    buffer_.clear();
    buffer_.reserve(kSaveGrowth);
    sectionOf_.clear();
    bufferLineCount_ = 0;
  }
}

bool CProfile::HoldsLoadOf(std::wstring_view file) const {
  return buffered_ && !loadedFile_.empty() && IniNameEquals(loadedFile_, file);
}

void CProfile::ResetBufferPos() noexcept {
  bufferPos_ = 0;
  lastSection_.clear();
}

bool CProfile::LoadBuffer(bool doLoad, bool unquote, bool detectUtf8, bool continuation,
                          std::wstring* readerError) {
  bufferLineCount_ = 0;
  bufferPos_ = 0;
  buffered_ = false;
  lastSection_.clear();
  loadedFile_.clear();
  if (!doLoad) {
    buffer_.clear();
    buffer_.shrink_to_fit();
    sectionOf_.clear();
    return true;
  }
  std::vector<std::wstring> lines;
  if (ReadFileLines(fileName_, lines, detectUtf8, readerError) == 0) {
    buffer_.clear();
    sectionOf_.clear();
    return false;
  }
  buffered_ = true;
  loadedFile_ = fileName_;
  buffer_.assign(lines.size(), ProfileRecord{});
  int count = 0;
  for (const std::wstring& raw : lines) {
    IniLine line = ParseIniLine(raw);
    switch (line.kind) {
      case IniLineKind::Empty:
      case IniLineKind::Comment:
        break;
      case IniLineKind::Section:
        // A header followed by another header before any key is lost.
        buffer_[count].section.assign(line.name);
        break;
      case IniLineKind::Key:
        if (continuation && !line.hasEquals && count > 0) {
          std::wstring& v = buffer_[count - 1].value;
          v += L"\r\n";
          v += TrimIniBlanks(raw);
          if (unquote) v = std::wstring(UnquoteValue(v));
        } else {
          ProfileRecord& r = buffer_[count];
          r.key.assign(line.name);
          r.value.assign(unquote ? UnquoteValue(line.value) : line.value);
          ++count;
        }
        break;
    }
  }
  buffer_.resize(static_cast<size_t>(count));
  bufferLineCount_ = count;
  sectionOf_.assign(static_cast<size_t>(count), -1);
  int start = -1;
  for (int i = 0; i < count; ++i) {
    if (!buffer_[i].section.empty()) start = i;
    sectionOf_[i] = start;
  }
  return true;
}

bool CProfile::RecordInSection(int i, std::wstring_view section) const {
  if (i < 0 || i >= static_cast<int>(sectionOf_.size())) return false;
  int start = sectionOf_[i];
  return start >= 0 && IniNameEquals(buffer_[start].section, section);
}

std::wstring CProfile::getBufferedValue(std::wstring_view section, std::wstring_view key,
                                        bool& found) {
  const int count = bufferLineCount_;
  if (count <= 0) return {};
  auto begins = [&](int i) { return !buffer_[i].section.empty(); };
  auto beginsNamed = [&](int i, std::wstring_view name) {
    return begins(i) && IniNameEquals(buffer_[i].section, name);
  };

  // 1. Position on the section when it changed.
  bool positioned = false;
  if (lastSection_.empty() || !IniNameEquals(section, lastSection_)) {
    int hit = -1;
    for (int i = std::max(bufferPos_, 0); i < count && hit < 0; ++i)
      if (beginsNamed(i, section)) hit = i;
    for (int i = std::min(bufferPos_ - 1, count - 1); i >= 0 && hit < 0; --i)
      if (beginsNamed(i, section)) hit = i;
    if (hit < 0) return {};
    bufferPos_ = hit;
    lastSection_.assign(section);
    positioned = true;
  }
  // 2.
  if (bufferPos_ >= count) bufferPos_ = count - 1;

  // 3. The direct hit of reading in file order; the record must belong to
  // the section asked for, so a key missing at the end of one section never
  // takes the next section's value.
  if (IniNameEquals(buffer_[bufferPos_].key, key) && RecordInSection(bufferPos_, section)) {
    found = true;
    return buffer_[bufferPos_++].value;
  }
  bool posChecked = RecordInSection(bufferPos_, section);

  int result = -1;
  bool scanForward = true;
  // 4. Sequential reading has run onto the next section's first record.
  if (begins(bufferPos_) && bufferPos_ > 0 && !positioned) {
    if (!IniNameEquals(buffer_[bufferPos_].section, section)) {
      if (!IniNameEquals(FileNameOf(fileName_), L"Admin.ini")) {
        Store().debugLog(L"getBufferedValue crossed borders for key " + std::wstring(key) +
                         L": section " + std::wstring(section) + L" > " +
                         buffer_[bufferPos_].section);
      }
      --bufferPos_;
      scanForward = false;
      posChecked = false;
    } else if (beginsNamed(bufferPos_ - 1, section)) {
      --bufferPos_;
      scanForward = false;
      posChecked = false;
    }
  }
  // 5. Forward, to the end of the section.
  if (scanForward) {
    for (int i = bufferPos_ + 1; i < count; ++i) {
      if (begins(i)) break;
      if (IniNameEquals(buffer_[i].key, key)) {
        result = i;
        break;
      }
    }
  }
  // 6. Backward, to the start of the section (the cursor's own record
  // included when it was not checked above).
  if (result < 0 && RecordInSection(bufferPos_, section)) {
    int start = bufferPos_;
    if (posChecked) start = begins(bufferPos_) ? -1 : bufferPos_ - 1;
    for (int i = start; i >= 0; --i) {
      if (IniNameEquals(buffer_[i].key, key)) {
        result = i;
        break;
      }
      if (begins(i)) break;
    }
  }
  if (result < 0) return {};
  found = true;
  bufferPos_ = result + 1;
  return buffer_[result].value;
}

int CProfile::GetSectionNames(std::vector<std::wstring>& names) const {
  names = IniSectionNames(fileName_);
  return static_cast<int>(names.size());
}

int CProfile::GetKeyNames(std::vector<std::wstring>& keys) const {
  keys = IniKeyNames(fileName_, section_);
  return static_cast<int>(keys.size());
}

int CProfile::ListFileSections(const std::wstring& file, const std::wstring& section,
                               std::wstring_view separator, bool detectUtf8, std::wstring& text,
                               std::wstring& errorText) {
  text.clear();
  std::vector<std::wstring> parts;
  if (section.empty()) {
    parts = IniSectionNames(file);
  } else {
    if (!FileExistsAt(file)) {
      errorText = L"Did not find: " + file;
      return 0;
    }
    fileName_ = file;
    readMode_ = true;
    LoadBuffer(true, false, detectUtf8, false);
    bool in = false;
    for (int i = 0; i < bufferLineCount_; ++i) {
      const ProfileRecord& r = buffer_[i];
      if (!r.section.empty()) {
        if (in) break;
        in = IniNameEquals(r.section, section);
      }
      if (in) parts.push_back(r.key + L"=" + r.value);
    }
    LoadBuffer(false, false, false, false);
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) text += separator;
    text += parts[i];
  }
  return static_cast<int>(parts.size());
}

// --- exchange -----------------------------------------------------------

void CProfile::NoteIssue(std::wstring_view key, std::wstring_view value, std::wstring_view why) {
  std::wstring line = L"[" + section_ + L"] " + std::wstring(key) + L"=" + std::wstring(value) +
                      L": " + std::wstring(why);
  Store().debugLog(L"INI " + fileName_ + L": " + line);
  loadIssues_.push_back(std::move(line));
}

int CProfile::SaveText(std::wstring_view key, std::wstring text, std::wstring_view comment,
                       bool quoted, bool multiLine) {
  if (multiLine) ReplaceAll(text, L"\r\n", kEscapedBreak);
  if (quoted) text = L"\"" + text + L"\"";
  if (buffered_) {
    buffer_.push_back({section_, std::wstring(key), std::move(text), std::wstring(comment)});
    if (buffer_.capacity() == buffer_.size()) buffer_.reserve(buffer_.size() + kSaveGrowth);
    bufferLineCount_ = static_cast<int>(buffer_.size());
    return 0;
  }
  return IniWriteKey(fileName_, section_, key, text) == 0 ? 1 : 0;
}

template <class T>
int CProfile::ExchangeNumber(std::wstring_view key, T& value, std::wstring_view comment,
                             bool quoted, int32_t emptyDefault) {
  if (!readMode_) return SaveText(key, NumberText(value), comment, quoted, false);

  auto emptyValue = [&] {
    auto d = FitNumber<T>(emptyDefault);
    return d ? *d : T{};
  };
  if (buffered_) {
    bool found = false;
    std::wstring v = getBufferedValue(section_, key, found);
    if (v.empty()) {
      value = emptyValue();
      return found ? 1 : 0;
    }
    double d = kIsIntegral<T> ? LeadingNumber(v) : ValueToDouble(v, true);
    if (auto fit = FitNumber<T>(d)) {
      value = *fit;
    } else {
      NoteIssue(key, v, L"out of range, taken as missing");
      value = emptyValue();
    }
    return 1;
  }
  std::wstring v;
  DWORD err = 0;
  if (!IniReadKey(fileName_, section_, key, v, kUnbufferedMaxChars, err) || v.empty()) {
    value = T{};
    return 0;
  }
  if (auto fit = FitNumber<T>(ValueToDouble(v, false))) {
    value = *fit;
  } else {
    NoteIssue(key, v, L"out of range, taken as missing");
    value = T{};
  }
  return 1;
}

int CProfile::ExchangeValue(std::wstring_view key, int16_t& value, std::wstring_view comment,
                            bool quoted, bool, int32_t emptyDefault) {
  return ExchangeNumber(key, value, comment, quoted, emptyDefault);
}
int CProfile::ExchangeValue(std::wstring_view key, int32_t& value, std::wstring_view comment,
                            bool quoted, bool, int32_t emptyDefault) {
  return ExchangeNumber(key, value, comment, quoted, emptyDefault);
}
int CProfile::ExchangeValue(std::wstring_view key, long& value, std::wstring_view comment,
                            bool quoted, bool, int32_t emptyDefault) {
  return ExchangeNumber(key, value, comment, quoted, emptyDefault);
}
int CProfile::ExchangeValue(std::wstring_view key, uint8_t& value, std::wstring_view comment,
                            bool quoted, bool, int32_t emptyDefault) {
  return ExchangeNumber(key, value, comment, quoted, emptyDefault);
}
int CProfile::ExchangeValue(std::wstring_view key, float& value, std::wstring_view comment,
                            bool quoted, bool, int32_t emptyDefault) {
  return ExchangeNumber(key, value, comment, quoted, emptyDefault);
}
int CProfile::ExchangeValue(std::wstring_view key, double& value, std::wstring_view comment,
                            bool quoted, bool, int32_t emptyDefault) {
  return ExchangeNumber(key, value, comment, quoted, emptyDefault);
}

int CProfile::ExchangeValue(std::wstring_view key, bool& value, std::wstring_view comment,
                            bool quoted, bool, int32_t emptyDefault) {
  if (!readMode_) return SaveText(key, value ? L"1" : L"0", comment, quoted, false);
  if (buffered_) {
    bool found = false;
    std::wstring v = getBufferedValue(section_, key, found);
    if (v.empty()) {
      value = emptyDefault != 0;
      return found ? 1 : 0;
    }
    value = ValueToBool(v);
    return 1;
  }
  std::wstring v;
  DWORD err = 0;
  if (!IniReadKey(fileName_, section_, key, v, kUnbufferedMaxChars, err) || v.empty()) {
    value = false;
    return 0;
  }
  value = ValueToBool(v);
  return 1;
}

int CProfile::ExchangeValue(std::wstring_view key, std::wstring& value, std::wstring_view comment,
                            bool quoted, bool multiLine, int32_t emptyDefault) {
  if (!readMode_) return SaveText(key, value, comment, quoted, multiLine);
  auto decode = [&](std::wstring& v) {
    if (!multiLine) return;
    if (v.find(lineBreakMarker_) != std::wstring::npos) ReplaceAll(v, lineBreakMarker_, L"\r\n");
    else ReplaceAll(v, kEscapedBreak, L"\r\n");
  };
  if (buffered_) {
    bool found = false;
    std::wstring v = getBufferedValue(section_, key, found);
    if (v.empty()) {
      value = emptyDefault != 0 ? std::to_wstring(emptyDefault) : std::wstring();
      return found ? 1 : 0;
    }
    decode(v);
    value = std::move(v);
    return 1;
  }
  std::wstring v;
  DWORD err = 0;
  if (!IniReadKey(fileName_, section_, key, v, kUnbufferedMaxChars, err) || v.empty()) {
    value.clear();
    return 0;
  }
  decode(v);
  value = std::move(v);
  return 1;
}

// --- control exchanges --------------------------------------------------

int CProfile::ExchangeCheckBox(std::wstring_view key, HWND checkBox) {
  int16_t state = readMode_ ? 0 : static_cast<int16_t>(::SendMessageW(checkBox, BM_GETCHECK, 0, 0));
  int r = ExchangeValue(key, state);
  if (readMode_) ::SendMessageW(checkBox, BM_SETCHECK, static_cast<WPARAM>(state), 0);
  return r;
}

int CProfile::ExchangeListIndex(std::wstring_view key, HWND list) {
  wchar_t cls[32] = {};
  ::GetClassNameW(list, cls, 32);
  const bool combo = IniNameEquals(cls, L"ComboBox");
  const UINT getSel = combo ? CB_GETCURSEL : LB_GETCURSEL;
  const UINT setSel = combo ? CB_SETCURSEL : LB_SETCURSEL;
  const UINT getCount = combo ? CB_GETCOUNT : LB_GETCOUNT;
  int16_t index = readMode_ ? 0 : static_cast<int16_t>(::SendMessageW(list, getSel, 0, 0));
  int r = ExchangeValue(key, index);
  if (readMode_) {
    LRESULT count = ::SendMessageW(list, getCount, 0, 0);
    if (count > index) ::SendMessageW(list, setSel, static_cast<WPARAM>(index), 0);
  }
  return r;
}

int CProfile::ExchangeOptionGroup(std::wstring_view key, std::span<const HWND> options) {
  int16_t index = 0;
  if (!readMode_) {
    for (size_t i = 0; i < options.size(); ++i) {
      if (::SendMessageW(options[i], BM_GETCHECK, 0, 0) == BST_CHECKED) {
        index = static_cast<int16_t>(i);
        break;
      }
    }
  }
  int r = ExchangeValue(key, index);
  if (readMode_ && index >= 0 && static_cast<size_t>(index) < options.size()) {
    for (size_t i = 0; i < options.size(); ++i)
      ::SendMessageW(options[i], BM_SETCHECK,
                     i == static_cast<size_t>(index) ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return r;
}

int CProfile::ExchangeTextBox(std::wstring_view key, HWND textBox) {
  std::wstring text;
  if (!readMode_) {
    int n = ::GetWindowTextLengthW(textBox);
    text.resize(static_cast<size_t>(n) + 1);
    text.resize(static_cast<size_t>(::GetWindowTextW(textBox, text.data(), n + 1)));
    if (text.size() > 2048) text.resize(2048);
    if (size_t cr = text.find(L'\r'); cr != std::wstring::npos) text.resize(cr);
    return ExchangeValue(key, text, {}, true);
  }
  int r = ExchangeValue(key, text);
  ::SetWindowTextW(textBox, text.c_str());
  return r;
}

// --- writing ------------------------------------------------------------

bool CProfile::Flush(bool createFolder, std::wstring_view header, bool sequential) {
  if (!buffered_) return false;
  if (createFolder && !FileExistsAt(fileName_)) {
    std::wstring folder = FolderOf(fileName_);
    if (!folder.empty() && !CreateFolderTree(folder)) return false;
  }
  return FlushBufferW(header, sequential);
}

std::wstring CProfile::BuildFileText(std::wstring_view header, bool sequential) const {
  const StoreServices& store = Store();
  std::wstring text = L"; Norvanta " + store.appVersion() + L" configuration file";
  if (!header.empty()) {
    text += L": ";
    text += header;
  }
  text += L"\r\n; " + store.windowsVersion() + L"\r\n";
  SYSTEMTIME t = store.localTime();
  wchar_t stamp[32];
  swprintf(stamp, 32, L"; %04u-%02u-%02u %02u:%02u:%02u", t.wYear, t.wMonth, t.wDay, t.wHour,
           t.wMinute, t.wSecond);
  text += stamp;
  text += L"\r\n";

  const int count = bufferLineCount_;
  std::vector<bool> written(static_cast<size_t>(count), false);
  auto sectionOf = [&](int i) -> std::wstring_view {
    return written[i] ? std::wstring_view() : std::wstring_view(buffer_[i].section);
  };
  std::wstring lines;
  lines.reserve(static_cast<size_t>(count) * 40);
  for (int first = 0;;) {
    while (first < count && sectionOf(first).empty()) ++first;
    if (first >= count) break;
    const std::wstring& name = buffer_[first].section;
    lines += L"[" + name + L"]\r\n";
    for (int i = first; i < count; ++i) {
      std::wstring_view s = sectionOf(i);
      if (!s.empty() && IniNameEquals(s, name)) {
        const ProfileRecord& r = buffer_[i];
        if (!r.comment.empty()) lines += L"; " + r.comment + L"\r\n";
        lines += r.key;
        lines += L'=';
        lines += r.value;
        lines += L"\r\n";
        written[i] = true;
      } else if (sequential) {
        break;
      }
    }
    lines += L"\r\n";
  }
  return text + lines;
}

bool CProfile::FlushBufferW(std::wstring_view header, bool sequential) {
  DWORD err = WriteUtf16FileAtomic(fileName_, BuildFileText(header, sequential));
  if (err == 0) return true;
  Store().debugLog(L"FlushBufferW to: " + fileName_ + L": " + SystemMessage(err));
  Store().messageBox(L"Save Settings Failed\r\n\r\n" + fileName_, MB_OK | MB_ICONERROR);
  return false;
}

// --- value converters ---------------------------------------------------

bool CProfile::ValueToBool(std::wstring_view text) {
  std::wstring_view t = TrimIniBlanks(text);
  if (IniNameEquals(t, L"True")) return true;
  if (IniNameEquals(t, L"False")) return false;
  if (IsNumericText(t)) return ParseUserNumber(t) != 0;
  return false;
}

double CProfile::ValueToDouble(std::wstring_view text, bool localeIndependent) {
  if (!IsNumericText(text)) return 0;
  if (!localeIndependent) return ParseUserNumber(text);
  if (text.find(L'.') != std::wstring_view::npos) return LeadingNumber(text);
  if (text.find(L',') != std::wstring_view::npos && UserNumberFormat().decimal != L',') {
    std::wstring t(text);
    for (wchar_t& c : t) if (c == L',') c = L'.';
    return ParseUserNumber(t);
  }
  return ParseUserNumber(text);
}

// --- free functions -----------------------------------------------------

int WriteKeyDirect(bool read, const std::wstring& file, const std::wstring& section,
                   const std::wstring& key, std::wstring& value, bool quoted, bool createFile,
                   DWORD& lastError) {
  if (read) {
    DWORD err = 0;
    if (IniReadKey(file, section, key, value, 32766, err) && !value.empty()) return 1;
    value.clear();
    lastError = err;
    return 0;
  }
  if (quoted) value = L"\"" + value + L"\"";
  if (createFile && !FileExistsAt(file)) {
    if (WriteUtf16FileAtomic(file, L"[" + section + L"]\r\n") != 0) {
      Store().messageBox(L"Writing the INI file failed:\n\n" + file, MB_OK | MB_ICONERROR);
    }
  }
  DWORD err = IniWriteKey(file, section, key, value);
  lastError = err;
  return err == 0 ? 1 : 0;
}

std::wstring IniKeyRW(const std::wstring& key, const std::wstring& section,
                      const std::wstring& file, bool useBuffer, bool detectUtf8, bool& found) {
  if (useBuffer) {
    CProfile p;
    p.SetFileName(file);
    p.LoadBuffer(true, true, detectUtf8, true);
    p.SetReadMode(true);
    p.SetSection(section);
    std::wstring value;
    found = p.ExchangeValue(key, value) == 1;
    return value;
  }
  std::wstring value;
  DWORD err = 0;
  found = IniReadKey(file, section, key, value, 32766, err);
  return found ? value : std::wstring();
}

int ReadFileLines(const std::wstring& file, std::vector<std::wstring>& lines, bool detectUtf8,
                  std::wstring* readerError) {
  lines.clear();
  std::string bytes;
  if (DWORD err = ReadWholeFile(file, bytes)) {
    if (readerError) *readerError = SystemMessage(err);
    return 0;
  }
  // UTF-8 without a byte-order mark is recognised when the caller asks for
  // it or the user turned the check on for every text file.
  std::wstring text = DecodeText(bytes, detectUtf8 || settings::CheckForBOMlessUTF8 == 1);
  lines = SplitLines(text, DetectLineBreak(text));
  return static_cast<int>(lines.size());
}

}  // namespace nv
