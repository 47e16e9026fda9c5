#pragma once
// The root of the player's saved progress: one instance per process, loaded
// once per start-up and written back as one JSON document.
#include <cstdint>
#include <memory>
#include <string>

#include "core/model/ModelInfoBase.h"
#include "core/model/UserInfo.h"

namespace core {

struct ModelsDataKey {
    static constexpr const char* VERSION = "__version";
    static constexpr const char* LAST_TIMESTAMP = "__last";
    static constexpr const char* SAVE_FILE_ID = "__fileId";
    static constexpr const char* UID = "uid";
    static constexpr const char* USER_INFO = "user";
};

class Models : public ModelInfoBase {
public:
    static Models* GetInstance();

    // Resets every field except the file id, then reads the members.
    bool InitWithJson(const engine::Json& data) override;
    // "__last" is the moment of writing.
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;
    // The whole save as compact JSON text: the bytes json::Dump(GetJsonData())
    // gives, written without building the document.
    std::string GetJsonText() const;

    // Replaced by every load: do not keep it across a start-up.
    const std::shared_ptr<UserInfo>& GetUserInfo() const { return m_userInfo; }

    const std::string& GetUid() const { return m_strUid; }
    void SetUid(const std::string& uid);
    // True before the first save (no stamp of an earlier write).
    bool GetIsNew() const { return m_nLastTimestamp <= 0; }
    int64_t GetLastTimestamp() const { return m_nLastTimestamp; }
    const std::string& GetVersion() const { return m_strVersion; }
    const std::string& GetSaveFileId() const { return m_strSaveFileId; }
    // Does not mark the model changed: the id reaches the file with the next save.
    void SetSaveFileId(const std::string& id) { m_strSaveFileId = id; }

private:
    Models();

    int64_t m_nLastTimestamp = -1;
    std::string m_strVersion = "0";
    std::string m_strUid = "1000";
    std::shared_ptr<UserInfo> m_userInfo;
    std::string m_strSaveFileId;
    // Room reserved for the next text: a little more than the last one took.
    mutable size_t m_nTextCapacity = 0;
};

}  // namespace core
