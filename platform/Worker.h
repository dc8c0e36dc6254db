#pragma once
#include <cstddef>
#include <functional>
#include <memory>

// One background thread that runs the jobs handed to it, one at a time, in the order
// they were handed over. The thread starts with the first job and is joined when the
// worker goes, after the jobs still queued have run.
//
// A job must not throw: it keeps what it meets for its owner to read.
class Worker {
public:
    // The thread is woken once `wakeBatch` jobs wait, or by Wait: waking a sleeping
    // thread costs the caller more than a small job costs the worker.
    explicit Worker(std::size_t wakeBatch = 1);
    ~Worker();
    Worker(Worker&&) noexcept;
    Worker& operator=(Worker&&) = delete;

    void Post(std::function<void()> job);
    // Wakes the thread for the jobs queued short of a batch, without waiting for them.
    void Flush();
    // Returns once every job handed over has run.
    void Wait();
    // Drops the jobs not yet started and waits for the one running.
    void Cancel();

private:
    struct State;
    std::unique_ptr<State> state_;
};
