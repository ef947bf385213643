#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace foundation {

// Small values the application remembers between runs (the remembered account, the located
// city). They live as one JSON object in a file that is rewritten atomically, readable by the
// owner only, on every change: a remembered password lost to a crash costs more than the write.
// A missing file starts empty; an unreadable or corrupt one starts empty with a log line, and the
// next change writes a good file over it. Thread-safe.
class UserDefaults {
  public:
    // The application's defaults, in "UserDefaults.json" of the data directory.
    static UserDefaults& standard();
    // Points standard() at the file of the data directory as the environment names it now
    // (ONDREL_HOME) and reads it. References to standard() stay valid.
    static void resetStandardForTesting();

    explicit UserDefaults(std::filesystem::path file);
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // A stored text, or a stored number or boolean written as "%@" writes it; none when the key is
    // missing or holds something else.
    std::optional<std::string> text(const std::string& key) const;
    // True for a non-zero number, and for a text "YES" or "true" (in any case) or one whose integer
    // value is not zero; false otherwise, also when missing.
    bool boolean(const std::string& key) const;
    // Numbers are converted, texts read by their leading number; 0 when missing.
    std::int64_t integer(const std::string& key) const;
    double doubleValue(const std::string& key) const;
    bool hasKey(const std::string& key) const;

    void setText(const std::string& key, std::string value);
    void setBoolean(const std::string& key, bool value);
    void setInteger(const std::string& key, std::int64_t value);
    // Not-a-number and infinities have no JSON form; they are refused with a log line.
    void setDouble(const std::string& key, double value);
    void remove(const std::string& key);

    // Writes the values now (every change already does); answers whether the file is current.
    bool synchronize();

    std::filesystem::path file() const;

  private:
    static std::filesystem::path standardFile();
    static nlohmann::json load(const std::filesystem::path& file);

    void reopen(std::filesystem::path file);
    std::optional<nlohmann::json> find(const std::string& key) const;
    void store(const std::string& key, nlohmann::json value);
    bool writeLocked() const;

    mutable std::mutex mutex_;
    std::filesystem::path file_;
    nlohmann::json values_;
};

}  // namespace foundation
