#include "wallet/PresetAmounts.h"

#include "common/Theme.h"

namespace wallet {

namespace {

constexpr double kInset = 10;
constexpr double kGap = 10;
constexpr double kHeight = 30;
constexpr double kBorderWidth = 0.5;
constexpr double kTitleSize = 15;
constexpr std::size_t kPerRow = 3;

void showChosen(ui::Button& button, bool chosen) {
    ui::Color color = chosen ? common::Theme::green() : ui::Color::black();
    button.setBorderColor(chosen ? common::Theme::green() : ui::Color::white());
    button.setTitleColor(color);
}

}  // namespace

PresetAmounts::PresetAmounts(ui::View& parent, double top, double width,
                             std::function<void(const ui::Button&)> tapped) {
    double buttonWidth = (width - 4 * kInset) / kPerRow;
    // The first of a row at the left inset, the second centred, the third at the right inset.
    const double lefts[kPerRow] = {kInset, (width - buttonWidth) / 2, width - kInset - buttonWidth};
    for (std::size_t index = 0; index < kCount; ++index) {
        double y = top + static_cast<double>(index / kPerRow) * (kHeight + kGap);
        auto button = ui::Button::create(ui::ButtonType::System,
                                         {lefts[index % kPerRow], y, buttonWidth, kHeight});
        button->setTitle(std::string(kAmounts[index]) + "元");
        button->titleLabel().setFont(ui::Font::system(kTitleSize));
        button->setBackgroundColor(ui::Color::white());
        button->setBorderWidth(kBorderWidth);
        showChosen(*button, false);
        button->onTap(tapped);
        parent.addSubview(button);
        buttons_[index] = std::move(button);
    }
}

std::size_t PresetAmounts::indexOf(const ui::Button& sender) const {
    for (std::size_t index = 0; index + 1 < kCount; ++index) {
        if (buttons_[index].get() == &sender) {
            return index;
        }
    }
    return kCount - 1;
}

void PresetAmounts::choose(std::optional<std::size_t> index) {
    chosen_ = index;
    for (std::size_t each = 0; each < kCount; ++each) {
        showChosen(*buttons_[each], index == each);
    }
}

double PresetAmounts::bottom() const {
    return buttons_.back()->frame().maxY();
}

}  // namespace wallet
