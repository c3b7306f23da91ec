#include "mainwindow/load/Closing.h"
#include "app/util/MsgBox.h"
#include "controls/dialogs/AnswerHook.h"
#include "settings/keys/SettingVars.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {

// Answers every modal question with `answer` and records what was asked.
struct CloseFixture : ::testing::Test {
  std::vector<std::wstring> asked;
  int answer = IDOK;
  int delayedExits = 0, trays = 0, saves = 0;
  std::vector<std::wstring> failedParts;

  void SetUp() override {
    AppClosing = NoSaveOnExit = false;
    Busy = {};
    Stops = {};
    settings::PromptOnXClose = 0;
    settings::MinimizeToTrayOptions[1] = 0;
    settings::SaveSettingsOnExit = 1;
    Closing() = CloseServices{};
    Closing().requestDelayedExit = [this] { ++delayedExits; };
    Closing().minimizeToTray = [this] { ++trays; };
    Closing().saveSettings = [this] {
      ++saves;
      return failedParts;
    };
    Closing().waitLettingMessagesRun = [](DWORD) {};
    SetAnswerHook([this](const ModalQuestion& q) -> std::optional<int> {
      asked.push_back(std::wstring(q.text));
      return answer;
    });
    SetMessageBoxHook([this](const MessageBoxCall& c) -> std::optional<int> {
      asked.push_back(c.prompt);
      return answer;
    });
  }
  void TearDown() override {
    SetAnswerHook({});
    SetMessageBoxHook({});
    Closing() = CloseServices{};
  }
  bool Query(int reason) {
    bool cancel = false;
    QueryUnload(cancel, reason);
    return cancel;
  }
};

}  // namespace

TEST_F(CloseFixture, CloseBoxAsksMinimizesOrDefersButNeverClosesAtOnce) {
  struct Case {
    int prompt, toTray, answer;
    size_t questions;
    int trays, delayed;
  } cases[] = {
      {0, 0, IDOK, 0, 0, 1},      // plain close box: deferred exit
      {1, 0, IDOK, 1, 0, 1},      // asked, agreed: deferred exit
      {1, 0, IDCANCEL, 1, 0, 0},  // asked, refused: nothing else
      {1, 1, IDOK, 0, 1, 0},      // to the tray, never asked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.prompt << c.toTray << c.answer);
    asked.clear();
    trays = delayedExits = saves = 0;
    settings::PromptOnXClose = static_cast<std::int16_t>(c.prompt);
    settings::MinimizeToTrayOptions[1] = static_cast<std::int16_t>(c.toTray);
    answer = c.answer;
    EXPECT_TRUE(Query(kCloseByUser));
    ASSERT_EQ(asked.size(), c.questions);
    if (c.questions) {
      EXPECT_EQ(asked[0], L"Exit Norvanta now?");
    }
    EXPECT_EQ(trays, c.trays);
    EXPECT_EQ(delayedExits, c.delayed);
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(AppClosing);
  }
}

TEST_F(CloseFixture, ProgramCloseSavesWithoutAskingUnlessSavingIsOff) {
  settings::PromptOnXClose = 1;
  EXPECT_FALSE(Query(kCloseByProgram));
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(AppClosing);

  AppClosing = false;
  NoSaveOnExit = true;  // an abandoned start saves nothing
  EXPECT_FALSE(Query(kCloseByProgram));
  settings::SaveSettingsOnExit = 0;
  NoSaveOnExit = false;
  EXPECT_FALSE(Query(kCloseBySystem));
  EXPECT_EQ(saves, 1);
}

TEST_F(CloseFixture, BusyListRetriesLater) {
  Closing().listBusy = [] { return true; };
  EXPECT_TRUE(Query(kCloseByProgram));
  EXPECT_EQ(delayedExits, 1);
  EXPECT_TRUE(Stops.SizeStopRequest);
  EXPECT_EQ(saves, 0);
}

TEST_F(CloseFixture, UnfinishedOperations) {
  Busy.fGettingFiles = Busy.FileCopyBusy = true;
  // Refused: the operations go on, nothing is stopped or saved.
  answer = IDCANCEL;
  EXPECT_TRUE(Query(kCloseByProgram));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find(L"not yet finished"), std::wstring::npos);
  EXPECT_TRUE(Busy.fGettingFiles);
  EXPECT_FALSE(Stops.StopRequest || Stops.CopyStopRequest);
  EXPECT_FALSE(AppClosing);

  // Agreed: everything is asked to stop; the window waits for the next close.
  answer = IDOK;
  EXPECT_TRUE(Query(kCloseByProgram));
  EXPECT_TRUE(Stops.StopRequest && Stops.CopyStopRequest && Stops.FolderReadStopRequest);
  EXPECT_FALSE(Busy.fGettingFiles || Busy.FileCopyBusy);
  EXPECT_EQ(Stops.RawViewState, 2);
  EXPECT_EQ(saves, 0);

  // While Windows shuts down the close goes on after the wait.
  Busy.WipeBusy = true;
  EXPECT_FALSE(Query(kCloseBySystem));
  EXPECT_EQ(saves, 1);
}

TEST_F(CloseFixture, PendingJobsQuestionAndQueuePause) {
  EXPECT_NE(PendingJobsText(2).find(L"There are 2 jobs pending in the background queue. If you exit now they will"),
            std::wstring::npos);
  EXPECT_NE(PendingJobsText(1).find(L"There is 1 job pending"), std::wstring::npos);
  EXPECT_NE(PendingJobsText(1).find(L"executed.\n\nDo you want to exit anyway?"), std::wstring::npos);

  for (bool pausedBefore : {false, true}) {
    bool paused = pausedBefore;
    Closing().queuedJobs = [] { return 2; };
    Closing().queuePaused = [&] { return paused; };
    Closing().setQueuePaused = [&](bool p) { paused = p; };
    answer = IDCANCEL;
    EXPECT_TRUE(Query(kCloseByProgram));
    EXPECT_EQ(paused, pausedBefore);
    EXPECT_EQ(saves, 0);
  }
  answer = IDOK;
  int released = 0;
  Closing().releaseIdleCopyHandlers = [&] { ++released; };
  EXPECT_FALSE(Query(kCloseByProgram));
  EXPECT_EQ(released, 1);
}

TEST_F(CloseFixture, FailedSaveNamesThePartsAndCanKeepTheProgramRunning) {
  failedParts = {L"Configuration", L"Tabs"};
  answer = IDCANCEL;
  EXPECT_TRUE(Query(kCloseByProgram));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].rfind(L"Some settings (Configuration, Tabs) might not have been saved to disk.", 0), 0u);
  EXPECT_FALSE(AppClosing);

  asked.clear();
  answer = IDOK;
  EXPECT_FALSE(Query(kCloseByProgram));
  EXPECT_TRUE(AppClosing);
}
