#pragma once
// The central error report: every procedure that can fail reports here with
// its tag ("BrowseTo@"), the number of the statement that failed and
// name=value details (", Count=3"). Set the error first (SetError, or catch
// an AppError and call SetErrorFrom); a report with no pending error shows
// nothing.
#include "platform/Win.h"
#include <exception>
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

// A run-time error raised by the program's own code; handlers catch it and
// report it with their tag.
class AppError : public std::exception {
public:
  AppError(long number, std::wstring description) : number_(number), description_(std::move(description)) {}
  long number() const noexcept { return number_; }
  const std::wstring& description() const noexcept { return description_; }
  const char* what() const noexcept override { return "Norvanta run-time error"; }
private:
  long number_;
  std::wstring description_;
};
[[noreturn]] void RaiseError(long number, std::wstring description);
// Makes the caught exception the current error (AppError keeps its number;
// anything else becomes error 51, "Internal error").
void SetErrorFrom(const std::exception& e);

enum class ReportStyle {
  InfoBox,     // the program's own message dialog, with a copy button
  CopyPrompt,  // a Yes/No box that asks "Copy to clipboard?"
};

// procText = procTag + statement (omitted when negative) + details.
void ReportError(std::wstring_view procTag, int statement, std::wstring_view details = {},
                 ReportStyle style = ReportStyle::InfoBox);
// The report itself, with the procedure text as the handler built it.
void ReportErrorText(std::wstring_view procText, ReportStyle style = ReportStyle::InfoBox);
// The fourteen report lines (LF-ended) for the current error.
std::wstring BuildErrorReportText(const ErrorState& error, std::wstring_view procText);
// True while a report is being built or shown.
bool IsReportingError();

// The system's text for a Windows error code ("" for 0); withCode prefixes "code: ".
std::wstring GetErrorText(DWORD code, bool withCode = false);

// Writes `text` into a new error log file "zqerrorlog-<date_time>.txt" in the
// data folder (the program folder while there is none). Never fails visibly;
// two errors in the same second get two files. Returns the path written, or
// "" when nothing was written.
std::wstring WriteErrorLog(std::wstring_view text);
// Writes a whole file through a temporary file and an atomic replace.
bool WriteWholeFile(const std::wstring& path, std::wstring_view text);
bool WriteUnicodeFile(const std::wstring& path, std::wstring_view text, bool addByteOrderMark,
                      bool notifyShell = false);

// The presenter of the info-box style. The program installs its own message
// dialog at start-up (UseInfoBoxForReports); without a presenter (library
// code under test) the report comes in the Yes/No message box.
using InfoBoxPresenter = void (*)(const std::wstring& heading, const std::wstring& report);
void SetInfoBoxPresenter(InfoBoxPresenter presenter);
void UseInfoBoxForReports();

}  // namespace nv
