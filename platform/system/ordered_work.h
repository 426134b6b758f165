#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Threads kept for the whole run to help with work such as RunInOrder's: starting and ending
// threads for each piece of work costs milliseconds on a busy machine, as much as a small
// catalog takes to load. Idle threads wait and cost nothing.
class TWorkerPool {
public:
    // The program's pool, with a thread per core but one, as the caller works too. Made on first
    // use, which starts one thread that starts the others, so that the caller goes on at once;
    // never destroyed, as its threads wait to the end.
    static TWorkerPool& Instance() {
        static TWorkerPool* const pool = new TWorkerPool(std::max(1u, std::thread::hardware_concurrency()) - 1);
        return *pool;
    }

    struct Job {
        std::function<void()> Work;
        unsigned Taken = 0;
        int Running = 0;
    };

    // Work for the pool's threads: each free thread calls it once. Work returns once nothing is
    // left to do.
    std::shared_ptr<Job> Post(std::function<void()> Work) {
        auto job = std::make_shared<Job>();
        job->Work = std::move(Work);
        if (threads_ == 0) return job;
        {
            const std::lock_guard<std::mutex> guard(lock_);
            jobs_.push_back(job);
        }
        posted_.notify_all();
        return job;
    }

    // Returns when the job's Work has returned on every thread that started it; no thread
    // starts it afterwards.
    void Close(const std::shared_ptr<Job>& job) {
        std::unique_lock<std::mutex> guard(lock_);
        jobs_.erase(std::remove(jobs_.begin(), jobs_.end(), job), jobs_.end());
        ended_.wait(guard, [&job] { return job->Running == 0; });
    }

private:
    explicit TWorkerPool(unsigned threads) : threads_(threads) {
        if (threads == 0) return;
        std::thread([this] {
            for (unsigned t = 1; t < threads_; ++t) std::thread([this] { serve(); }).detach();
            serve();
        }).detach();
    }

    void serve() {
        std::unique_lock<std::mutex> guard(lock_);
        for (;;) {
            posted_.wait(guard, [this] { return !jobs_.empty(); });
            const std::shared_ptr<Job> job = jobs_.front();
            // Every thread may help once; a thread that comes back finds the work done.
            if (++job->Taken == threads_) jobs_.pop_front();
            ++job->Running;
            guard.unlock();
            job->Work();
            guard.lock();
            --job->Running;
            ended_.notify_all();
        }
    }

    const unsigned threads_;
    std::mutex lock_;
    std::condition_variable posted_;
    std::condition_variable ended_;
    std::deque<std::shared_ptr<Job>> jobs_;
};

// Work spread over every core and taken in order: Make(i) runs once for each i of 0 .. Count - 1,
// lowest first, on worker threads and on the calling thread, and Take(i, result) runs on the
// calling thread for i = 0, 1, ... in turn, as soon as result i is made; the makes run ahead of
// the takes. While result i is not made yet, the calling thread makes the next item itself
// rather than wait to be woken: on a busy machine a wake-up per result costs more than a small
// item. Stop is asked before each Take: once it answers true, no further Make starts, results
// not yet taken are dropped, and the call returns when the Makes still running have ended. An
// exception of Make(i) is raised on the calling thread in place of Take(i).
template <class Result>
void RunInOrder(std::size_t Count, const std::function<Result(std::size_t)>& Make,
                const std::function<void(std::size_t, Result)>& Take, const std::function<bool()>& Stop) {
    struct Slot {
        std::optional<Result> Made;
        std::exception_ptr Error;
        bool Done = false;
    };
    std::vector<Slot> results(Count);
    std::mutex lock;
    std::condition_variable done;
    std::size_t next = 0;
    bool stopping = false;
    // Makes the lowest item not yet started; false when there is none.
    const auto makeNext = [&] {
        std::size_t i;
        {
            const std::lock_guard<std::mutex> guard(lock);
            if (stopping || next == Count) return false;
            i = next++;
        }
        Slot made;
        try {
            made.Made.emplace(Make(i));
        } catch (...) {
            made.Error = std::current_exception();
        }
        made.Done = true;
        {
            const std::lock_guard<std::mutex> guard(lock);
            results[i] = std::move(made);
        }
        done.notify_all();
        return true;
    };
    const auto work = [&] {
        while (makeNext()) {
        }
    };
    // The calling thread is one of the makers; the pool's threads help as they come.
    TWorkerPool& pool = TWorkerPool::Instance();
    const std::shared_ptr<TWorkerPool::Job> job = Count > 1 ? pool.Post(work) : nullptr;
    const auto finish = [&] {
        {
            const std::lock_guard<std::mutex> guard(lock);
            stopping = true;
        }
        if (job) pool.Close(job);
    };
    // Result i once it is made, making further items meanwhile while any is left.
    const auto awaitResult = [&](std::size_t i) {
        for (;;) {
            {
                std::unique_lock<std::mutex> guard(lock);
                if (next == Count) done.wait(guard, [&] { return results[i].Done; });
                if (results[i].Done) return std::move(results[i]);
            }
            makeNext();
        }
    };
    try {
        for (std::size_t i = 0; i < Count && !Stop(); ++i) {
            Slot slot = awaitResult(i);
            if (slot.Error) std::rethrow_exception(slot.Error);
            Take(i, std::move(*slot.Made));
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}
