#include "mainwindow/tabs/TabPrompts.h"
#include "controls/dialogs/Tr.h"
#include "controls/dialogs/frmInputBox2.h"
#include "mainwindow/tabbar/BarColors.h"
#include "util/paths/LocationTables.h"
#include <array>
#include <cwchar>

namespace nv {

namespace {
std::optional<std::wstring> Answer(frmInputBox2& box, std::wstring text) {
  if (!box.Confirmed) return std::nullopt;
  return text;
}

std::optional<COLORREF> ChooseWithSystemDialog(HWND owner, COLORREF start) {
  static std::array<COLORREF, 16> custom{};
  CHOOSECOLORW cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = owner;
  cc.rgbResult = start;
  cc.lpCustColors = custom.data();
  cc.Flags = CC_RGBINIT | CC_FULLOPEN;
  if (!::ChooseColorW(&cc)) return std::nullopt;
  return cc.rgbResult;
}

// The extra button's helper for the colour prompt: the picker starts at the
// colour typed so far and writes its choice into the field.
class ColorButtonScope {
public:
  explicit ColorButtonScope(frmInputBox2& box) : box_(box), previous_(frmInputBox2::ShowInputHelperMenu) {
    box_.SetExtraButton(Tr(L"&Select Color..."), 0, false, false, L"", L"", L"color");
    frmInputBox2::ShowInputHelperMenu = [this](const std::wstring& key, POINT at, std::wstring& text) {
      if (key != L"color") return previous_ && previous_(key, at, text);
      const COLORREF start = text.empty() ? RGB(255, 255, 255) : static_cast<COLORREF>(HexToColor(text));
      if (auto chosen = TabColorPicker()(box_.hwnd(), start)) text = ColorToHex(*chosen);
      return false;  // the user still confirms with OK
    };
  }
  ~ColorButtonScope() {
    frmInputBox2::ShowInputHelperMenu = previous_;
    box_.SetExtraButton(L"", 0, false, false, L"", L"", L"");
  }
  ColorButtonScope(const ColorButtonScope&) = delete;
  ColorButtonScope& operator=(const ColorButtonScope&) = delete;

private:
  frmInputBox2& box_;
  decltype(frmInputBox2::ShowInputHelperMenu) previous_;
};
}  // namespace

std::function<std::optional<COLORREF>(HWND, COLORREF)>& TabColorPicker() {
  static std::function<std::optional<COLORREF>(HWND, COLORREF)> picker = ChooseWithSystemDialog;
  return picker;
}

std::wstring ColorToHex(COLORREF c) {
  wchar_t buf[8];
  std::swprintf(buf, 8, L"%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return buf;
}

std::optional<std::wstring> AskTabName(HWND owner, const std::wstring& current) {
  frmInputBox2& box = InputBox();
  const std::wstring note = Tr(L"You may append an icon specification separated from the name by a pipe (|).\r\n") +
                            Tr(L"Clear the edit box to unname the tab.");
  std::wstring text = box.AskText(owner, Tr(L"Enter tab name."), L"", note, Tr(L"Rename Tab"), current, 0, 0, -1,
                                  L"edit32");
  return Answer(box, std::move(text));
}

std::optional<std::wstring> AskTabColor(HWND owner, const std::wstring& current, bool background) {
  frmInputBox2& box = InputBox();
  ColorButtonScope button(box);
  const std::wstring title = Tr(background ? L"Background Color" : L"Text Color");
  const std::wstring prompt = Tr(background ? L"Enter tab background color." : L"Enter tab text color.");
  const std::wstring note = Tr(L"Specify the color in hexadecimal format (RRGGBB). Enter nothing to go back to the default.");
  std::wstring text = box.AskText(owner, title, prompt, note, L"", current, 0, 0, -1, L"cofi");
  return Answer(box, std::move(text));
}

std::optional<std::wstring> AskTabLocation(HWND owner, const std::wstring& current) {
  frmInputBox2& box = InputBox();
  std::wstring desktop = SpecialNs(kSfDesktop);
  const std::wstring examples[] = {
      L"The location can be anything that resolves to a path, for example:\r\n\r\n",
      L"    Absolute Path: C:\\Stuff, <$p>",
      L"    Relative Path: ..\\Stuff (relative to app path)",
      L"    Portable Drive: ?:\\Stuff",
      L"    Environment Variable: %temp%, %winsysdir%, %userprofile%",
      L"    Native Variable: <zqpath>, <zqdata>, <zqscripts>"};
  std::wstring note = examples[0] + examples[1];
  for (size_t i = 2; i < std::size(examples); ++i) note += L"\r\n" + examples[i];
  note = TranslateInContext(L"info", note, 0, desktop);
  box.SetAutoComplete(true);
  std::wstring text = box.AskText(owner, Tr(L"Enter tab location."), L"", note, Tr(L"Relocate Tab"), current, 0,
                                  kInLocationIcons, -1, L"");
  return Answer(box, std::move(text));
}

}  // namespace nv
