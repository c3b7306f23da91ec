#include "app/diag/Logs.h"
#include "app/diag/TextFiles.h"
#include "app/ErrorReport.h"
#include "app/startup/AppGlobals.h"
#include "controls/dialogs/AnswerHook.h"
#include "settings/GeneralVars.h"
#include "settings/keys/SettingVars.h"
#include "Fixture.h"
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

using namespace nv;

TEST(ErrorReport, FourteenLinesWithTheFixedLabels) {
  VirginConfig = true;
  ErrorState e{-1, L"Boom", L"Src", 5};
  std::wstring text = BuildErrorReportText(e, L"LoSe@35");
  std::vector<std::wstring> lines;
  size_t pos = 0;
  for (size_t lf; (lf = text.find(L'\n', pos)) != std::wstring::npos; pos = lf + 1) lines.push_back(text.substr(pos, lf - pos));
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(pos, text.size());
  EXPECT_EQ(lines[0], L"Error:  \t-1 (0xFFFFFFFF)");
  EXPECT_EQ(lines[1], L"Desc:   \tBoom");
  EXPECT_EQ(lines[2], L"Dll:    \t5");
  EXPECT_EQ(lines[3], L"Proc:   \tLoSe@35");
  EXPECT_EQ(lines[4], L"");
  EXPECT_EQ(lines[5], L"Source: \tSrc");
  EXPECT_EQ(lines[6].substr(0, 18), L"ZQ ver: \tNorvanta ");
  EXPECT_EQ(lines[6].substr(lines[6].size() - 9), L" (Virgin)");
  EXPECT_EQ(lines[12], L"");
  EXPECT_EQ(lines[13].substr(0, 9), L"Date:   \t");
  EXPECT_EQ(text.find(L'\r'), std::wstring::npos);
  VirginConfig = false;
}

TEST(ErrorReport, NothingPendingShowsNothingAndTheGuardIsAlwaysReset) {
  apptest::BoxAnswers boxes(IDNO);
  ClearError();
  ReportError(L"X@", 1);
  EXPECT_TRUE(boxes.calls.empty());

  // A report whose box fails by an exception leaves the guard free for the next.
  SetMessageBoxHook([](const MessageBoxCall&) -> std::optional<int> { throw std::runtime_error("box failed"); });
  SetError(5, L"Access denied");
  EXPECT_THROW(ReportError(L"First@", 3, {}, ReportStyle::CopyPrompt), std::runtime_error);
  EXPECT_FALSE(IsReportingError());

  apptest::BoxAnswers again(IDNO);
  SetError(6, L"Second");
  ReportError(L"Second@", 4, L", Path=C:\\x", ReportStyle::CopyPrompt);
  ASSERT_EQ(again.calls.size(), 1u);
  EXPECT_NE(again.calls[0].prompt.find(L"Proc:   \tSecond@4, Path=C:\\x\n"), std::wstring::npos);
  EXPECT_NE(again.calls[0].prompt.find(L"\nCopy to clipboard?"), std::wstring::npos);
  EXPECT_EQ(CurrentError().number, 0);
}

TEST(ErrorReport, NestedReportIsDroppedAndTheDialogShowsTheReport) {
  static int shown = 0;
  static std::wstring text;
  shown = 0;
  SetAnswerHook([](const ModalQuestion& q) -> std::optional<int> {
    ++shown;
    text = std::wstring(q.caption) + L"|" + std::wstring(q.text);
    SetError(9, L"inner");
    ReportError(L"Inner@", 1);  // raised while the outer report is open
    return IDOK;
  });
  UseInfoBoxForReports();
  SetError(8, L"outer");
  ReportError(L"Outer@", 1);
  SetInfoBoxPresenter(nullptr);
  SetAnswerHook(nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(text.rfind(L"Error 8|Error:  \t8 (0x00000008)\n", 0), 0u);
  EXPECT_NE(text.find(L"Proc:   \tOuter@1\n"), std::wstring::npos);
}

TEST(ErrorLog, TwoErrorsInOneSecondKeepTwoFiles) {
  DataPath = apptest::NewFolder(L"errlog");
  StartMode = 0;
  std::wstring a = WriteErrorLog(L"Main@3: Error 5 - one");
  std::wstring b = WriteErrorLog(L"Main@4: Error 6 - two");
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  EXPECT_NE(a, b);
  EXPECT_EQ(apptest::FilesIn(DataPath, L"zqerrorlog-*.txt").size(), 2u);
  std::string bytes = apptest::ReadFileBytes(a);
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  EXPECT_EQ(bytes.size(), 2 + 2 * std::wstring(L"Main@3: Error 5 - one").size());
  EXPECT_TRUE(apptest::FilesIn(DataPath, L"*.tmp~").empty());
  StartMode = kStartReadOnly;
  EXPECT_EQ(WriteErrorLog(L"x"), L"");
  StartMode = 0;
  EXPECT_EQ(GetErrorText(0, true), L"");
  EXPECT_EQ(GetErrorText(2, true).substr(0, 3), L"2: ");
}

TEST(TextFiles, LongPathsAndAppendingThroughAtomicReplace) {
  std::wstring dir = apptest::NewFolder(L"long");
  std::wstring deep = dir;
  while (deep.size() < 300) {
    deep += std::wstring(40, L'd') + L"\\";
    ASSERT_TRUE(::CreateDirectoryW(LongPathForm(deep).c_str(), nullptr));
  }
  std::wstring file = deep + L"notes.txt";
  ASSERT_TRUE(WriteTextFile(file, L"one", TextFileOptions{}));
  TextFileOptions append;
  append.append = true;
  ASSERT_TRUE(WriteTextFile(file, L"two", append));
  std::wstring text;
  ASSERT_TRUE(ReadTextFileAll(LongPathForm(file), text));
  EXPECT_EQ(text, L"onetwo");
  std::wstring error;
  EXPECT_FALSE(WriteTextFile(dir + L"missing\\x.txt", L"x", TextFileOptions{}, &error));
  EXPECT_FALSE(error.empty());
}

TEST(DebugLog, KeepsTheLast1024Lines) {
  DebugLog(L"", false, true);
  for (int i = 1; i <= 1025; ++i) DebugLog(L"line " + std::to_wstring(i));
  std::wstring log = DebugLog(L"", true, true);
  EXPECT_EQ(log.find(L"  line 1\r\n"), std::wstring::npos);
  size_t second = log.find(L"  line 2\r\n");
  ASSERT_NE(second, std::wstring::npos);
  EXPECT_LT(second, log.find(L"  line 1025"));
  EXPECT_EQ(DebugLog(L"", true, false), L"");
  general::LockTree = 1; settings::CacheServers = 1;
  DebugLog(std::wstring(L"a\0b\0c", 5));
  std::wstring one = DebugLog(L"", true, true);
  EXPECT_NE(one.find(L"  L-N  abc"), std::wstring::npos);
  general::LockTree = 0; settings::CacheServers = 0;
}

TEST(LogTiming, RecordsOnlyWhileStarting) {
  StartupTiming.reset();
  EXPECT_EQ(LogTiming(L"Early"), 0.0);
  StartupTiming = std::make_unique<CTiming>();
  size_t before = StartupStepNames.size();
  LogTiming(L"Init Tree");
  StartupFinished = true;
  EXPECT_EQ(LogTiming(L"Layout Window"), 0.0);
  LogTiming(L"Load Done", true);
  StartupFinished = false;
  StartupTiming.reset();
  ASSERT_EQ(StartupStepNames.size(), before + 2);
  EXPECT_EQ(StartupStepNames.back(), L"Load Done");
}

TEST(LogFile, DatedLogGetsAHeaderAndEntries) {
  DataPath = apptest::NewFolder(L"log");
  std::wstring path = WriteLogFile(L"Init Tree", L"1,235 ms");
  ASSERT_FALSE(path.empty());
  WriteLogFile(L"Second", {}, true);
  std::wstring text;
  ASSERT_TRUE(ReadTextFileAll(path, text));
  EXPECT_EQ(text.rfind(L"Norvanta ", 0), 0u);
  EXPECT_NE(text.find(L" - Init Tree  1,235 ms\r\n"), std::wstring::npos);
  EXPECT_NE(text.find(std::wstring(60, L'-') + L"\r\n"), std::wstring::npos);
  EXPECT_NE(path.find(L"ZQLog-"), std::wstring::npos);
}

TEST(TextFiles, LockedFileIsRetriedUntilTheTimeOutThenTheUserDecides) {
  std::wstring path = apptest::NewFolder(L"locked") + L"tag.dat";
  apptest::WriteFile(path, "x");
  HANDLE held = ::CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  apptest::BoxAnswers boxes(2);  // Continue
  HANDLE h = OpenFileHandle(path, true, false, false, false, false, false, true, 300);
  EXPECT_EQ(h, INVALID_HANDLE_VALUE);
  ASSERT_EQ(boxes.calls.size(), 1u);
  EXPECT_EQ(boxes.calls[0].title, L"Failed to Open the Tags Database");
  EXPECT_NE(boxes.calls[0].prompt.find(L"Requested Access: Read"), std::wstring::npos);
  boxes.calls.clear();
  boxes.Answer(1);  // Retry: the file is free by then
  static HANDLE toClose;
  toClose = held;
  SetAnswerHook([](const ModalQuestion&) -> std::optional<int> {
    if (toClose) ::CloseHandle(std::exchange(toClose, nullptr));
    return 1;
  });
  h = OpenFileHandle(path, true, false, false, false, false, false, true, 300);
  SetAnswerHook(nullptr);
  EXPECT_NE(h, INVALID_HANDLE_VALUE);
  if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
  EXPECT_EQ(OpenFileHandle(path + L".none", true, false, false, false, false, false, true, 300), INVALID_HANDLE_VALUE);
}
