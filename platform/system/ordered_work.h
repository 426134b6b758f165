#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Work spread over every core and taken in order: Make(i) runs on worker threads, once for each
// i of 0 .. Count - 1, lowest first, and Take(i, result) runs on the calling thread for i = 0,
// 1, ... in turn, as soon as result i is made; the workers make ahead of the takes. Stop is
// asked before each Take: once it answers true, no further Make starts, results not yet taken
// are dropped, and the call returns when the Makes still running have ended. An exception of
// Make(i) is raised on the calling thread in place of Take(i).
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
    const auto work = [&] {
        for (;;) {
            std::size_t i;
            {
                const std::lock_guard<std::mutex> guard(lock);
                if (stopping || next == Count) return;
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
        }
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (std::size_t w = 0; w < std::min(cores, Count); ++w) workers.emplace_back(work);
    const auto finish = [&] {
        {
            const std::lock_guard<std::mutex> guard(lock);
            stopping = true;
        }
        for (std::thread& t : workers) t.join();
    };
    try {
        for (std::size_t i = 0; i < Count && !Stop(); ++i) {
            Slot slot;
            {
                std::unique_lock<std::mutex> guard(lock);
                done.wait(guard, [&] { return results[i].Done; });
                slot = std::move(results[i]);
            }
            if (slot.Error) std::rethrow_exception(slot.Error);
            Take(i, std::move(*slot.Made));
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}
