// Resolving the variables of typical user-defined command lines.
#include "harness/Bench.h"
#include "util/paths/LocationTables.h"
#include "util/vars/ExpandLocation.h"
#include "util/vars/VarContext.h"
#include "util/vars/VariableResolver.h"

#include <string>
#include <vector>

namespace {

class BenchPane : public nv::ListPaneView {
public:
  std::wstring Path() const override { return L"C:\\Users\\me\\Documents\\Projects\\"; }
  std::wstring PathSpecial() const override { return Path(); }
  bool UseContentFolder() const override { return false; }
  std::wstring CurrentFolder() const override { return Path(); }
  bool HasFocusedItem() const override { return true; }
  std::wstring GetItemPath(int) const override { return L"C:\\Users\\me\\Documents\\Projects\\report 2024.docx"; }
  int GetItemIDAt(int) const override { return 1; }
  std::wstring GetSelectedItem(int) const override { return GetItemPath(-1); }
  std::vector<std::wstring> ItemPaths(bool) const override {
    return std::vector<std::wstring>(20, GetItemPath(-1));
  }
};

BenchPane pane;
volatile size_t sink = 0;

void Setup() {
  nv::AppPath = L"C:\\Tools\\Norvanta\\";
  nv::DataPath = L"C:\\Tools\\Norvanta\\Data\\";
  nv::VarHost().getListPane = [](std::wstring_view) -> nv::ListPaneView* { return &pane; };
}

void Run(const wchar_t* text, int times) {
  for (int i = 0; i < times; ++i) sink = sink + nv::ResolveVariables(text).size();
}

struct Register {
  Register() {
    nvbench::Add({"resolve: typical command line x10000", 5, Setup, [] {
      Run(L"\"<zqpath>\\Tools\\7z.exe\" a \"<curpath>\\<curbase>.zip\" <selitems> -o\"<zqdata>\\Out\"", 10000);
    }});
    nvbench::Add({"resolve: text without variables x10000", 5, Setup,
                  [] { Run(L"\"C:\\Program Files\\Editor\\editor.exe\" /n C:\\notes.txt", 10000); }});
    nvbench::Add({"expand location: %temp% and <zqdata> x10000", 5, Setup, [] {
      for (int i = 0; i < 10000; ++i) sink = sink + nv::ExpandLocation(L"%temp%\\<zqdata>\\x").size();
    }});
  }
} reg;

}  // namespace

NV_BENCH_MAIN()
