#pragma once

namespace home {

// The values that the homes' service buttons carry as their tags, as the server lists the
// types; the airport and station forms choose pick-up or drop-off inside.
struct ServiceButtons {
    static constexpr int kOnCall = 1;
    static constexpr int kReservation = 2;
    static constexpr int kOwnFleet = 3;
    static constexpr int kAirport = 4;
    static constexpr int kStation = 5;
    static constexpr int kOneHour = 8;
};

}  // namespace home
