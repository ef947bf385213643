/*
 * Answers only paths under kFolder, and serves a file only when its name is digits followed by
 * ".png". It reads that file whole into the response as image/png, and answers 404 for any other
 * name or a file that cannot be opened.
 */
#include "service/VehiclePictures.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace service {

namespace {

constexpr int kOk = 200;
constexpr int kNotFound = 404;
constexpr const char* kExtension = ".png";

}  // namespace

VehiclePictures::VehiclePictures() : directory_(ONDREL_SERVICE_IMAGES) {}

bool VehiclePictures::answer(const std::string& path, httplib::Response& response) const {
    const std::string folder = kFolder;
    if (path.rfind(folder, 0) != 0) {
        return false;
    }
    // Only "<digits>.png" names a picture, so no path can leave the folder.
    std::string name = path.substr(folder.size());
    // Drops the last four characters; "12.png" gives "12", while ".png" alone gives an empty stem
    // and is refused.
    std::string stem = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
    bool digits = !stem.empty() && std::all_of(stem.begin(), stem.end(), [](unsigned char c) {
        return std::isdigit(c) != 0;
    });
    std::ifstream file;
    // The text after the stem must be exactly ".png", so "12.jpg" never opens a file.
    if (digits && name.compare(stem.size(), std::string::npos, kExtension) == 0) {
        file.open(directory_ + "/VehicleLevel/" + name, std::ios::binary);
    }
    // A refused name leaves the stream unopened, so it gets the same 404 as a missing file.
    if (!file.is_open()) {
        response.status = kNotFound;
        response.set_content("no such picture", "text/plain");
        return true;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    response.status = kOk;
    response.set_content(bytes.str(), "image/png");
    return true;
}

}  // namespace service
