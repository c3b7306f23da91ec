#include "toolbar/ctl/DataObjectText.h"

#include "platform/Scoped.h"
#include "util/shell/DragData.h"

#include <algorithm>

namespace nv {

namespace {

// The text of one clipboard format (CF_UNICODETEXT or CF_TEXT); false when absent.
bool ReadText(IDataObject* data, CLIPFORMAT format, std::wstring& text) {
  FORMATETC fmt{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM medium{};
  if (FAILED(data->GetData(&fmt, &medium))) return false;
  if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal) {
    SIZE_T bytes = ::GlobalSize(medium.hGlobal);
    if (const void* p = ::GlobalLock(medium.hGlobal)) {
      if (format == CF_UNICODETEXT) {
        const auto* w = static_cast<const wchar_t*>(p);
        size_t n = bytes / sizeof(wchar_t);
        text.assign(w, std::find(w, w + n, L'\0'));
      } else {
        const auto* a = static_cast<const char*>(p);
        int n = static_cast<int>(std::find(a, a + bytes, '\0') - a);
        int wide = ::MultiByteToWideChar(CP_ACP, 0, a, n, nullptr, 0);
        text.resize(static_cast<size_t>(wide));
        if (wide > 0) ::MultiByteToWideChar(CP_ACP, 0, a, n, text.data(), wide);
      }
      ::GlobalUnlock(medium.hGlobal);
    }
  }
  ::ReleaseStgMedium(&medium);
  return true;
}

}  // namespace

bool DataObjectToText(IDataObject* data, std::wstring& text, int32_t mode, bool allowText) {
  text.clear();
  if (!data) return false;
  std::vector<std::wstring> files = DroppedFiles(data, mode == 1);
  if (!files.empty()) {
    if (mode == 1) {
      text = files.front();
    } else {
      for (const std::wstring& f : files) text += f + L'\0';
    }
  } else if (allowText && (ReadText(data, CF_UNICODETEXT, text) || ReadText(data, CF_TEXT, text))) {
    if (mode == 1) {
      size_t br = text.find(L"\r\n");
      if (br != std::wstring::npos) text.resize(br);
    }
  }
  return !text.empty();
}

}  // namespace nv
