#include "app/util/MsgBox.h"
#include "app/ErrorReport.h"
#include "app/startup/AppGlobals.h"
#include "app/util/StrSearch.h"
#include "controls/dialogs/AnswerHook.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include <cstring>
#include <cwchar>

namespace nv {

namespace {
HWND g_mainWindow = nullptr;
MessageBoxHook& Hook() {
  static MessageBoxHook hook;
  return hook;
}
bool g_clipboardIsOpen = false;
StatusTextSink g_statusSink = nullptr;

struct VersionCache {
  std::wstring shortText, longText;
  bool revisionIsZero = false;
} g_version;
}  // namespace

void SetMainWindowHandle(HWND hwnd) { g_mainWindow = hwnd; }
HWND MainWindowHandle() { return g_mainWindow; }
void SetMessageBoxHook(MessageBoxHook hook) { Hook() = std::move(hook); }
std::optional<int> AskMessageBoxHook(const MessageBoxCall& call) {
  return Hook() ? Hook()(call) : std::nullopt;
}
void SetStatusTextSink(StatusTextSink sink) { g_statusSink = sink; }

int MsgBoxApp(const std::wstring& prompt, UINT style, const std::wstring& title, HWND owner) {
  if (owner == kMainWindowOwner) owner = StartupFinished ? g_mainWindow : nullptr;
  MessageBoxCall call{prompt, title.empty() ? std::wstring(kProductName) + L" " + AppVersionString(true, false) : title,
                      style, owner};
  if (Hook()) {
    if (std::optional<int> answer = Hook()(call)) return *answer;
  }
  // The program-wide answer hook of the modal dialogs answers plain boxes too.
  if (std::optional<int> answer =
          AskAnswerHook({L"MessageBox", call.title, L"", call.prompt, static_cast<long>(call.style)}))
    return *answer;
  return ::MessageBoxW(call.owner, call.prompt.c_str(), call.title.c_str(), call.style);
}

std::wstring AppVersionString(bool omitZeroRevision, bool shortForm) {
  if (g_version.shortText.empty()) {
    wchar_t buf[64];
    std::swprintf(buf, 64, L"%ld.%02ld", AppVerMajor, AppVerMinor);
    g_version.shortText = buf;
    std::swprintf(buf, 64, L".%04ld", AppVerRevision);
    g_version.longText = g_version.shortText + buf;
    g_version.revisionIsZero = AppVerRevision == 0;
  }
  if (shortForm || (omitZeroRevision && g_version.revisionIsZero)) return g_version.shortText;
  return g_version.longText;
}

void ResetAppVersionCache() { g_version = {}; }

bool IsForegroundHwnd(HWND hwnd) { return ::GetForegroundWindow() == hwnd; }

bool OpenCloseClipboard(bool open, HWND owner) {
  if (!open) {
    ::CloseClipboard();
    g_clipboardIsOpen = false;
    return false;
  }
  if (g_clipboardIsOpen) return false;
  if (!::OpenClipboard(owner)) return false;
  g_clipboardIsOpen = true;
  return true;
}

namespace {
// Closes the clipboard on every path out of a clipboard function.
struct ClipboardCloser {
  ~ClipboardCloser() { OpenCloseClipboard(false); }
};
}  // namespace

std::wstring ClipboardGetText(long maxLength) {
  UINT format = 0;
  if (::IsClipboardFormatAvailable(CF_UNICODETEXT)) format = CF_UNICODETEXT;
  else if (::IsClipboardFormatAvailable(CF_TEXT)) format = CF_TEXT;
  else return {};
  if (!OpenCloseClipboard(true)) return {};
  ClipboardCloser closer;
  std::wstring text;
  GlobalLockGuard<char> lock(::GetClipboardData(format));
  if (!lock) return {};
  if (format == CF_UNICODETEXT) {
    auto* p = reinterpret_cast<const wchar_t*>(lock.get());
    size_t max = lock.bytes() / sizeof(wchar_t);
    size_t n = 0;
    while (n < max && p[n]) ++n;
    text.assign(p, n);
  } else {
    const char* p = lock.get();
    size_t n = ::strnlen(p, lock.bytes());
    int len = ::MultiByteToWideChar(CP_ACP, 0, p, static_cast<int>(n), nullptr, 0);
    text.resize(static_cast<size_t>(len));
    ::MultiByteToWideChar(CP_ACP, 0, p, static_cast<int>(n), text.data(), len);
  }
  if (maxLength > 0 && text.size() > static_cast<size_t>(maxLength))
    text = text.substr(0, static_cast<size_t>(maxLength)) + L"...";
  return text;
}

bool SetClipboardText(const std::wstring& text, std::wstring* errorText) {
  if (!OpenCloseClipboard(true)) return false;
  bool ok = false;
  {
    ClipboardCloser closer;
    if (text.empty()) {
      ::EmptyClipboard();
    } else {
      UniqueHGlobal block(::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (text.size() + 1) * sizeof(wchar_t)));
      if (block) {
        bool copied = false;
        {
          GlobalLockGuard<wchar_t> lock(block.get());
          if (lock) {
            std::memcpy(lock.get(), text.data(), text.size() * sizeof(wchar_t));
            copied = true;
          }
        }
        if (copied) {
          ::EmptyClipboard();
          // The clipboard owns the block once it accepts it.
          if (::SetClipboardData(CF_UNICODETEXT, block.get())) {
            block.release();
            ok = true;
          }
        }
      }
    }
  }
  if (!ok && errorText && !text.empty()) *errorText = GetErrorText(::GetLastError(), false);
  return ok;
}

bool CopyToClipboard(std::wstring text, bool append, bool appendNewLine, bool showStatus) {
  std::wstring previous;
  if (append) {
    previous = ClipboardGetText(0);
    if (appendNewLine) previous += L"\r\n";
  }
  if (text.find(L'\0') != std::wstring::npos) text = StrReplace(text, std::wstring(1, L'\0'), L"", 1, -1, 0);
  bool ok = SetClipboardText(previous + text);
  if (showStatus && g_statusSink)
    g_statusSink(ok ? L"copied text: " + previous + text : std::wstring(L"The clipboard could not be written."));
  return ok;
}

}  // namespace nv
