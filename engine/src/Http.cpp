/*
 * Sends multipart form posts over libcurl, each on its own thread, and checks or tidies addresses
 * for it. An address is parsed by IsPostableUrl before PostJob::Start creates a thread, so a
 * refused one gives a finished job that carries the reason. PostJob::Run builds the form, performs
 * the transfer and fills an Answer; curl calls back into OnBody for received bytes and OnProgress
 * for cancelling. The worker and the job's owner share the job object, with m_bDone marking the
 * moment the answer is complete. Every curl call goes through the table from Curl(), whose ok flag
 * has to be tested first.
 */
#include "engine/Http.h"

#include <curl/curl.h>

#include <mutex>

#include "LazyLibrary.h"

namespace engine::http {

namespace {

// libcurl (and the two dozen libraries it brings: TLS, IDN, SSH, LDAP,
// Kerberos, compression) is opened the first time an address is checked or
// a post is made, not at program start: a normal start makes no request.
// Without it every request fails the way a network failure does.
struct CurlApi {
    // True only when every function below was bound and the global set-up succeeded. While it is
    // false some pointers may still be null, so none may be called.
    bool ok = false;
    CURLcode (*global_init)(long) = nullptr;
    CURLU* (*url)() = nullptr;
    void (*url_cleanup)(CURLU*) = nullptr;
    CURLUcode (*url_get)(const CURLU*, CURLUPart, char**, unsigned int) = nullptr;
    CURLUcode (*url_set)(CURLU*, CURLUPart, const char*, unsigned int) = nullptr;
    void (*free)(void*) = nullptr;
    CURL* (*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
    curl_mime* (*mime_init)(CURL*) = nullptr;
    void (*mime_free)(curl_mime*) = nullptr;
    curl_mimepart* (*mime_addpart)(curl_mime*) = nullptr;
    CURLcode (*mime_name)(curl_mimepart*, const char*) = nullptr;
    CURLcode (*mime_data)(curl_mimepart*, const char*, size_t) = nullptr;
    CURLcode (*mime_filename)(curl_mimepart*, const char*) = nullptr;
    CURLcode (*mime_type)(curl_mimepart*, const char*) = nullptr;
    curl_slist* (*slist_append)(curl_slist*, const char*) = nullptr;
    void (*slist_free_all)(curl_slist*) = nullptr;
};

// The library, bound and globally set up once (curl's global set-up is not
// thread-safe: it runs on the first caller's thread, under the static's lock).
const CurlApi& Curl() {
    // The result is kept for the life of the process, a failure included: a library that could not
    // be opened is not tried again.
    static const CurlApi s_api = [] {
        CurlApi a;
        static LazyLibrary s_so({"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"}, "libcurl");
        if (!s_so.IsOpen()) return a;
        bool ok = s_so.Bind(a.global_init, "curl_global_init");
        // Bind stands before "&& ok" so that one missing function does not skip the lookups after
        // it.
        ok = s_so.Bind(a.url, "curl_url") && ok;
        ok = s_so.Bind(a.url_cleanup, "curl_url_cleanup") && ok;
        ok = s_so.Bind(a.url_get, "curl_url_get") && ok;
        ok = s_so.Bind(a.url_set, "curl_url_set") && ok;
        ok = s_so.Bind(a.free, "curl_free") && ok;
        ok = s_so.Bind(a.easy_init, "curl_easy_init") && ok;
        ok = s_so.Bind(a.easy_cleanup, "curl_easy_cleanup") && ok;
        ok = s_so.Bind(a.easy_setopt, "curl_easy_setopt") && ok;
        ok = s_so.Bind(a.easy_perform, "curl_easy_perform") && ok;
        ok = s_so.Bind(a.easy_getinfo, "curl_easy_getinfo") && ok;
        ok = s_so.Bind(a.easy_strerror, "curl_easy_strerror") && ok;
        ok = s_so.Bind(a.mime_init, "curl_mime_init") && ok;
        ok = s_so.Bind(a.mime_free, "curl_mime_free") && ok;
        ok = s_so.Bind(a.mime_addpart, "curl_mime_addpart") && ok;
        ok = s_so.Bind(a.mime_name, "curl_mime_name") && ok;
        ok = s_so.Bind(a.mime_data, "curl_mime_data") && ok;
        ok = s_so.Bind(a.mime_filename, "curl_mime_filename") && ok;
        ok = s_so.Bind(a.mime_type, "curl_mime_type") && ok;
        ok = s_so.Bind(a.slist_append, "curl_slist_append") && ok;
        ok = s_so.Bind(a.slist_free_all, "curl_slist_free_all") && ok;
        if (ok && a.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) a.ok = true;
        else if (ok) Log::Warning("libcurl could not be set up");
        return a;
    }();
    return s_api;
}

constexpr const char* kNoClient = "the HTTP client is not available";

// A parsed URL; only made once Curl().ok holds.
struct UrlHandle {
    // Has to be declared before h, whose initialiser calls through it.
    const CurlApi& c = Curl();
    CURLU* h = c.url();
    ~UrlHandle() {
        if (h) c.url_cleanup(h);
    }
    // A null value clears the part, which UrlForLog uses to drop the credentials. Needs a non-null
    // h, so callers test that first.
    bool Set(CURLUPart part, const char* v) { return c.url_set(h, part, v, 0) == CURLUE_OK; }
    // Copies curl's string and gives it back to curl's own free. A part that is absent and a
    // failed call both come out as an empty string.
    std::string Get(CURLUPart part) const {
        char* v = nullptr;
        if (c.url_get(h, part, &v, 0) != CURLUE_OK || !v) return {};
        std::string s(v);
        c.free(v);
        return s;
    }
};

// Borrowed pointers into the Answer that Run is filling; they must stay valid until easy_perform
// returns.
struct Sink {
    std::string* m_pBody;
    size_t m_nMax;
    bool* m_pCut;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    // With a limit of 10 and 8 bytes held, a block of 5 finds room for 2: two bytes are appended,
    // the cut flag is set and 5 is returned. A body that ends exactly at the limit is not marked
    // as cut.
    const size_t room = sink->m_nMax > sink->m_pBody->size() ? sink->m_nMax - sink->m_pBody->size() : 0;
    if (n > room) *sink->m_pCut = true;
    sink->m_pBody->append(data, n < room ? n : room);
    return n;  // the rest is read and dropped, so the transfer ends normally
}

// A non-zero return makes curl end the transfer with CURLE_ABORTED_BY_CALLBACK. Relaxed order is
// enough because the flag guards no other data.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load(std::memory_order_relaxed) ? 1 : 0;
}

}  // namespace

// The plain text checks come first, so an empty or malformed address is refused without opening
// libcurl. On success `why` is left empty.
bool IsPostableUrl(const std::string& url, std::string& why) {
    why.clear();
    if (url.empty()) {
        why = "no address";
        return false;
    }
    // Unsigned matters: as a signed char, a UTF-8 byte such as 0xC3 would be -61 and be taken for
    // a control character.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) {
            why = "the address holds a space or a control character";
            return false;
        }
    if (!Curl().ok) {
        why = kNoClient;
        return false;
    }
    UrlHandle u;
    if (!u.h || !u.Set(CURLUPART_URL, url.c_str())) {
        why = "not a URL";
        return false;
    }
    const std::string scheme = u.Get(CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") {
        why = "only http and https addresses are taken";
        return false;
    }
    if (u.Get(CURLUPART_HOST).empty()) {
        why = "the address has no host";
        return false;
    }
    return true;
}

// Rebuilds the address from its parsed parts without user name and password; path and query
// remain.
std::string UrlForLog(const std::string& url) {
    if (!Curl().ok) return "(not a URL)";
    UrlHandle u;
    if (!u.h || !u.Set(CURLUPART_URL, url.c_str())) return "(not a URL)";
    u.Set(CURLUPART_USER, nullptr);
    u.Set(CURLUPART_PASSWORD, nullptr);
    const std::string s = u.Get(CURLUPART_URL);
    return s.empty() ? "(not a URL)" : s;
}

std::unique_ptr<PostJob> PostJob::Start(const std::string& url, std::vector<FormPart> parts, PostOptions options) {
    std::unique_ptr<PostJob> job(new PostJob());
    std::string why;
    if (!IsPostableUrl(url, why)) {
        job->m_answer.m_strError = why;
        // The release store follows the write of the answer, in the same order as at the end of
        // Run.
        job->m_bDone.store(true, std::memory_order_release);
        return job;
    }
    // The thread holds a plain pointer to the job, which stays valid because the destructor joins
    // before the members go.
    PostJob* raw = job.get();
    job->m_thread = std::thread([raw, url, parts = std::move(parts), options]() mutable {
        raw->Run(std::move(url), std::move(parts), options);
    });
    return job;
}

PostJob::~PostJob() {
    // Cancelling comes before the join, which would otherwise wait for the transfer to run its
    // course. A refused job has no thread to join.
    Cancel();
    if (m_thread.joinable()) m_thread.join();
}

void PostJob::Run(std::string url, std::vector<FormPart> parts, PostOptions options) {
    Answer a;
    // Start() checked the address, so the library is open and bound.
    const CurlApi& c = Curl();
    CURL* curl = c.ok ? c.easy_init() : nullptr;
    curl_mime* form = nullptr;
    curl_slist* headers = nullptr;
    if (!curl) {
        a.m_strError = "the HTTP client could not start";
    } else {
        char err[CURL_ERROR_SIZE] = {0};
        form = c.mime_init(curl);
        for (const FormPart& p : parts) {
            curl_mimepart* part = c.mime_addpart(form);
            c.mime_name(part, p.m_strName.c_str());
            // curl copies the bytes, and the explicit size lets the data hold zero bytes.
            c.mime_data(part, p.m_strData.data(), p.m_strData.size());
            if (!p.m_strFileName.empty()) c.mime_filename(part, p.m_strFileName.c_str());
            if (!p.m_strContentType.empty()) c.mime_type(part, p.m_strContentType.c_str());
        }
        // The whole body goes at once: no "Expect: 100-continue" round trip.
        headers = c.slist_append(headers, "Expect:");
        Sink sink{&a.m_strBody, options.m_nMaxAnswerBytes, &a.m_bBodyCut};
        c.easy_setopt(curl, CURLOPT_URL, url.c_str());
        c.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are not followed, so a 3xx answer is returned with its own status. Options are
        // variadic and curl reads a long here, hence the L suffix.
        c.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        // Keeps curl from using signals for its timeouts, which would not suit a transfer on a
        // worker thread.
        c.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        c.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.m_nConnectTimeoutSeconds);
        c.easy_setopt(curl, CURLOPT_TIMEOUT, options.m_nTimeoutSeconds);
        c.easy_setopt(curl, CURLOPT_MIMEPOST, form);
        c.easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        c.easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
        c.easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
        // Progress calls are off by default; without this OnProgress would not run and a cancel
        // would go unnoticed.
        c.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        c.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        c.easy_setopt(curl, CURLOPT_XFERINFODATA, &m_bCancel);
        c.easy_setopt(curl, CURLOPT_ERRORBUFFER, err);
        const CURLcode rc = c.easy_perform(curl);
        if (rc == CURLE_OK) {
            // Means the exchange completed, not that the server accepted the post: a 404 or 500
            // also arrives here, told apart by m_nStatus.
            a.m_bSent = true;
            c.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &a.m_nStatus);
        } else if (rc == CURLE_ABORTED_BY_CALLBACK) {
            a.m_strError = "cancelled";
        } else {
            a.m_strError = err[0] ? std::string(err) : std::string(c.easy_strerror(rc));
        }
    }
    // The header list and form must outlive the transfer, so they are freed only now. The tests
    // cover the path where easy_init gave nothing.
    if (headers) c.slist_free_all(headers);
    if (form) c.mime_free(form);
    if (curl) c.easy_cleanup(curl);
    // The answer is moved in before the release store, so a reader that sees m_bDone through an
    // acquire load also sees the whole answer.
    m_answer = std::move(a);
    m_bDone.store(true, std::memory_order_release);
}

}  // namespace engine::http
