#pragma once

#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace Zelk::Utils {

// work(0) .. work(workers - 1), the first here and the others on threads of their own (here too
// when no thread can be had); the first failure is thrown once all are done.
template <class Work> void RunShares(unsigned workers, const Work& work)
{
    std::vector<std::exception_ptr> failures(workers);
    const auto run = [&](unsigned w) {
        try {
            work(w);
        } catch (...) {
            failures[w] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    unsigned w = 1;
    for (; w < workers; ++w) {
        try {
            threads.emplace_back(run, w);
        } catch (const std::system_error&) {
            break;
        }
    }
    for (; w < workers; ++w)
        run(w);
    run(0);
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace Zelk::Utils
