// The developer panel's save upload against a small HTTP server of the test's
// own on 127.0.0.1: the multipart body it receives, the answer logged, errors
// logged, and nothing sent without the control.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/model/Models.h"
#include "devtools/Cheat.h"
#include "devtools/SaveUpload.h"
#include "engine/Http.h"
#include "engine/Preferences.h"
#include "harness/Harness.h"
#include "DevPanelFixture.h"

#if LOOPLINE_DEV_TOOLS

namespace {

// One request at a time on an ephemeral port of 127.0.0.1: reads the headers
// and the body by its Content-Length, keeps both, answers with a fixed body.
class TinyHttpServer {
public:
    explicit TinyHttpServer(std::string answer = "ok", int status = 200) : m_strAnswer(std::move(answer)), m_nStatus(status) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        if (::bind(m_fd, (sockaddr*)&a, sizeof a) != 0 || ::listen(m_fd, 4) != 0) return;
        socklen_t len = sizeof a;
        ::getsockname(m_fd, (sockaddr*)&a, &len);
        m_nPort = ntohs(a.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~TinyHttpServer() {
        m_bStop = true;
        ::shutdown(m_fd, SHUT_RDWR);
        ::close(m_fd);
        if (m_thread.joinable()) m_thread.join();
    }
    int Port() const { return m_nPort; }
    int Requests() const { return m_nRequests.load(); }
    std::string Head() const { return m_strHead; }
    std::string Body() const { return m_strBody; }

private:
    void Serve() {
        while (!m_bStop) {
            int c = ::accept(m_fd, nullptr, nullptr);
            if (c < 0) return;
            std::string data;
            char buf[4096];
            size_t headEnd = std::string::npos, want = 0;
            while (true) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                data.append(buf, (size_t)n);
                if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
                    std::string head = data.substr(0, headEnd);
                    size_t cl = Lower(head).find("content-length:");
                    want = cl == std::string::npos ? 0 : std::stoul(head.substr(cl + 15));
                }
                if (headEnd != std::string::npos && data.size() >= headEnd + 4 + want) break;
            }
            if (headEnd != std::string::npos) {
                m_strHead = data.substr(0, headEnd);
                m_strBody = data.substr(headEnd + 4);
            }
            // Counted before the answer goes out: the client sees the answer
            // only after the request is on record.
            ++m_nRequests;
            std::string reply = "HTTP/1.1 " + std::to_string(m_nStatus) + " X\r\nContent-Length: " +
                                std::to_string(m_strAnswer.size()) + "\r\nConnection: close\r\n\r\n" + m_strAnswer;
            ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }
    static std::string Lower(std::string s) {
        for (char& ch : s) ch = (char)std::tolower((unsigned char)ch);
        return s;
    }
    int m_fd = -1;
    int m_nPort = 0;
    std::string m_strAnswer;
    int m_nStatus;
    std::atomic<bool> m_bStop{false};
    std::atomic<int> m_nRequests{0};
    std::string m_strHead, m_strBody;
    std::thread m_thread;
};

struct Part {
    std::map<std::string, std::string> headers;  // lower-case names
    std::string disposition, name, fileName, data;
};

// Splits a multipart/form-data body at its boundary.
std::vector<Part> ParseMultipart(const std::string& head, const std::string& body) {
    std::vector<Part> parts;
    size_t b = head.find("boundary=");
    if (b == std::string::npos) return parts;
    std::string boundary = head.substr(b + 9);
    boundary = boundary.substr(0, boundary.find_first_of("\r\n; "));
    const std::string delim = "--" + boundary;
    size_t at = body.find(delim);
    while (at != std::string::npos) {
        at += delim.size();
        if (body.compare(at, 2, "--") == 0) break;
        at += 2;  // CRLF
        size_t next = body.find("\r\n" + delim, at);
        if (next == std::string::npos) break;
        std::string chunk = body.substr(at, next - at);
        Part p;
        size_t split = chunk.find("\r\n\r\n");
        std::string hs = chunk.substr(0, split);
        p.data = chunk.substr(split + 4);
        size_t pos = 0;
        while (pos < hs.size()) {
            size_t eol = hs.find("\r\n", pos);
            if (eol == std::string::npos) eol = hs.size();
            std::string line = hs.substr(pos, eol - pos);
            size_t colon = line.find(':');
            std::string key = line.substr(0, colon);
            for (char& ch : key) ch = (char)std::tolower((unsigned char)ch);
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            p.headers[key] = value;
            pos = eol + 2;
        }
        const std::string& d = p.headers["content-disposition"];
        auto quoted = [&](const std::string& key) -> std::string {
            size_t k = d.find(key + "=\"");
            if (k == std::string::npos) return "";
            k += key.size() + 2;
            return d.substr(k, d.find('"', k) - k);
        };
        p.disposition = d.substr(0, d.find(';'));
        p.name = quoted("name");
        p.fileName = quoted("filename");
        parts.push_back(p);
        at = next + 2;
    }
    return parts;
}

class UploadTest : public testing_support::DevPanelFixture {
protected:
    // Frames until the upload has ended (the post runs on its own thread).
    bool WaitForUpload() {
        for (int i = 0; i < 1000 && cheat->Upload().Running(); ++i) {
            m_pHarness->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return !cheat->Upload().Running();
    }
};

TEST_F(UploadTest, PostsTheSaveAsAMultipartFormAndLogsTheAnswer) {
    TinyHttpServer server("stored", 200);
    ASSERT_GT(server.Port(), 0);
    const std::string url = "http://dev:secret@127.0.0.1:" + std::to_string(server.Port()) + "/data/";
    engine::Preferences::SetString("dev_upload_url", url);
    cheat->OnClick_Open();
    EXPECT_TRUE(cheat->UploadDisabledReason().empty()) << cheat->UploadDisabledReason();
    m_pHarness->StepSeconds(1);
    EXPECT_EQ(server.Requests(), 0) << "nothing is sent before the control is pressed";

    const std::string id = core::Models::GetInstance()->GetSaveFileId();
    const std::string json = core::Models::GetInstance()->GetJsonText();
    cheat->OnClickButton_UploadSave();
    ASSERT_TRUE(WaitForUpload());
    ASSERT_EQ(server.Requests(), 1);

    const std::string head = server.Head();
    EXPECT_EQ(head.rfind("POST /data/ HTTP/1.1\r\n", 0), 0u) << head;
    EXPECT_NE(head.find("multipart/form-data; boundary="), std::string::npos) << head;
    std::vector<Part> parts = ParseMultipart(head, server.Body());
    ASSERT_EQ(parts.size(), 3u) << server.Body().substr(0, 400);
    // The two fields a receiving server reads, under their own names...
    EXPECT_EQ(parts[0].name, "name");
    EXPECT_EQ(parts[0].data, "_" + id + ".json");
    EXPECT_EQ(parts[0].fileName, "");
    EXPECT_EQ(parts[1].name, "content");
    EXPECT_EQ(parts[1].data, json);
    // ...and the file under a name of its own, with a real content type.
    EXPECT_EQ(parts[2].name, "file");
    EXPECT_EQ(parts[2].fileName, "2__" + id);
    EXPECT_EQ(parts[2].headers["content-type"], "application/json");
    EXPECT_EQ(parts[2].data, json);
    for (const Part& p : parts) EXPECT_EQ(p.disposition, "form-data");

    EXPECT_EQ(cheat->Upload().LastOutcome(), "HTTP 200: stored");
    EXPECT_TRUE(m_pHarness->Logs().ContainsSubstring("answered HTTP 200: stored"));
    // The address's password never reaches the log.
    for (const std::string& line : m_pHarness->Logs().AllTexts()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_EQ(server.Requests(), 1) << "one press, one post";
}

TEST_F(UploadTest, ServerRefusalsAndUnreachableHostsAreLogged) {
    {
        TinyHttpServer server("no room", 507);
        engine::Preferences::SetString("dev_upload_url", "http://127.0.0.1:" + std::to_string(server.Port()) + "/data/");
        cheat->OnClick_Open();
        cheat->OnClickButton_UploadSave();
        ASSERT_TRUE(WaitForUpload());
        EXPECT_EQ(cheat->Upload().LastOutcome(), "HTTP 507: no room");
        EXPECT_TRUE(m_pHarness->Logs().ContainsSubstring("answered HTTP 507: no room"));
    }
    // A port nobody listens on.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(fd, (sockaddr*)&a, sizeof a);
    ::getsockname(fd, (sockaddr*)&a, &len);
    const int port = ntohs(a.sin_port);
    ::close(fd);
    engine::Preferences::SetString("dev_upload_url", "http://127.0.0.1:" + std::to_string(port) + "/data/");
    cheat->OnClick_Open();
    cheat->OnClickButton_UploadSave();
    ASSERT_TRUE(WaitForUpload());
    EXPECT_EQ(cheat->Upload().LastOutcome().rfind("failed: ", 0), 0u) << cheat->Upload().LastOutcome();
    EXPECT_NE(cheat->Status().find("failed"), std::string::npos);
}

TEST(HttpTest, OnlyHttpAndHttpsAddressesArePosted) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {{"http://127.0.0.1:5566/data/", true},  {"https://dev.example/data/", true},
                          {"", false},                            {"file:///etc/passwd", false},
                          {"ftp://host/x", false},                {"gopher://host/", false},
                          {"http://", false},                     {"http://host/a b", false},
                          {"http://host/\n", false},              {"dict://127.0.0.1:11211/", false}};
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(engine::http::IsPostableUrl(c.url, why), c.ok) << c.url << ": " << why;
        EXPECT_EQ(why.empty(), c.ok) << c.url;
    }
    // A refused address never starts a transfer: the job is done at once.
    auto job = engine::http::PostJob::Start("file:///etc/passwd", {{"a", "b", "", ""}});
    EXPECT_TRUE(job->Done());
    EXPECT_FALSE(job->Result().m_bSent);
    EXPECT_FALSE(job->Result().m_strError.empty());
    EXPECT_EQ(engine::http::UrlForLog("http://u:pw@h:1/p?q"), "http://h:1/p?q");
}

}  // namespace

#endif  // LOOPLINE_DEV_TOOLS
