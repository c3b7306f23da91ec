#include "util/shell/DragData.h"

#include "platform/ComObject.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include "util/paths/PathText.h"
#include <cstring>
#include <memory>

namespace nv {

bool IsDropIntoItself(const std::wstring& source, const std::wstring& target) {
  if (source.empty() || target.empty()) return false;
  const std::wstring s = AddBackslash(source), t = AddBackslash(target);
  return t.size() >= s.size() && EqualsText(std::wstring_view(t).substr(0, s.size()), s);
}

bool AnyDropIntoItself(const std::vector<std::wstring>& sources, const std::wstring& target) {
  for (const auto& s : sources)
    if (IsDropIntoItself(s, target)) return true;
  return false;
}

// A CF_HDROP block read by hand, bounded by the block's size.
std::wstring FileListText(HGLOBAL block, std::wstring_view sep, bool firstOnly) {
  GlobalLockGuard<unsigned char> lock(block);
  if (!lock || lock.bytes() < sizeof(DROPFILES)) return L"";
  const auto* df = reinterpret_cast<const DROPFILES*>(lock.get());
  const SIZE_T size = lock.bytes();
  if (df->pFiles < sizeof(DROPFILES) || df->pFiles >= size) return L"";
  std::wstring out;
  if (df->fWide) {
    const wchar_t* p = reinterpret_cast<const wchar_t*>(lock.get() + df->pFiles);
    const wchar_t* end = reinterpret_cast<const wchar_t*>(lock.get() + size - (size - df->pFiles) % sizeof(wchar_t));
    while (p < end && *p) {
      const wchar_t* start = p;
      while (p < end && *p) ++p;
      if (!out.empty()) out += sep;
      out.append(start, p);
      if (firstOnly) break;
      ++p;
    }
  } else {
    const char* p = reinterpret_cast<const char*>(lock.get() + df->pFiles);
    const char* end = reinterpret_cast<const char*>(lock.get() + size);
    while (p < end && *p) {
      const char* start = p;
      while (p < end && *p) ++p;
      int n = ::MultiByteToWideChar(CP_ACP, 0, start, static_cast<int>(p - start), nullptr, 0);
      std::wstring w(n, L'\0');
      ::MultiByteToWideChar(CP_ACP, 0, start, static_cast<int>(p - start), w.data(), n);
      if (!out.empty()) out += sep;
      out += w;
      if (firstOnly) break;
      ++p;
    }
  }
  return out;
}

std::vector<std::wstring> DroppedFiles(IDataObject* data, bool firstOnly) {
  std::vector<std::wstring> files;
  if (!data) return files;
  FORMATETC fmt{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM medium{};
  if (FAILED(data->GetData(&fmt, &medium))) return files;
  if (medium.tymed == TYMED_HGLOBAL) {
    const std::wstring text = FileListText(medium.hGlobal, std::wstring_view(L"\0", 1), firstOnly);
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = text.find(L'\0', start);
      if (end == std::wstring::npos) end = text.size();
      if (end > start) files.push_back(text.substr(start, end - start));
      start = end + 1;
    }
  }
  ::ReleaseStgMedium(&medium);
  return files;
}

ComPtr<IDataObject> ShellDataObject(const std::wstring& path) {
  ComPtr<IDataObject> data;
  PIDLIST_ABSOLUTE pidl = nullptr;
  if (FAILED(::SHParseDisplayName(path.c_str(), nullptr, &pidl, 0, nullptr)) || !pidl) return data;
  UniquePidl owner(pidl);
  ComPtr<IShellFolder> parent;
  PCUITEMID_CHILD child = nullptr;
  if (FAILED(::SHBindToParent(pidl, IID_IShellFolder, reinterpret_cast<void**>(parent.put()), &child))) return data;
  parent->GetUIObjectOf(nullptr, 1, &child, IID_IDataObject, nullptr, reinterpret_cast<void**>(data.put()));
  return data;
}

ComPtr<IDataObject> ShellDataObject(const std::vector<std::wstring>& paths) {
  ComPtr<IDataObject> data;
  if (paths.empty()) return data;
  const std::wstring folder = HeadThruLast(StripTrailing(paths[0], L'\\'), L"\\");
  if (folder.empty()) return data;
  std::vector<UniquePidl> owners;
  std::vector<PCUITEMID_CHILD> children;
  ComPtr<IShellFolder> parent;
  for (const auto& p : paths) {
    if (!IsSamePath(HeadThruLast(StripTrailing(p, L'\\'), L"\\"), folder)) return {};
    PIDLIST_ABSOLUTE pidl = nullptr;
    if (FAILED(::SHParseDisplayName(p.c_str(), nullptr, &pidl, 0, nullptr)) || !pidl) return {};
    owners.emplace_back(pidl);
    ComPtr<IShellFolder> itemParent;
    PCUITEMID_CHILD child = nullptr;
    if (FAILED(::SHBindToParent(pidl, IID_IShellFolder, reinterpret_cast<void**>(itemParent.put()), &child)))
      return {};
    if (!parent) parent = itemParent;
    children.push_back(child);
  }
  parent->GetUIObjectOf(nullptr, static_cast<UINT>(children.size()), children.data(), IID_IDataObject, nullptr,
                        reinterpret_cast<void**>(data.put()));
  return data;
}

namespace {

// A DROPFILES block with wide names, each ending in NUL, the list in two.
HGLOBAL MakeDropFiles(const std::vector<std::wstring>& paths) {
  std::size_t chars = 1;
  for (const auto& p : paths) chars += p.size() + 1;
  const SIZE_T bytes = sizeof(DROPFILES) + chars * sizeof(wchar_t);
  HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
  if (!block) return nullptr;
  GlobalLockGuard<unsigned char> lock(block);
  if (!lock) {
    ::GlobalFree(block);
    return nullptr;
  }
  auto* df = reinterpret_cast<DROPFILES*>(lock.get());
  df->pFiles = sizeof(DROPFILES);
  df->fWide = TRUE;
  auto* out = reinterpret_cast<wchar_t*>(lock.get() + sizeof(DROPFILES));
  for (const auto& p : paths) {
    std::memcpy(out, p.c_str(), p.size() * sizeof(wchar_t));
    out += p.size() + 1;
  }
  return block;
}

HGLOBAL CopyGlobal(HGLOBAL source) {
  const SIZE_T bytes = ::GlobalSize(source);
  HGLOBAL copy = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!copy) return nullptr;
  const void* from = ::GlobalLock(source);
  void* to = ::GlobalLock(copy);
  if (from && to) std::memcpy(to, from, bytes);
  ::GlobalUnlock(copy);
  ::GlobalUnlock(source);
  return copy;
}

class FileListData final : public ComObject<IDataObject> {
 public:
  explicit FileListData(std::vector<std::wstring> paths) : paths_(std::move(paths)) {}
  ~FileListData() override {
    for (auto& e : extra_) ::ReleaseStgMedium(&e.medium);
  }

  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* fmt, STGMEDIUM* medium) override {
    if (!fmt || !medium) return E_INVALIDARG;
    *medium = {};
    if (fmt->cfFormat == CF_HDROP && (fmt->tymed & TYMED_HGLOBAL)) {
      medium->tymed = TYMED_HGLOBAL;
      medium->hGlobal = MakeDropFiles(paths_);
      return medium->hGlobal ? S_OK : E_OUTOFMEMORY;
    }
    for (auto& e : extra_)
      if (e.format.cfFormat == fmt->cfFormat && (fmt->tymed & TYMED_HGLOBAL)) {
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = CopyGlobal(e.medium.hGlobal);
        return medium->hGlobal ? S_OK : E_OUTOFMEMORY;
      }
    return DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* fmt) override {
    if (!fmt) return E_INVALIDARG;
    if (!(fmt->tymed & TYMED_HGLOBAL)) return DV_E_TYMED;
    if (fmt->cfFormat == CF_HDROP) return S_OK;
    for (auto& e : extra_)
      if (e.format.cfFormat == fmt->cfFormat) return S_OK;
    return DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
    if (out) out->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
  }
  // Drop targets and drag helpers leave their own formats here (only
  // HGLOBAL media are kept).
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC* fmt, STGMEDIUM* medium, BOOL release) override {
    if (!fmt || !medium || medium->tymed != TYMED_HGLOBAL) return E_NOTIMPL;
    STGMEDIUM kept{};
    kept.tymed = TYMED_HGLOBAL;
    kept.hGlobal = release ? medium->hGlobal : CopyGlobal(medium->hGlobal);
    if (!kept.hGlobal) return E_OUTOFMEMORY;
    for (auto& e : extra_)
      if (e.format.cfFormat == fmt->cfFormat) {
        ::ReleaseStgMedium(&e.medium);
        e.medium = kept;
        return S_OK;
      }
    extra_.push_back({*fmt, kept});
    extra_.back().format.ptd = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override {
    if (!out) return E_INVALIDARG;
    if (direction != DATADIR_GET) return E_NOTIMPL;
    std::vector<FORMATETC> formats{{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}};
    for (auto& e : extra_) formats.push_back(e.format);
    return ::SHCreateStdEnumFmtEtc(static_cast<UINT>(formats.size()), formats.data(), out);
  }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

 private:
  struct Extra {
    FORMATETC format;
    STGMEDIUM medium;
  };
  std::vector<std::wstring> paths_;
  std::vector<Extra> extra_;
};

}  // namespace

ComPtr<IDataObject> FileListDataObject(const std::vector<std::wstring>& paths) {
  auto object = MakeComObject<FileListData>(paths);
  ComPtr<IDataObject> data;
  object->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(data.put()));
  return data;
}

namespace {
class ButtonDropSourceImpl final : public ComObject<IDropSource> {
public:
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
    if (escape) return DRAGDROP_S_CANCEL;
    if (!(keys & (MK_LBUTTON | MK_RBUTTON))) return DRAGDROP_S_DROP;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};
}  // namespace

ComPtr<IDropSource> ButtonDropSource() {
  return ComPtr<IDropSource>::attach(MakeComObject<ButtonDropSourceImpl>().detach());
}

std::int16_t DropButton(DWORD keys) { return (keys & MK_RBUTTON) ? 2 : ((keys & MK_MBUTTON) ? 4 : 1); }

std::int16_t DropShift(DWORD keys) {
  return static_cast<std::int16_t>(((keys & MK_SHIFT) ? 1 : 0) | ((keys & MK_CONTROL) ? 2 : 0) |
                                   ((keys & MK_ALT) ? 4 : 0));
}

POINT DropPoint(HWND window, POINTL screen) {
  POINT p{screen.x, screen.y};
  if (window) ::ScreenToClient(window, &p);
  return p;
}

}  // namespace nv
