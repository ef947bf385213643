#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/ZOTAHttp.h"
#include "ui/ActionSheet.h"
#include "ui/ActionSheetDelegate.h"
#include "ui/Button.h"
#include "ui/ImagePickerController.h"
#include "ui/ImagePickerControllerDelegate.h"
#include "ui/ImageView.h"
#include "ui/ViewController.h"

namespace account {

// The avatar of an information screen and how the person replaces it. A tap on the avatar opens
// the photo sheet ("从手机选择", "拍照", "取消"); the chosen source opens the image picker with
// editing allowed; the edited (cropped) picture is uploaded at once as JPEG at quality 1.0 in
// Base64 without line breaks, under "FileData" together with the user's id.
//
// The avatar shows the picture that was sent while the upload runs. It keeps it when the server
// answers "Code" 1 (the answer's "Message" as a toast); otherwise it goes back to the picture it
// showed before: a refusal shows the answer's "Message" as a toast, an unreachable server the
// alert "提示" with the error and "知道了". Without a camera "拍照" only writes a log line.
//
// The host screen owns the editor (keep the shared_ptr as a member), places `headImg()` in its
// view, and calls `showPhoto` when its profile names the avatar's path:
//
//     avatar_ = AvatarEditor::create(*this, {"Customer/SaveFile", "C_ID", *user->C_ID,
//                                            "上传头像 ＝ %@"});
//     avatar_->headImg()->setFrame({{(width - 80) / 2, 20}, avatar_->headImg()->frame().size});
//     view()->addSubview(avatar_->headImg());
//     avatar_->showPhoto(*Envelope::text(Envelope::find(answer, "C_PHOTO")));
//
// Main thread only. A pending upload keeps the editor alive; the host is held weakly, so an answer
// that arrives after the screen has gone shows nothing.
class AvatarEditor : public ui::ActionSheetDelegate,
                     public ui::ImagePickerControllerDelegate,
                     public std::enable_shared_from_this<AvatarEditor> {
  public:
    // Where and for whom an edited picture is uploaded.
    struct Upload {
        // "Customer/SaveFile" or "PersonalUser/SaveFile".
        std::string path;
        // The key of the user's id: "C_ID" or "PU_ID".
        std::string idKey;
        // The id as the server wants it: a number ("C_ID") or a text ("PU_ID").
        net::Parameters idValue;
        // When set, a stored upload's answer is logged with this format, its "%@" replaced by
        // the answer ("上传头像 ＝ %@").
        std::optional<std::string> logFormat;
    };

    static constexpr double kSide = 80;
    static constexpr const char* kPlaceholder = "icon_boy";

    static std::shared_ptr<AvatarEditor> create(ui::ViewController& host, Upload upload);

    // The round 80 x 80 avatar showing "icon_boy" until a photo arrives; it takes taps. Its
    // accessibility identifier is "headImg". The host sets its position and adds it to its view.
    const std::shared_ptr<ui::ImageView>& headImg() const { return headImg_; }

    // The avatar's address for the profile's relative path (the service's base URL, then the
    // path), percent-escaped where a URL may not hold a character (spaces, Chinese).
    static std::string photoURL(const std::string& relativePath);
    // Loads the avatar from `photoURL(relativePath)`, the placeholder showing until it arrives;
    // an empty path shows the placeholder without asking for a picture. A profile may answer
    // after the person picked a picture: while one is being sent or once one is stored, the
    // profile's photo (an older one) is not shown in its place. Opening the sheet or the picker
    // picks nothing, and neither does a pick that could not be read or was not stored.
    void showPhoto(const std::string& relativePath);
    // Whether the avatar shows a picture the person picked, being sent or stored.
    bool showsPickedPicture() const { return pendingUploads_ > 0 || pickedStored_; }

    // What a tap on the avatar does: the photo sheet over the host's view.
    void showPhotoSheet();

    // The sheet and the picker while they are shown; nullptr otherwise.
    const std::shared_ptr<ui::ActionSheet>& photoSheet() const { return sheet_; }
    const std::shared_ptr<ui::ImagePickerController>& picker() const { return picker_; }

    void actionSheetClickedButton(ui::ActionSheet& sheet, int buttonIndex) override;
    void imagePickerController_didFinishPickingMediaWithInfo(
        ui::ImagePickerController& picker, const ui::ImagePickerMediaInfo& info) override;
    void imagePickerControllerDidCancel(ui::ImagePickerController& picker) override;

  protected:
    AvatarEditor(ui::ViewController& host, Upload upload);

  private:
    void buildAvatar();
    void openPicker(ui::ImagePickerController::SourceType source);
    void takePhoto();
    void upload(const std::shared_ptr<const ui::Image>& edited);
    void uploadAnswered(std::uint64_t number, const std::shared_ptr<const ui::Image>& sent,
                        const std::optional<net::Json>& answer);
    void uploadFailed(std::uint64_t number, const std::string& description);
    // Shows the last stored picture again unless a later upload has taken its place.
    void restoreAfter(std::uint64_t number);
    void showToast(const std::string& message);

    std::weak_ptr<ui::ViewController> host_;
    Upload upload_;
    std::shared_ptr<ui::ImageView> headImg_;
    std::shared_ptr<ui::Button> tapArea_;
    std::shared_ptr<ui::ActionSheet> sheet_;
    std::shared_ptr<ui::ImagePickerController> picker_;

    // The picture the server holds as far as this screen knows: what the avatar showed before
    // the first pending upload, or the last picture stored since.
    std::shared_ptr<const ui::Image> storedImage_;
    std::uint64_t lastUpload_ = 0;
    int pendingUploads_ = 0;
    bool pickedStored_ = false;
};

}  // namespace account
