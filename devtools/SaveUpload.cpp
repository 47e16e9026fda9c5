/*
 * Posts a save as a form through a background job and turns the answer into one line of text.
 * Start refuses while m_pJob is held. Poll sees the job end, stores m_strOutcome, logs it and
 * releases the job, which is what lets Start accept the next upload.
 */
#include "devtools/SaveUpload.h"

#if LOOPLINE_DEV_TOOLS

#include "engine/Log.h"

namespace devtools {

namespace {

// An answer as one log line: printable ASCII only, at most 300 characters.
std::string ForLog(const std::string& body, bool cut) {
    std::string out;
    for (unsigned char c : body) {
        if (out.size() >= 300) {
            cut = true;
            break;
        }
        // Works byte by byte, so a UTF-8 character of three bytes becomes three dots. The "..."
        // comes on top of the limit: a long answer ends up 303 characters long.
        out += (c >= 0x20 && c < 0x7F) ? (char)c : '.';
    }
    if (cut) out += "...";
    return out;
}

}  // namespace

std::vector<engine::http::FormPart> SaveUpload::BuildForm(const std::string& saveFileId, const std::string& json) {
    // For the id "7" this is "_7", so the file part below is named "2__7", with two underscores.
    const std::string fileName = "_" + saveFileId;
    std::vector<engine::http::FormPart> parts;
    parts.push_back({"name", fileName + ".json", "", ""});
    parts.push_back({"content", json, "", ""});
    parts.push_back({"file", json, "2_" + fileName, "application/json"});
    return parts;
}

bool SaveUpload::Start(const std::string& url, const std::string& saveFileId, const std::string& json, std::string& why) {
    if (m_pJob) {
        why = "an upload is running";
        return false;
    }
    // A refused URL returns before m_pJob is set, so Running() stays false.
    if (!engine::http::IsPostableUrl(url, why)) return false;
    m_strUrlForLog = engine::http::UrlForLog(url);
    engine::Log::Info("Cheat: uploading the save (" + std::to_string(json.size()) + " bytes) to " + m_strUrlForLog);
    m_pJob = engine::http::PostJob::Start(url, BuildForm(saveFileId, json));
    return true;
}

bool SaveUpload::Poll() {
    if (!m_pJob || !m_pJob->Done()) return false;
    const engine::http::Answer& a = m_pJob->Result();
    if (a.m_bSent) {
        m_strOutcome = "HTTP " + std::to_string(a.m_nStatus) + ": " + ForLog(a.m_strBody, a.m_bBodyCut);
        if (a.m_nStatus >= 200 && a.m_nStatus < 300)
            engine::Log::Info("Cheat: upload to " + m_strUrlForLog + " answered " + m_strOutcome);
        else
            engine::Log::Warning("Cheat: upload to " + m_strUrlForLog + " answered " + m_strOutcome);
    } else {
        m_strOutcome = "failed: " + a.m_strError;
        engine::Log::Warning("Cheat: upload to " + m_strUrlForLog + " " + m_strOutcome);
    }
    // Released last, since `a` may refer to data the job owns.
    m_pJob.reset();
    return true;
}

}  // namespace devtools

#endif  // LOOPLINE_DEV_TOOLS
