#include "mainwindow/watch/ChangeDebouncer.h"

#include <gtest/gtest.h>
#include <vector>

using nv::ChangeDebouncer;

namespace {
struct Poll {
  std::uint32_t tick;
  std::uint32_t changes;
};
struct Raised {
  std::uint32_t tick;
  std::uint32_t changes;
  bool delayed;
  bool operator==(const Raised&) const = default;
};
std::vector<Raised> Replay(ChangeDebouncer& d, const std::vector<Poll>& polls) {
  std::vector<Raised> out;
  for (const Poll& p : polls)
    if (auto e = d.OnPoll(p.changes, p.tick)) out.push_back({p.tick, e->changes, e->delayed});
  return out;
}
std::ostream& operator<<(std::ostream& os, const Raised& r) {
  return os << "{" << r.tick << "," << r.changes << "," << r.delayed << "}";
}
}  // namespace

struct DebounceCase {
  const char* name;
  std::uint32_t lastEvent;  // SuspendWatch tick
  std::vector<Poll> polls;
  std::vector<Raised> expected;
};

TEST(ChangeDebouncer, DecidesPollByPoll) {
  const DebounceCase cases[] = {
      {"first change after a quiet spell waits one poll", 1000, {{5000, 1}, {5150, 0}}, {{5150, 1, true}}},
      {"five change polls: the fifth raises with its own mask",
       1000,
       {{5000, 1}, {5150, 8}, {5300, 4}, {5450, 16}, {5600, 2}},
       {{5600, 2, false}}},
      {"a change 600 ms after the last event is raised at once", 4400, {{5000, 1}}, {{5000, 1, false}}},
      {"rename and size change in one poll give one mask", 1000, {{5000, 1 | 8}, {5150, 0}}, {{5150, 9, true}}},
      // A change right after SuspendWatch is reported once the quiet time has passed.
      {"a change 200 ms after suspend is not lost",
       5000,
       {{5200, 1}, {5350, 0}, {5500, 0}},
       {{5500, 1, true}}},
      {"tick counter wrap counts from now", 0xFFFFFF00u, {{100, 1}, {250, 0}, {700, 0}}, {{700, 1, true}}},
  };
  for (const DebounceCase& c : cases) {
    ChangeDebouncer d;
    d.SuspendWatch(c.lastEvent);
    EXPECT_EQ(Replay(d, c.polls), c.expected) << c.name;
  }
}

TEST(ChangeDebouncer, SuspendCountDownSwallowsOwnChangesThenExpires) {
  ChangeDebouncer d;
  d.SuspendWatch(0);
  d.ResetSuspendCountDown(2, 10000);
  EXPECT_FALSE(d.OnPoll(1, 10150));
  EXPECT_EQ(d.SuspendCountDown(), 1);
  EXPECT_FALSE(d.OnPoll(1, 10300));
  EXPECT_EQ(d.SuspendCountDown(), 0);
  EXPECT_FALSE(d.Pending());
  // A third change poll is handled normally (held, then raised).
  EXPECT_FALSE(d.OnPoll(1, 20000));
  EXPECT_TRUE(d.Pending());

  ChangeDebouncer late;
  late.ResetSuspendCountDown(1, 10000);
  EXPECT_FALSE(late.OnPoll(1, 10700));  // cleared by time, held as a normal change
  EXPECT_EQ(late.SuspendCountDown(), 0);
  EXPECT_TRUE(late.Pending());

  late.ResetSuspendCountDown(3, 11000);
  late.ResetSuspendCountDown(0, 11000);
  EXPECT_EQ(late.SuspendCountDown(), 0);
}
