// Work run on a thread of its own beside the caller's, as the readers of two
// files at once or of a file ahead of its check use it: the thread is
// joined before the object goes, and what the work throws (out of memory,
// say) is thrown again on the caller's thread by join(). A system that has
// no thread to give starts none: the caller does the work itself.
#pragma once

#include <exception>
#include <functional>
#include <thread>

class SideThread
{
public:
    explicit SideThread(std::function<void()> work);
    ~SideThread() = default; // the thread joined
    SideThread(const SideThread &) = delete;
    SideThread &operator=(const SideThread &) = delete;

    // Whether the work runs on its thread; when not, it never runs.
    bool started() const { return m_thread.joinable() || m_joined; }
    // Waits for the work to end; what it threw is thrown here.
    void join();

private:
    std::function<void()> m_work;
    std::exception_ptr m_thrown;
    bool m_joined = false;
    std::jthread m_thread; // last: joined before the rest goes
};
