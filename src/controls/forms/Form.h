#pragma once
// The base of every dialog: a top-level window with a table of named
// controls, modal and modeless life cycle, default and cancel buttons, key
// preview, tool tips, DPI scaling and the program's (dark-mode) colours.
//
// A dialog derives from Form, lists its controls in a table of ControlSpec,
// binds handlers with OnClick / OnCommand and overrides the few virtual
// events it needs. Sizes in ControlSpec are pixels at 96 DPI; Add scales them.
#include "controls/forms/Controls.h"
#include "controls/forms/HostWindow.h"
#include "controls/forms/Subclass.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

enum class Ctl { Button, DefaultButton, CheckBox, Radio, Edit, EditMulti, ComboList, ComboEdit,
                 Label, Group, Host };

struct ControlSpec {
  const wchar_t* name;
  Ctl kind;
  int x, y, w, h;           // design pixels at 96 DPI
  const wchar_t* text = L"";
  DWORD style = 0;          // extra window style bits
};

// The window dialogs are owned by when the caller names none (the main window).
void SetDefaultOwner(HWND owner);
HWND DefaultOwner();

inline constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
inline constexpr DWORD kSizableDialogStyle = kDialogStyle | WS_THICKFRAME;

class Form {
public:
  // width and height: the client size in design pixels.
  Form(std::wstring title, int width, int height, DWORD style = kDialogStyle);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  // Life cycle. Load creates the window (hidden) with its controls and
  // calls OnLoad; it runs by itself from the Show calls.
  bool Load(HWND owner = nullptr);
  // Shows the form modal over owner (DefaultOwner() when null), with the
  // owner disabled, until Close; then unloads it. Returns Close's result.
  int ShowModal(HWND owner = nullptr);
  bool ShowModeless(HWND owner = nullptr);
  // Ends the modal loop with `result` (or unloads a modeless form).
  void Close(int result);
  void Unload();
  bool loaded() const noexcept { return static_cast<bool>(hwnd_); }
  bool modal() const noexcept { return modal_; }
  HWND hwnd() const noexcept { return hwnd_.get(); }
  int result() const noexcept { return result_; }

  // Controls.
  HWND Add(const ControlSpec& control);
  void AddAll(std::span<const ControlSpec> specs);
  // Registers a window made elsewhere (a CEdit, a host) under a name and
  // gives it the form's key handling.
  HWND Adopt(HWND child, std::wstring name);
  HWND Control(std::wstring_view name) const;
  int IdOf(std::wstring_view name) const;
  // The control with the focus, or the one that had it when the form was
  // deactivated (it gets it back on activation).
  HWND focusedControl() const;
  ControlRef control(std::wstring_view n) const { return Control(n); }
  ButtonRef button(std::wstring_view n) const { return Control(n); }
  EditRef edit(std::wstring_view n) const { return Control(n); }
  ComboRef combo(std::wstring_view n) const { return Control(n); }
  // A Ctl::Host entry: a HostWindow the form owns.
  HostWindow* host(std::wstring_view name) const;

  void OnClick(std::wstring_view name, std::function<void()> handler);
  void OnCommand(std::wstring_view name, std::function<void(int code)> handler);
  // Runs the click handler of a named button as if it was clicked.
  void Click(std::wstring_view name);

  // Enter presses the default button (unless the focus is on another button
  // or in a multi-line edit); Esc presses the cancel button. Empty: none.
  // Alt with a caption's access key ("&Next") clicks that button or box, or
  // moves the focus past that label.
  void SetDefaultButton(std::wstring_view name);
  void SetCancelButton(std::wstring_view name);
  const std::wstring& defaultButton() const noexcept { return default_; }
  const std::wstring& cancelButton() const noexcept { return cancel_; }
  // The result of closing through the caption button or Alt+F4.
  void SetCloseResult(int r) noexcept { closeResult_ = r; }

  // Tool tip of a control; an empty text removes it.
  void SetToolTip(HWND control, const std::wstring& text);
  std::wstring ToolTip(HWND control) const;

  // The window's title and client size (pixels, already scaled).
  void SetTitle(const std::wstring& t);
  void SetClientSize(int w, int h);
  SIZE clientSize() const;
  HFONT font() const noexcept { return font_.get(); }

protected:
  // Events for derived dialogs.
  virtual void OnLoad() {}
  virtual void OnShown() {}
  // Key preview: every key going down in the form or its controls comes
  // here first; true swallows it.
  virtual bool OnKeyDown(UINT /*vk*/, unsigned /*shift*/) { return false; }
  virtual void OnResize(int /*clientW*/, int /*clientH*/) {}
  // The caption's close button or Alt+F4: false keeps the form open.
  virtual bool OnQueryClose() { return true; }
  virtual void OnUnload() {}
  // Any other message of the form's window; true with `result` handles it.
  virtual bool OnMessage(UINT, WPARAM, LPARAM, LRESULT& /*result*/) { return false; }

private:
  struct Entry {
    HWND hwnd;
    int id;
    std::unique_ptr<Subclass> keys;
    std::function<void(int)> command;
  };
  static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
  LRESULT Handle(UINT, WPARAM, LPARAM);
  bool RouteKey(HWND from, UINT msg, WPARAM wp);
  HWND AccessKeyTarget(UINT key) const;
  void ApplyColours(HWND child);
  Entry* Find(std::wstring_view name);
  const Entry* Find(std::wstring_view name) const;

  std::wstring title_;
  int designW_, designH_;
  DWORD style_;
  UniqueWindow hwnd_;
  UniqueWindow tips_;
  UniqueFont font_;
  std::map<std::wstring, Entry, std::less<>> controls_;
  std::map<std::wstring, std::unique_ptr<HostWindow>, std::less<>> hosts_;
  std::map<int, std::wstring> names_;
  std::map<HWND, std::wstring> tipTexts_;
  std::wstring default_, cancel_;
  int nextId_ = 1000;
  int result_ = 0;
  int closeResult_ = IDCANCEL;
  bool modal_ = false;
  bool ended_ = false;
  bool swallowChar_ = false;
  HWND lastFocus_ = nullptr;
};

}  // namespace nv
