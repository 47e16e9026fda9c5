/*
 * Keeps the steps as a small list of id and step pairs, searched from the front, and saves them as
 * a JSON object keyed by the id in decimal. Loading and SetGuideCount both overwrite a matching id
 * before they append, which keeps each id unique.
 */
#include "core/model/GuideInfo.h"
#include "core/model/SaveValue.h"

#include "core/config/CfgUtil.h"
#include <charconv>
#include <string>

namespace core {

bool GuideInfo::InitWithJson(const engine::Json& data) {
    if (!data.is_object()) return true;
    for (auto it = data.begin(); it != data.end(); ++it) {
        int nId = 0, nStep = 0;
        if (!cfg::ParseIntKey(it.key(), nId) || !save::AsInt(it.value(), it.key(), nStep)) continue;
        // The list is not cleared first, so loading merges: with 101 at 2 and 401 at -1 stored,
        // reading {"101": 5} sets 101 to 5 and leaves 401 alone.
        bool bFound = false;
        for (auto& entry : m_mapStepCount) {
            if (entry.first == nId) {
                entry.second = nStep;
                bFound = true;
                break;
            }
        }
        if (!bFound) m_mapStepCount.emplace_back(nId, nStep);
    }
    return true;
}

engine::Json GuideInfo::GetJsonData() const {
    engine::Json j = engine::Json::object();
    for (const auto& [nId, nStep] : m_mapStepCount) j[std::to_string(nId)] = nStep;
    return j;
}

void GuideInfo::WriteJson(engine::JsonWriter& w) const {
    // Ids are stored once each, so the member names are distinct.
    w.BeginObject();
    for (const auto& [nId, nStep] : m_mapStepCount) w.Key(std::to_string(nId)).Int(nStep);
    w.EndObject();
}

int GuideInfo::GetGuideCount(int nId) const {
    for (const auto& [n, nStep] : m_mapStepCount)
        if (n == nId) return nStep;
    return 0;
}

void GuideInfo::SetGuideCount(int nId, int nStep) {
    // Raised before the search, because the loop returns early when it finds the id.
    SetDirty();
    for (auto& entry : m_mapStepCount) {
        if (entry.first == nId) {
            entry.second = nStep;
            return;
        }
    }
    m_mapStepCount.emplace_back(nId, nStep);
}

}  // namespace core
