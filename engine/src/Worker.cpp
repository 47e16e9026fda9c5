/*
 * Runs posted jobs one at a time on a background thread, where a new job replaces one that is
 * still waiting.
 */
#include "engine/Worker.h"

namespace engine {

LatestJobWorker::~LatestJobWorker() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_cvWork.notify_all();
    // Loop looks at the waiting job before it stops, so the join also waits for that last job to
    // run.
    if (m_thread.joinable()) m_thread.join();
}

void LatestJobWorker::Post(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_fnPending) ++m_nReplaced;
        m_fnPending = std::move(job);
        if (!m_thread.joinable()) m_thread = std::thread([this] { Loop(); });
    }
    m_cvWork.notify_one();
}

void LatestJobWorker::Cancel() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_fnPending = nullptr;
    // A job already running is not interrupted; Cancel returns once it has finished.
    m_cvIdle.wait(lock, [this] { return !m_bRunning; });
}

void LatestJobWorker::Wait() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cvIdle.wait(lock, [this] { return !m_bRunning && !m_fnPending; });
}

int LatestJobWorker::Replaced() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nReplaced;
}

void LatestJobWorker::Loop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_cvWork.wait(lock, [this] { return m_bStop || m_fnPending; });
        if (!m_fnPending) return;  // stopping with nothing left to do
        std::function<void()> job = std::move(m_fnPending);
        m_fnPending = nullptr;
        m_bRunning = true;
        // The lock is released while the job runs, so Post can go on without waiting for it.
        lock.unlock();
        job();
        lock.lock();
        m_bRunning = false;
        m_cvIdle.notify_all();
    }
}

}  // namespace engine
