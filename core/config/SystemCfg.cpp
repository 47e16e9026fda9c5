/*
 * Loads the system constants through a table that pairs each section name with a function copying
 * its keys into SystemCfg. InitWithJson goes over the document twice: first to log top-level
 * members the table doesn't know, then to run the function of each listed section. The functions
 * fetch their keys through a SectionReader, which logs absent or ill-typed values under
 * "section.key" and lets loading go on. "talentCommon" is the exception: its keys are data, so its
 * function walks the raw JSON itself.
 */
#include "core/config/SystemCfg.h"

#include <functional>
#include <string_view>

#include "core/config/CfgUtil.h"
#include "engine/Log.h"

namespace core {

namespace {

constexpr const char* ROW = "SystemCfg";

// Reads the listed keys of one section by name; other keys are ignored.
class SectionReader {
public:
    // Keeps a reference to the section, not a copy, so the JSON document must outlive the reader.
    SectionReader(const engine::Json& section, std::string_view name) : m_section(section), m_strName(name) {}

    // An absent key has already been logged by Get, so only a value that is present but of the
    // wrong kind is reported here. The other readers split the two cases the same way.
    void Int(std::string_view key, int& out) const {
        if (const engine::Json* v = Get(key))
            if (!engine::json::AsInt(*v, out)) Illegal(key);
    }
    void Double(std::string_view key, double& out) const {
        if (const engine::Json* v = Get(key))
            if (!engine::json::AsDouble(*v, out)) Illegal(key);
    }
    // Replaces the whole list on success; one bad element leaves the field as it was.
    void IntArray(std::string_view key, std::vector<int>& out) const {
        if (const engine::Json* v = Get(key))
            if (!ReadInts(*v, out)) Illegal(key);
    }
    // Takes exactly two integers: [5, 8] gives (5, 8), while [5] or [5, 8, 9] is logged and the
    // pair keeps its value. The temporary list is what allows the length check before the field is
    // touched.
    void IntPair(std::string_view key, std::pair<int, int>& out) const {
        const engine::Json* v = Get(key);
        if (!v) return;
        std::vector<int> tmp;
        if (!ReadInts(*v, tmp) || tmp.size() != 2) {
            Illegal(key);
            return;
        }
        out = {tmp[0], tmp[1]};
    }
    // Reads plain integers first and casts them one by one, keeping order and repeats. There is no
    // check against the named enumerators, so the list can hold a number that has no name. E is
    // deduced from the field passed in.
    template <class E>
    void EnumArray(std::string_view key, std::vector<E>& out) const {
        std::vector<int> tmp;
        const engine::Json* v = Get(key);
        if (!v) return;
        if (!ReadInts(*v, tmp)) {
            Illegal(key);
            return;
        }
        out.clear();
        for (int x : tmp) out.push_back(static_cast<E>(x));
    }

private:
    // Returns nullptr after logging, so callers just leave without a second message.
    const engine::Json* Get(std::string_view key) const {
        const engine::Json* v = engine::json::Find(m_section, key);
        if (!v) engine::Log::Error(std::string(ROW) + " => Key missing :" + m_strName + "." + std::string(key));
        return v;
    }
    // The section name is needed in the message because keys such as "interval" and "cashCost"
    // occur in several sections.
    void Illegal(std::string_view key) const { cfg::IllegalValue(ROW, m_strName + "." + std::string(key)); }
    // All or nothing: values gather in a temporary list that is moved to the caller only when
    // every element is an integer. [1, 2, {}] returns false and leaves out untouched; an empty
    // array succeeds and empties it.
    static bool ReadInts(const engine::Json& v, std::vector<int>& out) {
        if (!v.is_array()) return false;
        std::vector<int> tmp;
        tmp.reserve(v.size());
        for (const auto& e : v) {
            int x;
            if (!engine::json::AsInt(e, x)) return false;
            tmp.push_back(x);
        }
        out = std::move(tmp);
        return true;
    }

    const engine::Json& m_section;
    std::string m_strName;
};

// One entry of the table. The function gets both the raw section and a reader over it, and uses
// whichever suits its keys.
struct Section {
    const char* m_szName;
    std::function<void(SystemCfg&, const engine::Json&, const SectionReader&)> m_funRead;
};

// The table is built once, on the first call, and shared afterwards. Both passes of InitWithJson
// use it, so a new section needs only an entry here and its fields in SystemCfg.
const std::vector<Section>& Sections() {
    static const std::vector<Section> s_lstSections = {
        {"adminCommon",
         [](SystemCfg& c, const engine::Json&, const SectionReader& r) {
             r.Int("firstPrice", c.adminCommon_firstPrice);
             r.Int("unlockLevel", c.adminCommon_unlockLevel);
             r.Int("hireMax", c.adminCommon_hireMax);
             r.Double("priceAdd", c.adminCommon_priceAdd);
             r.IntArray("beginAdmin", c.adminCommon_beginAdmin);
             r.IntArray("beginPrice", c.adminCommon_beginPrice);
             r.Int("forceGoldcount", c.adminCommon_forceGoldcount);
             r.IntPair("guideLevel", c.adminCommon_guideLevel);
         }},
        {"adventureCommon",
         [](SystemCfg& c, const engine::Json&, const SectionReader& r) {
             r.Int("cooldown", c.adventureCommon_cooldown);
             r.Int("effect", c.adventureCommon_effect);
             r.Int("resetCooldown", c.adventureCommon_resetCooldown);
             r.EnumArray("firstColor", c.adventureCommon_firstColor);
         }},
        {"researchCommon",
         [](SystemCfg& c, const engine::Json&, const SectionReader& r) {
             r.Int("effect", c.researchCommon_effect);
             r.Int("cooldown", c.researchCommon_cooldown);
         }},
        {"offlineCommon",
         [](SystemCfg& c, const engine::Json&, const SectionReader& r) {
             r.Double("offlineRate", c.offlineCommon_offlineRate);
             r.Int("adsAdd", c.offlineCommon_adsAdd);
             r.Int("cashAdd", c.offlineCommon_cashAdd);
             r.Int("cashCost", c.offlineCommon_cashCost);
         }},
        {"talentCommon",
         [](SystemCfg& c, const engine::Json& sec, const SectionReader&) {
             // Emptied first so that a second load doesn't keep levels the new document has
             // dropped.
             c.talentCommon.clear();
             for (auto it = sec.begin(); it != sec.end(); ++it) {
                 int level = 0, cost = 0;
                 // A key that is no number is skipped without a log, whereas a bad cost under a
                 // good key is logged. So {"1": 3, "x": 4, "2": {}} stores only level 1 with cost
                 // 3 and reports "talentCommon.2".
                 if (!cfg::ParseIntKey(it.key(), level)) continue;
                 if (!engine::json::AsInt(it.value(), cost)) {
                     cfg::IllegalValue(ROW, "talentCommon." + it.key());
                     continue;
                 }
                 c.talentCommon[level] = cost;
             }
         }},
        {"freeUpgradeCommon",
         [](SystemCfg& c, const engine::Json&, const SectionReader& r) {
             r.Int("upgradeUnlockLevel", c.freeUpgradeUnlockLv);
             r.Int("cashCost", c.freeUpgradeCashCost);
             r.Int("interval", c.freeUpgradeInterval);
         }},
        {"freeVehicleCommon",
         [](SystemCfg& c, const engine::Json&, const SectionReader& r) {
             // This key starts with a capital U here and under "ufoCommon", unlike the other keys,
             // and is handed to the lookup exactly as spelled.
             r.Int("UnlockLevel", c.freeVehicle_upgradeUnlockLevel);
             r.Int("minusLevel", c.freeVehicle_minusLevel);
             r.Int("firstInterval", c.freeVehicle_firstInterval);
             r.Int("interval", c.freeVehicle_interval);
         }},
        {"ufoCommon",
         [](SystemCfg& c, const engine::Json&, const SectionReader& r) {
             r.Int("UnlockLevel", c.ufoUnlockLv);
             r.Int("cashCost", c.ufoCashCost);
             r.Int("interval", c.ufoUpdateInterval);
             r.Int("stayTime", c.ufoStayTime);
             r.EnumArray("firstType", c.ufoFirstType);
             r.Int("firstInterval", c.ufoFirstInterval);
         }},
        {"guideCommon",
         [](SystemCfg& c, const engine::Json&, const SectionReader& r) {
             r.Int("freeVehicleGuideLevel", c.guide_freeVehicleGuideLevel);
             r.Int("adsBonusGuideLevel", c.guide_adsBonusGuideLevel);
             r.Int("talentGuideItem", c.guide_talentGuideItem);
         }},
        {"taskCommon", [](SystemCfg& c, const engine::Json&, const SectionReader& r) { r.Int("openLevel", c.taskCommon_openLevel); }},
        {"offlineBonusCommon",
         [](SystemCfg& c, const engine::Json&, const SectionReader& r) {
             r.Int("offlineTime", c.offlineBonus_offlineTime);
             r.Int("onlineTime", c.offlineBonus_onlineTime);
         }},
        {"effectCommon",
         [](SystemCfg& c, const engine::Json&, const SectionReader& r) {
             r.IntArray("speedupSection", c.effectCommon_speedupSection);
             r.IntArray("boostSection", c.effectCommon_boostSection);
         }},
        {"interstitialCommon",
         [](SystemCfg& c, const engine::Json&, const SectionReader& r) {
             r.Int("closeFactoryTriggerTimes", c.interstitialCommon_closeFactoryTriggerTimes);
             r.Int("unlockTriggerLevel", c.interstitialCommon_unlockTriggerLevel);
             r.Int("unlockTriggerInterval", c.interstitialCommon_unlockTriggerInterval);
             r.IntArray("closeFactoryTriggerRate", c.interstitialCommon_closeFactoryTriggerRate);
         }},
    };
    return s_lstSections;
}

}  // namespace

bool SystemCfg::InitWithJson(const engine::Json& doc) {
    if (!doc.is_object()) return false;
    const auto& sections = Sections();
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        bool known = false;
        // Compares the key with every table name; the table is short and this runs once per
        // top-level member.
        for (const Section& s : sections)
            if (it.key() == s.m_szName) known = true;
        if (!known) cfg::KeyNotFound(ROW, it.key());
    }
    // Goes by the table and not by the document, which is how an absent section gets noticed.
    // Sections are therefore read in table order, whatever their order in the JSON.
    for (const Section& s : sections) {
        const engine::Json* sec = engine::json::Find(doc, s.m_szName);
        if (!sec) {
            engine::Log::Error(std::string(ROW) + " => Section missing :" + s.m_szName);
            continue;
        }
        if (!sec->is_object()) {
            cfg::IllegalValue(ROW, s.m_szName);
            continue;
        }
        // The reader is a temporary that lives until this call returns, so a section function must
        // not keep a reference to it.
        s.m_funRead(*this, *sec, SectionReader(*sec, s.m_szName));
    }
    // True even when sections were missing or malformed; the log is the only sign of that, and the
    // fields concerned keep their values.
    return true;
}

}  // namespace core
