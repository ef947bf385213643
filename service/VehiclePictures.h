#pragma once

#include <string>

#include <httplib.h>

namespace service {

// The pictures of the vehicle levels on the web port, "Images/VehicleLevel/N.png", whose whole
// URLs the level list answers as "VL_LOGO". They are drawn by images/draw-vehicle-levels.py.
class VehiclePictures {
  public:
    static constexpr const char* kFolder = "Images/VehicleLevel/";

    // Serves the pictures of the source tree's service/images.
    VehiclePictures();

    // Answers a picture's path with the PNG, or 404 when there is no such level picture; answers
    // false for paths outside the folder.
    bool answer(const std::string& path, httplib::Response& response) const;

  private:
    std::string directory_;
};

}  // namespace service
