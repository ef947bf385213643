#pragma once

#include <memory>
#include <string>

#include "ui/Button.h"

namespace common {

// The image buttons of the home maps (the recentre button, the centre pin): a plain button whose
// title and images are given by text, the images as names of local resources.
class CustomButton : public ui::Button {
  public:
    static std::shared_ptr<CustomButton> create(const ui::Rect& frame = {});

    const std::string& btnTitle() const { return btnTitle_; }
    // The title of the normal state.
    void setBtnTitle(const std::string& title);
    const std::string& btnImg() const { return btnImg_; }
    // The image of the normal state, named by the text.
    void setBtnImg(const std::string& imageName);
    const std::string& btnBackImg() const { return btnBackImg_; }
    // The background image of the normal and the selected state, named by the text.
    void setBtnBackImg(const std::string& imageName);

  protected:
    explicit CustomButton(const ui::Rect& frame);

  private:
    std::string btnTitle_;
    std::string btnImg_;
    std::string btnBackImg_;
};

}  // namespace common
