/*
 * Builds the on-screen keyboard from the pages of KeyboardLayout and keeps one KeyboardKey subview
 * for each key definition of the page shown. Each key's TouchUpInside goes to press, which
 * forwards text, deletion and return to FirstResponder::current() or changes the page or shift
 * state. showPage is the only place page_ and shifted_ change and keys are rebuilt; create,
 * configure and press all go through it. layoutSubviews then maps each key's grid cell onto the
 * padded bounds.
 */
#include "ui/Keyboard.h"

#include "ui/FirstResponder.h"
#include "ui/KeyboardKey.h"

namespace ui {

namespace {

const Color kPanelColor = Color::rgb(209, 212, 217);
// Room around the keys and between them, in points.
constexpr EdgeInsets kPanelPadding{6, 3, 3, 3};
constexpr double kKeyGapX = 6;
constexpr double kKeyGapY = 11;

// The caption of the return key for each ReturnKeyType; a value outside the cases falls through to
// the Default caption.
std::string returnCaption(ReturnKeyType type) {
    switch (type) {
        case ReturnKeyType::Default:
            return "换行";
        case ReturnKeyType::Go:
            return "前往";
        case ReturnKeyType::Next:
            return "下一项";
        case ReturnKeyType::Done:
            return "完成";
        case ReturnKeyType::Search:
            return "搜索";
        case ReturnKeyType::Send:
            return "发送";
        case ReturnKeyType::Join:
            return "加入";
    }
    return "换行";
}

// Every return type except Default and Next gets the accented (blue) return key.
bool isAccented(ReturnKeyType type) {
    return type != ReturnKeyType::Default && type != ReturnKeyType::Next;
}

}  // namespace

// showPage calls shared_from_this, so it cannot run in the constructor; it runs here, once the
// shared_ptr owns the keyboard.
std::shared_ptr<Keyboard> Keyboard::create(const Rect& frame) {
    std::shared_ptr<Keyboard> keyboard(new Keyboard(frame));
    keyboard->showPage(KeyboardLayout::Page::Letters, false);
    return keyboard;
}

Keyboard::Keyboard(const Rect& frame) : View(frame) {
    setBackgroundColor(kPanelColor);
    setAccessibilityIdentifier("keyboard");
}

void Keyboard::configure(KeyboardType type, ReturnKeyType returnKey) {
    type_ = type;
    returnKey_ = returnKey;
    showPage(KeyboardLayout::pageFor(type), false);
}

std::string Keyboard::captionFor(const KeyDefinition& definition) const {
    switch (definition.role) {
        case KeyRole::Character:
            return definition.character;
        case KeyRole::Space:
            return "空格";
        case KeyRole::Return:
            return returnCaption(returnKey_);
        case KeyRole::Mode:
            return page_ == KeyboardLayout::Page::Letters ? "123" : "ABC";
        case KeyRole::Delete:
        case KeyRole::Shift:
            return {};
    }
    return {};
}

void Keyboard::showPage(KeyboardLayout::Page page, bool shifted) {
    page_ = page;
    shifted_ = shifted;
    for (const auto& key : keys_) {
        key->removeFromSuperview();
    }
    keys_.clear();
    // The keyboard owns its keys and each key owns its handler, so the handler holds only a weak
    // pointer; a strong one would keep the keyboard alive through its own keys.
    std::weak_ptr<Keyboard> weakSelf = std::static_pointer_cast<Keyboard>(shared_from_this());
    auto layout = KeyboardLayout::make(page, type_, shifted);
    for (const auto& definition : layout.keys()) {
        bool accented = definition.role == KeyRole::Return && isAccented(returnKey_);
        auto key = KeyboardKey::create(definition, captionFor(definition), accented);
        key->setSelected(definition.role == KeyRole::Shift && shifted);
        // The definition is captured by value because the layout it comes from is a local that
        // ends with this call.
        key->addTarget(ControlEvent::TouchUpInside, [weakSelf, definition](Control&) {
            if (auto self = weakSelf.lock()) {
                self->press(definition);
            }
        });
        addSubview(key);
        keys_.push_back(key);
    }
    setNeedsLayout();
    setNeedsDisplay();
}

void Keyboard::press(const KeyDefinition& definition) {
    auto responder = FirstResponder::current();
    switch (definition.role) {
        case KeyRole::Character:
        case KeyRole::Space:
            if (responder) {
                responder->insertText(definition.character);
            }
            // A capital is for one letter, as on the phone.
            if (shifted_) {
                // Typing one character on a shifted page rebuilds the same page unshifted, so the
                // letters turn lowercase again.
                showPage(page_, false);
            }
            return;
        case KeyRole::Delete:
            if (responder) {
                responder->deleteBackward();
            }
            return;
        case KeyRole::Return:
            if (responder) {
                responder->pressReturn();
            }
            return;
        case KeyRole::Shift:
            showPage(page_, !shifted_);
            return;
        case KeyRole::Mode:
            // From Letters the mode key goes to Symbols; from any other page it goes to Letters,
            // always unshifted.
            showPage(page_ == KeyboardLayout::Page::Letters ? KeyboardLayout::Page::Symbols
                                                            : KeyboardLayout::Page::Letters,
                     false);
            return;
    }
}

void Keyboard::layoutSubviews() {
    Rect area = bounds().inset(kPanelPadding);
    // The layout is made again with the same page, type and shift as showPage used, so its grid
    // matches the keys in keys_.
    Size grid = KeyboardLayout::make(page_, type_, shifted_).gridSize();
    double unitWidth = area.width() / grid.width;
    double unitHeight = area.height() / grid.height;
    for (const auto& key : keys_) {
        const Rect& cell = key->definition().cell;
        // Half of each gap is taken from every side of the cell. For an area 314 points wide on a
        // 10-column grid, a unit is 31.4 points, and a key in cell x 1, width 1 gets x =
        // area.minX() + 31.4 + 3 and a width of 25.4.
        key->setFrame({area.minX() + cell.minX() * unitWidth + kKeyGapX / 2,
                       area.minY() + cell.minY() * unitHeight + kKeyGapY / 2,
                       cell.width() * unitWidth - kKeyGapX, cell.height() * unitHeight - kKeyGapY});
    }
}

}  // namespace ui
