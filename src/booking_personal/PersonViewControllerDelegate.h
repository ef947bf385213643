#pragma once

#include <cstdint>
#include <string>

namespace booking_personal {

// What the passenger chooser hands back to the personal order form that opened it: the name and
// phone of the passenger, and a row index that is always 0.
class PersonViewControllerDelegate {
  public:
    virtual ~PersonViewControllerDelegate() = default;

    virtual void loadName_andTelphone_andindexRow(const std::string& name,
                                                  const std::string& telephone,
                                                  std::int64_t row) = 0;
};

}  // namespace booking_personal
