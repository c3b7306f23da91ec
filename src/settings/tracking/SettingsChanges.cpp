#include "settings/tracking/SettingsChanges.h"
#include "lang/Translate.h"
#include "settings/keys/SettingVars.h"
#include "util/text/Templates.h"

namespace nv {

void SettingsChangeTracker::Image(const wchar_t* button, const wchar_t* image) {
  if (services_.setButtonImage) services_.setButtonImage(button, image);
}

void SettingsChangeTracker::Tooltip(const wchar_t* button, const std::wstring& text) {
  if (services_.setButtonTooltip) services_.setButtonTooltip(button, text);
}

void SettingsChangeTracker::SetSettingsDirty(std::uint32_t bits, bool dirty) {
  if (!Tracking()) return;
  if (dirty) {
    SettingsDirtyMask |= bits;
    if (unsavedChangeCount_ == 0) Image(L"savesett", L"savedirty");
    ++unsavedChangeCount_;
    Tooltip(L"savesett", FormatCounts(L"Save Settings [<#> <change;~s>]", unsavedChangeCount_));
    if (bits == kCompTags) {
      Image(L"savetags", L"savetagsdirty");
      const long tagChanges = services_.unsavedTagChanges ? services_.unsavedTagChanges() : 0;
      if (tagChanges > 0)
        Tooltip(L"savetags", Translate(L"Save Tags") + L"\r\n" +
                                 FormatCounts(L"<#> unsaved <change;~s> in tags.", tagChanges));
    }
    return;
  }
  SettingsDirtyMask &= ~bits;
  if (unsavedChangeCount_ > 0 && SettingsDirtyMask == 0) {
    unsavedChangeCount_ = 0;
    Image(L"savesett", L"savesett");
    Tooltip(L"savesett", Translate(L"Save Settings"));
  }
  if (bits == kCompTags) {
    Image(L"savetags", L"savetags");
    Tooltip(L"savetags", Translate(L"Save Tags"));
  }
}

bool SettingsChangeTracker::NoteSettingsChange(std::uint32_t bits, bool feedback, bool warnOnFail) {
  const bool readOnly = services_.readOnlyProfile && services_.readOnlyProfile();
  const bool atOnce = settings::SaveToDisk == 1 &&
                      (bits & static_cast<std::uint32_t>(settings::SaveToDiskOptions)) != 0 &&
                      !readOnly && services_.saveSettings;
  if (!atOnce) {
    SetSettingsDirty(bits, true);
    return false;
  }
  if (services_.setWideSection3) services_.setWideSection3(feedback);
  // Marked directly so that the tags writer, which saves only what is
  // marked, sees the change; not counted and the toolbar is left alone.
  SettingsDirtyMask |= bits;
  std::uint32_t failed = 0;
  bool cancelled = false;
  const bool saved = services_.saveSettings(bits, false, warnOnFail, true, failed, cancelled);
  SettingsDirtyMask &= ~bits;
  if (feedback) {
    if (services_.keepSection3Text) services_.keepSection3Text();
    if (services_.setWideSection3) services_.setWideSection3(false);
  }
  if (!saved) {
    // The change is still only in memory: show it as unsaved and say so.
    SetSettingsDirty(bits, true);
    if (services_.statusWarning) services_.statusWarning(Translate(L"save settings failed"));
  }
  return saved;
}

SettingsChangeTracker& SettingsChanges() {
  static SettingsChangeTracker tracker;
  return tracker;
}

}  // namespace nv
