#pragma once
// The stopwatch on the high-resolution performance counter, and duration texts.
#include <string>

namespace nv {

class CTiming {
public:
  CTiming() { Init(); }
  void Init();
  void Start();
  bool NowMs(double& ms);
  double ElapsedMs();
  double Elapsed();  // seconds
  std::wstring ElapsedMsText();
  std::wstring ElapsedMsText3();
  std::wstring ElapsedText();
  std::wstring ElapsedDuration();
  void Pause();
  void Resume();
  void ExcludeSince(double count);
  double NowCount();
  void WaitMs(double ms, bool processEvents);
  static double CountToDouble(long long value);
  bool available() const noexcept { return available_; }

private:
  long long Read();
  long long freq_ = 0, startCount_ = 0, nowCount_ = 0, pauseCount_ = 0;
  bool paused_ = false;
  double pausedCounts_ = 0, callOverhead_ = 0, freqDouble_ = 0;
  bool available_ = false;
};

// "0 ms", "less than 1 sec", "90 secs", "1:30 min", "2 days", ...
std::wstring DurationText(double ms, long unitThreshold = 1, bool detailed = true, bool noZero = false);
// A number with the user's locale grouping and `decimals` decimals ("1,234.600").
std::wstring FormatGrouped(double value, int decimals);

}  // namespace nv
