#pragma once

namespace pay {

// What the person does in a payment application's panel: pay, have the payment fail, or give up.
enum class PaymentOutcome { Paid, Failed, Cancelled };

}  // namespace pay
