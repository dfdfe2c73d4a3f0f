#pragma once

#include <system_error>
#include <thread>
#include <utility>
#include <vector>

// Starts work on a thread of its own, appended to threads; false when the
// system gives no more threads. Work shared out over threads is only a
// speed-up: the caller then does that part itself rather than end the
// program, which an unstarted std::thread would.
template <typename Work>
bool tryStartThread(std::vector<std::thread>& threads, Work&& work)
{
    try {
        threads.emplace_back(std::forward<Work>(work));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}
