#pragma once
// CDropDown: a combo field. An edit box sits inside an owner window that
// the drop-down paints (frame and drop button); the list of stored entries
// opens in a popup owned by the field's top-level window, placed on the
// field's monitor under the field (or above it near the bottom).
#include "controls/listex/CListEx.h"
#include "controls/ux/Colors.h"
#include "toolbar/tooltip/CBalloonToolTip.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include <versionhelpers.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nv {

struct DropDownEvents {
  std::function<void()> Change;                       // the text changed
  std::function<void()> Click;                        // an entry was chosen without confirming
  std::function<void(bool& isOpen)> OpenChanged;      // after every opening and closing
  std::function<void(bool& cancel, std::wstring& text, int& shift)> Confirming;
  std::function<void(int& keyCode, int& shift, bool& cancel)> KeyDown;
  // The part of the field under the mouse changed: 1 frame, 2 left of the
  // text, 3 text, 4 drop button (0 when the mouse left).
  std::function<void(long& part, float& x, float& y)> HoverChanged;
  std::function<void(long& part, int& button, int& shift, float& x, float& y)> OwnerMouseDown;
  // With custom icons the form draws the field's icon at (x, y).
  std::function<void(long& itemIndex, std::wstring& itemTag, HDC dc, long& x, long& y)> DrawIcon;
};

class CDropDown {
public:
  CDropDown() = default;
  ~CDropDown() { Destroy(); }
  CDropDown(const CDropDown&) = delete;
  CDropDown& operator=(const CDropDown&) = delete;

  DropDownEvents events;

  // Makes `owner` (a child window of a form) the field.
  bool InitDropDown(HWND owner, const std::wstring& text = {}, bool listOnly = false,
                    bool staySubclassed = false, bool noFlipUp = false);
  void Destroy();
  HWND hWnd() const { return owner_; }
  HWND EditHwnd() const { return edit_ ? edit_->hWnd() : nullptr; }
  CEdit* Edit() { return edit_.get(); }
  HWND PopupHwnd() const { return popup_.get(); }
  CListEx* List() { return list_.get(); }

  // A location icon for the text at the left of the field (system image list).
  void SetShowIcon(bool on);
  long IconIndex() const { return iconIndex_; }
  // listIconA and listIconB go to the list's icon set-up (B: marks over the
  // icons of shortcuts); B also marks a field whose location carries a "|"
  // filter, C an existing file while "ABOpenFiles" is on.
  void SetIconOptions(bool listIconA, bool listIconB, bool customIcons, bool iconOptionC, bool iconOptionD,
                      bool showIcon);
  bool ListIconB() const { return listIconB_; }
  bool IconOptionC() const { return iconOptionC_; }
  // The location parser's flags and the folder relative texts start from.
  void SetParseFlags(long flags) { parseFlags_ = flags; }
  long ParseFlags() const { return parseFlags_; }
  void SetIconContext(const std::wstring& folder) { iconContext_ = folder; }
  const std::wstring& IconContext() const { return iconContext_; }
  // The marks over the icon now: bit 0 the filter mark, bit 1 the file mark.
  long IconMarks() const { return iconMarks_; }
  // Resolves the icon and its marks for the current text again (after a
  // setting they depend on changed).
  void RefreshIcon();

  // Look: the drop button's edge, the frame and the font.
  void SetButtonOnLeft(bool v);
  bool ButtonOnLeft() const { return buttonOnLeft_; }
  // The visual-style frame (themed, when styles are on) or the owner's
  // classic single border.
  void SetBorder(bool force, bool themed);
  bool ThemedFrame() const { return themedFrame_; }
  long FrameWidth() const { return frameWidth_; }
  // Style 0: the visual-style edit frame; any other: a flat frame in `colour`
  // (4 and 5: one pixel in the window colour).
  void SetFrameStyle(long style, Color colour, bool redraw);
  long FrameStyle() const { return frameStyle_; }
  Color FrameColor() const { return frameColor_; }
  // After a theme change (light/dark): border, colours and frame again.
  void RefreshTheme(bool themed, long frameStyle, Color frameColour);
  COLORREF BackColor() const { return backColor_; }
  COLORREF ForeColor() const { return foreColor_; }
  // Fonts: a named font (size in points; 0 keeps the size) or the font of
  // another window; both fit the height to the font.
  void SetFontByName(const std::wstring& name, float size);
  void SetFontFrom(HWND source);
  HFONT Font() const;
  // Height from the font: text height + 8 (at least icon + 4) + `extra`;
  // kKeepExtraHeight keeps the extra height set before.
  static constexpr long kKeepExtraHeight = -2147483647L - 1;
  void FitHeight(long extra);
  void SetEditCenterY(long y) { editCenterY_ = y; }

  // A fixed icon from the program's images: "light|dark" keys while the
  // text is empty, then "|light|dark" for a text ("A|B|C|D").
  void SetIconSpec(const std::wstring& spec);
  void SetIconIsImage(bool v) { iconIsImage_ = v; }
  void SetIconScale(double v) { iconScale_ = v; }
  void SetCustomIcons(bool v) { customIcons_ = v; }
  // The image key the field shows now (empty: none).
  std::wstring CurrentIconKey() const;
  // Draws an image key of the program's image pool; unset (or false), the
  // field draws a plain stand-in frame in its place.
  static std::function<bool(HDC dc, const std::wstring& key, int x, int y, int size, double scale)> DrawPoolImage;

  // The field's tip: line > 0 replaces only that line (1-based) of the tip
  // with the first line of `text`; otherwise the whole tip, shown when the
  // "ShowToolTips" setting is 1.
  void SetToolTipText(long line, const std::wstring& text);
  const std::wstring& ToolTipText() const { return toolTip_.Text(); }
  HWND ToolTipHwnd() const { return toolTip_.hWnd(); }
  // The tip takes the field's font at the "TooltipZoom" percentage.
  void ApplyToolTipFont();

  // Placeholder shown while the text is empty.
  void SetCueText(const std::wstring& text);

  // Geometry, in pixels of the form; margins lie between the asked-for
  // rectangle and the painted field.
  void SetMargins(long top, long right, long bottom, long left);
  bool MoveTo(long x, long y);
  void SetWidth(long width);
  long Left() const;
  long Top() const;
  long Height() const;

  // Text.
  std::wstring Text() const;
  void SetText(const std::wstring& text);
  std::wstring Value() const;
  void SetTrimText(bool v) { trimText_ = v; }
  void SetRestoreText(const std::wstring& t) { restoreText_ = t; }
  const std::wstring& RestoreText() const { return restoreText_; }

  // Stored entries (history), optionally with fixed entries above a separator.
  long ItemCount() const { return static_cast<long>(items_.size()); }
  const std::vector<std::wstring>& Items() const { return items_; }
  void SetItems(const std::vector<std::wstring>& entries, long firstIndex = 0);
  void SetItemsFromText(const std::wstring& list, const std::wstring& separator);
  // The entries from `firstIndex` of `out` on (earlier slots empty).
  void GetItems(std::vector<std::wstring>& out, long firstIndex) const;
  void SetSeparator(const std::wstring& text) { separatorText_ = text; }
  // The separator with the colours of the fixed entries above it and of the
  // separator row itself (text, back; kNoColour: the list's own).
  static constexpr COLORREF kNoColour = CLR_INVALID;
  void SetSeparator(const std::wstring& text, COLORREF fixedText, COLORREF fixedBack) {
    separatorText_ = text;
    fixedTextColour_ = fixedText;
    fixedBackColour_ = fixedBack;
  }
  long SeparatorIndex() const { return separatorIndex_; }
  void SetMaxItems(long n) { maxItems_ = n; }
  void SetNewestFirst(bool v) { newestFirst_ = v; }
  bool NewestFirst() const { return newestFirst_; }
  long MaxStoredItems() const { return separatorIndex_ > -1 ? maxItems_ + separatorIndex_ + 1 : maxItems_; }
  void InsertItem(const std::wstring& text, long position);
  long FindItem(const std::wstring& text, bool moveToTop);
  void AddToHistory(const std::wstring& text, bool trim);

  // Behaviour switches.
  // No drop button is drawn and none is reserved (a field without a list);
  // set before InitDropDown or re-laid out at once.
  void SetHideButton(bool v);
  bool HideButton() const { return hideButton_; }
  // Up, Down, Page Up and Page Down stay with the edit box while the list is
  // closed instead of stepping through the entries.
  void SetKeepArrowKeys(bool v) { keepArrowKeys_ = v; }
  bool KeepArrowKeys() const { return keepArrowKeys_; }
  // Enter with the list open confirms the chosen entry; the item menu's
  // "Go to" confirms; Enter with the list closed confirms.
  void SetConfirmOptions(bool onEnterOpen, bool fromMenu, bool onEnter) {
    confirmOnEnterOpen_ = onEnterOpen;
    confirmFromMenu_ = fromMenu;
    confirmOnEnter_ = onEnter;
  }
  bool ConfirmOnEnter() const { return confirmOnEnter_; }
  bool ConfirmOnEnterOpen() const { return confirmOnEnterOpen_; }
  bool ConfirmFromMenu() const { return confirmFromMenu_; }
  struct Behaviour {
    bool listOptionA = false, listOptionB = false;       // hover selection, light selection in the list
    bool selectAllOnKeyFocus = false, selectAllOnClickFocus = false, selectAllOnSet = false;
    bool selectMatchOnOpen = false;                      // the open list selects the entry matching the text
    bool matchMode = false;                              // with it, an entry beginning with the text matches
    bool suggestOneChar = false, escRestores = false, keepSelectionOnFocus = false;
  };
  void SetBehaviour(const Behaviour& b) { behaviour_ = b; }
  const Behaviour& GetBehaviour() const { return behaviour_; }
  // Typing help: suggestions rebuilt on every change, their text colour and
  // match mode (1 anywhere, 0 from the beginning), and their source.
  void SetSuggestOnChange(bool v) { suggestOnChange_ = v; }
  bool SuggestOnChange() const { return suggestOnChange_; }
  void SetSuggestColor(COLORREF c) { suggestColor_ = c; }
  COLORREF SuggestColor() const { return suggestColor_; }
  void SetSuggestMode(long mode) { suggestMode_ = mode; }
  long SuggestMode() const { return suggestMode_; }
  void SetSuggestOptions(long source, bool listFlag, bool onType) {
    suggestSource_ = source;
    suggestListFlag_ = listFlag;
    suggestOnType_ = onType;
  }
  long SuggestSource() const { return suggestSource_; }
  bool SuggestOnType() const { return suggestOnType_; }

  // The list.
  bool IsOpen() const { return isOpen_; }
  bool FlippedUp() const { return flippedUp_; }
  void SetListSize(long maxRows, long minWidth) { maxRows_ = maxRows; minListWidth_ = minWidth; }
  void ShowList(const std::vector<std::wstring>& entries);
  void DropDown(int direction, bool cycle);
  bool CloseList(bool keepFocus);
  void Confirm(int shift);
  long ItemIndex() const { return itemIndex_; }
  long HoverPart() const { return hoverPart_; }

private:
  static LRESULT CALLBACK OwnerProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  void EditKeyDown(int& keyCode, int& shift);
  static LRESULT CALLBACK FormProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  void Subclass(bool on);
  void PaintField(HDC dc);
  void Layout();
  RECT ButtonRect() const;
  void ChooseEntry(long index, bool confirm);
  bool IsCursorOver(HWND h) const;
  void FindSeparator();
  void FocusField();
  long HitTest(int x, int y) const;
  long hoverPart_ = 0;
  bool trackingMouse_ = false;
  bool FieldHasFocus() const;

  HWND owner_ = nullptr;
  HWND form_ = nullptr;
  std::unique_ptr<CEdit> edit_;
  UniqueWindow popup_;
  std::unique_ptr<CListEx> list_;
  std::unique_ptr<CListEx> retired_;  // a closed list, kept until its own handler has returned
  std::vector<std::wstring> items_;
  std::wstring separatorText_, restoreText_;
  long separatorIndex_ = -1, maxItems_ = 64, maxRows_ = 8, minListWidth_ = 150, itemIndex_ = 0;
  bool newestFirst_ = false, trimText_ = false, listOnly_ = false, staySubclassed_ = false;
  bool noFlipUp_ = false, flippedUp_ = false, isOpen_ = false, closing_ = false, formSubclassed_ = false;
  bool settingText_ = false;
  bool hideButton_ = false, keepArrowKeys_ = false;
  bool confirmOnEnterOpen_ = false, confirmFromMenu_ = false, confirmOnEnter_ = true;
  Behaviour behaviour_;
  bool suggestOnChange_ = false, suggestListFlag_ = false, suggestOnType_ = false;
  COLORREF suggestColor_ = 0;
  long suggestMode_ = 0, suggestSource_ = 0;
  COLORREF fixedTextColour_ = kNoColour, fixedBackColour_ = kNoColour;
  long SelectMatchingRow(const std::vector<std::wstring>& entries) const;
  void SelectWholeText();
  bool showIcon_ = false;
  long iconIndex_ = -5;  // -5: no icon
  std::wstring parsedIconKey_;  // the parser's own-image key for the text
  long iconMarks_ = 0;
  bool listIconA_ = false, listIconB_ = false, iconOptionC_ = false, iconOptionD_ = false;
  long parseFlags_ = 6;
  std::wstring iconContext_;
  void DrawIconMarks(HDC dc, long x, long y, long size);
  HIMAGELIST systemImageList_ = nullptr;
  long IconSize() const { return ::GetSystemMetrics(SM_CXSMICON); }
  long buttonWidth_ = 0;
  long marginLeft_ = 0, marginTop_ = 0, marginRight_ = 0, marginBottom_ = 0;
  RECT FieldRect() const;
  double wheelRemainder_ = 0;
  bool buttonOnLeft_ = false, themedFrame_ = true;
  // 1: the flat button of Windows 10 and later.
  long buttonStyle_ = ::IsWindows10OrGreater() ? 1 : 0;
  long frameStyle_ = 0, frameWidth_ = 0, extraHeight_ = 0, editCenterY_ = 0;
  Color frameColor_ = static_cast<Color>(0x80000000u | COLOR_3DSHADOW);
  COLORREF backColor_ = ::GetSysColor(COLOR_WINDOW), foreColor_ = ::GetSysColor(COLOR_WINDOWTEXT);
  HFONT font_ = nullptr;
  CBalloonToolTip toolTip_;
  std::wstring iconSpec_;
  bool iconIsImage_ = false, customIcons_ = false;
  double iconScale_ = 1.0;
  void PaintIcon(HDC dc, long x, long y);
  bool HasIcon() const { return showIcon_ || !iconSpec_.empty() || customIcons_; }  // set through WM_SETFONT on the owner; not ours to delete
  long TextHeight() const;
};

}  // namespace nv
