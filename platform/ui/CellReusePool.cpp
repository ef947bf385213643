/*
 * Pools off-screen table cells per reuse identifier and hands them back: dequeue pops the last
 * cell enqueued for an identifier and readies it with prepareForReuse, and only when that stack is
 * empty builds a new one with the identifier's registered factory.
 */
#include "ui/CellReusePool.h"

#include "ui/TableViewCell.h"

namespace ui {

void CellReusePool::registerFactory(const std::string& reuseIdentifier, Factory factory) {
    // An empty factory unregisters the identifier, so dequeue never calls an empty function.
    if (factory) {
        factories_[reuseIdentifier] = std::move(factory);
    } else {
        factories_.erase(reuseIdentifier);
    }
}

void CellReusePool::enqueue(std::shared_ptr<TableViewCell> cell) {
    if (cell && !cell->reuseIdentifier().empty()) {
        pooled_[cell->reuseIdentifier()].push_back(std::move(cell));
    }
}

std::shared_ptr<TableViewCell> CellReusePool::dequeue(const std::string& reuseIdentifier) {
    if (auto it = pooled_.find(reuseIdentifier); it != pooled_.end() && !it->second.empty()) {
        auto cell = std::move(it->second.back());
        it->second.pop_back();
        cell->prepareForReuse();
        return cell;
    }
    if (auto it = factories_.find(reuseIdentifier); it != factories_.end()) {
        return it->second(reuseIdentifier);
    }
    return nullptr;
}

std::size_t CellReusePool::pooledCount(const std::string& reuseIdentifier) const {
    auto it = pooled_.find(reuseIdentifier);
    return it == pooled_.end() ? 0 : it->second.size();
}

}  // namespace ui
