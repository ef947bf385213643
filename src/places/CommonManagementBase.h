#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/MenuDestinationController.h"
#include "models/AdressModel.h"
#include "net/ZOTAHttp.h"
#include "places/AddPersonViewControllerDelegate.h"
#include "requests/CallSlot.h"
#include "requests/ServiceCall.h"
#include "ui/SegmentedControl.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace places {

// "常用管理" of both editions: under a segmented control, the customer's common addresses
// (segment 0) and frequent contacts (the other segments) kept on the service. "添加" opens the
// place search or the contact form, whose answers are saved here; a swiped row is deleted at
// once from its list and then on the service. An entry's form closes once the service has saved
// the entry; a refusal keeps the form, with the service's message. Every table is reloaded whenever
// its list changes (emptied before a reload, shortened by a delete, filled by an answer), so a tap
// or a swipe always reaches the entry the person sees, even after a failed request.
//
// What the editions differ in (the segments, paths, keys, the answer shapes, the contact lists,
// where the session guard runs) is theirs, through the operations below.
class CommonManagementBase : public common::MenuDestinationController,
                             public ui::TableViewDataSource,
                             public ui::TableViewDelegate,
                             public AddPersonViewControllerDelegate {
  public:
    // The request paths of an edition.
    struct Paths {
        const char* addressList;
        const char* contactList;
        const char* addContact;
        const char* deleteAddress;
        const char* deleteContact;
    };

    std::vector<models::AdressModel> addressArr;
    std::shared_ptr<ui::SegmentedControl> segCtrl;
    std::shared_ptr<ui::TableView> tbview;        // the addresses
    std::shared_ptr<ui::TableView> personTbview;  // the contacts of the chosen segment

    int numberOfRows(ui::TableView& table, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& path) override;
    std::optional<double> heightForRow(ui::TableView& table, const ui::IndexPath& path) override;
    bool canEditRow(ui::TableView& table, const ui::IndexPath& path) override;
    void commitEditingStyle(ui::TableView& table, ui::TableViewCellEditingStyle style,
                            const ui::IndexPath& path) override;

    void reloadUserName_andPhone_andFCType(const std::string& name, const std::string& phone,
                                           const std::string& type) override;

  protected:
    CommonManagementBase(std::vector<std::string> segments, Paths paths);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // Saves a place chosen in the place search; `address` is the place's address alone, for
    // the editions that send it.
    void savePlace(const std::string& placeText, const std::string& latitude,
                   const std::string& longitude, const std::string& address);

    // The edition's keys of each request.
    virtual net::Parameters addressListParameters() const = 0;
    virtual net::Parameters contactListParameters() const = 0;
    // The customer's key that leads a saved contact.
    virtual net::Parameters contactOwner() const = 0;
    virtual net::Parameters addressSaveParameters(const std::string& placeText,
                                                  const std::string& latitude,
                                                  const std::string& longitude,
                                                  const std::string& address) const = 0;
    // The common addresses of an answer of the address list; none when it holds no list.
    virtual std::optional<std::vector<models::AdressModel>> addressesIn(
        const net::Json& answer) const = 0;

    // The contact lists. "Shown" is the list of the selected segment; `takeShownContact`
    // removes that list's entry and answers the id that deletes it on the service.
    virtual bool contactsKept() const = 0;
    virtual void contactsArrived(const net::Json& contacts) = 0;
    virtual void forgetContacts() = 0;
    virtual std::size_t shownContactCount() const = 0;
    virtual std::pair<std::string, std::string> shownContact(std::size_t row) const = 0;
    virtual std::optional<net::Json> takeShownContact(std::size_t row) = 0;
    // Whether a saved contact of this type makes the contacts load anew.
    virtual bool reloadsAfterSaving(const std::string& type) const = 0;

    // Whether the session guard runs on a tap of the segment, and on "添加".
    virtual bool guardsSegment(int segment) const = 0;
    virtual bool guardsAdd() const = 0;
    virtual std::optional<std::string> loginRecordId() const = 0;
    // Whether the contact form of "添加" is for a rider (else an approver).
    virtual bool addsRider() const = 0;
    // The edition's place search that "添加" opens on the address segment, answering this screen.
    virtual std::shared_ptr<ui::ViewController> makePlaceSearch() = 0;
    // Whether the answers of the contact list and of a saved address go to the debug log.
    virtual bool logsAnswers() const { return false; }

  private:
    void buildLayout();
    std::shared_ptr<ui::TableView> makeTable(int rowHeight);
    void segmentCtrlClick();
    void showAddresses(bool shown);
    void addClick();
    void guard() const;

    void clearAddresses();
    void getloadData();
    void addressesAnswered(const requests::ServiceCall::Answer& answer);
    void GetpersonData();
    void contactsAnswered(const requests::ServiceCall::Answer& answer);
    void addressSaved(const requests::ServiceCall::Answer& answer);
    // A saved entry closes the form it was entered on (answers true); a refusal leaves the form
    // open with the service's message.
    bool closeFormIfSaved(const requests::ServiceCall::Answer& answer);
    void deleted(ui::TableView& table, const requests::ServiceCall::Answer& answer);

    std::vector<std::string> segments_;
    Paths paths_;
    requests::CallSlot addressLoad_;
    requests::CallSlot contactLoad_;
    requests::CallSlot save_;
};

}  // namespace places
