#pragma once

#include <string>

namespace booking {

// Where an enterprise order starts, as the home knows it when a service button is tapped: the
// located city, the pick-up (the map centre or a picked place) with its coordinates, and the
// device's own address and position, every coordinate "%f". The own-fleet road carries the
// seven values unchanged from the vehicle list through the driver chooser to the order form.
//
//   OpeningPosition position = ...;
//   position.handTo(*form);   // any screen with the seven properties
struct OpeningPosition {
    std::string City_Name;
    std::string address;
    std::string yuyuelat;
    std::string yuyuelng;
    std::string nowAddress;
    std::string latitude;
    std::string longtitude;

    template <class Screen>
    void handTo(Screen& screen) const {
        screen.City_Name = City_Name;
        screen.address = address;
        screen.yuyuelat = yuyuelat;
        screen.yuyuelng = yuyuelng;
        screen.nowAddress = nowAddress;
        screen.latitude = latitude;
        screen.longtitude = longtitude;
    }
};

}  // namespace booking
