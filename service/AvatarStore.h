#pragma once

#include <map>
#include <optional>
#include <string>

namespace service {

// The uploaded avatars. Each is served back under a path relative to the API base, which the
// user-info answers give; every upload gets a new path so that image caches show the new picture.
class AvatarStore {
  public:
    // The folder of every avatar path.
    static constexpr const char* kFolder = "UploadFile/HeadImg/";

    // Keeps the owner's new image in place of the previous one and answers its path.
    std::string store(const std::string& owner, std::string jpeg);
    // The image at `path`, or nothing.
    std::optional<std::string> image(const std::string& path) const;
    void clear();

  private:
    std::map<std::string, std::string> imagesByPath_;
    std::map<std::string, std::string> pathsByOwner_;
    long long uploads_ = 0;
};

}  // namespace service
