#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class TableViewCell;

// The cells a table keeps off screen for reuse, by reuse identifier, and the factories of the
// identifiers registered with it.
class CellReusePool {
  public:
    using Factory =
        std::function<std::shared_ptr<TableViewCell>(const std::string& reuseIdentifier)>;

    void registerFactory(const std::string& reuseIdentifier, Factory factory);
    // Keeps a cell that left the screen; a cell without an identifier cannot be asked for again
    // and is let go.
    void enqueue(std::shared_ptr<TableViewCell> cell);
    // A pooled cell after its prepareForReuse(), else a new one from the identifier's factory,
    // else nullptr.
    std::shared_ptr<TableViewCell> dequeue(const std::string& reuseIdentifier);
    std::size_t pooledCount(const std::string& reuseIdentifier) const;

  private:
    std::map<std::string, std::vector<std::shared_ptr<TableViewCell>>> pooled_;
    std::map<std::string, Factory> factories_;
};

}  // namespace ui
