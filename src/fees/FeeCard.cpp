#include "fees/FeeCard.h"

#include "ui/Application.h"

namespace fees {

namespace {

// 48 pt rows on a 568-pt screen.
constexpr double kRowUnitTimesScreenHeight = 27264;
constexpr double kInset = 10;
constexpr double kCaptionWidth = 70;
constexpr double kNarrowestScreenWidth = 320;
constexpr double kRuleHeight = 1;
constexpr double kFontSize = 15;

std::shared_ptr<ui::Label> makeLabel(const std::string& text, ui::TextAlignment alignment) {
    auto label = ui::Label::create(text);
    label->setFont(ui::Font::system(kFontSize));
    label->setTextAlignment(alignment);
    return label;
}

}  // namespace

double FeeCard::rowUnit() {
    double screenHeight = ui::Application::shared().mainScreenBounds().height();
    // A screen without a size yet gets the rows of the common one.
    return screenHeight > 0 ? kRowUnitTimesScreenHeight / screenHeight : 48;
}

void FeeCard::reloadDataText(const models::OrderDetailModel& order) {
    auto rows = rowsFor(order);
    createLabel(rows);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        values_[k]->setText(rows[k].value(order));
    }
}

void FeeCard::createLabel(const std::vector<FeeRow>& rows) {
    // A second fill replaces the first build rather than stacking a new one over it.
    while (!subviews().empty()) {
        subviews().back()->removeFromSuperview();
    }
    titles_.clear();
    values_.clear();
    lines_.clear();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (hasRuleAbove(k)) {
            auto line = ui::Label::create();
            line->setBackgroundColor(ui::Color::rgb(240, 240, 240));
            lines_.push_back(line);
            addSubview(line);
        }
        titles_.push_back(makeLabel(rows[k].caption, ui::TextAlignment::Left));
        values_.push_back(makeLabel("", ui::TextAlignment::Right));
        addSubview(titles_.back());
        addSubview(values_.back());
    }
    setNeedsLayout();
}

bool FeeCard::hasRuleAbove(std::size_t row) const {
    return row > 0 || rules_ == Rules::AboveEachRow;
}

double FeeCard::captionWidth() const {
    switch (column_) {
        case CaptionColumn::Fixed:
            return kCaptionWidth;
        case CaptionColumn::ScreenScaled:
            return kCaptionWidth * ui::Application::shared().mainScreenBounds().width() /
                   kNarrowestScreenWidth;
        case CaptionColumn::HalfWidth:
            return bounds().width() / 2 - kInset;
    }
    return kCaptionWidth;
}

void FeeCard::layoutSubviews() {
    // Rows follow each other with their rules in between, from the card's top; each row's value
    // starts 10 pt after its caption and ends 10 pt short of the card's right edge.
    double width = bounds().width();
    double unit = rowUnit();
    double caption = captionWidth();
    double valueLeft = kInset + caption + kInset;
    double top = 0;
    auto line = lines_.begin();
    for (std::size_t k = 0; k < titles_.size(); ++k) {
        if (hasRuleAbove(k) && line != lines_.end()) {
            (*line++)->setFrame({0, top, width, kRuleHeight});
            top += kRuleHeight;
        }
        titles_[k]->setFrame({kInset, top, caption, unit});
        values_[k]->setFrame({valueLeft, top, width - kInset - valueLeft, unit});
        top += unit;
    }
}

}  // namespace fees
