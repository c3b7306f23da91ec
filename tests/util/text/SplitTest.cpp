#include "util/text/ExtList.h"
#include "util/text/Split.h"
#include "util/text/Tokens.h"
#include <gtest/gtest.h>

using nv::ItemArray;
using nv::SplitOptions;

namespace {

struct SplitCase {
  const wchar_t* text;
  const wchar_t* delim;
  SplitOptions opt;
  std::vector<std::wstring> expected;
};

TEST(SplitParse, CutsOutsideQuotesWithItemOptions) {
  const SplitOptions none, skip{false, true}, unq{false, false, true},
      unesc{false, false, true, true}, trimUnq{true, false, true};
  const SplitCase cases[] = {
      {L"a,,b", L",", none, {L"a", L"", L"b"}},
      {L"a,,b", L",", skip, {L"a", L"b"}},
      {L"x,\"a,b\",y", L",", none, {L"x", L"\"a,b\"", L"y"}},
      {L"x,\"a,b\",y", L",", unq, {L"x", L"a,b", L"y"}},
      {L"\"say \"\"hi\"\"\"", L",", unesc, {L"say \"hi\""}},
      {L"  \" a \"  ", L",", trimUnq, {L" a "}},
      {L"a;b;c", L";x", none, {L"a", L"b", L"c"}},             // only the first delimiter character
      {L"a,\"b,c", L",", none, {L"a", L"\"b,c"}},             // unclosed quote runs to the end
      {L"a\"b\"c", L"\"", none, {L"a\"b\"c"}},                  // a quote delimiter never splits
      {L"a,", L",", none, {L"a", L""}},
  };
  for (const auto& c : cases) {
    ItemArray items;
    int n = nv::SplitParse(c.text, c.delim, items, c.opt);
    EXPECT_EQ(n, static_cast<int>(c.expected.size())) << c.text;
    EXPECT_EQ(items, c.expected) << c.text;
  }
}

TEST(SplitParse, EmptyTextAndEmptyDelimiter) {
  ItemArray items{L"keep", L"me"};
  EXPECT_EQ(nv::SplitParse(L"", L",", items, {false, true}), 0);
  EXPECT_EQ(items, (ItemArray{L"keep", L"me"})) << "skip empty must not erase the array";
  EXPECT_EQ(nv::SplitParse(L"", L",", items), 1);
  EXPECT_EQ(items, ItemArray{L""});
  EXPECT_EQ(nv::SplitParse(L" \"a,b\" ", L"", items, {true, true, true}), 1);
  EXPECT_EQ(items, ItemArray{L" \"a,b\" "}) << "no option applies without a delimiter";
}

TEST(SplitParse, NulDelimiterAndGrowthStep) {
  ItemArray items;
  std::wstring nulList(L"one\0two\0three", 13);
  EXPECT_EQ(nv::SplitParse(nulList, std::wstring(1, L'\0'), items, {}, 1000), 3);
  EXPECT_EQ(items, (ItemArray{L"one", L"two", L"three"}));
  ItemArray empties;
  EXPECT_EQ(nv::SplitParse(L",,", L",", empties, {false, true}, 1000), 0);
  EXPECT_EQ(empties.size(), 1000u);
}

TEST(SplitParseFat, MultiCharacterDelimiters) {
  ItemArray items;
  EXPECT_EQ(nv::SplitParseFat(L"a\r\nb\r\n", L"\r\n", items), 3);
  EXPECT_EQ(items, (ItemArray{L"a", L"b", L""}));
  EXPECT_EQ(nv::SplitParseFat(L"a\r\nb\r\n", L"\r\n", items, {false, true}), 2);
  EXPECT_EQ(nv::SplitParseFat(L"x AND y and z", L" AND ", items, {}, nv::CompareMode::Text), 3);
  EXPECT_EQ(items, (ItemArray{L"x", L"y", L"z"}));
  EXPECT_EQ(nv::SplitParseFat(L"x AND y and z", L" AND ", items), 2);
  EXPECT_EQ(nv::SplitParseFat(L"x AN'D y \"AND\" z", L" AND ", items), 1) << "quotes break a match";
  EXPECT_EQ(nv::SplitParseFat(L"aaab", L"aab", items), 2) << "overlapping start of a delimiter";
  EXPECT_EQ(items, (ItemArray{L"a", L""}));
}

TEST(SplitToArray, PlainSplitAndTrailingItem) {
  ItemArray items;
  EXPECT_EQ(nv::SplitToArray(L"a,b,", items, L","), 2);
  EXPECT_EQ(items, (ItemArray{L"a", L"b", L""}));
  EXPECT_EQ(nv::SplitToArray(L"a,b,", items, L",", true), 1);
  EXPECT_EQ(nv::SplitToArray(L"", items, L",", true), 0);
  EXPECT_EQ(items, ItemArray{L""});
  EXPECT_EQ(nv::SplitToArray(L"a\"b,c\"", items, L","), 1) << "no quote protection";
  EXPECT_EQ(nv::SplitToArray(L"a,b", items, L""), 0);
  EXPECT_EQ(items, ItemArray{L"a,b"});
}

TEST(QuoteHelpers, TrimQuoteAndEnclose) {
  EXPECT_EQ(nv::TrimAllTrailing(L"a::", L":"), L"a");
  EXPECT_EQ(nv::TrimAllTrailing(L":::", L":"), L"");
  EXPECT_EQ(nv::TrimAllTrailing(L"a\r\nb\r\n\r\n", L"\r\n"), L"a\r\nb");
  EXPECT_EQ(nv::TrimAllTrailing(L"x", L"xyz"), L"x");
  EXPECT_FALSE(nv::IsQuoted(L"\""));
  EXPECT_TRUE(nv::IsQuoted(L"\"\""));
  EXPECT_EQ(nv::Unquote(L"\"\"", false, false), L"");
  EXPECT_EQ(nv::Unquote(L"'a''b'", false, true), L"a''b");
  EXPECT_EQ(nv::Unquote(L"'a'", false, false), L"'a'");
  EXPECT_TRUE(nv::IsEnclosedBy(L"(a)", L"(", L")"));
  EXPECT_FALSE(nv::IsEnclosedBy(L"(a", L"(", L")"));
  EXPECT_FALSE(nv::IsEnclosedBy(L"a)", L"(", L")"));
  EXPECT_FALSE(nv::IsEnclosedBy(L"(a))", L"(", L"))"));
  EXPECT_EQ(nv::UnquoteSingle(L"{abc}", L"{", L"}"), L"abc");
  EXPECT_EQ(nv::UnquoteSingle(L"{abc", L"{", L"}"), L"{abc");
}

TEST(Tokens, JoinAndPick) {
  const std::vector<std::wstring> items{L"a", L"b", L""};
  EXPECT_EQ(nv::JoinStrArray(items, L";"), L"a;b;");
  EXPECT_EQ(nv::JoinStrArray(items, L";", 2), L"a;b");
  EXPECT_EQ(nv::JoinStrArray(items, L";", 0), L"");
  EXPECT_EQ(nv::JoinStrArray({L"", L"", L""}, L";"), L";;");
  EXPECT_EQ(nv::JoinStrArray({L"x", L"y"}, L""), L"xy");
  EXPECT_EQ(nv::GetTokenAt(L"a;b;c", 2, L";"), L"b");
  EXPECT_EQ(nv::GetTokenAt(L"a;b;c", 3, L";"), L"c");
  EXPECT_EQ(nv::GetTokenAt(L"a;b;c", 4, L";"), L"");
  EXPECT_EQ(nv::GetTokenAt(L"a;b;c", 0, L";"), L"");
  EXPECT_EQ(nv::GetTokenAt(L"abc", 1, L";"), L"abc");
  EXPECT_EQ(nv::GetTokenAt(L"a;;b", 2, L";"), L"");
  EXPECT_EQ(nv::TokenAt(L"a;;b", -1, L";"), L"b");
  EXPECT_EQ(nv::TokenAt(L"a;;b", -3, L";"), L"a");
  EXPECT_EQ(nv::TokenAt(L"a;;b", -4, L";"), L"");
}

TEST(Tokens, FindVarTag) {
  int pos = 0, end = 0;
  std::wstring args;
  EXPECT_TRUE(nv::FindVarTag(L"x <file C:\\a.txt> y", L"file ", pos, end, args));
  EXPECT_EQ(pos, 3);
  EXPECT_EQ(end, 17);
  EXPECT_EQ(args, L"C:\\a.txt");
  pos = 0;
  EXPECT_FALSE(nv::FindVarTag(L"x <file C:\\a.txt", L"file ", pos, end, args));
  pos = 0;
  EXPECT_FALSE(nv::FindVarTag(L"<file>", L"file ", pos, end, args));
  pos = 0;
  EXPECT_TRUE(nv::FindVarTag(L"<file \"a>b\" c>", L"file ", pos, end, args));
  EXPECT_EQ(args, L"\"a>b\" c") << "a > inside quotes does not close the tag";
  EXPECT_EQ(nv::GetFileSizeByHandle(INVALID_HANDLE_VALUE), 0);
}

TEST(ExtInList, Table) {
  struct Case {
    const wchar_t* list;
    const wchar_t* name;
    bool isFile, wild, caseSens, expected;
  };
  const Case cases[] = {
      {L"*", L"", true, false, false, true},
      {L"*", L"README", true, false, false, true},
      {L"jfif.jpg.jpeg.jpe", L"photo.JPG", true, false, false, true},
      {L"jfif.jpg.jpeg.jpe", L"photo.JPG", true, false, true, false},
      {L"txt.<none>", L"README", true, false, false, true},
      {L"txt", L"README", true, false, false, false},
      {L".tif.tiff.dng.nef.cr2.rw2.arw.", L"tif", false, false, false, true},
      {L".tif.tiff.dng.nef.cr2.rw2.arw.", L"tiff", false, false, false, true},
      {L".tif.tiff.dng.nef.cr2.rw2.arw.", L"ti", false, false, false, false},
      {L"jpeg", L"jpe", false, false, false, false},
      {L"bmp.jp*", L"jpeg", false, true, false, true},
      {L"jp?", L"jpg", false, true, false, true},
      {L"jp?", L"jpeg", false, true, false, false},
      {L".emf.wmf..png.tga.", L"png", false, false, false, true},
      {L"txt", L"C:\\dir.txt\\file", true, false, false, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(nv::ExtInList(c.list, c.name, c.isFile, c.wild, c.caseSens), c.expected)
        << c.list << " / " << c.name;
}

}  // namespace
