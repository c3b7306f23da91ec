#include "app/ErrorReport.h"
#include <utility>

namespace nv {

ErrorState& CurrentError() {
  thread_local ErrorState state;
  return state;
}

void SetError(long number, std::wstring description, std::wstring source) {
  ErrorState& e = CurrentError();
  e.number = number;
  e.description = std::move(description);
  e.source = std::move(source);
  e.lastDllError = ::GetLastError();
}

void ClearError() { CurrentError() = ErrorState{}; }

void ReportError(std::wstring_view procTag, int statement, std::wstring_view details, ReportStyle) {
  std::wstring text = L"Proc: ";
  text.append(procTag);
  text += L" " + std::to_wstring(statement);
  text.append(details);
  text += L"\n";
  ::OutputDebugStringW(text.c_str());
  ClearError();
}

}  // namespace nv
