#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace foundation {

// Small values the application remembers between runs (the remembered account, the located
// city). They live as one JSON object in a file that is rewritten atomically, readable by the
// owner only, on every change: a remembered password lost to a crash costs more than the write.
// What a run sets, that run reads back, as the phone's settings store does: a change that cannot
// be written (a full disk) is kept for the run, and only the file may be older. Every write
// carries all the values, so the next one after a failure brings the file up to date. Values
// that belong together (an account and its password) are changed together, in one write, so
// that the file holds either all of them or none, through a crash or a full disk. A missing file
// starts empty; an unreadable or corrupt one starts empty with a log line, and the next change
// writes a good file over it. Opening the file removes what writes broken off by a kill left
// behind. Thread-safe.
class UserDefaults {
  public:
    // Changes to several values, gathered to be applied at once.
    class Changes {
      public:
        Changes& setText(const std::string& key, std::string value);
        Changes& setBoolean(const std::string& key, bool value);
        Changes& setInteger(const std::string& key, std::int64_t value);
        Changes& remove(const std::string& key);

      private:
        friend class UserDefaults;
        // Each key with its new value, or none to remove it, in the order given.
        std::vector<std::pair<std::string, std::optional<nlohmann::json>>> values_;
    };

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

    // Each change takes effect at once and answers whether the file holds it. A change that
    // cannot be written is logged and kept for the run; one that changes nothing writes only
    // when the file is behind.
    bool apply(const Changes& changes);
    bool setText(const std::string& key, std::string value);
    bool setBoolean(const std::string& key, bool value);
    bool setInteger(const std::string& key, std::int64_t value);
    // Not-a-number and infinities have no JSON form; they are refused with a log line.
    bool setDouble(const std::string& key, double value);
    bool remove(const std::string& key);

    // Writes the values now (every change already does), which brings a file that a failed write
    // left behind up to date; answers whether the file is current.
    bool synchronize();

    std::filesystem::path file() const;

  private:
    static std::filesystem::path standardFile();
    static nlohmann::json load(const std::filesystem::path& file);

    void reopen(std::filesystem::path file);
    std::optional<nlohmann::json> find(const std::string& key) const;
    // Makes the change in the values; whether it changed anything a getter answers.
    bool change(const std::string& key, const std::optional<nlohmann::json>& value);
    bool writeLocked();

    mutable std::mutex mutex_;
    std::filesystem::path file_;
    nlohmann::json values_;
    // Whether the file holds every value: false from a change until a write succeeds.
    bool written_ = true;
};

}  // namespace foundation
