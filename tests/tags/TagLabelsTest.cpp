// The label list and the extra tag definitions: parsing their text forms and
// writing them back.
#include "platform/Win.h"
#include "tags/ExtraTagDefs.h"
#include "tags/TagLabels.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(TagLabels, ParseLabelListTexts) {
  struct Case {
    const wchar_t* text;
    int count;
    const wchar_t* lastName;
    std::int32_t lastColor1, lastColor2;
  } cases[] = {
      {L"", 8, L"Sky Blue", RGB(0x09, 0x69, 0xDA), RGB(0xDD, 0xF4, 0xFF)},
      {L"   ", 8, L"Sky Blue", RGB(0x09, 0x69, 0xDA), RGB(0xDD, 0xF4, 0xFF)},
      {L" ; ;  ;", 1, L"None", -1, -1},
      {L"Work|FF0000|; Home", 3, L"Home", -1, -1},
      {L"Work | ff8000 | 102030abc", 2, L"Work", RGB(0xFF, 0x80, 0), RGB(0x10, 0x20, 0x30)},
  };
  for (const auto& c : cases) {
    std::vector<TagLabel> labels;
    EXPECT_EQ(ParseLabelList(c.text, labels), c.count) << c.text;
    ASSERT_EQ(labels.size(), static_cast<size_t>(c.count)) << c.text;
    EXPECT_EQ(labels[0].Name, L"None");
    EXPECT_EQ(labels[0].Color1, -1);
    EXPECT_EQ(labels.back().Name, c.lastName) << c.text;
    EXPECT_EQ(labels.back().Color1, c.lastColor1) << c.text;
    EXPECT_EQ(labels.back().Color2, c.lastColor2) << c.text;
  }
  std::vector<TagLabel> two;
  ParseLabelList(L"Work|FF0000|; Home", two);
  EXPECT_EQ(two[1].Color1, RGB(255, 0, 0));
  EXPECT_EQ(two[1].Color2, -1);

  std::wstring many;
  for (int i = 1; i <= 40; ++i) many += L"L" + std::to_wstring(i) + L";";
  std::vector<TagLabel> capped;
  EXPECT_EQ(ParseLabelList(many, capped), 32) << "None and the first 31";
  EXPECT_EQ(capped[31].Name, L"L31");
}

TEST(TagLabels, LabelsSectionRoundTrips) {
  SetLabelList(L"Work|FF0000|; Home;Urgent|0969DA|DDF4FF");
  EXPECT_EQ(BuildLabelsSection(), L"Labels:\r\nWork|FF0000|;Home||;Urgent|0969DA|DDF4FF");
  const std::wstring line = BuildLabelsSection().substr(9);
  std::vector<TagLabel> back;
  ASSERT_EQ(ParseLabelList(line, back), LabelCount);
  for (int i = 0; i < LabelCount; ++i) {
    EXPECT_EQ(back[i].Name, Labels[i].Name);
    EXPECT_EQ(back[i].Color1, Labels[i].Color1);
    EXPECT_EQ(back[i].Color2, Labels[i].Color2);
  }
  SetLabelList(L";");
  EXPECT_EQ(BuildLabelsSection(), L"Labels:\r\n") << "the line stays, empty";
}

TEST(ExtraTagDefs, ParseDefinitionLines) {
  ExtraTagDef d;
  d.Type = 7;
  d.Text1 = L"kept";
  EXPECT_TRUE(ParseExtraTagDef(L"Caption only", d));
  EXPECT_EQ(d.Caption, L"Caption only");
  EXPECT_EQ(d.Type, 7);
  EXPECT_FALSE(ParseExtraTagDef(L"A|1|2|3|x", d)) << "five pieces are refused";
  EXPECT_EQ(d.Caption, L"Caption only");

  EXPECT_TRUE(ParseExtraTagDef(L"Stars|4|0|0|||||", d));
  EXPECT_EQ(d.Caption, L"Stars");
  EXPECT_EQ(d.Type, kExtraRating);
  EXPECT_EQ(d.Number1, 0);
  EXPECT_TRUE(d.Text1.empty());

  EXPECT_TRUE(ParseExtraTagDef(L"Pick|5| 2.5 |9|a;b;c|x", d));
  EXPECT_EQ(d.Number1, 2) << "halves go to the even neighbour";
  EXPECT_EQ(d.Number2, 3) << "a pop-up list never points beyond its items";
  EXPECT_TRUE(ParseExtraTagDef(L"N|abc|3.5|-1|t1|t2|t3", d));
  EXPECT_EQ(d.Type, 0);
  EXPECT_EQ(d.Number1, 4);
  EXPECT_EQ(d.Number2, -1);
  EXPECT_EQ(d.Text2, L"t2");
  EXPECT_TRUE(ParseExtraTagDef(L"", d));
  EXPECT_EQ(d.Caption, L"");

  ExtraTagDefs[3] = ExtraTagDef{};
  EXPECT_EQ(BuildExtraTagDefLine(3), L"|0|0|0|||||");
  const std::wstring section = BuildExtraTagsSection();
  EXPECT_EQ(section.rfind(L"Extra Tags:\r\n", 0), 0u);
  size_t lines = 0;
  for (size_t p = section.find(L"\r\n"); p != std::wstring::npos; p = section.find(L"\r\n", p + 2)) ++lines;
  EXPECT_EQ(lines, 16u) << "the title and 16 lines";
}

}  // namespace
}  // namespace nv
