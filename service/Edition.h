#pragma once

namespace service {

// The two kinds of customer account, each with its own table, keys and login path.
enum class Edition { Enterprise, Personal };

}  // namespace service
