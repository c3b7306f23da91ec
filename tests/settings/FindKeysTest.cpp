#include "settings/CProfile.h"
#include "settings/FindKeys.h"
#include "settings/keys/SettingVars.h"
#include "SettingsTestFiles.h"
#include <gtest/gtest.h>

using namespace nvtest;
namespace fp = nv::findpanel;

namespace {
void Exchange(const std::wstring& path, bool loading) {
  nv::CProfile p;
  p.SetFileName(path);
  p.SetBuffered(true);
  if (loading) {
    ASSERT_TRUE(p.LoadBuffer(true, true, false, true));
    p.SetReadMode(true);
  }
  nv::ExchangeFindSection(p, loading);
  if (!loading) {
    ASSERT_TRUE(p.Flush(true, L"", true));
  }
}

std::vector<std::int16_t> Minds() {
  std::vector<std::int16_t> v;
  for (const nv::SettingControl& c : fp::MindBoxes) v.push_back(c.value);
  return v;
}
}  // namespace

TEST(FindKeys, TheFindSectionRoundTripsInItsOrder) {
  StoreRecorder store;
  const std::wstring path = ScratchFile(L"find.ini");
  nv::settings::SaveMRULists = 1;
  nv::settings::SavedMRULists = 0x80;
  fp::FindOptionLists[0].value = 2;
  fp::FindOptionBoxes[10].value = 1;
  fp::FindCriteriaBoxes[28].value = 2;
  fp::DateTexts[0] = L"2026-01-01";
  fp::SizeUnitOption = 3;
  fp::FindLeaveEmpty = true;
  fp::AttrFindCheck = 0x22;
  fp::FindContentText = L"abc\r\ndef";
  fp::ContTypeList.value = 2;
  fp::DupeImageToleranceList.value = 7;
  for (int i = 0; i < 8; ++i) fp::MindBoxes[i].value = static_cast<std::int16_t>(i % 2);
  fp::ExcludeFolders2 = {L"", L"C:\\Temp"};
  fp::Named = {L"*.txt", L"*.log"};
  fp::LookIn = {L"C:\\"};
  Exchange(path, false);
  const std::wstring text = ReadUtf16(path);
  const size_t find = text.find(L"[Find]\r\nVersion=3\r\nMode=2\r\nFullPath=0\r\n");
  ASSERT_NE(find, std::wstring::npos) << text;
  EXPECT_LT(text.find(L"\r\nContTextMetadata=2\r\nContMode=0\r\nContType=2\r\nDupesName="), text.find(L"Mind7="));
  EXPECT_NE(text.find(L"\r\nContText=abc\r\n"), std::wstring::npos) << "one line of content text";
  const size_t excluded = text.find(L"[ExcludeFolders2]\r\nCount=1\r\n1=C:\\Temp\r\n");
  const size_t named = text.find(L"[Named]\r\nCount=1\r\nNamed0=*.txt\r\nNamed1=*.log\r\n");
  const size_t lookIn = text.find(L"[LookIn]\r\nCount=0\r\nLookIn0=C:\\\r\n");
  ASSERT_NE(lookIn, std::wstring::npos) << text;
  EXPECT_TRUE(find < excluded && excluded < named && named < lookIn) << text;

  fp::FindOptionLists[0].value = 0;
  fp::FindOptionBoxes[10].value = 0;
  fp::FindCriteriaBoxes[28].value = 0;
  fp::DateTexts[0].clear();
  fp::SizeUnitOption = 0;
  fp::FindLeaveEmpty = false;
  fp::AttrFindCheck = 0;
  fp::ContTypeList.value = 0;
  fp::DupeImageToleranceList.value = 0;
  fp::ExcludeFolders2 = {L""};
  fp::Named = {L""};
  Exchange(path, true);
  EXPECT_EQ(fp::FindOptionLists[0].value, 2);
  EXPECT_EQ(fp::FindOptionBoxes[10].value, 1);
  EXPECT_EQ(fp::FindCriteriaBoxes[28].value, 2);
  EXPECT_EQ(fp::DateTexts[0], L"2026-01-01");
  EXPECT_EQ(fp::SizeUnitOption, 3);
  EXPECT_TRUE(fp::FindLeaveEmpty);
  EXPECT_EQ(fp::AttrFindCheck, 0x22);
  EXPECT_EQ(fp::FindContentText, L"abc");
  EXPECT_EQ(fp::ContTypeList.value, 2);
  EXPECT_EQ(fp::DupeImageToleranceList.value, 7);
  EXPECT_EQ(Minds(), (std::vector<std::int16_t>{0, 1, 0, 1, 0, 1, 0, 1}));
  EXPECT_EQ(fp::ExcludeFolders2, (std::vector<std::wstring>{L"", L"C:\\Temp"}));
  EXPECT_EQ(fp::Named, (std::vector<std::wstring>{L"*.txt", L"*.log"}));
}

TEST(FindKeys, OlderFormatsMoveTheirSwitches) {
  StoreRecorder store;
  const std::wstring path = ScratchFile(L"findold.ini");
  struct Case { const wchar_t* body; std::vector<std::int16_t> minds; std::int16_t contMode; } cases[] = {
      {L"Version=1\r\nMind0=1\r\nMind1=1\r\nMind2=1\r\nMind3=1\r\nMind4=1\r\nMind5=1\r\nContMode=3\r\n",
       {1, 1, 1, 1, 0, 1, 1, 0}, 3},
      {L"Version=2\r\nMind0=1\r\nMind1=1\r\nMind2=1\r\nMind3=1\r\nMind4=1\r\nMind5=1\r\nMind6=1\r\n",
       {1, 1, 1, 1, 1, 1, 0, 1}, 0},
      // Format 0: "ContWholeWords" 2 picks wildcards, "ContMode" is not read.
      {L"ContWholeWords=2\r\nContMode=3\r\n", {0, 0, 0, 0, 0, 0, 0, 0}, 2},
  };
  for (const Case& c : cases) {
    WriteUtf16(path, L"; Norvanta configuration file\r\n[Find]\r\n" + std::wstring(c.body));
    fp::ContModeList.value = 0;
    fp::ContTypeList.value = 1;
    Exchange(path, true);
    EXPECT_EQ(Minds(), c.minds) << c.body;
    EXPECT_EQ(fp::ContModeList.value, c.contMode) << c.body;
  }
  EXPECT_EQ(fp::ContTypeList.value, 1) << "a format-0 file leaves the content type alone";
}
