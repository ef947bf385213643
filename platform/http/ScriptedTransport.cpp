/*
 * Records each request, picks its scripted answer, and keeps requests that are held or not yet
 * delivered in open_ until a test delivers, cancels or resets them. One mutex guards the script,
 * the records and the open list. Completions and progress callbacks are run, and dropped
 * completions destroyed, only after that mutex is released, because they may send new requests
 * into this transport. deliver and cancel both go through takeOpen, which removes the entry under
 * the lock before it is used.
 */
#include "http/ScriptedTransport.h"

#include <algorithm>

namespace http {

void ScriptedTransport::enqueue(std::string path, ScriptedAnswer answer) {
    std::lock_guard lock(mutex_);
    answersByPath_[std::move(path)].push_back(std::move(answer));
}

void ScriptedTransport::enqueue(ScriptedAnswer answer) {
    std::lock_guard lock(mutex_);
    answersInOrder_.push_back(std::move(answer));
}

void ScriptedTransport::setDelivery(Delivery delivery) {
    std::lock_guard lock(mutex_);
    delivery_ = delivery;
}

RequestId ScriptedTransport::send(Request request, Completion completion) {
    return sendWithProgress(std::move(request), std::move(completion), nullptr);
}

RequestId ScriptedTransport::sendWithProgress(Request request, Completion completion,
                                              Progress progress) {
    std::unique_lock lock(mutex_);
    // Ids start at 1 and keep counting across reset, so an id is never handed out twice.
    RequestId id = nextId_++;
    // The record is stored before an answer is chosen because takeAnswer needs its parsed path;
    // the deque keeps this reference valid while more records arrive.
    const RecordedRequest& record = requests_.emplace_back(id, std::move(request));
    ScriptedAnswer answer = takeAnswer(record.path);
    Open open{id, answer.result(), answer.progress(), std::move(completion), std::move(progress)};
    // A held answer has no result and stays open even in Immediate mode. Unlocking first lets the
    // completion send again without deadlocking on the mutex.
    if (open.result && delivery_ == Delivery::Immediate) {
        lock.unlock();
        open.answer();
        return id;
    }
    open_.push_back(std::move(open));
    return id;
}

void ScriptedTransport::Open::answer() {
    if (progress) {
        for (auto [received, expected] : steps) {
            progress(received, expected);
        }
    }
    // Each Open answers at most once: deliver removes it from open_ first, and in Immediate mode
    // it is never added.
    completion(std::move(*result));
}

ScriptedAnswer ScriptedTransport::takeAnswer(const std::string& path) {
    auto forPath = answersByPath_.find(path);
    std::deque<ScriptedAnswer>* queue = nullptr;
    // An empty per-path queue falls through to the general one, so answers for a path take
    // precedence only while they last.
    if (forPath != answersByPath_.end() && !forPath->second.empty()) {
        queue = &forPath->second;
    } else if (!answersInOrder_.empty()) {
        queue = &answersInOrder_;
    }
    if (queue == nullptr) {
        // With nothing scripted, the request stays open until cancelled or reset.
        return ScriptedAnswer::hold();
    }
    ScriptedAnswer answer = std::move(queue->front());
    queue->pop_front();
    return answer;
}

std::optional<ScriptedTransport::Open> ScriptedTransport::takeOpen(RequestId id,
                                                                   bool answeredOnly) {
    std::lock_guard lock(mutex_);
    auto found = std::ranges::find_if(
        open_, [&](const Open& o) { return o.id == id && (o.result || !answeredOnly); });
    if (found == open_.end()) {
        return std::nullopt;
    }
    std::optional<Open> taken(std::move(*found));
    open_.erase(found);
    return taken;
}

bool ScriptedTransport::deliver(RequestId id) {
    std::optional<Open> delivered = takeOpen(id, true);
    if (!delivered) {
        return false;
    }
    // Outside the lock: the completion may send the next request.
    delivered->answer();
    return true;
}

bool ScriptedTransport::deliverProgress(RequestId id, std::int64_t received,
                                        std::int64_t expected) {
    Progress progress;
    {
        std::lock_guard lock(mutex_);
        auto found = std::ranges::find(open_, id, &Open::id);
        if (found == open_.end() || !found->progress) {
            return false;
        }
        // The callback is copied so it can run outside the lock; the request stays open.
        progress = found->progress;
    }
    progress(received, expected);
    return true;
}

std::size_t ScriptedTransport::deliverAll() {
    std::vector<RequestId> answered;
    {
        std::lock_guard lock(mutex_);
        // Ids are gathered first, then delivered one by one, since each delivery runs callbacks
        // outside the lock that may change open_. A request sent meanwhile is not delivered, and
        // one cancelled meanwhile makes deliver return false and is not counted.
        for (const Open& open : open_) {
            if (open.result) {
                answered.push_back(open.id);
            }
        }
    }
    return std::ranges::count_if(answered, [this](RequestId id) { return deliver(id); });
}

void ScriptedTransport::cancel(RequestId id) {
    // The completion is destroyed outside the lock: it may own anything.
    takeOpen(id, false);
}

std::vector<RecordedRequest> ScriptedTransport::requestsTo(std::string_view path) const {
    std::lock_guard lock(mutex_);
    std::vector<RecordedRequest> matching;
    std::ranges::copy_if(requests_, std::back_inserter(matching),
                         [path](const RecordedRequest& r) { return r.path == path; });
    return matching;
}

bool ScriptedTransport::isOpen(RequestId id) const {
    std::lock_guard lock(mutex_);
    return std::ranges::any_of(open_, [id](const Open& o) { return o.id == id; });
}

std::size_t ScriptedTransport::openCount() const {
    std::lock_guard lock(mutex_);
    return open_.size();
}

void ScriptedTransport::reset() {
    // Declared before the lock, so the dropped completions are destroyed after it is released.
    std::vector<Open> dropped;
    std::lock_guard lock(mutex_);
    // Swapping empties open_ under the lock while the completions move into dropped.
    dropped.swap(open_);
    answersByPath_.clear();
    answersInOrder_.clear();
    requests_.clear();
}

}  // namespace http
