#pragma once
// The program's one-line text prompt: a header with the prompt, optional
// tips, the field, up to two option boxes, a status line for the name check
// and OK, Cancel and an optional extra button.
#include "controls/edit/CEdit.h"
#include "controls/forms/Form.h"
#include "platform/Unique.h"
#include <functional>
#include <memory>
#include <string>

namespace nv {

// Flag bits of AskText.
enum InputFlags : int {
  kInFileNameMode = 1,       // select the name without its extension
  kInValidFileName = 2,      // OK needs a valid file name
  kInRegularPrompt = 4,      // prompt in regular weight instead of bold
  kInTipsInBox = 8,          // tips in a read-only box shown and hidden by F1
  kInLocationIcons = 0x10,
  kInValidPattern = 0x20,    // OK needs a valid name where wildcards are allowed
  kInNotEmpty = 0x40,        // OK needs a text
  kInPathWordBreak = 0x80,
  kInPasteOneLine = 0x100,
  kInCleanWhileTyping = 0x200,
  kInNameCheck = 0x400,      // the status line says whether the name is free in BaseFolder
};

class frmInputBox2 : public Form {
public:
  frmInputBox2();
  ~frmInputBox2() override;

  void SetExtraButton(const std::wstring& caption, int width, bool ctrlEnterAccepts,
                      bool enterToCtrlHandler, const std::wstring& toolTip,
                      const std::wstring& okToolTip, const std::wstring& menuSpec);
  void SetAutoComplete(bool on) { AutoCompleteOn = on; }
  void SetApplyWordBreak(bool on) { ApplyWordBreak = on; }
  void SetPathWordBreak(bool on) { PathWordBreak = on; }
  void SetBaseFolder(const std::wstring& folder) { BaseFolder = folder; }

  // Returns the accepted text; "" after Cancel (Confirmed tells them apart).
  std::wstring AskText(HWND owner, const std::wstring& prompt, const std::wstring& secondLine,
                       const std::wstring& tipsText, const std::wstring& title,
                       const std::wstring& defaultText, int tipsLines = 0, int flags = 0,
                       int dialogWidth = -1, const std::wstring& iconKey = {},
                       bool useEditorFont = false);

  void AcceptDialog();
  void CancelDialog();
  void ToggleTips();
  CEdit* input() noexcept { return edtInput_.get(); }
  int headerHeight() const noexcept { return HeaderHeight; }

  // Public settings (most are reset by the unload).
  bool Confirmed = false;
  int PatternKind = 0;
  bool CaretAtEnd = false, NoHistoryUpdate = false, EnterAccepts = false, HistoryKeepEmpty = false;
  std::wstring IconKey;
  bool PoolIconSize = false;
  int IconIndex = 0, LocationParseFlags = 0;
  std::wstring OkToolTip;
  bool SecondLineIsPath = false, QuickSearchMode = false;
  std::wstring Option1Caption, Option2Caption;
  int Option1Value = 0, Option2Value = 0;
  bool ConfirmedByExtra = false;
  // Kept by their setters.
  std::wstring ExtraCaption, ExtraToolTip, OkToolTipExtra, ExtraMenuSpec, BaseFolder;
  int ExtraWidth = 0;
  bool CtrlEnterAccepts = false, EnterToCtrlHandler = false, AutoCompleteOn = false;
  bool ApplyWordBreak = false, PathWordBreak = false;

  // Seams to other parts of the program.
  static std::function<bool(const std::wstring& keyword, POINT at, std::wstring& text)> ShowInputHelperMenu;
  static std::function<void()> ShowHelp;
  static int RenamePreselect;     // the "RenamePreselect" setting
  static int FocusNoPreselect;    // the "FocusNoPreselect" setting
  static int InputShowTipsByDefault;

protected:
  void OnLoad() override;
  void OnShown() override;
  bool OnKeyDown(UINT vk, unsigned shift) override;
  bool OnMessage(UINT, WPARAM, LPARAM, LRESULT&) override;
  void OnUnload() override;
  bool OnQueryClose() override;

private:
  void SetUpDialog();
  bool SetUpOption(int index, const std::wstring& caption, int value);
  void LayoutTips(bool show);
  void PaintHeader(HDC dc);
  void HandleCtrlEnter();
  void RunExtraButton();
  void EditChange();
  bool CheckFileName(const std::wstring& text, const std::wstring& forbidden);

  std::unique_ptr<CEdit> edtInput_, edtTips_;
  UniqueFont boldFont_;
  std::wstring PromptLine1, PromptLine2, TipsText, Title, DefaultText, Result, SubjectText;
  int TipsLines = 0, Flags = 0, EffectiveFlags = 0, DialogWidth = -1;
  bool UseEditorFont = false, HasTips = false, TipsInBox = false, TipsShown = false;
  bool SelectBaseName = false, cleaning_ = false;
  bool ShowOption[2]{};
  int HeaderHeight = 0, lineHeight_ = 0, clientW_ = 0;
  RECT tipsRect_{};
  int tipsShownExtra_ = 0;  // height the tips area adds when shown
  COLORREF statusColour_ = 0;
};

frmInputBox2& InputBox();

}  // namespace nv
