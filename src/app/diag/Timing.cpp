#include "app/diag/Timing.h"
#include "util/shell/MessagePump.h"
#include "platform/Win.h"
#include <cmath>
#include <cwchar>

namespace nv {

double CTiming::CountToDouble(long long value) {
  auto u = static_cast<unsigned long long>(value);
  return static_cast<double>(u >> 32) * 4294967296.0 + static_cast<double>(u & 0xFFFFFFFFull);
}

long long CTiming::Read() {
  LARGE_INTEGER c{};
  ::QueryPerformanceCounter(&c);
  return c.QuadPart;
}

void CTiming::Init() {
  LARGE_INTEGER f{};
  if (!::QueryPerformanceFrequency(&f) || f.QuadPart == 0) return;
  freq_ = f.QuadPart;
  available_ = true;
  freqDouble_ = CountToDouble(freq_);
  startCount_ = Read();
  for (int i = 0; i < 100; ++i) nowCount_ = Read();
  callOverhead_ = (CountToDouble(nowCount_) - CountToDouble(startCount_)) / 100;
}

void CTiming::Start() {
  pausedCounts_ = 0;
  startCount_ = Read();
}

bool CTiming::NowMs(double& ms) {
  if (!available_) return false;
  nowCount_ = Read();
  ms = CountToDouble(nowCount_) * 1000 / freqDouble_;
  return true;
}

double CTiming::Elapsed() {
  nowCount_ = Read();
  if (!available_) return 0;
  if (paused_) {
    pausedCounts_ += CountToDouble(nowCount_) - CountToDouble(pauseCount_);
    pauseCount_ = nowCount_;
  }
  return (CountToDouble(nowCount_) - CountToDouble(startCount_) - callOverhead_ - pausedCounts_) / freqDouble_;
}

double CTiming::ElapsedMs() { return Elapsed() * 1000; }
std::wstring CTiming::ElapsedMsText() { return FormatGrouped(ElapsedMs(), 0) + L" ms"; }
std::wstring CTiming::ElapsedMsText3() { return FormatGrouped(ElapsedMs(), 3) + L" ms"; }
std::wstring CTiming::ElapsedText() { return FormatGrouped(Elapsed(), 3) + L" sec"; }
std::wstring CTiming::ElapsedDuration() { return DurationText(ElapsedMs(), 1, true, false); }

void CTiming::Pause() {
  pauseCount_ = Read();
  paused_ = true;
}

void CTiming::Resume() {
  nowCount_ = Read();
  pausedCounts_ += CountToDouble(nowCount_) - CountToDouble(pauseCount_);
  paused_ = false;
}

void CTiming::ExcludeSince(double count) {
  nowCount_ = Read();
  pausedCounts_ += CountToDouble(nowCount_) - count;
}

double CTiming::NowCount() { return CountToDouble(Read()); }

void CTiming::WaitMs(double ms, bool processEvents) {
  Start();
  do {
    if (processEvents) {
      DispatchPending();
    }
  } while (ms > ElapsedMs() && available_);
}

std::wstring FormatGrouped(double value, int decimals) {
  wchar_t raw[64];
  std::swprintf(raw, 64, L"%.*f", decimals, value);
  NUMBERFMTW fmt{};
  wchar_t dec[8] = L".", sep[8] = L",", grouping[16] = L"3;0";
  ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, dec, 8);
  ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, sep, 8);
  ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SGROUPING, grouping, 16);
  fmt.NumDigits = static_cast<UINT>(decimals);
  fmt.LeadingZero = 1;
  fmt.Grouping = grouping[0] >= L'0' && grouping[0] <= L'9' ? static_cast<UINT>(grouping[0] - L'0') : 3;
  fmt.lpDecimalSep = dec;
  fmt.lpThousandSep = sep;
  fmt.NegativeOrder = 1;
  wchar_t out[96];
  if (::GetNumberFormatW(LOCALE_USER_DEFAULT, 0, raw, &fmt, out, 96) > 0) return out;
  return raw;
}

namespace {
double RoundNum(double v, int decimals) {
  double f = std::pow(10.0, decimals);
  return std::round(v * f) / f;
}
// "<#> <unit;~s>": the count and the word, plural unless the count is 1.
std::wstring Counted(double count, const wchar_t* unit, int maxDecimals) {
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.*f", maxDecimals, count);
  std::wstring n = buf;
  if (n.find(L'.') != std::wstring::npos) {
    while (n.back() == L'0') n.pop_back();
    if (n.back() == L'.') n.pop_back();
  }
  return n + L" " + unit + (count == 1 ? L"" : L"s");
}
std::wstring Clock(double major, double minor, const wchar_t* unit) {
  if (minor >= 60) {
    minor = 0;
    major += 1;
  }
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.0f:%02.0f", major, minor);
  return std::wstring(buf) + unit;
}
}  // namespace

std::wstring DurationText(double ms, long unitThreshold, bool detailed, bool noZero) {
  if (ms <= 0 && !noZero) return detailed ? L"0 ms" : L"less than 1 ms";
  if (ms < 1000) {
    if (detailed && !noZero) return FormatGrouped(ms, 1) + L" ms";
    return L"less than 1 sec";
  }
  const double secs = RoundNum(ms / 1000, 3);
  const double t = static_cast<double>(unitThreshold);
  if (secs < t * 60) {
    if (!detailed) return L"less than 1 min";
    return Counted(secs, L"sec", secs < 10 ? 2 : 0);
  }
  const double mins = detailed ? std::trunc(secs / 60) : RoundNum(secs / 60, 0);
  const double am = std::fabs(mins);
  if (am >= t * 1440 * 365.2425) return Counted(RoundNum(mins / 525949.2, 0), L"year", 0);
  if (am >= t * 1440 * 30.436875) return Counted(RoundNum(mins / 43829.1, 0), L"month", 0);
  if (am >= t * 1440) return Counted(RoundNum(mins / 1440, 0), L"day", 0);
  if (am >= t * 60) {
    if (!detailed) return Counted(RoundNum(mins / 60, 0), L"hour", 0);
    double h = std::trunc(mins / 60);
    return Clock(h, RoundNum((secs - h * 3600) / 60, 0), L" h");
  }
  if (!detailed) return Counted(mins, L"min", 0);
  return Clock(mins, RoundNum(secs - mins * 60, 0), L" min");
}

}  // namespace nv
