/*
 * Builds the side menu's header cell: a button across the top 150 points holding the avatar, name
 * and phone, with a statistics grid below it. The constructor creates all the views, and only then
 * does create wire the button's tap. The tap goes to gotoPersonInfor, which forwards it to the
 * delegate if that still exists. setAllLableTestwith fills every text and the avatar from one
 * MenuModel. layoutSubviews recomputes every frame from the content view's size on each layout
 * pass.
 */
#include "account/MunePersonCell.h"

#include "common/MoneyText.h"
#include "net/ZOTAHttp.h"
#include "ui/Image.h"
#include "webimage/WebImage.h"

namespace account {

namespace {
constexpr double kHeaderHeight = 150;
constexpr double kAvatarSide = 75;
constexpr double kAvatarTop = 14;
// The avatar is a circle both ways: 40 is clamped to half its side, and the selected state's
// 37.5 is exactly half.
constexpr double kAvatarCornerRadius = 40;
constexpr double kSelectedAvatarCornerRadius = 37.5;
constexpr double kNameHeight = 24;
constexpr double kPhoneHeight = 20;
constexpr double kGridInset = 10;

std::shared_ptr<const ui::Image> avatarPlaceholder() {
    return ui::Image::named("icon_boy");
}

std::shared_ptr<ui::Label> centredLabel(double fontSize, const ui::Color& color) {
    auto label = ui::Label::create();
    label->setFont(ui::Font::system(fontSize));
    label->setTextColor(color);
    label->setTextAlignment(ui::TextAlignment::Center);
    return label;
}
}  // namespace

std::shared_ptr<MunePersonCell> MunePersonCell::create(const std::string& reuseIdentifier) {
    // This uses new, not make_shared, because the constructor is protected.
    auto cell = std::shared_ptr<MunePersonCell>(new MunePersonCell(reuseIdentifier));
    // The cell owns headerView, which holds this action; a strong capture of the cell would keep
    // the cell alive through its own button.
    std::weak_ptr<MunePersonCell> weakCell = cell;
    cell->headerView->addTarget(ui::ControlEvent::TouchUpInside, [weakCell](ui::Control&) {
        if (auto self = weakCell.lock()) {
            self->gotoPersonInfor();
        }
    });
    return cell;
}

MunePersonCell::MunePersonCell(const std::string& reuseIdentifier)
    : CustomTableCell(reuseIdentifier), grid_(StatisticsGrid::create(4, 2)) {
    setBackgroundColor(ui::Color::clear());
    buildHeader();
    buildStatistics();
}

void MunePersonCell::buildHeader() {
    headerView = ui::Button::create();
    headerView->setUserInteractionEnabled(true);
    headImg = ui::ImageView::create(avatarPlaceholder());
    headImg->setContentMode(ui::ContentMode::AspectFill);
    headImg->setClipsToBounds(true);
    headImg->setCornerRadius(kAvatarCornerRadius);
    headImg->setUserInteractionEnabled(true);
    name = centredLabel(17, ui::Color::white());
    // This replaces the regular font that centredLabel set with a bold one of the same size.
    name->setFont(ui::Font::boldSystem(17));
    Telphone = centredLabel(14, ui::Color::white(0.8));
    headerView->addSubview(headImg);
    headerView->addSubview(name);
    headerView->addSubview(Telphone);
    contentView()->addSubview(headerView);
}

void MunePersonCell::buildStatistics() {
    contentView()->addSubview(grid_);
    // Column 0 holds this month's figures and column 1 the cumulative ones, pairing each with its
    // counterpart.
    acountCount = grid_->addFigure("本月订单", 0, 0);
    allCount = grid_->addFigure("累计订单", 0, 1);
    acountFee = grid_->addFigure("本月金额", 1, 0);
    allFee = grid_->addFigure("累计金额", 1, 1);
    cancelCount = grid_->addFigure("本月取消", 2, 0);
    allcancelCount = grid_->addFigure("累计取消", 2, 1);
    TheMonthTotalFee = grid_->addFigure("本月实付", 3, 0);
    yearTotalFee = grid_->addFigure("累计实付", 3, 1);
}

void MunePersonCell::setAllLableTestwith(const models::MenuModel& model) {
    name->setText(model.PU_NAME.value_or(""));
    Telphone->setText(model.PU_PHONE.value_or(""));
    allCount->setText(model.UserOrderAmount.value_or(""));
    allFee->setText(common::MoneyText::twoDecimalsOrAbsent(model.OrderMoney));
    acountCount->setText(model.MonthorderCount.value_or(""));
    acountFee->setText(common::MoneyText::twoDecimalsOrAbsent(model.MonthAmount));
    cancelCount->setText(model.MonthcancelOrderCount.value_or(""));
    allcancelCount->setText(model.UserCancelOrderAmount.value_or(""));
    // These two amounts are shown as given, without going through twoDecimalsOrAbsent as the other
    // two fees do.
    TheMonthTotalFee->setText(model.MonthRealAmount.value_or(""));
    yearTotalFee->setText(model.RealAmount.value_or(""));
    showAvatar(model.PU_PHOTO);
}

// The placeholder shows at once; the picture at the service's address for the photo's path
// replaces it when it arrives. Without a photo the placeholder stays, and an earlier download
// for this cell can no longer replace it.
void MunePersonCell::showAvatar(const models::Text& photo) {
    // The photo's path is appended to baseURL() with no separator added, so "/a.jpg" gives
    // baseURL() + "/a.jpg". An absent or empty path gives an empty address.
    std::string url = photo && !photo->empty() ? net::ZOTAHttp::baseURL() + *photo : std::string();
    webimage::WebImage::setImage(*headImg, url, avatarPlaceholder());
}

void MunePersonCell::gotoPersonInfor() {
    if (auto target = delegate.lock()) {
        target->enterPersonCernInfor();
    }
}

void MunePersonCell::setSelected(bool selected, bool animated) {
    CustomTableCell::setSelected(selected, animated);
    // This is set on selection and deselection alike.
    headImg->setCornerRadius(kSelectedAvatarCornerRadius);
}

void MunePersonCell::layoutSubviews() {
    CustomTableCell::layoutSubviews();
    double width = contentView()->bounds().width();
    double height = contentView()->bounds().height();
    headerView->setFrame({0, 0, width, kHeaderHeight});
    // The avatar is centred horizontally: a 320-point width puts it at x = (320 - 75) / 2 = 122.5.
    headImg->setFrame({(width - kAvatarSide) / 2, kAvatarTop, kAvatarSide, kAvatarSide});
    // The name starts at 14 + 75 + 8 = 97 and the phone ends at 97 + 24 + 20 = 141, both inside
    // the 150-point tap area.
    double nameTop = kAvatarTop + kAvatarSide + 8;
    name->setFrame({0, nameTop, width, kNameHeight});
    Telphone->setFrame({0, nameTop + kNameHeight, width, kPhoneHeight});
    // The grid is inset 10 points on the left, the right and the bottom: a 320-point width gives a
    // 300-point-wide grid starting at x = 10.
    grid_->setFrame(
        {kGridInset, kHeaderHeight, width - 2 * kGridInset, height - kHeaderHeight - kGridInset});
}

}  // namespace account
