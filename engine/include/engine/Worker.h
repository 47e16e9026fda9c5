#pragma once
// A background thread that runs the newest job posted to it. A job posted
// while another is still waiting replaces the waiting one: it is for work
// where the latest state supersedes every older one, such as writing a save
// file, so a slow disk costs skipped intermediate writes, never a backlog.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class LatestJobWorker {
public:
    LatestJobWorker() = default;
    // Finishes the running and the waiting job, then stops the thread.
    ~LatestJobWorker();
    LatestJobWorker(const LatestJobWorker&) = delete;
    LatestJobWorker& operator=(const LatestJobWorker&) = delete;

    // Queues `job`, replacing a job that has not started; the thread starts
    // on the first post.
    void Post(std::function<void()> job);
    // Drops the waiting job, if any, and waits until the running one ends.
    void Cancel();
    // Waits until no job is running or waiting.
    void Wait();
    // Jobs posted and replaced before they started (for tests and figures).
    int Replaced() const;

private:
    void Loop();

    mutable std::mutex m_mutex;
    std::condition_variable m_cvWork, m_cvIdle;
    std::function<void()> m_fnPending;
    bool m_bRunning = false;
    bool m_bStop = false;
    int m_nReplaced = 0;
    std::thread m_thread;
};

}  // namespace engine
