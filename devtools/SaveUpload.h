#pragma once
// The developer panel's save upload: the save's JSON text posted as a
// multipart form to the development endpoint, on a worker thread, polled from
// the game loop; the answer and any error are logged.
#if LOOPLINE_DEV_TOOLS

#include <memory>
#include <string>
#include <vector>

#include "engine/Http.h"

namespace devtools {

class SaveUpload {
public:
    // The form of one upload, for the save file id and the save's JSON text:
    //   "name"    = "_<id>.json"            (a receiving server files the save under it)
    //   "content" = the JSON text            (the text a receiving server reads)
    //   "file"    = the JSON text as a file "2__<id>", application/json
    static std::vector<engine::http::FormPart> BuildForm(const std::string& saveFileId, const std::string& json);

    // Starts an upload to `url` unless one is running; false with the reason.
    bool Start(const std::string& url, const std::string& saveFileId, const std::string& json, std::string& why);
    // Once a frame: when the upload has ended, logs its outcome, forgets the
    // job and returns true (once per upload).
    bool Poll();
    bool Running() const { return m_pJob != nullptr; }
    // "HTTP 200: ok", "failed: ...", or "" before the first upload ended.
    const std::string& LastOutcome() const { return m_strOutcome; }
    // Stops a running upload (the game ends).
    void Cancel() { m_pJob.reset(); }

private:
    std::unique_ptr<engine::http::PostJob> m_pJob;
    std::string m_strUrlForLog;
    std::string m_strOutcome;
};

}  // namespace devtools

#endif  // LOOPLINE_DEV_TOOLS
