#pragma once
// The central error report: every procedure that can fail reports here with
// its tag ("BrowseTo@"), the number of the statement that failed and
// name=value details (", Count=3").
#include "platform/Win.h"
#include <string>
#include <string_view>

namespace nv {

// The error being handled on this thread.
struct ErrorState {
  long number = 0;            // 0: no error pending
  std::wstring description;
  std::wstring source;
  DWORD lastDllError = 0;     // last Windows error code taken after a failed call
};

ErrorState& CurrentError();
void SetError(long number, std::wstring description, std::wstring source = L"Norvanta");
void ClearError();

enum class ReportStyle {
  InfoBox,     // the program's own message dialog, with a copy button
  CopyPrompt,  // a Yes/No box that asks "Copy to clipboard?"
};

void ReportError(std::wstring_view procTag, int statement, std::wstring_view details = {},
                 ReportStyle style = ReportStyle::InfoBox);

}  // namespace nv
