/*
 * Loads and writes the root save document of the one process-wide instance. InitWithJson resets
 * the state and reads the members, handing the user part to a new UserInfo. GetJsonText holds the
 * clock, streams everything through WriteJson and returns the text, while GetJsonData gives the
 * same members as a document.
 */
#include "core/model/Models.h"
#include "core/model/SaveValue.h"
#include "core/model/VyUtils.h"

#include "core/services/GameClock.h"
#include "core/services/SystemTime.h"

namespace core {

Models::Models() : m_userInfo(std::make_shared<UserInfo>()) {}

Models* Models::GetInstance() {
    static Models* s_instance = new Models();
    return s_instance;
}

// Returns true even for data that is not an object; the reset fields then describe a new player,
// for whom GetIsNew is true. A text member of another kind is skipped and keeps its value.
bool Models::InitWithJson(const engine::Json& data) {
    m_nLastTimestamp = -1;
    m_strUid = "1000";
    // A new object, so nothing from an earlier load is left to merge with.
    m_userInfo = std::make_shared<UserInfo>();
    m_strVersion = "0";
    if (!data.is_object()) return true;
    using K = ModelsDataKey;
    for (auto it = data.begin(); it != data.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == K::UID) {
            if (v.is_string()) m_strUid = v.get<std::string>();
        } else if (key == K::VERSION) {
            if (v.is_string()) m_strVersion = v.get<std::string>();
        } else if (key == K::SAVE_FILE_ID) {
            if (v.is_string()) m_strSaveFileId = v.get<std::string>();
        } else if (key == K::LAST_TIMESTAMP) {
            save::AsInt64(v, key, m_nLastTimestamp);
        } else if (key == K::USER_INFO) {
            m_userInfo->InitWithJson(v);
        }
    }
    return true;
}

engine::Json Models::GetJsonData() const {
    using K = ModelsDataKey;
    engine::Json j = engine::Json::object();
    j[K::LAST_TIMESTAMP] = SystemTime::GetInstance()->GetTimestamp();
    j[K::UID] = m_strUid;
    j[K::USER_INFO] = m_userInfo->GetJsonData();
    j[K::VERSION] = m_strVersion;
    j[K::SAVE_FILE_ID] = m_strSaveFileId;
    return j;
}

void Models::WriteJson(engine::JsonWriter& w) const {
    using K = ModelsDataKey;
    w.BeginObject();
    w.Key(K::LAST_TIMESTAMP).Int(SystemTime::GetInstance()->GetTimestamp());
    w.Key(K::UID).String(m_strUid);
    w.Key(K::USER_INFO);
    m_userInfo->WriteJson(w);
    w.Key(K::VERSION).String(m_strVersion);
    w.Key(K::SAVE_FILE_ID).String(m_strSaveFileId);
    w.EndObject();
}

std::string Models::GetJsonText() const {
    // The stamp written is a moment lived through: the clock never reads
    // earlier again, so the next save's stamp is never older.
    GameClock::HoldNow();
    engine::JsonWriter w(m_nTextCapacity);
    {
        // Most records hold the same few date-times: each is converted once.
        VyUtils::TimestampMemoScope memo;
        WriteJson(w);
    }
    std::string text = w.Take();
    // Reserves an eighth more than this text took: after 8000 bytes the next writer starts with
    // 9000, which leaves room for modest growth.
    m_nTextCapacity = text.size() + text.size() / 8;
    return text;
}

void Models::SetUid(const std::string& uid) {
    m_strUid = uid;
    SetDirty();
}

}  // namespace core
