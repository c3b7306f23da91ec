#include "commands/catalogue/CommandCatalogue.h"
#include "settings/keys/SettingVars.h"

namespace nv {

std::vector<CommandEntry>& CommandCatalogue() {
  static std::vector<CommandEntry> table(kCatalogueSize);
  return table;
}

void RegisterLabelCommands() {
  auto& table = CommandCatalogue();
  for (int i = 0; i <= 15; ++i) {
    CommandEntry& e = table.at(static_cast<size_t>(kRemoveLabelCommand + i));
    e.group = 6;
    e.menuNo = kMenLabelsOpt;
    e.menuIndex = static_cast<std::int16_t>(i);
    e.level = 1;
    e.description = i == 0 ? L"Remove any label from the selected item(s)." : L"Assign label.";
    if (e.caption.empty()) e.caption = L"[Label #" + std::to_wstring(i) + L"]";
  }
}

std::wstring GetCommandLabel(int id, bool withShortcut) {
  std::wstring text;
  if (settings::IDinMenu == 1 && id != 0) text = L" - #" + std::to_wstring(id);
  if (!withShortcut) return text;
  return text + L"\t" + CommandCatalogue().at(static_cast<size_t>(id)).shortcutText;
}

void SetCommandCaption(int id, const std::wstring& caption) {
  CommandCatalogue().at(static_cast<size_t>(id)).caption = caption;
}

}  // namespace nv
