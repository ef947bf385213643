#pragma once

#include <memory>
#include <string>

#include "ui/Image.h"

namespace ui {

class ImagePickerController;

// What the person picked. `mediaType` is "public.image" for still pictures, the only kind the
// picker offers; `editedImage` is set only when the picker allows editing.
struct ImagePickerMediaInfo {
    static constexpr const char* kImageMediaType = "public.image";

    std::string mediaType = kImageMediaType;
    std::shared_ptr<const Image> originalImage;
    std::shared_ptr<const Image> editedImage;
};

// The picker's answers. The delegate dismisses the picker; a picker without a delegate dismisses
// itself when cancelled.
class ImagePickerControllerDelegate {
  public:
    virtual ~ImagePickerControllerDelegate() = default;

    virtual void imagePickerController_didFinishPickingMediaWithInfo(
        ImagePickerController& picker, const ImagePickerMediaInfo& info) = 0;
    virtual void imagePickerControllerDidCancel(ImagePickerController& picker) = 0;
};

}  // namespace ui
