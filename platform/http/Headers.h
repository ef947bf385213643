#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace http {

// The header fields of a request or a response, in the order they were added. Names compare
// case-insensitively, as HTTP defines them; values are kept as given.
class Headers {
  public:
    using Field = std::pair<std::string, std::string>;

    // Replaces every field of that name by one field with `value`, keeping the position of the
    // first one.
    void set(std::string_view name, std::string value);
    // Adds a field even when one of that name exists (a response may repeat a header).
    void add(std::string name, std::string value);

    // The value of the first field of that name; none when there is no such field.
    std::optional<std::string> value(std::string_view name) const;
    bool contains(std::string_view name) const { return value(name).has_value(); }

    const std::vector<Field>& fields() const { return fields_; }
    bool empty() const { return fields_.empty(); }

    static bool namesEqual(std::string_view a, std::string_view b);

  private:
    std::vector<Field> fields_;
};

}  // namespace http
