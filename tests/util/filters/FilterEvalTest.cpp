#include "util/filters/FilterEval.h"
#include "util/dates/DateCore.h"
#include "util/filters/FilterServices.h"

#include <gtest/gtest.h>

namespace {

WIN32_FIND_DATAW Entry(bool folder, uint32_t size = 100) {
  WIN32_FIND_DATAW e{};
  e.dwFileAttributes = folder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
  e.nFileSizeLow = size;
  return e;
}

nv::FilterTerm Name(const wchar_t* pattern) {
  nv::FilterTerm t;
  t.pattern = pattern;
  return t;
}

nv::FilterTerm Size(int32_t op, double a) {
  nv::FilterTerm t;
  t.condition.kind = nv::kFkSize;
  t.condition.op = op;
  t.condition.boundA = a;
  return t;
}

class FilterEval : public ::testing::Test {
protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    nv::Filters() = {};
    nv::ResetFilterSeams();
  }
  // Slot 0 holds the terms.
  nv::FilterSlot& Slot(std::vector<nv::FilterTerm> terms, int32_t index = 0) {
    nv::FilterState& s = nv::Filters();
    s.filtersActive = true;
    s.slots[index].active = true;
    s.slots[index].terms = std::move(terms);
    return s.slots[index];
  }
  static bool Passes(const std::wstring& name, bool folder = false, bool detailsUnknown = false,
                     bool skipGlobal = false, uint32_t size = 100) {
    return nv::ItemPassesFilters(L"C:\\dir\\", name, Entry(folder, size), detailsUnknown, skipGlobal, 0);
  }
};

TEST_F(FilterEval, InactiveFiltersPassEverything) {
  Slot({Name(L"*.txt")});
  nv::Filters().filtersActive = false;
  EXPECT_TRUE(Passes(L"a.doc"));
  nv::Filters().filtersActive = true;
  EXPECT_FALSE(Passes(L"a.doc"));
  EXPECT_TRUE(Passes(L"A.TXT"));  // case ignored unless asked
  nv::Filters().matchCase = 1;
  EXPECT_FALSE(Passes(L"A.TXT"));
  nv::Filters().collectingSearch = true;
  EXPECT_TRUE(Passes(L"a.doc"));
}

TEST_F(FilterEval, PropertyFiltersShowProgress) {
  Slot({Name(L"*")});
  nv::Filters().propertyFilterActive = true;
  std::wstring shown;
  nv::FilterSeams().fillingListCount = [] { return 5; };
  nv::FilterSeams().progressText = [&](const std::wstring& t) { shown = t; };
  nv::ItemPassesFilters(L"C:\\", L"a", Entry(false), false, false, 3);
  EXPECT_EQ(L"5/8", shown);
}

TEST_F(FilterEval, ScopeFlagsAndTermScopes) {
  nv::FilterSlot& slot = Slot({Name(L"*.txt")});
  slot.foldersPass = true;
  EXPECT_TRUE(Passes(L"Sub", true));
  EXPECT_TRUE(Passes(L"x.doc", false, true));  // details unknown: passes too
  EXPECT_FALSE(Passes(L"x.doc"));
  slot.foldersPass = false;
  slot.foldersFail = true;
  EXPECT_FALSE(Passes(L"sub.txt", true));
  EXPECT_TRUE(Passes(L"a.txt"));

  // A files-only term does not match a folder; NOT then turns it true.
  nv::FilterTerm filesOnly = Name(L"*");
  filesOnly.condition.scope = nv::kScopeFiles;
  filesOnly.negate = true;
  Slot({filesOnly}).foldersFail = false;
  EXPECT_TRUE(Passes(L"Sub", true));
  EXPECT_FALSE(Passes(L"a.txt"));
}

TEST_F(FilterEval, DetailsUnknownPassesTermsThatNeedDetails) {
  Slot({Size(nv::kOpGreater, 1000)});
  EXPECT_FALSE(Passes(L"a.txt"));
  EXPECT_TRUE(Passes(L"a.txt", false, true));
  Slot({Name(L"*.jpg")});
  EXPECT_FALSE(Passes(L"a.txt", false, true));
}

TEST_F(FilterEval, InvertSkipGlobalAndSlotOrder) {
  Slot({Name(L"*.txt")}).invert = true;
  EXPECT_TRUE(Passes(L"a.doc"));
  EXPECT_FALSE(Passes(L"a.txt"));

  Reset();
  Slot({Name(L"a*")}, 1);
  Slot({Name(L"*.txt")}, 2);
  EXPECT_FALSE(Passes(L"b.txt"));
  EXPECT_TRUE(Passes(L"b.txt", false, false, true));  // global slot left out
  EXPECT_FALSE(Passes(L"a.doc", false, false, true));  // slot 2 always counts
}

TEST_F(FilterEval, OrModeWithAndContinuationsAndAndNext) {
  // (*.txt AND size > 500) OR *.doc
  nv::FilterTerm big = Size(nv::kOpGreater, 500);
  big.andContinuation = true;
  Slot({Name(L"*.txt"), big, Name(L"*.doc")}).orMode = true;
  EXPECT_TRUE(Passes(L"a.txt", false, false, false, 600));
  EXPECT_FALSE(Passes(L"a.txt", false, false, false, 100));
  EXPECT_TRUE(Passes(L"a.doc", false, false, false, 100));
  EXPECT_FALSE(Passes(L"a.jpg", false, false, false, 600));

  // a* must hold; then *.txt decides.
  nv::FilterTerm must = Name(L"a*");
  must.andNext = true;
  Slot({must, Name(L"*.txt")}).orMode = false;
  EXPECT_TRUE(Passes(L"ab.txt"));
  EXPECT_FALSE(Passes(L"b.txt"));
  EXPECT_FALSE(Passes(L"ab.doc"));
}

TEST_F(FilterEval, DatesAndAges) {
  auto written = [](nv::Date localDate) {
    WIN32_FIND_DATAW e = Entry(false);
    SYSTEMTIME st;
    nv::DateToSystemTime(localDate, st);
    FILETIME local;
    ::SystemTimeToFileTime(&st, &local);
    ::LocalFileTimeToFileTime(&local, &e.ftLastWriteTime);
    return e;
  };
  nv::FilterTerm after = Size(nv::kOpGreater, nv::MakeDate(2024, 5, 1));
  after.condition.kind = nv::kFkDateModified;
  Slot({after});
  EXPECT_TRUE(nv::ItemPassesFilters(L"C:\\", L"a", written(nv::MakeDate(2024, 5, 5, 12)), false, false, 0));
  EXPECT_FALSE(nv::ItemPassesFilters(L"C:\\", L"a", written(nv::MakeDate(2024, 4, 5, 12)), false, false, 0));

  nv::FilterTerm young = Size(nv::kOpLess, 1);  // less than a day old
  young.condition.kind = nv::kFkAgeModified;
  Slot({young});
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  const nv::Date today = nv::SystemTimeToDate(now);
  EXPECT_TRUE(nv::ItemPassesFilters(L"C:\\", L"a", written(today - 0.1), false, false, 0));
  EXPECT_FALSE(nv::ItemPassesFilters(L"C:\\", L"a", written(today - 3), false, false, 0));
}

TEST_F(FilterEval, RegularExpressionSlot) {
  nv::FilterSlot& slot = Slot({});
  slot.regularExpression = true;
  slot.regexTest = [](const std::wstring& name) { return name == L"readme"; };
  EXPECT_TRUE(Passes(L"README"));
  EXPECT_FALSE(Passes(L"other"));
}

class TaggedFilter : public FilterEval {
protected:
  void SetUp() override {
    FilterEval::SetUp();
    auto& s = nv::FilterSeams();
    s.tagRecordCount = [] { return 2; };
    s.findTaggedItem = [this](const std::wstring& path, nv::TaggedItem& item) {
      ++lookups;
      if (path != L"C:\\dir\\photo.jpg") return false;
      item.label = 3;
      item.tags = L"Holiday, Beach";
      item.comment = L"sunset at the sea";
      return true;
    };
    s.labelCaption = [](int32_t n) { return n == 3 ? std::wstring(L"Green") : std::wstring(); };
  }
  int lookups = 0;
};

TEST_F(TaggedFilter, MultiColumnRetryMatchesCommentAndTags) {
  Slot({Name(L"*sunset*")});
  EXPECT_FALSE(Passes(L"photo.jpg"));
  nv::Filters().multiColumnMatching = 1;
  EXPECT_TRUE(Passes(L"photo.jpg"));   // by comment
  EXPECT_FALSE(Passes(L"other.jpg"));  // untagged
  Slot({Name(L"beach")});
  EXPECT_TRUE(Passes(L"photo.jpg"));   // by tags

  nv::FilterTerm noMulti = Name(L"*sunset*");
  noMulti.condition.noMultiColumn = true;
  Slot({noMulti});
  EXPECT_FALSE(Passes(L"photo.jpg"));

  // An AND-next name term that matches is not retried; the next term decides.
  nv::FilterTerm must = Name(L"photo*");
  must.andNext = true;
  lookups = 0;
  Slot({must, Name(L"*.png")});
  EXPECT_FALSE(Passes(L"photo.jpg"));
  EXPECT_EQ(1, lookups);  // the tags database is asked once per item
}

TEST_F(TaggedFilter, LabelsTagsAndComments) {
  nv::FilterTerm label = Name(L"#3");
  label.condition.kind = nv::kFkLabel;
  Slot({label});
  EXPECT_TRUE(Passes(L"photo.jpg"));
  Slot({label}).terms[0].pattern = L"#4";
  EXPECT_FALSE(Passes(L"photo.jpg"));
  Slot({label}).terms[0].pattern = L"gr*";
  EXPECT_TRUE(Passes(L"photo.jpg"));

  nv::FilterTerm tags = Name(L"beach,holiday");
  tags.condition.kind = nv::kFkTags;
  Slot({tags});
  lookups = 0;
  EXPECT_TRUE(Passes(L"photo.jpg"));
  EXPECT_EQ(1, lookups);

  nv::FilterTerm comment = Name(L"*sea");
  comment.condition.kind = nv::kFkComment;
  Slot({comment});
  EXPECT_TRUE(Passes(L"photo.jpg"));
  EXPECT_FALSE(Passes(L"other.jpg"));
}

}  // namespace
