#pragma once

#include <string>

namespace places {

// What the contact entry form hands back: the name and the phone exactly as typed, and the
// contact type as the service knows it ("1" a rider, "2" an approver).
class AddPersonViewControllerDelegate {
  public:
    virtual ~AddPersonViewControllerDelegate() = default;

    virtual void reloadUserName_andPhone_andFCType(const std::string& name,
                                                   const std::string& phone,
                                                   const std::string& type) = 0;
};

}  // namespace places
