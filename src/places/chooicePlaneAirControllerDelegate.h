#pragma once

#include <string>

namespace places {

// What the flight chooser hands back: the flight number as typed (six characters) and the
// flight's time written "yyyy-MM-dd HH:mm".
class chooicePlaneAirControllerDelegate {
  public:
    virtual ~chooicePlaneAirControllerDelegate() = default;

    virtual void reloadplaneCustomNumber_AndtimeString(const std::string& flightNumber,
                                                       const std::string& time) = 0;
};

}  // namespace places
