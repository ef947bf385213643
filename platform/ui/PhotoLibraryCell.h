#pragma once

#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace ui {

// A row of the photo library: the picture as a square thumbnail, whatever its size, then the
// file name.
class PhotoLibraryCell : public TableViewCell {
  public:
    static std::shared_ptr<PhotoLibraryCell> create(const std::string& reuseIdentifier);

    const std::shared_ptr<ImageView>& thumbnail() const { return thumbnail_; }
    void prepareForReuse() override;

  protected:
    explicit PhotoLibraryCell(const std::string& reuseIdentifier);
    void layoutSubviews() override;

  private:
    std::shared_ptr<ImageView> thumbnail_;
};

}  // namespace ui
