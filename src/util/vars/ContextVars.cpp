// Custom-column, program-folder and script-context variables.
#include "app/util/MsgBox.h"
#include "util/paths/Extensions.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationCaption.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/vars/ResolverStages.h"

namespace nv {

namespace {
std::wstring Stripped(std::wstring_view s) { return StripTrailing(s, L'\\'); }
}  // namespace

void ResolveCustomColumnVariables(std::wstring& text) {
  const auto& cc = CustomColumn();
  const std::wstring& item = cc.itemTexts[0];
  const bool isFolder = (cc.attributes & 16) != 0;
  ReplaceVar(text, L"<cc_item>", item);
  if (!Contains(text, L"<cc_")) return;
  ReplaceIfPresent(text, L"<cc_name>", [&] { return TailAfterLast(item, L"\\"); });
  ReplaceIfPresent(text, L"<cc_size>", [&] { return NumberTextEnUs(cc.size); });
  if (!Contains(text, L"<cc_")) return;
  ReplaceIfPresent(text, L"<cc_path>", [&] { return HeadThruLast(item, L"\\"); });
  ReplaceIfPresent(text, L"<cc_base>", [&] { return LastPathPart(item, false, L"\\"); });
  if (!isFolder) ReplaceIfPresent(text, L"<cc_ext>", [&] { return GetExtension(item, true); });
  ReplaceIfPresent(text, L"<cc_index>", [&] { return std::to_wstring(cc.index); });
  ReplaceIfPresent(text, L"<cc_isfolder>", [&] { return std::wstring(isFolder ? L"1" : L"0"); });
  if (Contains(text, L"<cc_item_ds>")) {
    ReplaceVar(text, L"<cc_item_ds>", item);
    if (isFolder) text = AddBackslash(text);  // the whole text, as callers of this form expect
  }
  ReplaceIfPresent(text, L"<cc_overlay>", [&] {
    return std::to_wstring(static_cast<long>(RoundHalfEven(GetItemOverlayMask(item, static_cast<unsigned long>(cc.attributes)) / 256.0)));
  });
  ReplaceIfPresent(text, L"<cc_isselected>", [&] { return std::wstring(cc.selected ? L"-1" : L"0"); });
  ReplaceIfPresent(text, L"<cc_trigger>", [&] { return std::to_wstring(cc.trigger); });
  ReplaceIfPresent(text, L"<cc_cell>", [&] { return cc.itemTexts[1]; });
  ReplaceIfPresent(text, L"<cc_caption>", [&] { return cc.itemTexts[2]; });
}

void ResolveProgramFolderVariables(std::wstring& text) {
  const auto& p = Places();
  const std::wstring app = AppFolder();
  ReplaceVar(text, L"<zqpath>", Stripped(app));
  ReplaceVar(text, L"<zqdata>", Stripped(DataPath));
  ReplaceVar(text, L"<zqscripts>", Stripped(ScriptsPath));
  ReplaceVar(text, L"<zqicons>", Stripped(p.iconsPath));
  if (!Contains(text, L"<zq")) return;
  const struct { const wchar_t* name; std::wstring value; } rest[] = {
      {L"<zqpaper>", Stripped(PaperPath)},
      {L"<zqpane>", Stripped(p.paneData[p.activePane == 1 ? 1 : 0])},
      {L"<zqpane1>", Stripped(p.paneData[0])},
      {L"<zqpane2>", Stripped(p.paneData[1])},
      {L"<zqnewitems>", Stripped(NewItemsFolder)},
      {L"<zqtagdat>", TagsDbFile},
      {L"<zqtagdatdef>", TagsDbDefaultFile},
      {L"<zqtagdatfile>", TailAfterLast(TagsDbFile, L"\\")},
      {L"<zqcatalogs>", Stripped(CatalogsFolder)},
      {L"<zqini>", IniName + L".ini"},
      {L"<zqdrive>", Stripped(GetPathRoot(app))},
      {L"<zq>", app + AppExeName + L".exe"},
      {L"<zqexe>", AppExeName + L".exe"},
      {L"<zqparent>", Stripped(HeadThruLast(Stripped(app), L"\\"))},
      {L"<zqver>", AppVersionString(false, false)},
      {L"<zqvermm>", AppVersionString(false, true)},
      {L"<zqac>", AdminIniPath},
  };
  for (const auto& v : rest) ReplaceVar(text, v.name, v.value);
}

void ResolveScriptContextVariables(std::wstring& text) {
  const auto& run = ScriptRun();
  if (run.code == 16) {
    ReplaceIfPresent(text, L"<extra_popuplist>",
                     [&] { return ExtraColumnPopupLists().at(static_cast<size_t>(run.extraColumnIndex)); });
    ReplaceIfPresent(text, L"<extra_item>", [&] { return Events().tagged.at(0); });
    ReplaceIfPresent(text, L"<extra_cell>", [&] { return Events().tagged.at(1); });
  } else if (run.code == 32) {
    ReplaceIfPresent(text, L"<g_path>", [&] { return Stripped(run.contextPath); });
  }
}

}  // namespace nv
