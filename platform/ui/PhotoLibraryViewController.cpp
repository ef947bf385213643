/*
 * Lists the JPEG and PNG files of one folder, rereading the folder each time the view is about to
 * appear, and feeds them to a table that uses this controller as its data source and delegate.
 * Each row shows a file name and its picture, which is decoded once per path and kept in a map.
 * Selecting a row hands the picture to the picker, or shows an alert when decoding gave an empty
 * image. The picker is held weakly, so cancel and selection do nothing once it is gone.
 * viewDidLoad must run before reloadPhotos, which uses the table and label it builds.
 */
#include "ui/PhotoLibraryViewController.h"

#include <algorithm>
#include <cctype>

#include "ui/AlertView.h"
#include "ui/BarButtonItem.h"
#include "ui/ImageCoding.h"
#include "ui/ImagePickerController.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationItem.h"
#include "ui/PhotoLibraryCell.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

namespace ui {

namespace {

constexpr const char* kCellIdentifier = "photo";

bool isPictureFile(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    // An entry whose type cannot be read counts as no picture; the error code keeps the check from
    // throwing.
    if (!entry.is_regular_file(error)) {
        return false;
    }
    std::string extension = entry.path().extension().string();
    // Lowercasing makes ".JPG" and ".Png" match. Passing each byte as unsigned char keeps bytes
    // above 127 from reaching tolower as negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".jpg" || extension == ".jpeg" || extension == ".png";
}

std::vector<std::filesystem::path> picturesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A missing or unreadable folder, or an error partway through, ends the loop with the files
    // found so far, so the list may be empty.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (isPictureFile(*it)) {
            files.push_back(it->path());
        }
    }
    // Sorting by path gives a fixed row order, since directory iteration order is unspecified.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::shared_ptr<PhotoLibraryViewController> PhotoLibraryViewController::create(
    std::weak_ptr<ImagePickerController> picker, std::filesystem::path folder) {
    return make<PhotoLibraryViewController>(std::move(picker), std::move(folder));
}

PhotoLibraryViewController::PhotoLibraryViewController(std::weak_ptr<ImagePickerController> picker,
                                                       std::filesystem::path folder)
    : picker_(std::move(picker)), folder_(std::move(folder)) {}

void PhotoLibraryViewController::viewDidLoad() {
    setTitle("照片");
    view()->setBackgroundColor(Color::white());
    // The button captures its own copy of the weak pointer, not the controller, so tapping it
    // after the picker is gone does nothing.
    navigationItem()->setRightBarButtonItem(BarButtonItem::withTitle("取消", [weak = picker_] {
        if (auto picker = weak.lock()) {
            picker->cancel();
        }
    }));
    tableView_ = TableView::create(view()->bounds());
    tableView_->setDataSource(std::static_pointer_cast<TableViewDataSource>(
        std::static_pointer_cast<PhotoLibraryViewController>(shared_from_this())));
    tableView_->setDelegate(std::static_pointer_cast<TableViewDelegate>(
        std::static_pointer_cast<PhotoLibraryViewController>(shared_from_this())));
    tableView_->registerCell(kCellIdentifier, [](const std::string& identifier) {
        return PhotoLibraryCell::create(identifier);
    });
    view()->addSubview(tableView_);
    emptyLabel_ = Label::create("没有照片", Rect{0, 40, view()->bounds().width(), 30});
    emptyLabel_->setTextAlignment(TextAlignment::Center);
    emptyLabel_->setTextColor(Color::darkGray());
    view()->addSubview(emptyLabel_);
}

void PhotoLibraryViewController::viewWillAppear(bool) {
    reloadPhotos();
}

void PhotoLibraryViewController::reloadPhotos() {
    files_ = picturesIn(folder_);
    // The empty-folder label shows exactly when the scan found no files.
    emptyLabel_->setHidden(!files_.empty());
    // Resizing the table on each reload picks up any size the view took after viewDidLoad.
    tableView_->setFrame(view()->bounds());
    tableView_->reloadData();
}

int PhotoLibraryViewController::numberOfRows(TableView&, int) {
    return static_cast<int>(files_.size());
}

std::shared_ptr<TableViewCell> PhotoLibraryViewController::cellForRow(TableView& table,
                                                                      const IndexPath& path) {
    auto cell =
        std::static_pointer_cast<PhotoLibraryCell>(table.dequeueReusableCell(kCellIdentifier));
    auto index = static_cast<std::size_t>(path.row);
    cell->textLabel()->setText(files_.at(index).filename().string());
    cell->thumbnail()->setImage(pictureAt(index));
    return cell;
}

void PhotoLibraryViewController::didSelectRow(TableView& table, const IndexPath& path) {
    table.deselectRow(path, true);
    auto picture = pictureAt(static_cast<std::size_t>(path.row));
    // The picture comes from the same cache as the row's thumbnail, so selecting a row does not
    // decode it again.
    if (picture->isEmpty()) {
        AlertView::create("无法打开照片", files_.at(path.row).filename().string(), {}, "好")
            ->show();
        return;
    }
    if (auto picker = picker_.lock()) {
        picker->pickImage(picture);
    }
}

std::shared_ptr<const Image> PhotoLibraryViewController::pictureAt(std::size_t index) {
    const auto& file = files_.at(index);
    auto found = decoded_.find(file);
    if (found == decoded_.end()) {
        // The decoded result is stored even when it is empty, so an unreadable file is tried once
        // and then answered from the map.
        found = decoded_.emplace(file, ImageCoding::imageWithContentsOfFile(file.string())).first;
    }
    return found->second;
}

}  // namespace ui
