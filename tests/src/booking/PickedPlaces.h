#pragma once

#include <string>

namespace booking_test {

// A place as a picker hands it back to an order form.
struct PickedPlace {
    std::string name;
    std::string lat;
    std::string lng;
    std::string city = "上海市";
};

// Places of the demo data and the map, as the pickers name them.
inline const PickedPlace kHongqiaoAirport{"上海虹桥国际机场", "31.197900", "121.336300"};
inline const PickedPlace kHongqiaoStation{"上海虹桥站", "31.194300", "121.320400"};
inline const PickedPlace kPeoplesSquare{"人民广场", "31.231706", "121.472644"};
inline const PickedPlace kBund{"外滩", "31.240000", "121.490000"};
inline const PickedPlace kCapitalAirport{"北京首都国际机场", "40.079900", "116.603100", "北京市"};
inline const PickedPlace kBeijingSouth{"北京南站", "39.865200", "116.378500", "北京市"};
inline const PickedPlace kTiananmen{"天安门", "39.908722", "116.397496", "北京市"};

}  // namespace booking_test
