/*
 * Draws one key of the on-screen keyboard as a rounded face over a shadow, with its colour picked
 * from the key's role, its accent and its highlighted and selected states. Delete and shift keys
 * get symbols drawn with lines; every other key gets its caption as centred text. stateDidChange
 * repaints the key on each state change, and the constructor fixes its accessibility identifier
 * from the definition.
 */
#include "ui/KeyboardKey.h"

namespace ui {

namespace {

// The greys of a phone's light keyboard.
const Color kCharacterFace = Color::white();
// The pressed faces swap the two greys: a character key turns function-grey and a function key
// turns white.
const Color kFunctionFace = Color::rgb(171, 178, 189);
const Color kPressedCharacterFace = Color::rgb(171, 178, 189);
const Color kPressedFunctionFace = Color::white();
const Color kAccentFace = Color::hex(0x007AFF);
const Color kPressedAccentFace = Color::hex(0x0062CC);
const Color kShadow = Color::rgb(137, 139, 143);
const Color kCaptionColor = Color::black();
constexpr double kCornerRadius = 5;
constexpr double kCharacterFontSize = 22;
constexpr double kFunctionFontSize = 15;
constexpr double kSymbolLineWidth = 1.5;

// Character keys are named after the text they type, so a shifted page gives "key-A" where the
// unshifted one gives "key-a"; the space bar has its own role and becomes "key-space".
std::string identifierFor(const KeyDefinition& definition) {
    switch (definition.role) {
        case KeyRole::Character:
            return "key-" + definition.character;
        case KeyRole::Delete:
            return "key-delete";
        case KeyRole::Space:
            return "key-space";
        case KeyRole::Return:
            return "key-return";
        case KeyRole::Shift:
            return "key-shift";
        case KeyRole::Mode:
            return "key-mode";
    }
    // Reached only for a role outside the cases above.
    return "key";
}

}  // namespace

std::shared_ptr<KeyboardKey> KeyboardKey::create(KeyDefinition definition, std::string caption,
                                                 bool accented) {
    return std::shared_ptr<KeyboardKey>(
        new KeyboardKey(std::move(definition), std::move(caption), accented));
}

KeyboardKey::KeyboardKey(KeyDefinition definition, std::string caption, bool accented)
    : Control({}),
      definition_(std::move(definition)),
      caption_(std::move(caption)),
      accented_(accented) {
    // Set once, since the definition never changes after construction.
    setAccessibilityIdentifier(identifierFor(definition_));
}

bool KeyboardKey::isFunctionKey() const {
    // The space bar counts as a character key here, so it gets the white face, not the grey one.
    return definition_.role != KeyRole::Character && definition_.role != KeyRole::Space;
}

Color KeyboardKey::faceColor() const {
    // Accent comes first: a blue key stays blue whatever its role, only darker while pressed.
    if (accented_) {
        return isHighlighted() ? kPressedAccentFace : kAccentFace;
    }
    if (isFunctionKey()) {
        // A pressed shift key stays white while the next letter is a capital.
        bool lit = isHighlighted() || (definition_.role == KeyRole::Shift && isSelected());
        return lit ? kPressedFunctionFace : kFunctionFace;
    }
    return isHighlighted() ? kPressedCharacterFace : kCharacterFace;
}

void KeyboardKey::draw(Canvas& canvas) {
    Rect face = bounds();
    Rect shadow = face;
    // The shadow is the face moved one point down and painted first, so only a one-point strip of
    // it shows below the face.
    shadow.origin.y += 1;
    canvas.fillRect(shadow, kShadow, kCornerRadius);
    canvas.fillRect(face, faceColor(), kCornerRadius);
    Color ink = accented_ ? Color::white() : kCaptionColor;
    if (definition_.role == KeyRole::Delete) {
        drawDeleteSymbol(canvas, ink);
        return;
    }
    if (definition_.role == KeyRole::Shift) {
        drawShiftSymbol(canvas, ink);
        return;
    }
    // The space bar's caption uses the smaller function size, like those of the mode and return
    // keys, although its face is that of a character key.
    double size = isFunctionKey() || definition_.role == KeyRole::Space ? kFunctionFontSize
                                                                        : kCharacterFontSize;
    TextStyle style{Font::system(size), ink, TextAlignment::Center, 1, LineBreakMode::Clip};
    // The line box is centred in the face: at 22 points the line is 28.6 high, so on a face 40
    // high its top sits at 5.7.
    double lineHeight = size * 1.3;
    canvas.drawText(caption_, {0, (face.height() - lineHeight) / 2, face.width(), lineHeight},
                    style);
}

// A tag pointing left with a cross in it, drawn with lines so that no font needs the sign.
void KeyboardKey::drawDeleteSymbol(Canvas& canvas, const Color& color) const {
    // The body runs from 9 points left of the centre to 11 right and 15 points tall; the tip is 6
    // points further left, at c.x - 15.
    Point c = bounds().center();
    double w = 11;
    double h = 7.5;
    Point tip{c.x - w - 4, c.y};
    Point topLeft{c.x - w + 2, c.y - h};
    Point topRight{c.x + w, c.y - h};
    Point bottomRight{c.x + w, c.y + h};
    Point bottomLeft{c.x - w + 2, c.y + h};
    canvas.drawLine(tip, topLeft, color, kSymbolLineWidth);
    canvas.drawLine(topLeft, topRight, color, kSymbolLineWidth);
    canvas.drawLine(topRight, bottomRight, color, kSymbolLineWidth);
    canvas.drawLine(bottomRight, bottomLeft, color, kSymbolLineWidth);
    canvas.drawLine(bottomLeft, tip, color, kSymbolLineWidth);
    double x = 3.5;
    // The cross sits 2 points right of the centre, each arm reaching 3.5 points in both
    // directions.
    Point cross{c.x + 2, c.y};
    canvas.drawLine({cross.x - x, cross.y - x}, {cross.x + x, cross.y + x}, color,
                    kSymbolLineWidth);
    canvas.drawLine({cross.x + x, cross.y - x}, {cross.x - x, cross.y + x}, color,
                    kSymbolLineWidth);
}

// An upward arrow.
void KeyboardKey::drawShiftSymbol(Canvas& canvas, const Color& color) const {
    Point c = bounds().center();
    // Two strokes run from a point 9 above the centre to 9 left and 9 right, 1 below the centre;
    // the shaft starts at 8 above, so it meets the head just under its tip.
    canvas.drawLine({c.x, c.y - 9}, {c.x - 9, c.y + 1}, color, kSymbolLineWidth);
    canvas.drawLine({c.x, c.y - 9}, {c.x + 9, c.y + 1}, color, kSymbolLineWidth);
    canvas.drawLine({c.x, c.y - 8}, {c.x, c.y + 9}, color, kSymbolLineWidth);
}

}  // namespace ui
