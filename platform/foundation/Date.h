#pragma once

#include <compare>

namespace foundation {

// A moment in time as seconds since 1970-01-01 00:00 UTC, fractions included.
class Date {
  public:
    constexpr Date() = default;
    constexpr explicit Date(double secondsSince1970) : seconds_(secondsSince1970) {}

    // The wall clock, unless a test has pinned the present moment.
    static Date now();

    constexpr double secondsSince1970() const { return seconds_; }
    constexpr Date addingSeconds(double seconds) const { return Date(seconds_ + seconds); }
    constexpr double secondsSince(Date earlier) const { return seconds_ - earlier.seconds_; }

    constexpr auto operator<=>(const Date&) const = default;

    // Pins the present moment for tests: now() answers `date` and from then on moves forward with
    // the main run loop's clock, so on the virtual clock it moves exactly as far as advance()
    // takes it. Pin after resetting the run loop, whose reset sets the virtual clock back.
    static void setNowForTesting(Date date);
    // Back to the wall clock.
    static void resetNowForTesting();

  private:
    double seconds_ = 0;
};

}  // namespace foundation
