#pragma once
// Settings and small text services the edit control uses. The settings are
// filled from the INI file by the settings layer; the defaults are the
// program's defaults.
#include "platform/Win.h"
#include <functional>
#include <string>

namespace nv {

struct EditSettings {
  bool caretPositioningLikeExplorer = false;  // "CaretPositioningLikeExplorer"
  bool imeSpecialHandling = false;            // "IMEspecialHandling"
  bool surroundSelection = false;             // "SurroundSelection"
  std::wstring surroundSelectionPairs = L"()[]{}<>\"\"''//||\\\\**##%%";  // "SurroundSelectionPairs"
  int obfuscationMode = 0;  // bit 0: obfuscate shown texts; bit 1: also fields kept readable
  // The display obfuscation of texts; the default hides letters and digits.
  std::function<std::wstring(const std::wstring&)> obfuscate;
  // Called on copy or cut while the main window is not in the foreground.
  std::function<void()> clipboardHandler;
  HWND mainWindow = nullptr;
};
EditSettings& EditOptions();

std::wstring ObfuscateText(const std::wstring& text);
// Each line break (CR LF, LF or CR) becomes one space; blanks before a break go.
std::wstring LineBreaksToSpaces(const std::wstring& text);
// Text on the clipboard: Unicode text, or the paths of copied files joined
// by CR LF (only the first with firstOnly). fromFiles tells which it was.
std::wstring ReadClipboardText(bool firstOnly, bool* fromFiles = nullptr);
bool TextToClipboard(const std::wstring& text);

}  // namespace nv
