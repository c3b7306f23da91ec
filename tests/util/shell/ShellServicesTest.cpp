#include "util/shell/ClipboardText.h"
#include "util/shell/ControlText.h"
#include "util/shell/MessagePump.h"
#include "util/shell/ShellHelpers.h"

#include "controls/dialogs/AnswerHook.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include "platform/Win.h"

#include <gtest/gtest.h>

#include <cstring>

namespace nv {
namespace {

uint32_t g_now = 1000;
bool g_input = false;
uint32_t FakeTicks() { return g_now; }
bool FakeInput() { return g_input; }

TEST(MessagePump, ThrottlesBySlotAndInput) {
  SetPumpSources(&FakeTicks, &FakeInput);
  g_now = 1000;
  EXPECT_FALSE(DoEventsThrottled(200, false, true));        // reset
  g_now = 1100;
  EXPECT_FALSE(DoEventsThrottled(200));
  g_now = 1300;
  EXPECT_TRUE(DoEventsThrottled(200));
  EXPECT_FALSE(DoEventsThrottled(200));                      // same moment: once
  EXPECT_EQ(PumpCount(), 1);
  // Slot 1 keeps its own rhythm.
  EXPECT_FALSE(DoEventsThrottled(200, false, true, false, 1));
  g_now = 1600;
  EXPECT_TRUE(DoEventsThrottled(200, false, false, false, 1));
  // Only on input: nothing without input, however long the wait.
  g_now = 90000;
  g_input = false;
  EXPECT_FALSE(DoEventsThrottled(200, true));
  g_input = true;
  EXPECT_TRUE(DoEventsThrottled(200, true));
  // Suspended while change notifications are handled.
  g_now = 200000;
  PumpSuspended() = true;
  EXPECT_FALSE(DoEventsThrottled(200));
  PumpSuspended() = false;
  // A stamp in the future (counter wrapped) is pulled back to now.
  int32_t stamp = 500000;
  ClampTickStamp(stamp);
  EXPECT_EQ(stamp, 200000);
  SetPumpSources(nullptr, nullptr);
}

// Long loops hand every message to the same filter as the main loop (a key
// taken there never reaches the control), and leave a quit for the main loop.
int g_dispatched = 0, g_filtered = 0;
LRESULT CALLBACK CountingProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
  if (msg == WM_APP || msg == WM_APP + 1) ++g_dispatched;
  return ::DefSubclassProc(h, msg, wp, lp);
}

TEST(MessagePump, LongLoopsFilterMessagesAndKeepTheQuit) {
  int& dispatched = g_dispatched;
  int& filtered = g_filtered;
  dispatched = filtered = 0;
  UniqueWindow w(::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
  ASSERT_TRUE(w);
  ::SetWindowSubclass(w.get(), &CountingProc, 1, 0);
  SetMessageFilter([](MSG& m) {
    if (m.message != WM_APP) return false;
    ++g_filtered;
    return true;
  });
  ::PostMessageW(w.get(), WM_APP, 0, 0);
  ::PostMessageW(w.get(), WM_APP + 1, 0, 0);
  ::PostQuitMessage(7);
  DoEventsSleep(false);
  SetMessageFilter(nullptr);
  EXPECT_EQ(filtered, 1);
  EXPECT_EQ(dispatched, 1) << "only the message the filter left";
  MSG quit{};
  EXPECT_TRUE(::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 7u);
}

TEST(MessagePump, NumericHelpers) {
  EXPECT_EQ(HiLoToDouble(-1, 0), 4294967295.0);
  EXPECT_EQ(HiLoToDouble(0, 1), 4294967296.0);
  EXPECT_EQ(ClampLong(10, 5, 1), 10);
  EXPECT_EQ(ClampLong(1, 5, 10), 5);
  EXPECT_EQ(MaxLong(3, 3), 3);
  int32_t a = 1, b = 2;
  SwapLong(a, b);
  EXPECT_EQ(a * 10 + b, 21);
}

int g_desktopCalls = 0;
HRESULT WINAPI CountingDesktop(IShellFolder** out) {
  ++g_desktopCalls;
  return ::SHGetDesktopFolder(out);
}

TEST(ShellHelpers, DesktopFolderAskedOnceAndStrings) {
  ComApartment com;
  SetDesktopFolderSource(&CountingDesktop);
  ComPtr<IShellFolder> a, b;
  EXPECT_EQ(GetDesktopFolder(a), S_OK);
  EXPECT_EQ(GetDesktopFolder(b), S_OK);
  EXPECT_EQ(g_desktopCalls, 1);
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(StrFromPtrW(nullptr), L"");
  EXPECT_EQ(StrFromPtrW(L""), L"");
  EXPECT_EQ(StrFromPtrW(L"abc"), L"abc");
  STRRET r{};
  r.uType = STRRET_CSTR;
  std::strcpy(r.cStr, "ansi");
  EXPECT_EQ(StrRetToText(r, false), L"ansi");
  r.uType = STRRET_WSTR;
  r.pOleStr = static_cast<LPWSTR>(::CoTaskMemAlloc(8));
  std::memcpy(r.pOleStr, L"ab", 6);
  EXPECT_EQ(StrRetToText(r, true), L"ab");
  a.reset();
  b.reset();
  SetDesktopFolderSource(nullptr);
}

TEST(ControlText, ScreenPointerReportsItsPreviousShape) {
  SetScreenPointer(false, kPointerArrowHourglass);
  EXPECT_FALSE(SetScreenPointer(true, kPointerArrowHourglass));
  EXPECT_TRUE(SetScreenPointer(true, kPointerArrowHourglass));
  SetScreenPointer(false, kPointerArrowHourglass);
  EXPECT_EQ(CurrentScreenPointer(), kPointerDefault);
  {
    BusyPointerScope outer;
    {
      BusyPointerScope inner;  // did not set it: leaves it alone
    }
    EXPECT_EQ(CurrentScreenPointer(), kPointerArrowHourglass);
  }
  EXPECT_EQ(CurrentScreenPointer(), kPointerDefault);
  try {
    BusyPointerScope busy;
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(CurrentScreenPointer(), kPointerDefault);
}

struct FakeControl : CaptionTarget {
  std::wstring caption, tip;
  int charset = 0, charsetSets = 0;
  std::wstring Caption() const override { return caption; }
  void SetCaption(const std::wstring& t) override { caption = t; }
  int FontCharset() const override { return charset; }
  void SetFontCharset(int c) override { charset = c; ++charsetSets; }
  void SetToolTipText(const std::wstring& t) override { tip = t; }
};

TEST(ControlText, CaptionsInTheLanguageCodePage) {
  EXPECT_EQ(ToCodepageStr(L"", 1250, false, false), L"");
  EXPECT_EQ(ToCodepageStr(L"\u010d", 1250, true, false), std::wstring(1, wchar_t(0xE8)));
  FakeControl c;
  InterfaceLanguage() = InterfaceCodePage{};
  SetCtlCaption(c, L"\u010capek", false, true);
  EXPECT_EQ(c.caption, L"\u010capek");
  EXPECT_EQ(c.charsetSets, 0);
  InterfaceLanguage() = InterfaceCodePage{1250, 238, true, true};
  SetCtlCaption(c, L"\u010capek", false, true);
  EXPECT_EQ(c.charset, 238);
  EXPECT_EQ(c.caption, ToCodepageStr(L"\u010capek", 1250, false, false));
  EXPECT_EQ(c.tip, c.caption);
  InterfaceLanguage() = InterfaceCodePage{};
}

TEST(ControlText, CaptionsOfRealWindows) {
  HWND label = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(label);
  std::wstring tip;
  WindowCaption caption(label, [&](const std::wstring& t) { tip = t; });
  InterfaceLanguage() = InterfaceCodePage{1250, EASTEUROPE_CHARSET, true, true};
  SetCtlCaption(caption, L"\u010capek", false, true);
  EXPECT_EQ(caption.FontCharset(), EASTEUROPE_CHARSET);
  EXPECT_EQ(caption.Caption(), ToCodepageStr(L"\u010capek", 1250, false, false));
  EXPECT_EQ(tip, caption.Caption());
  InterfaceLanguage() = InterfaceCodePage{};
  SetCtlCaption(caption, L"plain");
  EXPECT_EQ(caption.Caption(), L"plain");
  ::DestroyWindow(label);
}

TEST(ControlText, MessageBoxOwnedByAForm) {
  std::wstring seen;
  SetAnswerHook([&](const ModalQuestion& q) -> std::optional<int> {
    seen = std::wstring(q.text);
    return IDNO;
  });
  EXPECT_EQ(MsgBoxForm(nullptr, L"Delete <$file>?", MB_YESNO, L"Norvanta", L"a.txt"), IDNO);
  EXPECT_NE(seen.find(L"a.txt"), std::wstring::npos);
  SetAnswerHook(nullptr);
}

TEST(ControlText, MeasuringAndDrawing) {
  UniqueDC dc(::CreateCompatibleDC(nullptr));
  ASSERT_TRUE(dc);
  EXPECT_EQ(CalcTextWidth(dc.get(), L""), 0);
  EXPECT_EQ(GetTextExtentWidth(dc.get(), L""), 0);
  // No prefix processing: "&" is measured like any other character.
  EXPECT_EQ(CalcTextWidth(dc.get(), L"a&&b"), GetTextExtentWidth(dc.get(), L"a&&b"));
  EXPECT_GT(CalcTextWidth(dc.get(), L"a&b"), CalcTextWidth(dc.get(), L"ab"));
  ImageListDraw(nullptr, -1, dc.get(), 0, 0);  // draws nothing, does not fail
}

TEST(ClipboardText, TextAndFileListsStayInsideTheBlock) {
  HWND owner = ::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_TRUE(owner);
  // Text without a terminating zero: read up to the end of the block only.
  {
    ClipboardGuard clip(owner);
    ASSERT_TRUE(clip.isOpen());
    ::EmptyClipboard();
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, 4 * sizeof(wchar_t));
    {
      GlobalLockGuard<wchar_t> lock(h);
      for (int i = 0; i < 4; ++i) lock.get()[i] = L'x';
    }
    ::SetClipboardData(CF_UNICODETEXT, h);
  }
  std::wstring text = ClipboardToText();
  EXPECT_LE(text.size(), 4u);  // never read beyond the block
  EXPECT_EQ(text.find_first_not_of(L'x'), std::wstring::npos);
  // A file list.
  {
    ClipboardGuard clip(owner);
    ::EmptyClipboard();
    const wchar_t files[] = L"C:\\a.txt\0C:\\b c.txt\0";
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + sizeof files);
    {
      GlobalLockGuard<unsigned char> lock(h);
      auto* df = reinterpret_cast<DROPFILES*>(lock.get());
      df->pFiles = sizeof(DROPFILES);
      df->fWide = TRUE;
      std::memcpy(lock.get() + sizeof(DROPFILES), files, sizeof files);
    }
    ::SetClipboardData(CF_HDROP, h);
  }
  EXPECT_EQ(ClipboardToText(L"\r\n"), L"C:\\a.txt\r\nC:\\b c.txt");
  EXPECT_EQ(ClipboardToText(L"\r\n", true), L"C:\\a.txt");
  {
    ClipboardGuard clip(owner);
    ::EmptyClipboard();
  }
  EXPECT_EQ(ClipboardToText(), L"");
  ::DestroyWindow(owner);
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {

// A folder that answers only GetDetailsOf, with the record kind a test picks.
class DetailsFolder : public IShellFolder2 {
public:
  UINT kind = STRRET_WSTR;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override { *out = nullptr; return E_NOINTERFACE; }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE ParseDisplayName(HWND, IBindCtx*, LPWSTR, ULONG*, PIDLIST_RELATIVE*, ULONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumObjects(HWND, SHCONTF, IEnumIDList**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE BindToObject(PCUIDLIST_RELATIVE, IBindCtx*, REFIID, void**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE BindToStorage(PCUIDLIST_RELATIVE, IBindCtx*, REFIID, void**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE CompareIDs(LPARAM, PCUIDLIST_RELATIVE, PCUIDLIST_RELATIVE) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE CreateViewObject(HWND, REFIID, void**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetAttributesOf(UINT, PCUITEMID_CHILD_ARRAY, SFGAOF*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetUIObjectOf(HWND, UINT, PCUITEMID_CHILD_ARRAY, REFIID, UINT*, void**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetDisplayNameOf(PCUITEMID_CHILD, SHGDNF, STRRET*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetNameOf(HWND, PCUITEMID_CHILD, LPCWSTR, SHGDNF, PITEMID_CHILD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetDefaultSearchGUID(GUID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumSearches(IEnumExtraSearch**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetDefaultColumn(DWORD, ULONG*, ULONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetDefaultColumnState(UINT, SHCOLSTATEF*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetDetailsEx(PCUITEMID_CHILD, const SHCOLUMNID*, VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE MapColumnToSCID(UINT, SHCOLUMNID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetDetailsOf(PCUITEMID_CHILD, UINT column, SHELLDETAILS* d) override {
    if (column > 3) return E_INVALIDARG;
    d->str.uType = kind;
    if (kind == STRRET_WSTR) {
      d->str.pOleStr = static_cast<LPWSTR>(::CoTaskMemAlloc(6 * sizeof(wchar_t)));
      wcscpy(d->str.pOleStr, L"Size");
    } else if (kind == STRRET_CSTR) {
      strcpy(d->str.cStr, "Name");
    } else {
      d->str.uOffset = 2;
    }
    return S_OK;
  }
};

TEST(ShellHelpers, DetailTextByRecordKind) {
  DetailsFolder folder;
  std::wstring text = L"old";
  EXPECT_FALSE(GetFolderDetailText(&folder, nullptr, 9, text));  // no such column
  EXPECT_EQ(text, L"");
  EXPECT_TRUE(GetFolderDetailText(&folder, nullptr, 1, text));
  EXPECT_EQ(text, L"Size");
  folder.kind = STRRET_CSTR;
  EXPECT_TRUE(GetFolderDetailText(&folder, nullptr, 1, text));
  EXPECT_EQ(text, L"Name");
  folder.kind = STRRET_OFFSET;
  EXPECT_TRUE(GetFolderDetailText(&folder, nullptr, 1, text));
  EXPECT_EQ(text, L"");
}

}  // namespace
}  // namespace nv
