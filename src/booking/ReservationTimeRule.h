#pragma once

#include <string>

#include "foundation/Date.h"

namespace booking {

// What a reservation form's time panel accepts: the picker's values inside the reservation
// hours, and on "确定时间" only a time not before the preset (`ReservationTime`). The preset is
// fixed as the form loads and is the time until a value is picked.
//
//   ReservationTimeRule rule(foundation::Date::now());
//   if (!rule.pick("2026-06-03 22:00")) { /* refused: outside the hours */ }
//   if (rule.confirmable()) { timeLabel->setText(rule.dateTime()); }
class ReservationTimeRule {
  public:
    static constexpr const char* kBeforePreset = "您须选择当前时间一小时后的时间";

    explicit ReservationTimeRule(foundation::Date now);

    // The preset time, and the earliest that "确定时间" accepts.
    const std::string& nowTime() const { return nowTime_; }
    // The last picked time inside the hours; the preset until one is picked.
    const std::string& dateTime() const { return dateTime_; }

    // Keeps a picked "yyyy-MM-dd HH:mm" inside the hours and answers whether it did.
    bool pick(const std::string& time);
    // Whether the kept time may be confirmed: not before the preset.
    bool confirmable() const;

  private:
    std::string nowTime_;
    std::string dateTime_;
};

}  // namespace booking
