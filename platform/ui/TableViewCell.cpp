/*
 * Builds and draws one table row. The constructor creates the content view, text label and image
 * view, adds a detail label for every style but Default, and styles the labels for the cell's
 * style. create() then puts the content view into the cell, and layout and moving into a superview
 * check again that it is there. Layout makes the content view the bounds less the accessory strip
 * and places the image and labels inside it. Drawing fills the selection colour, draws the
 * accessory in that strip and draws a bottom separator from the settings of the table the cell
 * sits on.
 */
#include "ui/TableViewCell.h"

#include <algorithm>

#include "ui/TableView.h"

namespace ui {

namespace {

// Kept both before the image or text at the left and before the labels' end and the accessory mark
// at the right.
constexpr double kMargin = 15;
constexpr double kAccessoryWidth = 33;
// The x at which Value2's right-aligned title column ends; the detail starts kLabelGap later, at
// 97.
constexpr double kValue2Column = 91;
constexpr double kLabelGap = 6;
const Color kDetailGray = Color::gray(0.56);
const Color kTint = Color::hex(0x007AFF);
const Color kAccessoryGray = Color::gray(0.78);
const Color kGraySelection = Color::gray(0.85);
const Color kBlueSelection = Color::hex(0xD9E7FD);

}  // namespace

std::shared_ptr<TableViewCell> TableViewCell::create(TableViewCellStyle style,
                                                     const std::string& reuseIdentifier) {
    // The constructor is protected, so std::make_shared cannot reach it and the cell is built with
    // new.
    auto cell = std::shared_ptr<TableViewCell>(new TableViewCell(style, reuseIdentifier));
    // Runs only once a shared_ptr owns the cell, which the constructor cannot yet give the content
    // view.
    cell->attachContentView();
    return cell;
}

TableViewCell::TableViewCell(TableViewCellStyle style, const std::string& reuseIdentifier)
    : style_(style),
      reuseIdentifier_(reuseIdentifier),
      contentView_(View::create()),
      textLabel_(Label::create()),
      imageView_(ImageView::create()) {
    setBackgroundColor(Color::white());
    setClipsToBounds(true);
    // The content view is owned already, so the standard views can join it here.
    contentView_->addSubview(imageView_);
    contentView_->addSubview(textLabel_);
    // detailTextLabel_ stays null for Default, and the style checks below only dereference it for
    // the other styles.
    if (style != TableViewCellStyle::Default) {
        detailTextLabel_ = Label::create();
        // Value1 shows its detail in grey; Value2 and Subtitle show it in black.
        detailTextLabel_->setTextColor(style == TableViewCellStyle::Value1 ? kDetailGray
                                                                           : Color::black());
        contentView_->addSubview(detailTextLabel_);
    }
    if (style == TableViewCellStyle::Value1) {
        detailTextLabel_->setTextAlignment(TextAlignment::Right);
    }
    if (style == TableViewCellStyle::Subtitle) {
        detailTextLabel_->setFont(Font::system(12));
    }
    if (style == TableViewCellStyle::Value2) {
        textLabel_->setFont(Font::boldSystem(12));
        textLabel_->setTextColor(kTint);
        textLabel_->setTextAlignment(TextAlignment::Right);
        detailTextLabel_->setFont(Font::system(15));
    }
}

void TableViewCell::attachContentView() {
    // The check stops a second insert on every layout; index 0 keeps the content view beneath
    // views added to the cell directly.
    if (contentView_->superview().get() != this) {
        insertSubview(contentView_, 0);
    }
}

void TableViewCell::didMoveToSuperview() {
    // Also called when the cell leaves its superview, which then is null and needs nothing
    // attached.
    if (superview()) {
        attachContentView();
    }
}

void TableViewCell::setSelectionStyle(TableViewCellSelectionStyle style) {
    if (style == selectionStyle_) {
        return;
    }
    selectionStyle_ = style;
    setNeedsDisplay();
}

void TableViewCell::setAccessoryType(TableViewCellAccessoryType type) {
    if (type == accessoryType_) {
        return;
    }
    accessoryType_ = type;
    setNeedsLayout();
    setNeedsDisplay();
}

void TableViewCell::setSelected(bool selected, bool) {
    if (selected == selected_) {
        return;
    }
    selected_ = selected;
    setNeedsDisplay();
}

void TableViewCell::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) {
        return;
    }
    highlighted_ = highlighted;
    setNeedsDisplay();
}

// The setters return early when nothing changes, so reusing a clean cell causes no redraw.
void TableViewCell::prepareForReuse() {
    setSelected(false, false);
    setHighlighted(false);
}

std::shared_ptr<TableView> TableViewCell::tableView() const {
    // nullptr while the cell has no superview or its superview is not a TableView.
    return std::dynamic_pointer_cast<TableView>(superview());
}

double TableViewCell::accessoryWidth() const {
    // For example, a 320-wide cell with a checkmark gets a 287-wide content view, leaving the
    // 33-point strip for the mark.
    return accessoryType_ == TableViewCellAccessoryType::None ? 0 : kAccessoryWidth;
}

void TableViewCell::layoutSubviews() {
    attachContentView();
    // The max keeps a cell narrower than its accessory strip from getting a negative width.
    Rect content{0, 0, std::max(0.0, bounds().width() - accessoryWidth()), bounds().height()};
    contentView_->setFrame(content);
    layoutStandardViews(content);
}

void TableViewCell::layoutStandardViews(const Rect& content) {
    double x = kMargin;
    Size image = imageView_->image()->size();
    // Value2 never shows the image since its title column is fixed; an empty image gets a zero
    // frame and the text starts at the margin.
    if (!image.isEmpty() && style_ != TableViewCellStyle::Value2) {
        imageView_->setFrame({x, content.midY() - image.height / 2, image.width, image.height});
        // For example, a 29-wide image at x 15 moves the text to start at 15 + 29 + 15 = 59.
        x = imageView_->frame().maxX() + kMargin;
    } else {
        imageView_->setFrame({});
    }
    double right = content.maxX() - kMargin;
    double h = content.height();
    switch (style_) {
        case TableViewCellStyle::Default:
            textLabel_->setFrame({x, 0, std::max(0.0, right - x), h});
            break;
        case TableViewCellStyle::Value1:
            layoutValue1Labels(x, right, h);
            break;
        case TableViewCellStyle::Value2:
            // With no image x is 15, so the title is 76 wide and, right-aligned, ends at the
            // column.
            textLabel_->setFrame({x, 0, kValue2Column - x, h});
            detailTextLabel_->setFrame({kValue2Column + kLabelGap, 0,
                                        std::max(0.0, right - kValue2Column - kLabelGap), h});
            break;
        case TableViewCellStyle::Subtitle: {
            // Measured at the row's width, so that a title of several lines wraps inside it;
            // the lines that do not fit the row's height are cut.
            double width = std::max(0.0, right - x);
            // For example, with h 44, a detail 15 high and a title 18 high, top is 5.5: the title
            // sits at 5.5 and the detail at 23.5.
            double detailHeight = detailTextLabel_->sizeThatFits({width, 0}).height;
            double textHeight = std::min(textLabel_->sizeThatFits({width, 0}).height,
                                         std::max(0.0, h - detailHeight));
            double top = (h - textHeight - detailHeight) / 2;
            textLabel_->setFrame({x, top, width, textHeight});
            detailTextLabel_->setFrame({x, top + textHeight, width, detailHeight});
            break;
        }
    }
}

void TableViewCell::layoutValue1Labels(double left, double right, double height) {
    // The title keeps its natural width; the detail takes what is left after the gap,
    // right-aligned, and is the one cut short when it is too long (a long e-mail address).
    double available = std::max(0.0, right - left);
    double titleWidth = std::min(textLabel_->sizeThatFits({}).width, available);
    // An empty title reserves no gap, so the detail may take the whole width.
    double room = titleWidth > 0 ? available - titleWidth - kLabelGap : available;
    // For example, with available 290 and a 100-wide title, room is 184; a 250-wide detail is cut
    // to 184 and placed from 121 to 305.
    double detailWidth = std::min(detailTextLabel_->sizeThatFits({}).width, std::max(0.0, room));
    detailTextLabel_->setFrame({right - detailWidth, 0, detailWidth, height});
    // The title's frame runs up to the detail, so a longer title set later still has its room.
    double titleEnd = detailWidth > 0 ? right - detailWidth - kLabelGap : right;
    textLabel_->setFrame({left, 0, std::max(titleWidth, titleEnd - left), height});
}

void TableViewCell::draw(Canvas& canvas) {
    // Selected and highlighted look alike; the Default and Gray styles both use the grey fill.
    bool showsSelection =
        (selected_ || highlighted_) && selectionStyle_ != TableViewCellSelectionStyle::None;
    if (showsSelection) {
        bool blue = selectionStyle_ == TableViewCellSelectionStyle::Blue;
        canvas.fillRect(bounds(), blue ? kBlueSelection : kGraySelection);
    }
    drawAccessory(canvas);
    drawSeparator(canvas);
}

void TableViewCell::drawAccessory(Canvas& canvas) const {
    Rect b = bounds();
    // The mark is placed from the full bounds, inside the accessory strip: a 320-wide cell puts
    // its right tip at 305.
    double x = b.maxX() - kMargin;
    double y = b.midY();
    if (accessoryType_ == TableViewCellAccessoryType::DisclosureIndicator) {
        // A chevron with 5-point arms meeting at (x, midY).
        canvas.drawLine({x - 5, y - 5}, {x, y}, kAccessoryGray, 2);
        canvas.drawLine({x, y}, {x - 5, y + 5}, kAccessoryGray, 2);
    } else if (accessoryType_ == TableViewCellAccessoryType::Checkmark) {
        canvas.drawLine({x - 12, y}, {x - 7, y + 5}, kTint, 2);
        canvas.drawLine({x - 7, y + 5}, {x, y - 6}, kTint, 2);
    }
}

void TableViewCell::drawSeparator(Canvas& canvas) const {
    auto table = tableView();
    // A cell off any table draws no separator.
    if (!table || table->separatorStyle() == TableViewCellSeparatorStyle::None) {
        return;
    }
    Rect b = bounds();
    const EdgeInsets& inset = table->separatorInset();
    // Only the left and right insets are read; the 0.5 offset puts the half-point line in the
    // row's last half point.
    canvas.drawLine({b.minX() + inset.left, b.maxY() - 0.5},
                    {b.maxX() - inset.right, b.maxY() - 0.5}, table->separatorColor(), 0.5);
}

}  // namespace ui
