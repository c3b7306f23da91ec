#pragma once
// Which parts of the configuration have unsaved changes, the two toolbar
// buttons that show it, and the save-at-once of changes the user asked to
// have written immediately.
#include <cstdint>
#include <functional>
#include <string>

namespace nv {

// Component bits: the same values mark dirty components, name what a save
// writes and report what failed.
enum SettingsComponent : std::uint32_t {
  kCompConfiguration = 0x0001,
  kCompCatalog = 0x0002,
  kCompUserCommands = 0x0004,
  kCompKeyboardShortcuts = 0x0008,
  kCompServers = 0x0010,
  kCompFolderViewSettings = 0x0020,
  kCompTags = 0x0040,
  kCompActionLog = 0x0080,
  kCompPermanentVariables = 0x0100,
  kCompLanguage = 0x0200,
  kCompFolderSizeCache = 0x0400,
  kCompFavorites = 0x0800,
  kCompTabs = 0x1000,
  kCompAll = 0x1FFF,
};

// Components with unsaved changes; 0 at start.
inline std::uint32_t SettingsDirtyMask = 0;

// What the tracker needs of the main window. Every member may stay empty:
// then that part does nothing (no toolbar yet, nothing saved).
struct SettingsChangeServices {
  // True once start-up is complete and until the window is unloaded or the
  // session ends; changes outside that time are not counted.
  std::function<bool()> tracking;
  std::function<void(const std::wstring& button, const std::wstring& image)> setButtonImage;
  std::function<void(const std::wstring& button, const std::wstring& tooltip)> setButtonTooltip;
  // Tag changes the tags database has not written yet.
  std::function<long()> unsavedTagChanges;
  // The read-only start: nothing is saved at once.
  std::function<bool()> readOnlyProfile;
  // The main window's save: bits, report, warnOnFail, namesMode, failed mask,
  // cancelled. True when every component it tried was written.
  std::function<bool(std::uint32_t, bool, bool, bool, std::uint32_t&, bool&)> saveSettings;
  // The status bar's wide third section around a save at once, and the
  // copy of its text into section 2 afterwards.
  std::function<void(bool)> setWideSection3;
  std::function<void()> keepSection3Text;
  // A warning in the status bar (a save at once that failed).
  std::function<void(const std::wstring&)> statusWarning;
};

class SettingsChangeTracker {
public:
  SettingsChangeServices& Services() { return services_; }

  // Sets (dirty) or clears the bits and keeps the toolbar buttons in step.
  void SetSettingsDirty(std::uint32_t bits, bool dirty);

  // A command changed something of the components in `bits`: saved at once
  // when "SaveToDisk" is 1 and "SaveToDiskOptions" names one of them (and the
  // start is not read-only), else marked. True only when saved at once and
  // the save worked. A save at once that fails leaves the bits dirty and
  // says so in the status bar, so the change is not silently lost.
  bool NoteSettingsChange(std::uint32_t bits, bool feedback, bool warnOnFail);

  // Calls that marked something since the mask last became 0.
  std::int32_t UnsavedChangeCount() const { return unsavedChangeCount_; }

private:
  bool Tracking() const { return !services_.tracking || services_.tracking(); }
  void Image(const wchar_t* button, const wchar_t* image);
  void Tooltip(const wchar_t* button, const std::wstring& text);

  SettingsChangeServices services_;
  std::int32_t unsavedChangeCount_ = 0;
};

// The main window's tracker.
SettingsChangeTracker& SettingsChanges();

}  // namespace nv
