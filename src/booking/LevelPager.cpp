#include "booking/LevelPager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "common/Theme.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "webimage/WebImage.h"

namespace booking {

namespace {
constexpr double kContentHeight = 150;
constexpr double kNameWidth = 120;
constexpr double kNameTop = 10;
constexpr double kNameHeight = 30;
constexpr double kPictureHeight = 180;

// Escapes what may not stand in an address (non-ASCII names of pictures, blanks) and leaves its
// separators, as the picture addresses have always been escaped before loading.
std::string escapedAddress(std::string_view address) {
    static constexpr std::string_view kAllowed = "!#$&'()*+,/:;=?@[]~-._%";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (unsigned char byte : address) {
        if ((byte < 0x80 && std::isalnum(byte) != 0) ||
            kAllowed.find(static_cast<char>(byte)) != kAllowed.npos) {
            escaped += static_cast<char>(byte);
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}
}  // namespace

double LevelPager::heightFor(double screenHeight) {
    double base = screenHeight == 480 ? 180 : 220;
    return base * 568 / screenHeight;
}

std::shared_ptr<LevelPager> LevelPager::create(const ui::Rect& frame) {
    auto pager = std::shared_ptr<LevelPager>(new LevelPager(frame));
    pager->setDelegate(pager);
    return pager;
}

LevelPager::LevelPager(const ui::Rect& frame) : ui::ScrollView(frame) {
    setBackgroundColor(common::Theme::screenBackground());
    setPagingEnabled(true);
}

void LevelPager::setLevels(std::vector<models::RuleModel>& levels) {
    // A list asked again (another city) keeps the page on screen, or its last page when it is
    // shorter, so that no page beyond the list is ever read.
    int kept = page();
    while (!subviews().empty()) {
        subviews().back()->removeFromSuperview();
    }
    for (std::size_t index = 0; index < levels.size(); ++index) {
        addPage(levels[index], static_cast<int>(index));
    }
    double width = frame().width();
    setContentSize({width * static_cast<double>(levels.size()), kContentHeight});
    int last = std::max(0, static_cast<int>(levels.size()) - 1);
    setContentOffset({width * std::clamp(kept, 0, last), 0});
}

void LevelPager::addPage(models::RuleModel& level, int index) {
    double width = frame().width();
    double left = index * width;
    std::string name = level.VL_NAME.value_or("");
    auto nameLabel = ui::Label::create(
        name, {left + width / 2 - kNameWidth / 2, kNameTop, kNameWidth, kNameHeight});
    nameLabel->setTextAlignment(ui::TextAlignment::Center);
    addSubview(nameLabel);

    auto picture = ui::ImageView::create();
    // The picture starts right below the name.
    picture->setFrame({left, kNameTop + kNameHeight, width, kPictureHeight});
    picture->setContentMode(ui::ContentMode::AspectFit);
    addSubview(picture);
    if (level.VL_LOGO) {
        level.VL_LOGO = escapedAddress(*level.VL_LOGO);
        webimage::WebImage::setImage(*picture, *level.VL_LOGO, ui::Image::named(name));
    } else {
        picture->setImage(ui::Image::named(name));
    }
}

int LevelPager::page() const {
    double width = frame().width();
    return width > 0 ? static_cast<int>(std::floor(contentOffset().x / width)) : 0;
}

void LevelPager::onPageTurned(std::function<void()> turned) {
    turned_ = std::move(turned);
}

void LevelPager::scrollViewDidEndDecelerating(ui::ScrollView&) {
    if (turned_) {
        turned_();
    }
}

}  // namespace booking
