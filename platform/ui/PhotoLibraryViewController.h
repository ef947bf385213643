#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "ui/Image.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/ViewController.h"

namespace ui {

class ImagePickerController;
class Label;
class TableView;

// The image picker's list of the pictures in the photo library folder: one row per JPEG or PNG
// file, by name, with the picture beside it. Tapping a row picks that picture; "取消" cancels.
class PhotoLibraryViewController : public ViewController,
                                   public TableViewDataSource,
                                   public TableViewDelegate {
  public:
    static std::shared_ptr<PhotoLibraryViewController> create(
        std::weak_ptr<ImagePickerController> picker, std::filesystem::path folder);

    int numberOfRows(TableView&, int section) override;
    std::shared_ptr<TableViewCell> cellForRow(TableView&, const IndexPath& path) override;
    std::optional<double> heightForRow(TableView&, const IndexPath&) override { return 64; }
    void didSelectRow(TableView&, const IndexPath& path) override;

  protected:
    PhotoLibraryViewController(std::weak_ptr<ImagePickerController> picker,
                               std::filesystem::path folder);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

  private:
    void reloadPhotos();
    // The decoded picture of a file, decoded once; the empty image when the file is unreadable.
    std::shared_ptr<const Image> pictureAt(std::size_t index);

    std::weak_ptr<ImagePickerController> picker_;
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> files_;
    std::map<std::filesystem::path, std::shared_ptr<const Image>> decoded_;
    std::shared_ptr<TableView> tableView_;
    std::shared_ptr<Label> emptyLabel_;
};

}  // namespace ui
