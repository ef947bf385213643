#pragma once

#include <any>
#include <string>

namespace foundation {

// What observers receive: the name it was posted under and the poster's object, empty when the
// poster gave none (the application posts texts such as "success" or nothing at all).
struct Notification {
    std::string name;
    std::any object;
};

}  // namespace foundation
