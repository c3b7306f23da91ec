#pragma once
// The poll-by-poll decision of the folder watcher: which change polls raise
// an event, which are held back and which are swallowed after the program's
// own file operations. Pure logic over tick counts, so it runs without a
// folder or a timer.
#include <cstdint>
#include <optional>
#include <string>

namespace nv {

// Bits of the change mask.
enum ChangeBits : std::uint32_t {
  kChangeFileName = 1,
  kChangeDirName = 2,
  kChangeAttributes = 4,
  kChangeSize = 8,
  kChangeLastWrite = 16,
};

// The number set by the "logchange" script command; bit value 2 or 4 makes
// the watcher write its decisions to the debug log.
inline long LogChangeLevel = 0;

// Milliseconds between two tick counts over the full 32-bit range; a stored
// tick ahead of now (the counter wrapped) counts from now.
std::uint32_t ElapsedMs(std::uint32_t& stored, std::uint32_t now);

struct ChangeEvent {
  std::uint32_t changes = 0;
  bool delayed = false;
};

class ChangeDebouncer {
public:
  static constexpr std::uint32_t kQuietMs = 400;       // events at most this often
  static constexpr std::uint32_t kQuietSpellMs = 1500;  // first change after this is held one poll
  static constexpr std::uint32_t kSuspendLifeMs = 500;  // a count-down older than this is cleared
  static constexpr int kBurstPolls = 4;                  // more change polls than this: raise at once

  // One poll that saw `changes` (0: none) at tick `now`.
  std::optional<ChangeEvent> OnPoll(std::uint32_t changes, std::uint32_t now);

  // n == 0 clears the count-down; otherwise n more change polls are swallowed.
  void ResetSuspendCountDown(std::int32_t n, std::uint32_t now);
  // Changes within the quiet time from now are not reported at once.
  void SuspendWatch(std::uint32_t now) { lastEventTick_ = now; }

  std::int32_t SuspendCountDown() const { return suspendCountDown_; }
  bool Pending() const { return pending_; }
  std::uint32_t PendingChanges() const { return pendingChanges_; }

private:
  void Log(const std::wstring& line) const;
  void Clear() { pending_ = false; changeCount_ = 0; pendingChanges_ = 0; }

  std::int32_t suspendCountDown_ = 0;
  std::uint32_t suspendStartTick_ = 0;
  bool pending_ = false;
  std::uint32_t pendingChanges_ = 0;
  std::uint32_t lastEventTick_ = 0;
  std::int32_t changeCount_ = 0;
};

}  // namespace nv
