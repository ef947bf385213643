#pragma once

#include <string>

namespace places {

// What the airport and station picker hands back, all text from the chosen station: its name
// (the place text), latitude, longitude, station id (`TS_ID`) and city name (`CT_NAME`). A field
// the service left out arrives as "". The picker makes no check on the city.
class PlaneAddressControllerDelegate {
  public:
    virtual ~PlaneAddressControllerDelegate() = default;

    virtual void reloadplaneAddress_AndStationLAT_AndStationLONG_AndTS_ID_city(
        const std::string& name, const std::string& lat, const std::string& lng,
        const std::string& tsId, const std::string& city) = 0;
};

}  // namespace places
