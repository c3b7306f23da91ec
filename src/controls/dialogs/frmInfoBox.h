#pragma once
// The program's own message and information dialog: one instance, loaded
// for each use and unloaded after it; its fields persist between uses and
// the unload resets the one-shot ones.
#include "controls/edit/CEdit.h"
#include "controls/forms/Form.h"
#include "controls/forms/Subclass.h"
#include "controls/forms/Timer.h"
#include "platform/Unique.h"
#include <array>
#include "platform/Unique.h"
#include <functional>
#include <memory>
#include <string>

namespace nv {

// Button flags of the message mode.
enum InfoButtons : int {
  kIbOk = 1,              // cmdButton1 (alone: a single OK button)
  kIbCancel = 2,          // with kIbOk: OK and Cancel
  kIbYesNoCancel = 4,     // three buttons: Yes (cmdButton3), No (cmdButton1), Cancel (cmdButton2)
  kIbFirstDisabled = 0x20,
  kIbYesNo = 0x80,        // cmdButton1 and cmdButton2 read Yes and No
  kIbFocusSecond = 0x100,
  kIbYesFirstInTab = 0x200,
  kIbRetryContinue = 0x400,
};

enum class InfoMode : int { None = 0, Web = 1, InfoText = 2, Message = 3, Text = 4,
                            Collision = 5, CollisionQuick = 6, Retry = 7, CopyOptions = 8 };

// One item of a collision or retry prompt.
struct ItemInfo {
  std::wstring Path, Heading;
  bool Exists = false, IsFolder = false;
  double Size = 0;
  FILETIME Modified{};  // last write, local time
  std::wstring TypeExt, Info;
  int SysIconIndex = -1;
};

// What a collision panel shows, line by line (kept for painting and tests).
struct ItemPanel {
  std::wstring heading, path, size, date, type;
  bool pathGrey = false, sizeBold = false, dateBold = false, typeBold = false;
  UniqueBitmap thumbnail;
  int pictureWidth = 0, pictureHeight = 0;
  HICON icon = nullptr;  // shared system icon, not owned
};

// Fits a w x h image into a box keeping its proportions, never enlarging;
// each side at least 1 pixel.
SIZE FitSize(int w, int h, int boxW, int boxH);
// "mm:ss" or "hh:mm:ss" of a duration in seconds.
std::wstring FormatDuration(long long seconds);
// A GDI+ thumbnail of an image file fitted into (w, h); w and h receive its size.
bool LoadPictureThumbnail(const std::wstring& path, int& w, int& h, UniqueBitmap& out);
bool LoadImageThumbnail(const std::wstring& path, int& w, int& h, UniqueBitmap& out);

// The text and links of a URL or HTML document as link-view markup
// (only <a href> kept; line breaks for block tags).
std::wstring WebContentToLinkMarkup(const std::wstring& content);

// Image keys and caption colours of the icon kinds 0..10.
std::wstring IconKey(int kind);
COLORREF KindColour(int kind);  // before the dark-mode adaptation; 0 for unknown kinds

class frmInfoBox : public Form {
public:
  frmInfoBox();
  ~frmInfoBox() override;

  // Message mode. Returns 1 (OK), 2 (Cancel), 6 (Yes) or 7 (No).
  int ShowMessageBox(std::wstring caption, std::wstring subCaption, std::wstring body,
                     int iconKind, int buttons, int width, int height, const std::wstring& title,
                     bool withTimer, HWND owner);
  // Text mode; result receives the text when accepted and not read-only.
  void ShowTextBox(std::wstring text, const std::wstring& fontName, float fontSize, int width,
                   int height, const std::wstring& title, bool readOnly, bool wordWrap,
                   const std::wstring& caption, const std::wstring& subCaption,
                   const std::wstring& footer, COLORREF backColor, HWND owner,
                   std::wstring& result);
  // Information-text mode: a read-only help text with one OK button.
  void ShowInfoText(std::wstring text, bool convertLineFeeds, const std::wstring& caption,
                    const std::wstring& subCaption, int width, int height,
                    const std::wstring& title, bool readOnly, int editKind,
                    const std::wstring& fontName);

  // Web-content mode: a URL or an HTML document with one OK button. A
  // "zqs:" link closes the box accepted with its script in LinkScript.
  void ShowWebContent(const std::wstring& content, const std::wstring& title, int width, int height,
                      HWND owner);
  // Where a link goes (false: the box does not navigate itself).
  bool BeforeNavigate(const std::wstring& address);

  // Copy-options mode: the sixteen settings of a configurable operation
  // (5 backup, 6 custom copy, 7 custom move) from and into the fields below.
  void ShowCopyOptions(int operation, HWND owner, bool& accepted);

  // Collision (modes 5 and 6) and retry (mode 7) prompts; true when accepted.
  bool ShowCollisionPrompt(const std::wstring& target, const std::wstring& source, bool isMove,
                           int rememberedWidth, int rememberedHeight, const std::wstring& title);
  bool ShowRetryPrompt(const std::wstring& caption, const std::wstring& subCaption,
                       const std::wstring& target, const std::wstring& source, int flag,
                       int rememberedWidth, int rememberedHeight, const std::wstring& title);
  void SetFirstButton(const std::wstring& caption, int width, bool isDefault,
                      const std::wstring& toolTip, bool disabled);
  void SetCollisionItems(const std::wstring& caption1, const std::wstring& path1,
                         const std::wstring& caption0, const std::wstring& path0, bool compare,
                         bool folders);
  static ItemInfo GetItemInfo(const std::wstring& path, bool folderExpected);
  static std::wstring GetMediaInfo(const std::wstring& path);
  const ItemPanel& panel(int i) const { return panels_[i]; }

  void SetCaptionPrefix(const std::wstring& prefix) { CaptionPrefix = prefix; }
  void InitMargins();
  bool SetupCheckBox(int index, const std::wstring& caption, bool value, bool autosize);
  void AddExtraButton(const std::wstring& caption, int width, bool isDefault, int kind,
                      const std::wstring& toolTip, const std::wstring& firstButtonToolTip,
                      const std::wstring& actionText, int gap);
  // A program to start and wait for while a "please wait" box shows (with-timer boxes).
  void SetTask(int kind, const std::wstring& file, const std::wstring& args, int flag);

  void AcceptFirst();
  void AcceptSecond();
  void AcceptThird();
  bool HandleShortcutKey(int key, int shift);
  void SetWordWrap(bool wrap);
  void TextStatistics();
  void PlaceControls();
  CEdit* body() noexcept { return txtBody_.get(); }

  // Fields (the one-shot ones are reset by the unload).
  InfoMode Mode = InfoMode::None;
  bool Accepted = false, Accepted2 = false, Accepted3 = false, YesChosen = false;
  bool IsLive = false, ModalActive = false;
  std::wstring CaptionOverride1, CaptionOverride2;
  bool BodyNeedsScroll = false, FitHeightToBody = false;
  std::wstring LongestLine;
  std::wstring CheckCaption1, CheckCaption2;
  bool CheckValue1 = false, CheckValue2 = false;
  bool FirstButtonDisabled = false;
  int IconKind = -1, TextIconKind = -1;
  int Buttons = 0, EditStyle = 6;
  std::wstring CaptionPrefix, Caption, SubCaption, ImageKey;
  bool UseImageKey = false;
  int ImageListIndex = 0, LargeIconIndex = 0;
  std::array<int, 4> Margins{};
  int SideSpacing = 0, BodyTop = 0, FrameWidth = 0, FrameHeight = 0, IconInset = 0;
  int ImageTopOffset = 0, DialogWidth = 0, DialogHeight = 0;
  std::wstring ExtraCaption, ExtraToolTip, FirstButtonToolTip, ExtraAction, FirstButtonCaption;
  int ExtraWidth = 0, ExtraGap = 0, ExtraKind = 0;
  bool ExtraDefault = false;
  int HelpTopic = 0, ShortcutCommand = 0, Button2Key = 0, Button2Shift = 0;
  int ChoiceIndex = -1, ClosedState = 0, SavedLeft = 0, SavedTop = 0, PromptHeight = 0;
  bool UseSavedPosition = false, SingleLineEdit = false, HexView = false;
  bool WordBreakSet = false, Activated = false;
  int TabStopWidth = 0;
  bool WordWrapResult = false, HideWordWrapOption = false, ShowStatistics = false;
  bool ShowModeless = false, ReadOnlyView = false, FirstButtonDefault = false;
  bool IsFolderCollision = false, QuickCollision = false;
  std::wstring CollisionCaption, CollisionSubCaption;
  int ActionIndex = 0, ApplyToNext = 0, PromptWidth = 0, FirstButtonWidth = -1;
  std::array<ItemInfo, 2> CollisionItems;
  int TaskKind = 1, TaskFlag = 0;
  std::wstring TaskFile, TaskArgs, TaskError;
  bool TaskStarted = false;
  std::wstring LinkScript;
  // Copy-options transfer fields, named after their settings.
  int16_t OnNameCollision = -1, OnFailure = -1, Verify = 0, RenameFoldersOnCollision = 0,
          AskBeforeMergingFolders = 0, AskOnReadonly = 0, RemoveReadonly = 0, PreserveItemDates = 0,
          SkipJunctions = 0, SafeOverwrite = 0, SkipVerificationOnHDs = 0, ShowProgress = 0,
          KeepProgressOpen = 0, PopStats = 0, Logging = 0, LogToDefaultLocation = 0;
  // The once-a-second blink of the waiting picture in dark mode.
  bool BlinkOn = false;
  int BlinkElapsed = 0;

  // Seams to other parts of the program: the command a key runs (shortcut
  // table), the main window's action handler, the folder picker and help.
  static std::function<int(int key, int shift)> ShortcutCommandOf;
  static std::function<bool(const std::wstring& action, POINT at)> DoMainAction;
  static std::function<std::wstring(const std::wstring& title, const std::wstring& start)> BrowseForFolder;
  static std::function<void(int topic)> ShowHelp;
  // The page view of the web-content mode, a child of the box; by default
  // a link view showing the document's text and links.
  static std::function<HWND(HWND parent, const std::wstring& content)> CreateBrowser;
  // Opens an address the page links to (the shell by default).
  static std::function<void(const std::wstring& address)> OpenLink;
  // Languages in which answer letters are off (set by the language loader).
  static bool NoAnswerLetters;

protected:
  void OnLoad() override;
  void OnShown() override;
  bool OnKeyDown(UINT vk, unsigned shift) override;
  void OnResize(int w, int h) override;
  void OnUnload() override;
  bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
  bool OnQueryClose() override;

private:
  friend class InfoBoxCollision;
  void CreateBody(int kind);
  void ExtraButtonClick();
  void CopySubjectMenu(int x, int y);
  void PaintMessage(HDC dc, const RECT& rc);
  void Finish(int result);  // hides (ends the modal show) or unloads a live box
  void ApplyMetrics(bool captionPresent, int width, int height, const std::wstring& body);
  void PlaceButtonsRight(int top, int right, int gap);
  void ResetFields();
  void ShowItemPanel(int i, bool isFolder, int other, bool emphasise, int& pictureWidth);
  void PaintItems(HDC dc, const RECT& rc);
  int PlaceCollisionControls();
  void CollisionCheckClicked();
  void PrepareCollisionLook(const std::wstring& title);
  int ItemPanelHeight() const;
  void TimerTick();
  void PlaceWebControls(int& btnTop);
  int PlaceCopyOptions();
  void ReadCopyOptions();
  std::array<int16_t*, 13> CopyOptionFields();
  bool TaskTick();
  void BlinkTick();
  int IconSize() const;
  int IconColumn() const;
  int MessageResult() const;
  bool EditKeyDown(int& key, int shift);

  std::unique_ptr<CEdit> txtBody_;
  UniqueFont captionFont_;
  Timer tmrClose_;
  int timerInterval_ = 0;
  bool shownCheck_[2]{};
  int messageMinHeight_ = 49;
  std::wstring focusName_ = L"cmdButton1";
  std::wstring* resultSink_ = nullptr;  // text mode: receives the accepted text at unload
  UniqueHandle process_, thread_;
  std::array<ItemPanel, 2> panels_;
  UniqueFont boldFont_;
  int rememberedWidth_ = 0;
  Subclass frameFill_;  // the copy options' frame
};

// The single instance, created on first use.
frmInfoBox& InfoBox();

// The entry almost every caller uses. width -1: 600 x scale. checkValue is
// read and written back. owner null: the main window.
int ShowInfoBox(std::wstring caption, std::wstring subCaption, const std::wstring& body,
                int iconKind, int buttons, int width = -1, const std::wstring& checkCaption = {},
                bool* checkValue = nullptr, HWND owner = nullptr, bool copyButton = false);

}  // namespace nv
