#include "tags/TagsDatabase.h"
#include "app/ErrorReport.h"
#include "app/diag/Logs.h"
#include "app/diag/TextFiles.h"
#include "app/startup/AdminFile.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/DataPath.h"
#include "controls/dialogs/frmInfoBox.h"
#include "lang/Translate.h"
#include "settings/AtomicFile.h"
#include "settings/keys/SettingVars.h"
#include "tags/ExtraTagDefs.h"
#include "tags/TagLabels.h"
#include "tags/TagsFileHeader.h"
#include "util/text/Like.h"
#include "util/text/TextFile.h"
#include <cwctype>

namespace nv {

namespace {
constexpr long kProfileReadOnlyTags = 0x200;

std::wstring Tr(const wchar_t* english) { return Translate(std::wstring_view(english)); }

void LogTags(const std::wstring& event, const std::wstring& detail = {}) {
  if (LogfilePath.empty()) return;
  WriteLogFile(event + std::to_wstring(TaggedRecordCount) + L" tags, " + std::to_wstring(TagChangeCounts[1]) +
                   L" dirty)",
               detail);
}

void ShowTagsMessage(const std::wstring& caption, const std::wstring& sub, const std::wstring& message) {
  if (TagsMessageBox) return TagsMessageBox(caption, sub, message);
  ShowInfoBox(caption, sub, message, 7, kIbOk);  // a warning with one OK button
}

// "The file "<path>" is not a valid tags database."
std::wstring InvalidMessage(const std::wstring& path) {
  std::wstring m = Tr(L"The file <$f> is not a valid tags database.");
  const size_t at = m.find(L"<$f>");
  if (at != std::wstring::npos) m.replace(at, 4, L"\"" + path + L"\"");
  return m;
}

std::wstring FolderOf(const std::wstring& path) {
  const size_t slash = path.rfind(L'\\');
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

bool FileExists(const std::wstring& path) {
  const DWORD a = ::GetFileAttributesW(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

std::int64_t LastWriteTime(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA d{};
  if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &d)) return 0;
  return (static_cast<std::int64_t>(d.ftLastWriteTime.dwHighDateTime) << 32) | d.ftLastWriteTime.dwLowDateTime;
}

void FirstCallSetUp() {
  static bool done = false;
  if (done) return;
  done = true;
  for (size_t i = 0; i < ExtraTagFieldBits.size(); ++i) ExtraTagFieldBits[i] = 8 << i;
  InitExtraTagPresets();
}

bool ProfileHas(long mask) { return (ProfileFlags & mask) != 0; }

// The head of the text into labels, definitions and "TagStorage". False when
// the text is not a tags database; throws on a malformed head.
bool TakeTagsText(const std::wstring& text, int loadMode) {
  const std::vector<std::wstring> lines = SplitTagsLines(text);
  TagsFileHeader header;
  if (!ReadTagsFileHeader(lines, header)) return false;
  // The record lines from header.firstDataLine on belong to the tags table.
  if (loadMode == 0 || loadMode == 3) {
    SetLabelList(header.labelText);
    ParseExtraTagDefs(header.defLines, ExtraTagDefs);
  }
  if (loadMode == 0 && header.hasStorage) settings::TagStorage = header.storage;
  return true;
}

// A new database of the built-in labels, no definitions and no records.
bool CreateTagsDatabase(const std::wstring& path, int storageMode, std::wstring& errorText) {
  SetLabelList(L"");
  for (auto& d : ExtraTagDefs) {
    std::wstring name = std::move(d.DefaultName);
    d = ExtraTagDef{};
    d.DefaultName = std::move(name);
  }
  if (IsReadOnlyStart()) return false;
  const std::wstring folder = FolderOf(path);
  if (!folder.empty() && !::PathIsDirectoryW(folder.c_str())) {
    const int rc = ::PathIsNetworkPathW(folder.c_str()) ? ERROR_PATH_NOT_FOUND
                                                        : ::SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    if ((rc != ERROR_SUCCESS && rc != ERROR_ALREADY_EXISTS) || !::PathIsDirectoryW(folder.c_str())) {
      errorText = Tr(L"The tags database is not available: ") + path;
      LogTags(L"Write Tags DB UNAVAIL (", errorText);
      return false;
    }
  }
  LogTags(L"Write Tags DB (");
  const DWORD rc = WriteUtf16FileAtomic(path, BuildTagsFileHeader(storageMode));
  if (rc != 0) {
    errorText = GetErrorText(rc);
    LogTags(L"Write Tags DB FAIL (", errorText);
    if (rc == ERROR_SHARING_VIOLATION || rc == ERROR_LOCK_VIOLATION)
      ShowTagsMessage(Tr(L"Failed to Save Tags"), Tr(L"The tags database could not be written."),
                      Tr(L"Error: ") + errorText + L"\r\n\r\n" + Tr(L"Tags Database") + L": " + path);
    else
      ShowTagsMessage(Tr(L"Failed to Save Tags"), L"", errorText + L"\r\n\r\n" + path);
    return false;
  }
  if (path == TagsDatabasePath) {
    TagChangeCounts = {};
    TagsDbWriteTime = LastWriteTime(path);
  }
  LogTags(L"Write Tags DB SUCCESS (");
  return true;
}

bool ReadTags(const TagsDbCall& call, TagsDbResult& result) {
  const std::wstring& path = call.path;
  AppDriveLetter.clear();
  if (AppPath.size() >= 3 && AppPath[1] == L':' && AppPath[2] == L'\\' && !path.empty() &&
      std::towupper(AppPath[0]) == std::towupper(path[0]))
    AppDriveLetter = AppPath.substr(0, 1);
  TagsDatabaseFolder = FolderOf(path);
  const std::wstring& wished = settings::TagsSeparator;
  TagSeparator = wished.size() == 1 && std::wstring_view(L"<>|*?").find(wished[0]) == std::wstring_view::npos
                     ? wished
                     : L",";

  const bool skipped = ((StartMode & kStartFresh) != 0 && !StartupFinished) || !FileExists(path);
  bool ok = false;
  if (!skipped) {
    LogTags(std::wstring(L"Read Tags DB Share=") + (call.share ? L"True" : L"False") +
            (StartupFinished ? L"" : L" - STARTUP") + L" (");
    ReadTextOptions opt;
    opt.shareReadWrite = call.share;
    opt.openTimeoutMs = call.firstStartupRead ? 0 : static_cast<int>(TagDatOpenTryMsecs);
    ReadTextResult read;
    if (ReadTextFile(path, read, opt)) {
      if (read.text.empty()) {
        LogTags(L"Read Tags DB FAIL EMPTY (");
        return false;
      }
      LogTags(L"Read Tags DB SUCCESS (");
      bool taken = false;
      std::wstring damage;
      try {
        taken = TakeTagsText(read.text, call.loadMode);
      } catch (const AppError& e) {
        damage = e.description();  // a damaged head: told, and the file stays as it is
      }
      if (taken) {
        LogTags(L"Process Tags DB SUCCESS (");
        if (call.loadMode == 0) {
          TagsReadOnly = ProfileHas(kProfileReadOnlyTags) || (!ReadonlyTagsDB.empty() && Like(path, ReadonlyTagsDB)) ||
                         (TagFlags & 2) != 0;
          if (ApplyTagsReadOnlyState) ApplyTagsReadOnlyState();
        }
        if (path == TagsDatabasePath) TagsDbWriteTime = LastWriteTime(path);
        ok = true;
      } else {
        result.errorText = InvalidMessage(path) + (damage.empty() ? L"" : L"\r\n\r\n" + damage);
        ShowTagsMessage(Tr(L"Invalid Tags Database"), L"", result.errorText);
      }
    } else {
      result.errorText = read.errorText;
      if (result.errorText.empty())
        result.errorText = read.lastError > 0 ? GetErrorText(read.lastError) : Tr(L"Unknown error.");
      LogTags(L"Read Tags DB FAIL (", result.errorText);
      const bool locked = read.lastError == ERROR_SHARING_VIOLATION || read.lastError == ERROR_LOCK_VIOLATION;
      DebugLog(locked ? L"Failed to Load Tags: The tags database could not be read. Error: " + result.errorText
                      : L"Failed to Load Tags: " + result.errorText);
      if (StartupFinished && TagsStatusText) TagsStatusText(Tr(L"failed to load tags"));
    }
  } else if ((TagFlags & 1) != 0 || path.empty()) {
    result.errorText = Tr(L"The tags database is not available: ") + path;
  } else if (TagsReadOnly) {
  } else if (!FileTagDatPath.empty() && (StartMode & (kStartFresh | kStartReadOnly)) != 0) {
  } else if (call.loadMode == 0) {
    TaggedRecordCount = 0;
    if (CreateTagsDatabase(path, call.storageMode, result.errorText)) {
      result.created = true;
      ok = true;
    }
  } else {
    result.errorText = Tr(L"The tags database is not available: ") + path;
  }
  if (LabelCount == 0) SetLabelList(L"");
  return ok;
}
}  // namespace

bool ProcessTagsDatabase(const TagsDbCall& call, TagsDbResult& result) {
  result.errorText.clear();
  FirstCallSetUp();
  if (!call.read) {
    result.errorText = Tr(L"The tags database cannot be written: ") + call.path;
    return false;
  }
  return ReadTags(call, result);
}

namespace {
bool ReadProgramDatabase(bool firstStartupRead) {
  if (TagsDatabasePath.empty()) TagsDatabasePath = TagsDbFile;
  TagsDbCall call;
  call.path = TagsDatabasePath;
  call.storageMode = settings::TagStorage;
  call.firstStartupRead = firstStartupRead;
  TagsDbResult result;
  return ProcessTagsDatabase(call, result);
}
}  // namespace

bool InitTags() { return ReadProgramDatabase(true); }

bool LoadTagsLate() {
  if (!LogfilePath.empty()) WriteLogFile(L"Load Tags Late With Retry");
  return ReadProgramDatabase(false);
}

}  // namespace nv
