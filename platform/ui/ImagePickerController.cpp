/*
 * Runs the photo picker as a navigation stack whose single screen shows the picture folder. The
 * folder comes from an environment variable or the data folder, and it is created on each request.
 * The chosen picture travels through pickImage to the delegate, with a centred square crop when
 * editing is allowed. Cancelling asks the delegate, or dismisses the picker when there is none.
 */
#include "ui/ImagePickerController.h"

#include <cstdlib>

#include "foundation/Log.h"
#include "foundation/Paths.h"
#include "ui/ImageCropping.h"
#include "ui/PhotoLibraryViewController.h"

namespace ui {

std::shared_ptr<ImagePickerController> ImagePickerController::create() {
    auto picker = make<ImagePickerController>();
    // An opaque bar keeps the first photo of the list below it, where it can be tapped.
    picker->navigationBar()->setTranslucent(false);
    picker->setViewControllers(
        {PhotoLibraryViewController::create(picker, photoLibraryDirectory())}, false);
    return picker;
}

ImagePickerController::ImagePickerController() = default;

bool ImagePickerController::isSourceTypeAvailable(SourceType source) {
    // A desktop has no camera that the application could take a photo with.
    return source == SourceType::PhotoLibrary;
}

std::filesystem::path ImagePickerController::photoLibraryDirectory() {
    std::filesystem::path folder;
    if (const char* configured = std::getenv("ONDREL_PHOTOS"); configured && *configured) {
        folder = configured;
    } else {
        folder = foundation::Paths::dataDirectory() / "Pictures";
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A failure to create the folder is only logged; the path is returned either way.
    if (error) {
        foundation::Log::write("ImagePickerController: cannot create " + folder.string() + ": " +
                               error.message());
    }
    return folder;
}

void ImagePickerController::setSourceType(SourceType source) {
    if (!isSourceTypeAvailable(source)) {
        foundation::Log::write("ImagePickerController: the source is not available");
        return;
    }
    sourceType_ = source;
}

void ImagePickerController::pickImage(std::shared_ptr<const Image> original) {
    ImagePickerMediaInfo info;
    info.originalImage = original;
    if (allowsEditing_) {
        info.editedImage = ImageCropping::centredSquare(original);
    }
    // When the delegate has gone away, nothing is answered, and the picker does not dismiss itself
    // here.
    if (auto answer = delegate()) {
        answer->imagePickerController_didFinishPickingMediaWithInfo(*this, info);
    }
}

void ImagePickerController::cancel() {
    if (auto answer = delegate()) {
        answer->imagePickerControllerDidCancel(*this);
    } else {
        dismissViewController(true);
    }
}

}  // namespace ui
