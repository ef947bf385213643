#pragma once

#include <filesystem>
#include <memory>

#include "ui/ImagePickerControllerDelegate.h"
#include "ui/NavigationController.h"

namespace ui {

// Lets the person choose a picture, presented modally by a screen. On this machine there is no
// camera; the photo library is the folder of pictures (JPEG and PNG files) named by
// ONDREL_PHOTOS, else "Pictures" in the application's data folder, created when missing. With
// editing allowed the edited image is the largest centred square of the picture, as the phone's
// square crop gives it.
class ImagePickerController : public NavigationController {
  public:
    enum class SourceType { PhotoLibrary, Camera };

    static std::shared_ptr<ImagePickerController> create();

    static bool isSourceTypeAvailable(SourceType source);
    static std::filesystem::path photoLibraryDirectory();

    SourceType sourceType() const { return sourceType_; }
    // An unavailable source is refused; the picker keeps the one it had.
    void setSourceType(SourceType source);
    bool allowsEditing() const { return allowsEditing_; }
    void setAllowsEditing(bool allows) { allowsEditing_ = allows; }
    std::shared_ptr<ImagePickerControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ImagePickerControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

    // Answers the delegate as when the person has chosen `original`; the library list calls it
    // for the tapped file, and tests call it to pick a picture without files.
    void pickImage(std::shared_ptr<const Image> original);
    // Answers the delegate as when the person has tapped "取消".
    void cancel();

  protected:
    ImagePickerController();

  private:
    SourceType sourceType_ = SourceType::PhotoLibrary;
    bool allowsEditing_ = false;
    std::weak_ptr<ImagePickerControllerDelegate> delegate_;
};

}  // namespace ui
