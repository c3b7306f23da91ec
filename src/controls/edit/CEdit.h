#pragma once
// The program's edit field: one Windows EDIT window, placed on a parent or
// hosted inside a HostWindow, with a one-step undo, word deletion, triple
// click, case conversion, surrounding, rename keys, paste filters, themed
// colours and optional obfuscation of the shown text.
#include "controls/forms/HostWindow.h"
#include "controls/forms/Subclass.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include <functional>
#include <string>

namespace nv {

inline constexpr int kKeep = static_cast<int>(0x80000000);  // geometry: keep the current value

class CEdit {
public:
  // Events; parameters are references so a handler can change them.
  struct Events {
    std::function<void()> Change, DblClick, GotFocus, LostFocus;
    std::function<void(int& keyCode, int& shift)> KeyDown, KeyUp;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(bool& cancel)> GotFocusByMouse;
    std::function<void(int& button, int& shift, float& x, float& y)> MouseDown;
    std::function<void(int& button, int& shift, float& x, float& y, bool& cancel)> MouseUp;
    // Ctrl+F (findNext false) and F3 / Shift+F3 in hosted fields that allow finding.
    std::function<void(bool findNext, bool backwards)> FindRequested;
  };
  struct Insets { int left, top, right, bottom; };

  CEdit();
  CEdit(const CEdit&) = delete;
  CEdit& operator=(const CEdit&) = delete;
  ~CEdit();

  Events& events() noexcept { return events_; }

  // kind: 0 one line, sunken; 1 multi-line with both scroll bars; 2 word wrap
  // with vertical scroll bar; 3 word wrap, auto scroll; 4 one line, border;
  // 5 multi-line centred, border; 6 word wrap, no border; 7 word wrap with
  // vertical scroll bar, no border; 8 one line, no border.
  // Without host: a, b, c, d are left, top, width, height in the parent;
  // with host: the insets of the EDIT window inside the host.
  int CreateEdit(HWND parent, int kind, int margin, int a, int b, int c, int d, int unused,
                 bool visible, const std::wstring& text, HostWindow* host = nullptr,
                 bool keepHostLook = false, bool allowFind = false, bool followDarkMode = false,
                 bool noScale = false);

  HWND hWnd() const noexcept { return editWnd_.get(); }
  HostWindow* host() const noexcept { return host_; }

  void SetFont(float size, const std::wstring& name);
  void SetFontFromWindow(HWND wnd);
  int LeftMargin() const;
  COLORREF ForeColor() const noexcept { return foreColor_; }
  void ForeColor(COLORREF c) noexcept { foreColor_ = c; }
  COLORREF BackColor() const noexcept { return backColor_; }
  void BackColor(COLORREF c) noexcept { backColor_ = c; }
  void SetBackColor(COLORREF c, bool redraw = true);
  bool Enabled() const;
  void Enabled(bool on);
  bool ReadOnly() const noexcept { return readOnly_; }
  void ReadOnly(bool on);
  void MaxLength(int chars);
  void SetWordBreak(bool pathMode, bool on);
  void SelectAllOnFocus(bool on) noexcept { selectAllOnFocus_ = on; }
  void NormalisePastedBreaks(bool on) noexcept { normaliseBreaks_ = on; }
  void SetPasteOptions(bool firstOnly, bool swallowEnter, bool oneLine) noexcept;
  bool PastedLast() const noexcept { return pastedLast_; }
  void Visible(bool on);
  bool Active() const noexcept { return active_; }
  void Active(bool on);
  void FindText(bool findNext, bool backwards);
  void KeepReadable(bool on) noexcept { keepReadable_ = on; }
  void UseStoredText(bool on) noexcept { useStoredText_ = on; }
  void FilterControlChars(bool on) noexcept { filterControlChars_ = on; }
  void WordDeleteKeys(bool on) noexcept { wordDeleteKeys_ = on; }
  void TripleClickSelectAll(bool on) noexcept { tripleClickSelectAll_ = on; }

  std::wstring Text() const;
  void Text(const std::wstring& text);
  std::wstring TextOneLine() const;
  int TextLength() const;
  std::wstring WindowText() const;
  void SetTextKeepUndo(const std::wstring& text);
  const std::wstring& UndoText() const noexcept { return undoText_; }
  bool ShowsObfuscated() const noexcept { return showsObfuscated_; }

  void SetInsets(const Insets& in);
  void ShiftInsets(int delta);
  void InsetTop(int value);
  int Left() const noexcept { return left_; }
  int Top() const noexcept { return top_; }
  int Width() const noexcept { return width_; }
  int Height() const noexcept { return height_; }
  void Top(int v) { Move(kKeep, v, kKeep, kKeep); }
  void Width(int v) { Move(kKeep, kKeep, v, kKeep); }
  void Height(int v) { Move(kKeep, kKeep, kKeep, v); }
  void Move(int left, int top, int width, int height, bool redraw = false);
  void HostFlag(bool on);

  bool HasFocus() const noexcept { return hasFocus_; }
  void SetFocus(bool toHost = false);

  // Editing keys (for owners' KeyDown handlers).
  void RenameKeyDown(int& keyCode, int shift, bool suppressAlt, bool isFileName, bool multiLine);
  bool HandleKey(int keyCode, int shift);
  bool ConvertOrSurround(int mode, int charCode);
  bool PasteOneLine();
  bool PasteNormalised();

  void SetSel(int start, int length, bool caretAtEnd = false);
  std::wstring SelText() const;
  void SelText(const std::wstring& text);
  void CaretToEnd();
  void SetCaret(int pos);
  void ScrollCaret();
  int SelLength() const;
  int SelStart() const;
  void SelStart(int v);
  int SelEnd() const;
  void SelEnd(int v);
  void GetSel(int& start, int& end) const;
  int CaretLine() const;
  int FirstVisibleLine() const;
  void LineScroll(int lines);
  int LineCount() const;
  void SetTabStop(int width);
  bool IsMultiLine() const noexcept { return isMultiLine_; }

  // The find state that the find dialog keeps per field.
  std::wstring FindWhat;
  bool MatchCase = false, WholeWord = false;

private:
  bool WindowProc(HWND, UINT, WPARAM, LPARAM, LRESULT& result);
  bool HostWindowProc(HWND, UINT, WPARAM, LPARAM, LRESULT& result);
  bool OnKeyDown(UINT msg, WPARAM& wp);
  bool OnChar(WPARAM wp);
  bool DeleteWord(bool forward);
  void Subclass();
  void Unsubclass();

  Events events_;
  bool hasHost_ = false;
  HostWindow* host_ = nullptr;
  UniqueWindow editWnd_;
  HFONT fontHandle_ = nullptr;
  COLORREF foreColor_ = 0, backColor_ = 0;
  int margin_ = 0;
  bool active_ = false, readOnly_ = false, selectAllOnFocus_ = false, normaliseBreaks_ = false;
  bool pasteAsOneLine_ = false, pasteFirstOnly_ = false, swallowEnter_ = false, allowFind_ = false;
  bool pastedLast_ = false, wordBreakOn_ = false, wordBreakPath_ = false;
  bool filterControlChars_ = true, wordDeleteKeys_ = true, tripleClickSelectAll_ = true;
  DWORD lastDblClickTime_ = 0;
  bool isMultiLine_ = false, hasFocus_ = false, focusingEdit_ = false, focusByClick_ = false;
  std::wstring undoText_;
  bool keepReadable_ = false, showsObfuscated_ = false;
  std::wstring storedText_;
  bool useStoredText_ = false;
  UniqueBrush backBrush_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  int insetLeft_ = 0, insetTop_ = 0, insetRight_ = 0, insetBottom_ = 0;
  HWND notifyWnd_ = nullptr;
  nv::Subclass notifySub_, editSub_;
};

}  // namespace nv
