/*
 * Lays out a square thumbnail at the left of the content view, centred vertically, then the
 * inherited text label in the width that is left. The thumbnail fills and is clipped, so pictures
 * of any aspect fill the square. Reuse clears the image so a recycled row does not show its
 * previous picture.
 */
#include "ui/PhotoLibraryCell.h"

#include "ui/ImageView.h"
#include "ui/Label.h"

namespace ui {

namespace {

constexpr double kThumbnailSide = 52;
constexpr double kMargin = 8;

}  // namespace

std::shared_ptr<PhotoLibraryCell> PhotoLibraryCell::create(const std::string& reuseIdentifier) {
    return std::shared_ptr<PhotoLibraryCell>(new PhotoLibraryCell(reuseIdentifier));
}

PhotoLibraryCell::PhotoLibraryCell(const std::string& reuseIdentifier)
    : TableViewCell(TableViewCellStyle::Default, reuseIdentifier), thumbnail_(ImageView::create()) {
    thumbnail_->setContentMode(ContentMode::AspectFill);
    thumbnail_->setClipsToBounds(true);
    contentView()->addSubview(thumbnail_);
}

void PhotoLibraryCell::prepareForReuse() {
    TableViewCell::prepareForReuse();
    thumbnail_->setImage(nullptr);
}

void PhotoLibraryCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    Rect content = contentView()->bounds();
    thumbnail_->setFrame(
        {kMargin, content.midY() - kThumbnailSide / 2, kThumbnailSide, kThumbnailSide});
    // The text starts two margins past the thumbnail's right edge: 8 + 52 + 16 = 76.
    double textX = thumbnail_->frame().maxX() + kMargin * 2;
    textLabel()->setFrame(
        {textX, 0, std::max(0.0, content.width() - textX - kMargin), content.height()});
}

}  // namespace ui
