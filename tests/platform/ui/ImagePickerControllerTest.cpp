/*
 * Tests the image picker against a photo library in a per-process temporary folder named by
 * ONDREL_PHOTOS. It covers folder creation, listing, picking with and without a square crop,
 * unreadable files, the empty state and cancel. Pickers are presented over a plain screen on the
 * key window, and the table inside is found by searching the views depth first. Taps go through
 * the window after the transition has run on the virtual clock.
 */
#include "ui/ImagePickerController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ControllerTestSupport.h"
#include "ui/AlertView.h"
#include "ui/ImageCoding.h"
#include "ui/ImageCropping.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

namespace {

namespace fs = std::filesystem;
using ui::Image;
using ui::ImagePickerController;
using ui::ImagePickerMediaInfo;

// Pixels whose red value is the column and green value the row, so crops can be checked.
std::shared_ptr<const Image> coordinatePicture(int width, int height) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Column and row become one byte each, so they wrap past 255; the pictures here stay
            // far smaller.
            rgba.insert(rgba.end(), {std::uint8_t(x), std::uint8_t(y), 0, 255});
        }
    }
    return Image::withPixels(std::move(rgba), width, height);
}

class RecordingPickerDelegate : public ui::ImagePickerControllerDelegate {
  public:
    void imagePickerController_didFinishPickingMediaWithInfo(
        ImagePickerController&, const ImagePickerMediaInfo& info) override {
        picked.push_back(info);
    }
    void imagePickerControllerDidCancel(ImagePickerController&) override { ++cancels; }

    std::vector<ImagePickerMediaInfo> picked;
    int cancels = 0;
};

// A presented picker over a screen, with its photo library in a folder of its own.
class ImagePickerControllerTest : public uitest_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        folder_ = fs::temp_directory_path() / ("ondrel-photos-" + std::to_string(::getpid()));
        // Removing the folder first means each test starts with the library missing, as the
        // folder-creation test expects.
        fs::remove_all(folder_);
        ::setenv("ONDREL_PHOTOS", folder_.c_str(), 1);
        window_->setRootViewController(presenter_);
    }
    void TearDown() override {
        ::unsetenv("ONDREL_PHOTOS");
        fs::remove_all(folder_);
        ScreenTest::TearDown();
    }

    void writePhoto(const std::string& name, int width, int height) {
        auto jpeg = *ui::ImageCoding::JPEGRepresentation(*coordinatePicture(width, height), 1.0);
        std::ofstream(folder_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(jpeg.data()),
                   static_cast<std::streamsize>(jpeg.size()));
    }

    std::shared_ptr<ImagePickerController> presentPicker() {
        auto picker = ImagePickerController::create();
        picker->setAllowsEditing(true);
        picker->setDelegate(delegate_);
        // The slide must finish before the window takes taps, and layout runs so the table's cells
        // are there to query and tap.
        presenter_->presentViewController(picker, true);
        waitForTransition();
        window_->layoutIfNeeded();
        return picker;
    }

    std::shared_ptr<ui::TableView> tableOf(ImagePickerController& picker) {
        return findView<ui::TableView>(picker.topViewController()->view());
    }

    template <class T>
    static std::shared_ptr<T> findView(const std::shared_ptr<ui::View>& view) {
        // The view itself is checked before its subviews, and the first match in subview order
        // wins; nullptr if there is none.
        if (auto found = std::dynamic_pointer_cast<T>(view)) {
            return found;
        }
        for (const auto& child : view->subviews()) {
            if (auto found = findView<T>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    fs::path folder_;
    std::shared_ptr<ui::ViewController> presenter_ = ui::ViewController::create();
    std::shared_ptr<RecordingPickerDelegate> delegate_ =
        std::make_shared<RecordingPickerDelegate>();
};

TEST_F(ImagePickerControllerTest, OnlyThePhotoLibraryIsAvailable) {
    EXPECT_TRUE(ImagePickerController::isSourceTypeAvailable(
        ImagePickerController::SourceType::PhotoLibrary));
    EXPECT_FALSE(
        ImagePickerController::isSourceTypeAvailable(ImagePickerController::SourceType::Camera));

    auto picker = ImagePickerController::create();
    picker->setSourceType(ImagePickerController::SourceType::Camera);
    EXPECT_EQ(picker->sourceType(), ImagePickerController::SourceType::PhotoLibrary);
}

TEST_F(ImagePickerControllerTest, TheLibraryFolderIsMadeWhenMissing) {
    // SetUp removed the folder, so asking for the library directory is what creates it.
    EXPECT_FALSE(fs::exists(folder_));
    EXPECT_EQ(ImagePickerController::photoLibraryDirectory(), folder_);
    EXPECT_TRUE(fs::is_directory(folder_));

    ::unsetenv("ONDREL_PHOTOS");
    const char* previous = std::getenv("ONDREL_HOME");
    std::string previousHome = previous ? previous : "";
    auto home = folder_ / "home";
    ::setenv("ONDREL_HOME", home.c_str(), 1);
    // Without ONDREL_PHOTOS, the library is Pictures under ONDREL_HOME, also created on demand.
    // The previous ONDREL_HOME is restored afterwards.
    EXPECT_EQ(ImagePickerController::photoLibraryDirectory(), home / "Pictures");
    EXPECT_TRUE(fs::is_directory(home / "Pictures"));
    if (previous) {
        ::setenv("ONDREL_HOME", previousHome.c_str(), 1);
    } else {
        ::unsetenv("ONDREL_HOME");
    }
}

TEST_F(ImagePickerControllerTest, ListsThePicturesOfTheFolderByName) {
    fs::create_directories(folder_);
    writePhoto("b.JPG", 4, 4);
    writePhoto("a.jpeg", 4, 4);
    // b.JPG is listed despite its upper-case extension, and notes.txt is left out. Sorting by name
    // puts a.jpeg first.
    std::ofstream(folder_ / "notes.txt") << "not a picture";
    auto picker = presentPicker();

    auto table = tableOf(*picker);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->visibleCells().size(), 2u);
    EXPECT_EQ(table->cellForRow({0, 0})->textLabel()->text(), "a.jpeg");
    EXPECT_EQ(table->cellForRow({0, 1})->textLabel()->text(), "b.JPG");
    EXPECT_EQ(presenter_->presentedViewController(), picker);
}

TEST_F(ImagePickerControllerTest, TappingAPictureAnswersItAndItsCentredSquare) {
    fs::create_directories(folder_);
    writePhoto("wide.jpg", 40, 20);
    auto picker = presentPicker();

    tapOn(*tableOf(*picker)->cellForRow({0, 0}));
    ASSERT_EQ(delegate_->picked.size(), 1u);
    const auto& info = delegate_->picked.front();
    EXPECT_EQ(info.mediaType, "public.image");
    EXPECT_EQ(info.originalImage->pixelWidth(), 40);
    EXPECT_EQ(info.originalImage->pixelHeight(), 20);
    EXPECT_EQ(info.editedImage->pixelWidth(), 20);
    // The 40 by 20 picture's centred square is 20 by 20, starting at column (40 - 20) / 2 = 10,
    // which is the red value of its first pixel.
    EXPECT_EQ(info.editedImage->pixelHeight(), 20);
    // The square starts 10 columns in; JPEG keeps the red ramp within a few steps.
    EXPECT_NEAR(info.editedImage->pixels()[0], 10, 3);
}

TEST_F(ImagePickerControllerTest, AnUnreadablePictureIsReportedAndNothingIsPicked) {
    fs::create_directories(folder_);
    // The .png name gets the file listed, but its contents do not decode.
    std::ofstream(folder_ / "broken.png") << "garbage";
    auto picker = presentPicker();

    tapOn(*tableOf(*picker)->cellForRow({0, 0}));
    EXPECT_TRUE(delegate_->picked.empty());
    ASSERT_EQ(ui::AlertView::visibleAlerts().size(), 1u);
    // Instead of answering the delegate, the picker shows one alert.
    EXPECT_EQ(ui::AlertView::visibleAlerts().front()->title(), "无法打开照片");
}

TEST_F(ImagePickerControllerTest, AnEmptyLibrarySaysSo) {
    auto picker = presentPicker();
    auto label = findView<ui::Label>(picker->topViewController()->view());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "没有照片");
    EXPECT_FALSE(label->isHidden());
}

TEST_F(ImagePickerControllerTest, EditingOffAnswersNoEditedImage) {
    auto picker = ImagePickerController::create();
    picker->setDelegate(delegate_);
    // pickImage answers the delegate without presenting or tapping. Editing is not turned on here,
    // and no edited image comes back.
    picker->pickImage(coordinatePicture(3, 5));
    ASSERT_EQ(delegate_->picked.size(), 1u);
    EXPECT_EQ(delegate_->picked.front().originalImage->pixelHeight(), 5);
    EXPECT_FALSE(delegate_->picked.front().editedImage);
}

TEST_F(ImagePickerControllerTest, CancelAsksTheDelegateOrDismissesItself) {
    auto picker = presentPicker();
    picker->cancel();
    EXPECT_EQ(delegate_->cancels, 1);
    // With a delegate, cancel only tells it, and the picker stays presented.
    EXPECT_EQ(presenter_->presentedViewController(), picker);

    picker->setDelegate({});
    picker->cancel();
    // Without a delegate, cancel dismisses the picker itself.
    EXPECT_FALSE(presenter_->presentedViewController());
}

TEST(ImageCroppingTest, CutsTheMiddleSquareOfTallAndWidePictures) {
    auto tall = ui::ImageCropping::centredSquare(coordinatePicture(4, 10));
    ASSERT_EQ(tall->pixelWidth(), 4);
    ASSERT_EQ(tall->pixelHeight(), 4);
    // A 4 by 10 picture gives a 4 by 4 square starting at row (10 - 4) / 2 = 3. Index 1 is the
    // green byte of the first pixel, which holds the row.
    EXPECT_EQ(tall->pixels()[1], 3);  // first row is row 3 of the original

    auto square = coordinatePicture(6, 6);
    EXPECT_EQ(ui::ImageCropping::centredSquare(square), square);
    auto colour = Image::withColor({1, 1, 1, 1});
    // A square picture and a colour image come back as the same object, uncropped.
    EXPECT_EQ(ui::ImageCropping::centredSquare(colour), colour);
}

}  // namespace
