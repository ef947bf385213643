#pragma once

namespace account {

// Told when the person taps the personal menu header's own tap area.
class MunePersonCellDelegate {
  public:
    virtual ~MunePersonCellDelegate() = default;

    virtual void enterPersonCernInfor() = 0;
};

}  // namespace account
