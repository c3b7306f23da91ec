#pragma once
// The owner-drawn status bar: four sections (0..2 left to right, 2 the
// message section; 3 the overlay that covers the whole bar while shown),
// drawn into the host window's back buffer, with a small icon surface left
// of the message section. Clicks, double clicks and drags on a section are
// reported through StatusBarEvents.
#include "controls/forms/HostWindow.h"
#include "controls/ux/Colors.h"
#include "mainwindow/tabbar/BarToolTip.h"
#include "platform/Unique.h"
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace nv {

struct StatusSection {
  int Left = 0, Width = 0, Right = 0;
  Color TextColor = 0, SavedColor = 0;
  int IconIndex = -1;         // message section: pool index, 0 item icon or picture, -1 none
  bool RestoreColor = false;  // the next text puts SavedColor back
  bool Marked = false;
  std::int16_t TextKind = 0;  // not 0: the text is a path
  std::int16_t Alignment = 0; // 1: right-aligned
  bool AutoSize = false;
  int NeededWidth = 0;
  int Shift = 0;              // 0 or negative: borrowed from the left neighbour
  std::wstring Text, RawText, ToolTip, Icons, SubText;
};

struct StatusBarEvents {
  virtual ~StatusBarEvents() = default;
  virtual void MediaClick(std::int16_t& /*button*/, int /*x*/, int /*y*/, double& /*fraction*/, bool /*onButton*/) {}
  virtual void SectionClick(std::int32_t& /*section*/, std::int16_t& /*button*/, std::int16_t& /*shift*/, int& /*x*/,
                            int& /*y*/, std::int32_t /*msSincePress*/, bool& /*activatingClick*/, bool& /*dragged*/) {}
  virtual void SectionDblClick(std::int32_t& /*section*/) {}
  virtual void SectionDrag(std::int32_t& /*section*/, int /*dx*/, int /*dy*/) {}
};

class CStatusBar {
public:
  CStatusBar() = default;
  CStatusBar(const CStatusBar&) = delete;
  CStatusBar& operator=(const CStatusBar&) = delete;
  ~CStatusBar();

  void SetEvents(StatusBarEvents* events) { events_ = events; }
  // One line per message for the program's status log.
  std::function<void(const std::wstring& line)> AppendStatusLog;
  // Whether the main window is the foreground window (mouse moves are
  // followed only then); the real test is the default.
  std::function<bool()> IsAppActive;

  void AttachStatusBar(HostWindow* host, HostWindow* iconSurface, int smallIconSize);
  void CreateStatusToolTip();
  void SetToolTipText(const std::wstring& text);
  void ApplyStatusColors(HDC dc);

  // --- geometry and painting ---
  void PaintStatusBar(bool refresh);
  void PaintSection(int index, bool refresh, bool resetShift);
  bool LayoutStatusBar(const RECT& rc, bool force);
  void ArrangeSections(int left, int top, int width);
  void SetBarHeight(int pixels);
  int GetBarHeight() const;
  HWND HostWindowHandle() const { return host_ ? host_->hwnd() : nullptr; }
  void SetBarVisible(bool v);
  bool GetBarVisible() const;
  void SetStatusFont(float size, const std::wstring& fontName);
  void MoveIconSurface(int left, int top, int width, int height);
  // icon -2: nothing; -1: no icon. mode 1 shakes sideways, 2 up and down, 3 hops.
  void ShowSectionIcon(int icon, int mode);
  void ShowIconKey(const std::wstring& key);
  void SetIconPicture(HICON picture);  // null: none
  void PaintItemIcon(const std::wstring& path, int flags, bool small);
  void PaintCurrentItemIcon();
  void StepBusyIcon(bool reset);
  // Keeps a copy of the message section (and what the icon surface shows)
  // to put back later; discard forgets it.
  void SaveRestoreMessage(bool restore, bool discard);

  // --- sections ---
  void DefineSection(int index, int left, int width, bool setRight, bool autoSize);
  void SetSectionAutoSize(int index, bool value);
  void FormatSectionText(int index, const std::wstring& text, std::int16_t kind, const std::wstring& icons,
                         const std::wstring& subText, bool noResize);
  void SetSectionText(int index, const std::wstring& icons, const std::wstring& subText, std::int16_t kind,
                      bool noResize, bool noLog, const std::wstring& text);
  void SetSectionSubText(int index, const std::wstring& text);
  std::wstring GetSectionText(int index) const;  // checked: "" outside 0..3
  std::wstring AllSectionsText() const;
  void LogStatusLine();
  void SetNoLog(bool v) { noLog = v; }
  void SetLogPrefix(const std::wstring& v) { logPrefix = v; }
  void SetNoRefresh(bool v);
  const std::wstring& LastMessage() const { return lastMessage; }
  bool OverlayShown() const { return overlayShown; }
  void SetOverlayMode(bool value);
  bool GetOverlayMode() const { return overlayMode; }
  void ShowOverlayMessage(bool show, const std::wstring& text, const std::wstring& iconKey, Color color,
                          Color backColor, bool updateOnly);
  int SectionLeft(int index) const { return Sec(index).Left; }
  int SectionWidth(int index) const { return Sec(index).Width; }
  void SetSectionAlignment(int index, std::int16_t value) { Sec(index).Alignment = value; }
  void SetSectionColor(int index, bool temporary, bool repaint, Color color);
  void SetSectionToolTip(int index, const std::wstring& text);
  const std::wstring& GetSectionToolTip(int index) const { return Sec(index).ToolTip; }
  void SetSectionMarked(int index, bool v) { Sec(index).Marked = v; }
  bool GetSectionMarked(int index) const { return Sec(index).Marked; }
  int SectionFromPoint(double x) const;
  const StatusSection& Section(int index) const { return Sec(index); }

  // --- mouse (host pixels) ---
  void OnMouseDown(int button, unsigned shift, int x, int y);
  void OnMouseMove(int button, unsigned shift, int x, int y);
  void OnMouseUp(int button, unsigned shift, int x, int y);
  void OnMouseDblClick();

  // --- state read by tests ---
  int barHeight = 0, barWidth = 0, textTop = 0, textHeight = 0, smallIconSize = 16;
  bool overlayShown = false, overlayMode = false, noLog = false, noAutoSize = false, noRefresh = false;
  bool mediaShown = false, dblClicked = false, appActive = true, activatingClick = false, dragged = false;
  std::wstring lastMessage, logPrefix;
  Color separatorColor = 0, backColor = 0, overlaySavedColor = 0;
  double downX = -1, downY = -1;
  double lastPressX = -1;  // where the last left press was, kept for the double click
  std::uint32_t pressTick = 0;
  int toolTipSection = 0, overlayLeft = 0;
  // What the icon surface shows.
  enum class IconShown { None, PoolIndex, Key, Picture, Item, Busy };
  struct IconSurfaceState {
    IconShown kind = IconShown::None;
    int index = -1;  // pool index, or system image list index of an item
    std::wstring key;
    HICON picture = nullptr;
    bool operator==(const IconSurfaceState&) const = default;
  };
  IconSurfaceState iconState;
  int shownIcon = -1, shownIconMode = 0;
  std::wstring itemPath;
  int itemFlags = 0;
  int busyFrame = 0;
  StatusSection savedSection;
  IconSurfaceState savedIcon;
  bool savedValid = false;
  float fontSize = 0;
  int PaintCount = 0;

private:
  StatusSection& Sec(int index);
  const StatusSection& Sec(int index) const;
  void Draw(HDC dc);
  void DrawSection(HDC dc, int index);
  void DrawSeparators(HDC dc);
  void DrawSeparator(HDC dc, int x);
  void DrawIconSurface(HDC dc);
  void Refresh();

  StatusBarEvents* events_ = nullptr;
  StatusBarEvents noEvents_;
  StatusBarEvents& Ev() { return events_ ? *events_ : noEvents_; }
  HostWindow* host_ = nullptr;
  HostWindow* iconSurface_ = nullptr;
  CBalloonToolTip toolTip_;
  UniqueFont font_;
  std::array<StatusSection, 4> sections_{};
  std::array<bool, 4> resetShift_{};
};

// The main window's way to show a message: the message section with a
// colour and an icon, another section as plain text, or the overlay while
// the bar is in overlay mode. color -1: the default message colour; icon
// -1: the default message icon when there is text; iconKey overrides icon.
void SetStatusBarText(CStatusBar& bar, const std::wstring& text, Color color = -1, int icon = -1,
                      const std::wstring& iconKey = L"", int iconMode = 0, int section = 2, bool noLog = false);
// The program-wide default message icon (a pool index).
int& DefaultMessageIcon();

}  // namespace nv
