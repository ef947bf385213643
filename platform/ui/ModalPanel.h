#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/View.h"

namespace ui {

class Window;

// The shared part of alerts and action sheets: a dimmed backdrop over a whole window that takes
// every touch, a box with the panel's texts and one button per title, numbered in the order
// the titles were added. Pressing a button takes the panel off the screen first and then
// reports the press, so that whatever the report does (show another panel, swap screens) starts
// from a screen without it.
class ModalPanel : public View {
  public:
    // Answers the new button's index.
    int addButtonWithTitle(const std::string& title);
    int numberOfButtons() const { return static_cast<int>(titles_.size()); }
    const std::vector<std::string>& buttonTitles() const { return titles_; }
    // The title of the button at `index`, or an empty text when there is none.
    std::string buttonTitleAtIndex(int index) const;
    // -1 when the panel has no cancel button.
    int cancelButtonIndex() const { return cancelIndex_; }
    const std::vector<std::shared_ptr<Button>>& buttons() const { return buttons_; }

    bool isVisible() const { return superview() != nullptr; }
    // What a tap on the button does; an index without a button or a panel that is not shown
    // does nothing.
    void pressButton(int index);
    // Takes the panel off the screen as if `index` had been chosen, without pressing anything.
    void dismissWithClickedButtonIndex(int index, bool animated);

  protected:
    ModalPanel();

    // A rounded light panel like the box, for a second group of buttons.
    static std::shared_ptr<View> makeGroupView();

    // Adds the box; subclasses call it once from their factory, then fill the box.
    void installBox();
    View& box() const { return *box_; }
    void setCancelButtonIndex(int index) { cancelIndex_ = index; }
    // Puts the panel over the whole of `window`, above every other overlay.
    void presentOn(Window& window);
    // Draws hairlines along the top of every button with something above it in its group, and
    // along the left of a button with a neighbour on its left. Call after placing the buttons.
    void placeSeparators();

    // Gives a new button the subclass's look.
    virtual void styleButton(Button& button, int index) = 0;
    // The button at `index` was pressed; the panel is already off the screen.
    virtual void buttonPressed(int index) = 0;
    // The panel left the screen with `index` chosen (after buttonPressed for a press).
    virtual void didDismiss(int /*index*/) {}

  private:
    bool takeOffScreen();

    struct Hairlines {
        std::shared_ptr<View> top;
        std::shared_ptr<View> left;
    };

    std::shared_ptr<View> box_;
    std::vector<std::string> titles_;
    std::vector<std::shared_ptr<Button>> buttons_;
    std::vector<Hairlines> separators_;
    int cancelIndex_ = -1;
};

}  // namespace ui
