#include "engine/Http.h"

#include <curl/curl.h>

#include <mutex>

namespace engine::http {

namespace {

void GlobalInit() {
    // curl's global set-up is not thread-safe: done once, on the caller's thread.
    static std::once_flag s_once;
    std::call_once(s_once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct UrlHandle {
    CURLU* h = curl_url();
    ~UrlHandle() {
        if (h) curl_url_cleanup(h);
    }
    std::string Get(CURLUPart part) const {
        char* v = nullptr;
        if (curl_url_get(h, part, &v, 0) != CURLUE_OK || !v) return {};
        std::string s(v);
        curl_free(v);
        return s;
    }
};

struct Sink {
    std::string* m_pBody;
    size_t m_nMax;
    bool* m_pCut;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    const size_t room = sink->m_nMax > sink->m_pBody->size() ? sink->m_nMax - sink->m_pBody->size() : 0;
    if (n > room) *sink->m_pCut = true;
    sink->m_pBody->append(data, n < room ? n : room);
    return n;  // the rest is read and dropped, so the transfer ends normally
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load(std::memory_order_relaxed) ? 1 : 0;
}

}  // namespace

bool IsPostableUrl(const std::string& url, std::string& why) {
    why.clear();
    if (url.empty()) {
        why = "no address";
        return false;
    }
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) {
            why = "the address holds a space or a control character";
            return false;
        }
    GlobalInit();
    UrlHandle u;
    if (!u.h || curl_url_set(u.h, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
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

std::string UrlForLog(const std::string& url) {
    GlobalInit();
    UrlHandle u;
    if (!u.h || curl_url_set(u.h, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "(not a URL)";
    curl_url_set(u.h, CURLUPART_USER, nullptr, 0);
    curl_url_set(u.h, CURLUPART_PASSWORD, nullptr, 0);
    const std::string s = u.Get(CURLUPART_URL);
    return s.empty() ? "(not a URL)" : s;
}

std::unique_ptr<PostJob> PostJob::Start(const std::string& url, std::vector<FormPart> parts, PostOptions options) {
    GlobalInit();
    std::unique_ptr<PostJob> job(new PostJob());
    std::string why;
    if (!IsPostableUrl(url, why)) {
        job->m_answer.m_strError = why;
        job->m_bDone.store(true, std::memory_order_release);
        return job;
    }
    PostJob* raw = job.get();
    job->m_thread = std::thread([raw, url, parts = std::move(parts), options]() mutable {
        raw->Run(std::move(url), std::move(parts), options);
    });
    return job;
}

PostJob::~PostJob() {
    Cancel();
    if (m_thread.joinable()) m_thread.join();
}

void PostJob::Run(std::string url, std::vector<FormPart> parts, PostOptions options) {
    Answer a;
    CURL* curl = curl_easy_init();
    curl_mime* form = nullptr;
    curl_slist* headers = nullptr;
    if (!curl) {
        a.m_strError = "the HTTP client could not start";
    } else {
        char err[CURL_ERROR_SIZE] = {0};
        form = curl_mime_init(curl);
        for (const FormPart& p : parts) {
            curl_mimepart* part = curl_mime_addpart(form);
            curl_mime_name(part, p.m_strName.c_str());
            curl_mime_data(part, p.m_strData.data(), p.m_strData.size());
            if (!p.m_strFileName.empty()) curl_mime_filename(part, p.m_strFileName.c_str());
            if (!p.m_strContentType.empty()) curl_mime_type(part, p.m_strContentType.c_str());
        }
        // The whole body goes at once: no "Expect: 100-continue" round trip.
        headers = curl_slist_append(headers, "Expect:");
        Sink sink{&a.m_strBody, options.m_nMaxAnswerBytes, &a.m_bBodyCut};
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.m_nConnectTimeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, options.m_nTimeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, form);
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &m_bCancel);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, err);
        const CURLcode rc = curl_easy_perform(curl);
        if (rc == CURLE_OK) {
            a.m_bSent = true;
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &a.m_nStatus);
        } else if (rc == CURLE_ABORTED_BY_CALLBACK) {
            a.m_strError = "cancelled";
        } else {
            a.m_strError = err[0] ? std::string(err) : std::string(curl_easy_strerror(rc));
        }
    }
    if (headers) curl_slist_free_all(headers);
    if (form) curl_mime_free(form);
    if (curl) curl_easy_cleanup(curl);
    m_answer = std::move(a);
    m_bDone.store(true, std::memory_order_release);
}

}  // namespace engine::http
