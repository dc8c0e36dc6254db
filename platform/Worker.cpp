#include "platform/Worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

struct Worker::State {
    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stop || !queue.empty(); });
            if (queue.empty()) return;
            std::function<void()> job = std::move(queue.front());
            queue.pop_front();
            busy = true;
            lock.unlock();
            job();
            job = nullptr;  // what it holds is freed outside the lock
            lock.lock();
            busy = false;
            if (queue.empty()) idle.notify_all();
        }
    }

    // Waits (holding `lock`) until nothing is running or queued.
    void WaitIdle(std::unique_lock<std::mutex>& lock) {
        // It may be asleep on a batch not yet full; when nothing waits, waking it
        // would only cost this thread.
        if (!queue.empty()) wake.notify_one();
        idle.wait(lock, [this] { return queue.empty() && !busy; });
    }

    std::size_t wakeBatch = 1;
    std::mutex mutex;
    std::condition_variable wake;  // the thread's: a job handed over, or stop
    std::condition_variable idle;  // the callers': every job has run
    std::deque<std::function<void()>> queue;
    bool busy = false;
    bool stop = false;
    std::thread thread;
};

Worker::Worker(std::size_t wakeBatch) : state_(std::make_unique<State>()) {
    state_->wakeBatch = wakeBatch < 1 ? 1 : wakeBatch;
}

Worker::Worker(Worker&&) noexcept = default;

Worker::~Worker() {
    if (!state_) return;
    {
        std::lock_guard lock(state_->mutex);
        state_->stop = true;
    }
    state_->wake.notify_one();
    if (state_->thread.joinable()) state_->thread.join();
}

void Worker::Post(std::function<void()> job) {
    State& s = *state_;
    {
        std::lock_guard lock(s.mutex);
        // Started before anything is queued: a thread that cannot be started leaves
        // no job that nobody would run.
        if (!s.thread.joinable()) s.thread = std::thread([&s] { s.Run(); });
        s.queue.push_back(std::move(job));
        if (s.queue.size() < s.wakeBatch) return;
    }
    s.wake.notify_one();
}

void Worker::Flush() {
    State& s = *state_;
    {
        std::lock_guard lock(s.mutex);
        if (s.queue.empty()) return;
    }
    s.wake.notify_one();
}

void Worker::Wait() {
    std::unique_lock lock(state_->mutex);
    state_->WaitIdle(lock);
}

void Worker::Cancel() {
    std::unique_lock lock(state_->mutex);
    state_->queue.clear();
    state_->WaitIdle(lock);
}
