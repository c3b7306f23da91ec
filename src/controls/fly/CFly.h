#pragma once
// CFly: the program's one floating list. A host window of the main window
// is the popup itself (frame, shadow and back colour are drawn into it); a
// list box inside it holds a CListEx that looks like a menu. Owners fill it
// with entries, place it, show it and learn of the choice through `events`;
// after a choice the popup has already hidden itself.
#include "controls/forms/HostWindow.h"
#include "controls/listex/CListEx.h"
#include "controls/menus/PopupMenu.h"
#include "controls/ux/Colors.h"
#include "platform/Unique.h"
#include "toolbar/tooltip/CBalloonToolTip.h"
#include "platform/Win.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nv {

// Owner callbacks; arguments passed by reference may be changed and are
// read back. An owner sets them while it shows the popup and clears them
// (`events = {}`) when it lets go.
struct FlyEvents {
  // An entry was chosen (release or Enter); button 1 for Enter. Index -1
  // and key 0 when Enter found no current entry.
  std::function<void(long index, long& key, int& button, int& shift)> ItemClick;
  // The same, when the options ask for choices by text.
  std::function<void(const std::wstring& text, int& button, int& shift)> TextClick;
  std::function<void(long index, int& button, int& shift, bool& onIcon)> ItemRightClick;
  std::function<void(long& index, long& previous, bool& onIcon, int& button, int& shift)> ItemHover;
  // Hide is about to close the popup; cancel keeps it open.
  std::function<void(HWND& previousControl, bool& cancel)> BeforeHide;
};

// Option bits.
enum FlyOptions : long {
  kFlyCloseOnFocusLoss = 1,  // the popup hides when its list loses the focus
  kFlyChoiceByText = 4,      // choices arrive as TextClick instead of ItemClick
};

// A place for Move: missing values are filled with the host's current ones.
struct FlyPlace {
  std::optional<long> left, top, width, height;
};

class CFly {
public:
  CFly() = default;
  ~CFly();
  CFly(const CFly&) = delete;
  CFly& operator=(const CFly&) = delete;

  FlyEvents events;

  // Takes the host (a hidden child window of the main window) and builds
  // the list box and its tooltip inside it.
  void Init(HostWindow& host);
  void Clear(bool redraw);
  void Move(FlyPlace& place);
  void Move(long left, long top, long width, long height);
  // Position and size of the host in its parent's client pixels.
  long Left() const;
  long Top() const;
  long Width() const;
  long Height() const;
  HWND hWnd() const { return hostHwnd_; }

  void SetExternalVScroll(bool v) { externalVScroll_ = v; }
  void SetItemHeight(long px) { itemHeight_ = px; }
  void SetBackColor(Color c);
  void SetForeColor(Color c) { foreColor_ = c; }
  Color BackColor() const { return backColor_; }
  Color ForeColor() const { return foreColor_; }
  void SetSeparatorColor(Color c) { separatorColor_ = c; }
  void SetInputLocked(bool v);
  void SetSelectionColors(Color text, Color back);
  // Entries whose caption is among the first `count` texts get `color`
  // (with invert: the other entries do); for the next showing only.
  void SetMarkedItems(bool enable, const std::vector<std::wstring>& texts, long count, Color color, bool invert);
  void SetListMargins(long left, long top, long right, long bottom);
  // The one-pixel frame along the host's edge; with menuColors the host
  // takes the menu colours first. The list rectangle becomes the host less
  // three pixels on every side.
  void DrawFrame(bool menuColors);
  void SetVisible(bool show);
  bool Visible() const;
  void SetOptions(long options) { options_ = options; }
  long Options() const { return options_; }
  // The window that had the keyboard focus when the popup was last shown.
  HWND PreviousControl() const { return previousControl_; }
  void Hide();
  void SetToolTipText(const std::wstring& text);
  const std::wstring& ToolTipText() const { return toolTip_.Text(); }
  HWND ToolTipHwnd() const { return toolTip_.hWnd(); }
  void SetFont(const std::wstring& name, float size, bool bold, bool italic);
  void SetItems(const std::vector<PopupItem>& entries);
  void RefreshShadow();
  void SetShadow(bool v) { shadow_ = v; }
  bool Shadow() const { return shadow_; }
  // A wheel turn (notches, with the caller's remainder) for the list while
  // the popup is shown.
  void ForwardWheel(double& delta, double& remainder, bool& handled);

  // Read by owners and tests.
  CListEx* List() { return list_.get(); }
  HWND ListBoxHwnd() const { return listBox_.hwnd(); }
  RECT ListRect() const { return RECT{listLeft_, listTop_, listRight_, listBottom_}; }
  long ItemHeight() const { return itemHeight_; }

private:
  void BindList();
  void ListKeyDown(int keyCode, int shift);
  void ListMouseUp(int button, int shift, float x, float y, bool onIcon);
  void ListClick();
  void ListLostFocus();
  void SubclassListBox(bool on);
  static LRESULT CALLBACK ListBoxProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  void SetToolTipFont(float size, const std::wstring& name);
  void DrawShadow();
  void PaintHost(HDC dc, const RECT& rc);
  long CurrentKey() const;
  bool CurrentIsSeparator() const;

  HostWindow* host_ = nullptr;
  HWND hostHwnd_ = nullptr;
  HostWindow listBox_;
  std::unique_ptr<CListEx> list_;
  CBalloonToolTip toolTip_;
  UniqueFont font_, listFont_;

  long listLeft_ = 0, listTop_ = 0, listRight_ = 0, listBottom_ = 0;
  long itemHeight_ = 0;
  Color separatorColor_ = 0;
  bool externalVScroll_ = false;
  bool mouseUpSeen_ = false;
  bool inputLocked_ = false;
  Color selTextColor_ = 0, selBackColor_ = 0;
  bool markItems_ = false;
  std::vector<std::wstring> markTexts_;
  long markCount_ = 0;
  Color markColor_ = 0;
  bool markInvert_ = false;
  long options_ = 0;
  bool shadow_ = false;
  HWND previousControl_ = nullptr;
  // Counts the showings: a hide asked for by a focus loss applies only to
  // the showing it was asked in.
  WPARAM showing_ = 0;
  Color backColor_ = SysColorValue(COLOR_WINDOW);
  Color foreColor_ = SysColorValue(COLOR_WINDOWTEXT);
  bool bold_ = false, italic_ = false;

  // What the host paints: the frame drawn by DrawFrame (its size at that
  // moment) and the background captured under the shadow strips.
  std::optional<Color> frameColor_;
  SIZE frameSize_{};
  UniqueBitmap shadowStrips_;
  SIZE shadowBase_{};
};

}  // namespace nv
