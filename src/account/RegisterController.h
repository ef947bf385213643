#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "account/AccountFormController.h"
#include "foundation/RunLoop.h"
#include "http/Error.h"
#include "net/ZOTAHttp.h"

namespace account {

// The first step of registration and of password recovery in the personal edition: the mobile
// number and the code the service sends to it by SMS. The code button asks for a code and then
// rests for two minutes, counting down on its title; "下一步" checks the code on the device and
// hands the verified number to the password screen.
class RegisterController : public AccountFormController {
  public:
    // The phone field takes at most this many characters.
    static constexpr std::size_t kPhoneLimit = 11;
    // Seconds before another code can be asked for.
    static constexpr int kCountdownSeconds = 120;

    static std::shared_ptr<RegisterController> create() { return make<RegisterController>(); }

    // NO: registration; YES: password recovery. Set by the opener before the view loads.
    bool pushType = false;

    std::shared_ptr<ui::TextField> TelPhonefield;
    std::shared_ptr<ui::TextField> Codefield;
    std::shared_ptr<ui::Button> PostCodeButton;
    // The running countdown; none while the code button rests.
    std::shared_ptr<foundation::Timer> postcodeTime;
    // The code of the last answer that brought one; none until then.
    std::optional<std::string> codeString;
    // Seconds left in the countdown.
    std::int32_t codeTimes = 0;

    void postCodeClick();
    // One tick of the countdown.
    void function();
    void nextClick();

    bool shouldChangeCharactersInRange(ui::TextField& field, foundation::TextRange range,
                                       const std::string& replacement) override;

    ~RegisterController() override;

  protected:
    RegisterController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

  private:
    double addPhoneRow(double top, double width);
    double addCodeRow(double top, double width);

    void startCountdown();
    void scheduleTicks();
    void stopTicks();
    void finishCountdown();
    void showCountdownTitle();
    void codeAnswered(const std::string& phone, const std::optional<net::Json>& answer);
    void codeFailed(const http::Error& error);
    std::optional<std::string> phoneProblem() const;
    std::optional<std::string> nextStepProblem() const;
    void toast(const std::string& message);

    // The number the stored code was sent to: the code proves only that number.
    std::optional<std::string> codePhone_;
    // When the countdown ends on the run loop's clock; kept while the screen is away so that
    // coming back resumes the countdown instead of freezing or skipping it.
    std::optional<double> countdownEnd_;
};

}  // namespace account
