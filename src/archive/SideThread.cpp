/*
 * Runs the work on a std::jthread and keeps anything it throws so that join() rethrows it once on
 * the caller's thread. If the thread cannot be created, m_thread stays empty and the work never
 * runs.
 */
#include "archive/SideThread.h"

#include <system_error>
#include <utility>

SideThread::SideThread(std::function<void()> work) : m_work(std::move(work))
{
    try {
        m_thread = std::jthread([this] {
            try {
                m_work();
            } catch (...) {
                m_thrown = std::current_exception();
            }
        });
    } catch (const std::system_error &) {
        // No thread to give: started() says so.
    }
}

void SideThread::join()
{
    if (m_thread.joinable()) {
        m_thread.join();
        m_joined = true;
    }
    if (m_thrown)
        std::rethrow_exception(std::exchange(m_thrown, nullptr));
}
