#pragma once
// A small HTTP client over libcurl: one multipart form POST on a worker
// thread, polled from the game loop, so a frame never waits for the network.
//
// Only http and https URLs are taken, used exactly as given (no redirects
// are followed, https certificates are verified as curl does by default);
// the transfer has a connection and a total time limit and the answer's body
// is cut to a maximum size. Nothing is sent without a caller starting a post.
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine::http {

// One part of a multipart/form-data body: a text field (no file name) or a
// file (with a file name and a content type).
struct FormPart {
    std::string m_strName;
    std::string m_strData;
    std::string m_strFileName;     // empty: a plain field
    std::string m_strContentType;  // empty: none given (curl's default for files)
};

struct PostOptions {
    long m_nConnectTimeoutSeconds = 10;
    long m_nTimeoutSeconds = 30;
    size_t m_nMaxAnswerBytes = 64 * 1024;
};

struct Answer {
    bool m_bSent = false;   // the request went out and an answer came back
    long m_nStatus = 0;     // HTTP status (0 without an answer)
    std::string m_strBody;  // cut to PostOptions::m_nMaxAnswerBytes
    bool m_bBodyCut = false;
    std::string m_strError;  // why it failed, empty when it did not
};

// Checks that a URL is one a post may go to: http or https, a host, no
// spaces or control characters. Empty `why` when it is; otherwise why not.
bool IsPostableUrl(const std::string& url, std::string& why);
// The URL without a user name or password, for logs.
std::string UrlForLog(const std::string& url);

class PostJob {
public:
    // Starts the post on its own thread; a URL that IsPostableUrl refuses
    // gives a job that is done at once with the reason as its error.
    static std::unique_ptr<PostJob> Start(const std::string& url, std::vector<FormPart> parts, PostOptions options = {});
    // Stops the transfer and waits for the thread.
    ~PostJob();
    PostJob(const PostJob&) = delete;
    PostJob& operator=(const PostJob&) = delete;

    bool Done() const { return m_bDone.load(std::memory_order_acquire); }
    // The outcome; read it only once Done() holds.
    const Answer& Result() const { return m_answer; }
    // Asks the transfer to stop (it ends with an error soon after).
    void Cancel() { m_bCancel.store(true, std::memory_order_relaxed); }

private:
    PostJob() = default;
    void Run(std::string url, std::vector<FormPart> parts, PostOptions options);
    Answer m_answer;
    std::atomic<bool> m_bDone{false};
    std::atomic<bool> m_bCancel{false};
    std::thread m_thread;
};

}  // namespace engine::http
