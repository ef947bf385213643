/*
 * Tests the avatar editor that a host screen embeds. Tapping the round avatar opens a photo sheet,
 * and the library button presents an image picker whose delegate is the editor. A picked picture
 * is cropped to a centred square, shown at once, and posted as base64 JPEG with the edition's id.
 * What the avatar shows then follows the upload: a stored picture stays, while a refusal or
 * failure brings back the last stored picture or the placeholder, and a profile photo loaded later
 * gives way to a pick in flight or stored. Answers can be held and delivered one by one to order
 * these events.
 */
#include "account/AvatarEditor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/NSDataBase64.h"
#include "foundation/LogCapture.h"
#include "http/ScriptedAnswer.h"
#include "support/AppHarness.h"
#include "ui/ImageCoding.h"
#include "ui/NavigationController.h"

namespace {

using account::AvatarEditor;
using ui::ImagePickerController;

constexpr const char* kEnterprisePath = "Customer/SaveFile";
constexpr const char* kPersonalPath = "PersonalUser/SaveFile";

// A picture whose red value is the column and green value the row, so the crop that was sent can
// be told from the picture that was picked.
std::shared_ptr<const ui::Image> coordinatePicture(int width, int height) {
    // Four bytes per pixel in RGBA order, row by row. With 10 per step, a 6 x 4 picture has red
    // values 0 to 50 and green 0 to 30, all within a byte.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            rgba.insert(rgba.end(), {std::uint8_t(x * 10), std::uint8_t(y * 10), 0, 255});
        }
    }
    return ui::Image::withPixels(std::move(rgba), width, height);
}

// A plain screen on the window that hosts an avatar editor, as the information screens do.
class AvatarEditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness.launch();
        host = ui::ViewController::create();
        auto navigation = ui::NavigationController::create(host);
        // An opaque bar, as the information screens have, keeps the avatar below it.
        navigation->navigationBar()->setTranslucent(false);
        harness.driver().window().setRootViewController(navigation);
        harness.driver().settle();
    }

    void makeEditor(AvatarEditor::Upload upload) {
        editor = AvatarEditor::create(*host, std::move(upload));
        editor->headImg()->setFrame({120, 20, AvatarEditor::kSide, AvatarEditor::kSide});
        host->view()->addSubview(editor->headImg());
        harness.driver().settle();
    }
    // The enterprise upload: its path, the id key C_ID with id 7, and a log pattern whose %@ the
    // answer body fills in, as the upload test checks.
    void makeEnterpriseEditor() { makeEditor({kEnterprisePath, "C_ID", 7, "上传头像 ＝ %@"}); }

    bool tapAvatar() { return harness.driver().tap(uitest::Selector::byText("头像")); }

    // Opens the library through the sheet and picks `picture`.
    void pickFromLibrary(const std::shared_ptr<const ui::Image>& picture) {
        ASSERT_TRUE(tapAvatar());
        ASSERT_TRUE(harness.driver().tapText("从手机选择"));
        // An ASSERT in this void helper returns only from the helper; the test goes on, with the
        // failure recorded.
        auto picker = editor->picker();
        ASSERT_TRUE(picker);
        picker->pickImage(picture);
        harness.driver().settle();
    }

    const ui::Image& shownImage() const { return *editor->headImg()->image(); }
    // The placeholder is told apart by the image's name, not by its pixels.
    bool showsPlaceholder() const { return shownImage().name() == AvatarEditor::kPlaceholder; }
    // Whether the avatar shows the 4 x 4 centre of a 6 x 4 coordinate picture.
    bool showsCropOfPicked() const {
        // A 6 x 4 pick is cropped to its 4 x 4 centre, so these sizes mark that crop; a 3 x 5 pick
        // shows 3 pixels wide instead.
        return shownImage().pixelWidth() == 4 && shownImage().pixelHeight() == 4;
    }

    void holdAnswers() {
        // OnDemand holds each answer until deliver names its request, so tests can inspect the
        // screen while an upload or a load is still under way.
        harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    }
    void deliver(const http::RecordedRequest& request) {
        // Fails if no held request has that id; settling lets the answer's effects reach the
        // screen.
        ASSERT_TRUE(harness.transport().deliver(request.id));
        harness.driver().settle();
    }

    testsupport::AppHarness harness;
    std::shared_ptr<ui::ViewController> host;
    std::shared_ptr<AvatarEditor> editor;
};

TEST_F(AvatarEditorTest, ShowsThePlaceholderAsARoundAvatarThatOpensTheUntitledPhotoSheet) {
    makeEnterpriseEditor();
    EXPECT_TRUE(showsPlaceholder());
    EXPECT_TRUE(editor->headImg()->clipsToBounds());
    EXPECT_DOUBLE_EQ(editor->headImg()->cornerRadius(), AvatarEditor::kSide / 2);

    ASSERT_TRUE(tapAvatar());
    auto sheet = editor->photoSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), "");
    EXPECT_EQ(sheet->buttonTitles(), (std::vector<std::string>{"从手机选择", "拍照", "取消"}));
    // The library button, first of the three, is the one marked destructive.
    EXPECT_EQ(sheet->destructiveButtonIndex(), 0);
    EXPECT_TRUE(harness.driver().isTextVisible("拍照"));
}

// What each button of the sheet leads to, on a machine without a camera.
struct SheetCase {
    std::string button;
    bool opensLibrary;
    bool logsNoCamera;

    // PrintTo names each parameterised case by its button in gtest output.
    friend void PrintTo(const SheetCase& c, std::ostream* out) { *out << c.button; }
};

class AvatarSheetTest : public AvatarEditorTest, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(AvatarSheetTest, ButtonLeadsToItsSource) {
    makeEnterpriseEditor();
    foundation::LogCapture log;
    ASSERT_TRUE(tapAvatar());
    ASSERT_TRUE(harness.driver().tapText(GetParam().button));

    // The streamed text is the failure message: the sheet must be gone once any button is chosen.
    EXPECT_FALSE(harness.driver().isTextVisible("拍照")) << "the sheet stays after a choice";
    // Only the camera button logs the no-camera text, and the other two are checked for its
    // absence.
    EXPECT_EQ(log.contains("模拟其中无法打开照相机,请在真机中使用"), GetParam().logsNoCamera);
    // The topmost presented screen is a picker only for the library button.
    auto presented = std::dynamic_pointer_cast<ImagePickerController>(
        harness.driver().windowRoot()->topPresentedOrSelf());
    ASSERT_EQ(presented != nullptr, GetParam().opensLibrary);
    if (presented) {
        EXPECT_EQ(presented, editor->picker());
        // The picker opens the photo library with editing allowed and reports back to this editor.
        EXPECT_EQ(presented->sourceType(), ImagePickerController::SourceType::PhotoLibrary);
        EXPECT_TRUE(presented->allowsEditing());
        EXPECT_EQ(presented->delegate(), editor);
    }
    EXPECT_TRUE(harness.driver().alerts().empty());
    // No button of the sheet sends an upload by itself.
    EXPECT_EQ(harness.requestCount(kEnterprisePath), 0u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, AvatarSheetTest,
                         ::testing::Values(SheetCase{"从手机选择", true, false},
                                           SheetCase{"拍照", false, true},
                                           SheetCase{"取消", false, false}));

// Each edition uploads to its own path under its own id key.
struct EditionCase {
    AvatarEditor::Upload upload;
    std::string idText;
    bool logsAnswer;

    friend void PrintTo(const EditionCase& c, std::ostream* out) { *out << c.upload.path; }
};

class AvatarUploadTest : public AvatarEditorTest,
                         public ::testing::WithParamInterface<EditionCase> {};

TEST_P(AvatarUploadTest, SendsTheCroppedPictureAsBase64JpegAndKeepsItOnceStored) {
    const EditionCase& edition = GetParam();
    makeEditor(edition.upload);
    foundation::LogCapture log;
    // One success answer for this path; the upload itself happens inside pickFromLibrary.
    harness.answer(edition.upload.path, R"({"Code":1,"Message":"头像上传成功"})");
    pickFromLibrary(coordinatePicture(6, 4));

    auto parameters = harness.lastParameters(edition.upload.path);
    ASSERT_TRUE(parameters);
    // Exactly two parameters: FileData first, then the edition's id under its own key, with the id
    // sent as text.
    ASSERT_EQ(parameters->size(), 2u);
    EXPECT_EQ((*parameters)[0].first, "FileData");
    EXPECT_EQ((*parameters)[1],
              (std::pair<std::string, std::string>{edition.upload.idKey, edition.idText}));
    const std::string& fileData = (*parameters)[0].second;
    // The base64 text has no line breaks anywhere.
    EXPECT_EQ(fileData.find_first_of("\r\n"), std::string::npos);
    auto jpeg = common::NSDataBase64::dataWithBase64EncodedString(fileData);
    ASSERT_GE(jpeg.size(), 2u);
    // FF D8 is the start marker of a JPEG stream, so the bytes decoded from FileData are a JPEG.
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    auto sent = ui::ImageCoding::imageWithData(jpeg);
    // The centred square of the 6 x 4 picture: columns 1 to 4, whose first red value is 10.
    ASSERT_EQ(sent->pixelWidth(), 4);
    ASSERT_EQ(sent->pixelHeight(), 4);
    // Byte 0 is the red value of the crop's top-left pixel, which is column 1 of the pick, so 10.
    // The margin of 3 allows for lossy JPEG coding.
    EXPECT_NEAR(sent->pixels()[0], 10, 3);

    // The message shows on failure: the picker must be dismissed after a pick.
    EXPECT_FALSE(harness.driver().windowRoot()->presentedViewController())
        << "the picker stays after a pick";
    EXPECT_TRUE(showsCropOfPicked());
    // A stored picture shows the answer's Message as a toast.
    EXPECT_EQ(harness.driver().toasts(), (std::vector<std::string>{"头像上传成功"}));
    EXPECT_EQ(log.contains("上传头像 ＝ {\"Code\":1,\"Message\":\"头像上传成功\"}"),
              edition.logsAnswer);
}

// Enterprise ids are the number 7 and personal ids the text 12, and both are sent as text. Only
// the enterprise upload has a log pattern, so only it logs the answer.
INSTANTIATE_TEST_SUITE_P(
    Editions, AvatarUploadTest,
    ::testing::Values(EditionCase{{kEnterprisePath, "C_ID", 7, "上传头像 ＝ %@"}, "7", true},
                      EditionCase{{kPersonalPath, "PU_ID", "12", std::nullopt}, "12", false}));

TEST_F(AvatarEditorTest, ShowsThePictureBeingSentUntilTheAnswerComes) {
    makeEnterpriseEditor();
    holdAnswers();
    pickFromLibrary(coordinatePicture(6, 4));

    // The upload was sent but its answer is held, yet the crop already shows and no toast has
    // come.
    ASSERT_EQ(harness.requestCount(kEnterprisePath), 1u);
    EXPECT_TRUE(showsCropOfPicked());
    EXPECT_TRUE(harness.driver().toasts().empty());
}

// Answers that do not store the picture, and what the person is told.
struct RefusalCase {
    std::string name;
    http::ScriptedAnswer answer;
    std::vector<std::string> toasts;
    std::string alertMessage;

    friend void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }
};

class AvatarRefusalTest : public AvatarEditorTest,
                          public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AvatarRefusalTest, RestoresThePreviousPictureAndSaysWhy) {
    makeEnterpriseEditor();
    foundation::LogCapture log;
    // Enqueued for the upload path, so this answer goes to the upload that the pick sends.
    harness.transport().enqueue(kEnterprisePath, GetParam().answer);
    pickFromLibrary(coordinatePicture(6, 4));

    // Nothing was stored before, so every refusal and failure brings back the placeholder.
    EXPECT_TRUE(showsPlaceholder());
    auto alerts = harness.driver().alerts();
    // Only the unreachable case expects an alert; the others are told by toast alone.
    if (GetParam().alertMessage.empty()) {
        EXPECT_TRUE(alerts.empty());
    } else {
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, "提示");
        EXPECT_EQ(alerts[0].message, GetParam().alertMessage);
        EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"知道了"}));
        EXPECT_TRUE(harness.driver().pressAlertButton("知道了"));
        EXPECT_TRUE(harness.driver().alerts().empty());
    }
    // Read once any alert is gone, since its backdrop would hide a toast under it.
    EXPECT_EQ(harness.driver().toasts(), GetParam().toasts);
    // No answer is logged for a refused or failed upload, even with the enterprise log pattern.
    EXPECT_FALSE(log.contains("上传头像"));
}

// Code 0 shows the server's Message. A string Code without a Message, or an answer that is not
// JSON, shows the generic failure toast. A connection failure gives an alert with the error's text
// and no toast.
INSTANTIATE_TEST_SUITE_P(
    Answers, AvatarRefusalTest,
    ::testing::Values(
        RefusalCase{"Refused",
                    http::ScriptedAnswer::json(R"({"Code":0,"Message":"图片数据无效"})"),
                    {"图片数据无效"},
                    ""},
        RefusalCase{"RefusedWithoutMessage",
                    http::ScriptedAnswer::json(R"({"Code":"0"})"),
                    {"头像上传失败"},
                    ""},
        RefusalCase{"NotJson",
                    http::ScriptedAnswer::respond(200, "text/html", "<html>oops"),
                    {"头像上传失败"},
                    ""},
        RefusalCase{"Unreachable",
                    http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect,
                                                           "Could not connect to the server.")),
                    {},
                    "Could not connect to the server."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(AvatarEditorTest, AFailedUploadDoesNotUndoALaterPictureStillOnItsWay) {
    makeEnterpriseEditor();
    holdAnswers();
    // Both held uploads will be refused with Code 0 and no message.
    harness.transport().enqueue(kEnterprisePath, http::ScriptedAnswer::json(R"({"Code":0})"));
    harness.transport().enqueue(kEnterprisePath, http::ScriptedAnswer::json(R"({"Code":0})"));
    pickFromLibrary(coordinatePicture(6, 4));
    // The second pick, 3 x 5, is cropped to a picture 3 pixels wide, which tells it apart from the
    // first.
    pickFromLibrary(coordinatePicture(3, 5));
    auto uploads = harness.transport().requestsTo(kEnterprisePath);
    ASSERT_EQ(uploads.size(), 2u);

    // The first refusal comes while the second upload is still held, so the avatar must keep
    // showing the second pick.
    deliver(uploads[0]);
    EXPECT_EQ(shownImage().pixelWidth(), 3) << "the second picture gave way to the first's refusal";
    // With both uploads refused and none stored, the placeholder returns.
    deliver(uploads[1]);
    EXPECT_TRUE(showsPlaceholder());
}

TEST_F(AvatarEditorTest, ARefusalAfterAStoredPictureGoesBackToTheStoredOne) {
    makeEnterpriseEditor();
    harness.answer(kEnterprisePath, R"({"Code":1,"Message":"头像上传成功"})");
    pickFromLibrary(coordinatePicture(6, 4));
    harness.answer(kEnterprisePath, R"({"Code":0,"Message":"图片格式不正确，请上传JPEG图片"})");
    // The refused 3 x 5 pick gives way to the stored 4 x 4 crop, not to the placeholder.
    pickFromLibrary(coordinatePicture(3, 5));

    EXPECT_TRUE(showsCropOfPicked());
}

TEST_F(AvatarEditorTest, CancellingThePickerSendsNothing) {
    makeEnterpriseEditor();
    ASSERT_TRUE(tapAvatar());
    ASSERT_TRUE(harness.driver().tapText("从手机选择"));
    ASSERT_TRUE(editor->picker());
    // Cancelling dismisses the picker and the editor lets go of it, as the checks below show.
    editor->picker()->cancel();
    harness.driver().settle();

    EXPECT_FALSE(harness.driver().windowRoot()->presentedViewController());
    EXPECT_FALSE(editor->picker());
    EXPECT_EQ(harness.requestCount(kEnterprisePath), 0u);
    EXPECT_TRUE(showsPlaceholder());
}

TEST_F(AvatarEditorTest, AnUnreadablePickIsToldAndNotSent) {
    makeEnterpriseEditor();
    // A picture made from a colour rather than from pixels is treated as unreadable: a toast, no
    // upload, and the avatar unchanged.
    pickFromLibrary(ui::Image::withColor(ui::Color::rgb(1, 2, 3), {10, 10}));

    EXPECT_EQ(harness.requestCount(kEnterprisePath), 0u);
    EXPECT_EQ(harness.driver().toasts(), (std::vector<std::string>{"无法读取所选图片"}));
    EXPECT_TRUE(showsPlaceholder());
}

TEST_F(AvatarEditorTest, PhotoAddressEscapesWhatCannotStandInAUrl) {
    // Non-ASCII characters become percent-escaped UTF-8 bytes and the space becomes %20, while the
    // slashes stay; the result is appended to the base URL.
    EXPECT_EQ(AvatarEditor::photoURL("UploadFile/HeadImg/头 像.jpg"),
              net::ZOTAHttp::baseURL() + "UploadFile/HeadImg/%E5%A4%B4%20%E5%83%8F.jpg");
}

// A profile picture still on its way when the person picks a photo must not replace the photo
// when it finally arrives.
TEST_F(AvatarEditorTest, ASlowProfilePictureGivesWayToThePickedPhoto) {
    makeEnterpriseEditor();
    holdAnswers();
    const std::string photo = "UploadFile/HeadImg/c7-1.jpg";
    // The profile photo is a 5 x 5 JPEG, so if it were shown the avatar would not be 4 x 4.
    auto jpeg = ui::ImageCoding::JPEGRepresentation(*coordinatePicture(5, 5), 1.0);
    ASSERT_TRUE(jpeg);
    harness.transport().enqueue(
        photo,
        http::ScriptedAnswer::respond(200, "image/jpeg", std::string(jpeg->begin(), jpeg->end())));
    harness.transport().enqueue(
        kEnterprisePath, http::ScriptedAnswer::json(R"({"Code":1,"Message":"头像上传成功"})"));
    // The profile photo is requested before the pick, so its load is in flight while the pick is
    // made.
    editor->showPhoto(photo);
    pickFromLibrary(coordinatePicture(6, 4));

    auto loads = harness.transport().requestsTo(photo);
    ASSERT_EQ(loads.size(), 1u);
    // The profile photo arrives while the upload is still held.
    deliver(loads[0]);
    EXPECT_TRUE(showsCropOfPicked()) << "the profile picture replaced the picked photo";
    // Then the upload is stored: the crop stays and the success toast shows.
    deliver(harness.transport().requestsTo(kEnterprisePath).at(0));
    EXPECT_TRUE(showsCropOfPicked());
    EXPECT_EQ(harness.driver().toasts(), (std::vector<std::string>{"头像上传成功"}));
}

// The profile answers after the person began on the avatar: only a picture the person picked,
// while it is being sent or once it is stored, keeps the profile's older photo away. Opening the
// sheet or the picker picks nothing, and neither does a pick that was unreadable or not stored.
TEST_F(AvatarEditorTest, AProfileAnsweringLaterGivesWayOnlyToAPickedPicture) {
    // Picks a 6 x 4 picture and delivers the held upload with the given answer. Upload 0 is this
    // row's because the transport is reset for each row.
    auto pickAnswered = [&](http::ScriptedAnswer answer) {
        harness.transport().enqueue(kEnterprisePath, std::move(answer));
        pickFromLibrary(coordinatePicture(6, 4));
        deliver(harness.transport().requestsTo(kEnterprisePath).at(0));
    };
    auto openPicker = [&] {
        ASSERT_TRUE(tapAvatar());
        ASSERT_TRUE(harness.driver().tapText("从手机选择"));
        ASSERT_TRUE(editor->picker());
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        bool keepsPick;
    };
    // keepsPick says whether the avatar still shows the crop after showPhoto; only a pick being
    // sent or a pick stored keeps it.
    const Case cases[] = {
        {"the sheet shown", [&] { ASSERT_TRUE(tapAvatar()); }, false},
        {"the sheet cancelled",
         [&] {
             ASSERT_TRUE(tapAvatar());
             ASSERT_TRUE(harness.driver().tapText("取消"));
         },
         false},
        {"the picker open", openPicker, false},
        {"the picker cancelled",
         [&] {
             openPicker();
             editor->picker()->cancel();
             harness.driver().settle();
         },
         false},
        {"an unreadable pick",
         [&] {
             pickFromLibrary(ui::Image::withColor(ui::Color::rgb(1, 2, 3), {10, 10}));
         },
         false},
        {"a pick being sent", [&] { pickFromLibrary(coordinatePicture(6, 4)); }, true},
        {"a pick stored",
         [&] { pickAnswered(http::ScriptedAnswer::json(R"({"Code":1,"Message":"成功"})")); }, true},
        {"a pick refused",
         [&] { pickAnswered(http::ScriptedAnswer::json(R"({"Code":0,"Message":"失败"})")); },
         false},
        {"a pick that could not be sent",
         [&] {
             // A failed send leaves an alert, which is dismissed before the row goes on.
             pickAnswered(http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
             ASSERT_TRUE(harness.driver().pressAlertButton("知道了"));
         },
         false},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A photo of its own for each row, so that no earlier row's load stands in for it.
        const std::string photo = "UploadFile/HeadImg/c7-" + std::to_string(++row) + ".jpg";
        // Clears what the last row recorded, so requestsTo(...).at(0) and requestCount see only
        // this row.
        harness.transport().reset();
        // Null on the first row; on later rows the old avatar leaves the host view before a new
        // editor adds its own.
        if (editor) {
            editor->headImg()->removeFromSuperview();
        }
        makeEnterpriseEditor();
        holdAnswers();
        c.act();

        editor->showPhoto(photo);
        EXPECT_EQ(showsCropOfPicked(), c.keepsPick);
        // When the pick is kept, showPhoto does not even ask for the photo; otherwise it sends
        // exactly one load.
        EXPECT_EQ(harness.requestCount(photo), c.keepsPick ? 0u : 1u);

        // What the row left open closes, so that the next one starts on a bare screen.
        if (editor->photoSheet()) {
            ASSERT_TRUE(harness.driver().tapText("取消"));
        }
        if (editor->picker()) {
            editor->picker()->cancel();
            harness.driver().settle();
        }
    }
}

}  // namespace
