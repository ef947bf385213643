#pragma once

#include <cstdint>
#include <string>

namespace booking_enterprise {

// What the rider and approver chooser hands back to the order form that opened it: the chosen
// name and mobile number, and 0 when it chose the rider or 1 when it chose the approver.
class BusRidViewControllerDelegate {
  public:
    virtual ~BusRidViewControllerDelegate() = default;

    virtual void loadName_andTelphone_andindexRow(const std::string& name,
                                                  const std::string& telephone,
                                                  std::int64_t row) = 0;
};

}  // namespace booking_enterprise
