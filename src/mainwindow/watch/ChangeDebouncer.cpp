#include "mainwindow/watch/ChangeDebouncer.h"

#include "app/diag/Logs.h"

namespace nv {

std::uint32_t ElapsedMs(std::uint32_t& stored, std::uint32_t now) {
  if (stored > 0 && stored > now) stored = now;
  std::uint32_t d = now - stored;
  return d;
}

void ChangeDebouncer::Log(const std::wstring& line) const {
  if ((LogChangeLevel & 6) != 0) DebugLog(line);
}

void ChangeDebouncer::ResetSuspendCountDown(std::int32_t n, std::uint32_t now) {
  if (n == 0) {
    suspendCountDown_ = 0;
    return;
  }
  suspendCountDown_ += n;
  suspendStartTick_ = now;
}

std::optional<ChangeEvent> ChangeDebouncer::OnPoll(std::uint32_t changes, std::uint32_t now) {
  if (changes != 0) {
    ++changeCount_;
    if (suspendCountDown_ > 0 && ElapsedMs(suspendStartTick_, now) > kSuspendLifeMs) {
      Log(L"CheckWatch.SuspendCountDown (" + std::to_wstring(changes) + L") -> Reset from " +
          std::to_wstring(suspendCountDown_) + L" to 0 by time");
      suspendCountDown_ = 0;
    }
    if (suspendCountDown_ != 0) {
      --suspendCountDown_;
      Log(L"CheckWatch.Suspended (" + std::to_wstring(changes) + L") -- now " + std::to_wstring(suspendCountDown_));
      return std::nullopt;
    }
    std::uint32_t elapsed = ElapsedMs(lastEventTick_, now);
    if (changeCount_ > kBurstPolls || (elapsed > kQuietMs && elapsed < kQuietSpellMs)) {
      Log(L"CheckWatch.ChangeDetected (" + std::to_wstring(changes) + L") - cntChanges: " +
          std::to_wstring(changeCount_));
      lastEventTick_ = now;
      Clear();
      return ChangeEvent{changes, false};
    }
    pending_ = true;
    pendingChanges_ |= changes;
    return std::nullopt;
  }
  if (!pending_) return std::nullopt;
  // A quiet poll releases what was held back, but only once the quiet time
  // since the last event has passed; until then the changes stay pending, so
  // a change right after an event is reported late rather than lost.
  if (ElapsedMs(lastEventTick_, now) <= kQuietMs) return std::nullopt;
  ChangeEvent event{pendingChanges_, true};
  Log(L"CheckWatch.ChangeDetected-B (" + std::to_wstring(pendingChanges_) + L")");
  lastEventTick_ = now;
  Clear();
  return event;
}

}  // namespace nv
