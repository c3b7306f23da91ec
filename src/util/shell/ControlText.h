#pragma once
// Control captions in the interface language's character set, text
// measuring, image-list drawing, the help file and the application-wide
// mouse pointer.
#include "platform/Win.h"

#include <functional>
#include <string>
#include <string_view>

namespace nv {

// What the language-file reader sets.
struct InterfaceCodePage {
  unsigned codePage = 0;   // 0: none applies
  int charset = 1;
  bool languageActive = false;
  bool codePageApplied = false;
};
InterfaceCodePage& InterfaceLanguage();

std::wstring ToCodepageStr(std::wstring_view text, unsigned codePage, bool rawCut, bool raw);

// A control whose caption, font character set and tooltip can be set.
class CaptionTarget {
public:
  virtual ~CaptionTarget() = default;
  virtual std::wstring Caption() const = 0;
  virtual void SetCaption(const std::wstring& text) = 0;
  virtual int FontCharset() const = 0;
  virtual void SetFontCharset(int charset) = 0;
  virtual void SetToolTipText(const std::wstring& text) = 0;
};
void SetCtlCaption(CaptionTarget& control, const std::wstring& text, bool noConversion = false,
                   bool alsoTooltip = false);

// A window's text and font as a CaptionTarget. A font in another character
// set is made once per face and kept for the program run (windows do not
// own their fonts). The tooltip goes to setToolTip when one is given.
class WindowCaption : public CaptionTarget {
public:
  explicit WindowCaption(HWND control, std::function<void(const std::wstring&)> setToolTip = {})
      : hwnd_(control), setToolTip_(std::move(setToolTip)) {}
  std::wstring Caption() const override;
  void SetCaption(const std::wstring& text) override;
  int FontCharset() const override;
  void SetFontCharset(int charset) override;
  void SetToolTipText(const std::wstring& text) override;
private:
  HWND hwnd_;
  std::function<void(const std::wstring&)> setToolTip_;
};

int CalcTextWidth(HDC dc, std::wstring_view text);
int GetTextExtentWidth(HDC dc, std::wstring_view text);
void ImageListDraw(HIMAGELIST list, int index, HDC dc, int x, int y);

// A message box owned by a form: the text is translated and its
// placeholders filled with v1..v3.
int MsgBoxForm(HWND ownerForm, const std::wstring& text, UINT style, const std::wstring& title = {},
               const std::wstring& v1 = {}, const std::wstring& v2 = {}, const std::wstring& v3 = {});

// The program's help file and the help window last opened.
std::wstring& HelpFilePath();
HWND& HelpWindow();
void HtmlHelpShowDefault();
void HtmlHelpShow(int context);

// Application-wide pointer shapes.
enum ScreenPointer : short { kPointerDefault = 0, kPointerMove = 5, kPointerHourglass = 11, kPointerArrowHourglass = 13 };
// Switches the pointer; returns whether it already had `shape`.
bool SetScreenPointer(bool on, short shape);
short CurrentScreenPointer();

// Shows the busy shape for a scope and switches back on every exit path,
// but only when it was the one that set it.
class BusyPointerScope {
public:
  explicit BusyPointerScope(short shape = kPointerArrowHourglass) : wasSet_(SetScreenPointer(true, shape)) {}
  ~BusyPointerScope() { if (!wasSet_) SetScreenPointer(false, kPointerArrowHourglass); }
  BusyPointerScope(const BusyPointerScope&) = delete;
  BusyPointerScope& operator=(const BusyPointerScope&) = delete;
private:
  bool wasSet_;
};

}  // namespace nv
