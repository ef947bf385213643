/*
 * Builds a round avatar view with a clear button over it that opens a photo sheet, then an image
 * picker, and uploads the picked picture to the server. `create` must finish construction before
 * `buildAvatar` runs, because the tap handler and the delegates hold the editor through
 * `weak_from_this`. Four fields carry the upload state between calls: `pendingUploads_`,
 * `lastUpload_`, `storedImage_` and `pickedStored_`. `upload` sets them, the answer and failure
 * handlers read them to choose which picture stays, and `showPhoto` consults them before it
 * replaces the picture.
 */
#include "account/AvatarEditor.h"

#include "common/NSDataBase64.h"
#include "common/SmartUI.h"
#include "foundation/Log.h"
#include "foundation/Text.h"
#include "foundation/UrlEscaping.h"
#include "net/Describe.h"
#include "net/Envelope.h"
#include "requests/ServiceCall.h"
#include "ui/AlertView.h"
#include "ui/ImageCoding.h"
#include "webimage/WebImage.h"

namespace account {

namespace {
constexpr int kStored = 1;
constexpr int kLibraryButton = 0;
constexpr int kCameraButton = 1;
constexpr double kJpegQuality = 1.0;
constexpr const char* kNoCameraLog = "模拟其中无法打开照相机,请在真机中使用";
constexpr const char* kRefusedWithoutMessage = "头像上传失败";
constexpr const char* kUnreadablePicture = "无法读取所选图片";

// Only the first "%@" is replaced; a format without one comes back unchanged.
std::string formatted(const std::string& format, const std::string& value) {
    std::string line = format;
    if (auto at = line.find("%@"); at != std::string::npos) {
        line.replace(at, 2, value);
    }
    return line;
}
}  // namespace

std::shared_ptr<AvatarEditor> AvatarEditor::create(ui::ViewController& host, Upload upload) {
    // The constructor is protected, so `make_shared` can only reach it through this local subclass
    // with a public constructor.
    struct Made final : AvatarEditor {
        Made(ui::ViewController& h, Upload u) : AvatarEditor(h, std::move(u)) {}
    };
    auto editor = std::make_shared<Made>(host, std::move(upload));
    // This runs after `make_shared` because `weak_from_this` is empty inside a constructor, and
    // the tap handler would then never reach the editor.
    editor->buildAvatar();
    return editor;
}

AvatarEditor::AvatarEditor(ui::ViewController& host, Upload upload)
    : host_(host.shared_from_this()), upload_(std::move(upload)) {}

void AvatarEditor::buildAvatar() {
    headImg_ = ui::ImageView::create(ui::Image::named(kPlaceholder));
    headImg_->setFrame({0, 0, kSide, kSide});
    // A radius of half the 80-point side turns the square view into a circle, and clipping hides
    // the picture's corners.
    headImg_->setCornerRadius(kSide / 2);
    headImg_->setClipsToBounds(true);
    headImg_->setUserInteractionEnabled(true);
    headImg_->setAccessibilityIdentifier("headImg");

    // An image view has no actions of its own: a clear button over the whole picture takes the
    // tap.
    tapArea_ = ui::Button::create(ui::ButtonType::Custom, headImg_->bounds());
    tapArea_->setAccessibilityLabel("头像");
    // The button lives inside `headImg_`, which the editor owns, so a strong capture here would
    // keep the editor alive in a cycle.
    std::weak_ptr<AvatarEditor> weak = weak_from_this();
    tapArea_->addTarget(ui::ControlEvent::TouchUpInside, [weak](ui::Control&) {
        if (auto editor = weak.lock()) {
            editor->showPhotoSheet();
        }
    });
    headImg_->addSubview(tapArea_);
}

// The photo.

std::string AvatarEditor::photoURL(const std::string& relativePath) {
    return foundation::UrlEscaping::escapingIllegalCharacters(net::ZOTAHttp::baseURL() +
                                                              relativePath);
}

void AvatarEditor::showPhoto(const std::string& relativePath) {
    // A profile answer that arrives late must not cover a picture that is being sent or is already
    // stored.
    if (showsPickedPicture()) {
        return;
    }
    // An empty path passes an empty address, so only the placeholder shows.
    webimage::WebImage::setImage(*headImg_, relativePath.empty() ? "" : photoURL(relativePath),
                                 ui::Image::named(kPlaceholder));
}

// The sheet and the picker.

void AvatarEditor::showPhotoSheet() {
    auto host = host_.lock();
    if (!host) {
        return;
    }
    sheet_ = ui::ActionSheet::create("", weak_from_this(), "取消", "从手机选择", {"拍照"});
    sheet_->showInView(*host->view());
}

void AvatarEditor::actionSheetClickedButton(ui::ActionSheet& /*sheet*/, int buttonIndex) {
    // The sheet is dropped before acting, so `photoSheet()` reads nullptr whatever was chosen; any
    // index other than 0 or 1 does nothing more.
    sheet_.reset();
    if (buttonIndex == kLibraryButton) {
        openPicker(ui::ImagePickerController::SourceType::PhotoLibrary);
    } else if (buttonIndex == kCameraButton) {
        takePhoto();
    }
}

void AvatarEditor::takePhoto() {
    // Without a camera, the only result is a log line and no picker opens.
    if (!ui::ImagePickerController::isSourceTypeAvailable(
            ui::ImagePickerController::SourceType::Camera)) {
        foundation::Log::write(kNoCameraLog);
        return;
    }
    openPicker(ui::ImagePickerController::SourceType::Camera);
}

void AvatarEditor::openPicker(ui::ImagePickerController::SourceType source) {
    auto host = host_.lock();
    if (!host) {
        return;
    }
    picker_ = ui::ImagePickerController::create();
    picker_->setSourceType(source);
    picker_->setAllowsEditing(true);
    picker_->setDelegate(weak_from_this());
    host->presentViewController(picker_, true);
}

void AvatarEditor::imagePickerController_didFinishPickingMediaWithInfo(
    ui::ImagePickerController& picker, const ui::ImagePickerMediaInfo& info) {
    picker.dismissViewController(true);
    // The picker is dropped before the upload starts, so `picker()` already reads nullptr by then.
    picker_.reset();
    // Editing is allowed, so the cropped picture is preferred and the original is only a fallback.
    auto edited = info.editedImage ? info.editedImage : info.originalImage;
    if (info.mediaType != ui::ImagePickerMediaInfo::kImageMediaType || !edited) {
        return;  // Only still pictures can become an avatar.
    }
    upload(edited);
}

void AvatarEditor::imagePickerControllerDidCancel(ui::ImagePickerController& picker) {
    picker.dismissViewController(true);
    picker_.reset();
}

// The upload.

void AvatarEditor::upload(const std::shared_ptr<const ui::Image>& edited) {
    auto jpeg = ui::ImageCoding::JPEGRepresentation(*edited, kJpegQuality);
    // A picture that cannot be encoded touches no counters, so the avatar and `storedImage_` stay
    // as they were.
    if (!jpeg) {
        showToast(kUnreadablePicture);
        return;
    }
    // The picture in place before overlapping uploads is saved only once; if a second upload saved
    // it, it would record the first, unconfirmed, picture as stored.
    if (pendingUploads_ == 0) {
        storedImage_ = headImg_->image();
    }
    ++pendingUploads_;
    // Each upload gets a rising number; `lastUpload_` is always the latest one.
    std::uint64_t number = ++lastUpload_;
    headImg_->setImage(edited);

    net::Parameters parameters;
    parameters["FileData"] = common::NSDataBase64::base64Encoding(*jpeg);
    parameters[upload_.idKey] = upload_.idValue;
    requests::ServiceCall::post(upload_.path, parameters)
        .send(
            *this,
            [number, edited](AvatarEditor& editor, const std::optional<net::Json>& answer) {
                editor.uploadAnswered(number, edited, answer);
            },
            [number](AvatarEditor& editor, const http::Error& error) {
                editor.uploadFailed(number, error.description());
            });
}

void AvatarEditor::uploadAnswered(std::uint64_t number,
                                  const std::shared_ptr<const ui::Image>& sent,
                                  const std::optional<net::Json>& answer) {
    --pendingUploads_;
    std::string message = net::Envelope::message(answer);
    // Code 1 means stored; `pickedStored_` then keeps `showPhoto` from ever replacing the picture.
    if (net::Envelope::code(answer) == kStored) {
        storedImage_ = sent;
        pickedStored_ = true;
        if (upload_.logFormat) {
            foundation::Log::write(formatted(*upload_.logFormat, net::describe(answer)));
        }
        showToast(message);
        return;
    }
    // If uploads 1 and 2 overlap and 1 is refused, 1 is not `lastUpload_` (2), so picture 2 stays
    // on screen.
    restoreAfter(number);
    showToast(message.empty() ? kRefusedWithoutMessage : message);
}

void AvatarEditor::uploadFailed(std::uint64_t number, const std::string& description) {
    // The alert below is shown even when the host has gone.
    --pendingUploads_;
    restoreAfter(number);
    ui::AlertView::create("提示", description, {}, "知道了")->show();
}

void AvatarEditor::restoreAfter(std::uint64_t number) {
    if (number == lastUpload_) {
        headImg_->setImage(storedImage_);
    }
}

void AvatarEditor::showToast(const std::string& message) {
    if (message.empty()) {
        return;
    }
    if (auto host = host_.lock()) {
        common::SmartUI::showMessage_View(message, *host->view());
    }
}

}  // namespace account
