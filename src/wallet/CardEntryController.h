#pragma once

#include <memory>
#include <string>

#include "ui/Label.h"
#include "ui/TextField.h"
#include "ui/View.h"
#include "ui/ViewController.h"

namespace wallet {

// What the two card entry screens ("绑定信用卡") share: the grey background, the green bar with
// the back button that pops, and the white bands of a caption and a value or a field. The typed
// values are never sent, stored or logged.
class CardEntryController : public ui::ViewController {
  protected:
    static constexpr double kBandHeight = 44;
    static constexpr double kCaptionLeft = 10;

    CardEntryController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Builds the screen's bands and buttons, once, after the chrome.
    virtual void createBackView() = 0;

    struct Band {
        std::shared_ptr<ui::View> view;
        std::shared_ptr<ui::Label> caption;
    };

    // A white band across the screen at `top`, with its caption at the left.
    Band addBand(double top, const std::string& caption, double captionWidth);
    // A caption's band whose field fills the rest of the band; the field takes digits.
    std::shared_ptr<ui::TextField> addFieldBand(double top, const std::string& caption,
                                                double captionWidth,
                                                const std::string& placeholder);
    // A field of the bands' look: white, black 15-point text, the decimal keyboard.
    static std::shared_ptr<ui::TextField> bandField(const std::string& placeholder,
                                                    const ui::Rect& frame);
    static std::shared_ptr<ui::Label> bandLabel(const std::string& text, const ui::Rect& frame);
};

}  // namespace wallet
