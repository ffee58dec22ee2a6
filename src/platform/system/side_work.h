#pragma once

#include <future>
#include <type_traits>
#include <utility>

namespace engine {

// How side work runs here: on a thread of its own on the desktop; in the browser, which has no
// threads, when its result is first asked for.
std::launch SideWorkPolicy();

// Work that needs nothing of the game (pure arithmetic on values it owns), started beside what
// the caller goes on to do; the future's get() gives its result, or throws what it threw.
template <class Work>
std::future<std::invoke_result_t<Work>> StartSideWork(Work work) {
    return std::async(SideWorkPolicy(), std::move(work));
}

}  // namespace engine
