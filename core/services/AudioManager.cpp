/*
 * Turns sound ids into clips and plays them through audio sources made as children of this
 * manager's object. Awake builds the music tracks and one source per eSe_New id, hooks the button
 * taps and subscribes to the music setting; sources for eSE ids are made on first use in PlaySE.
 * The enum values index the name tables and the source lists directly, so their order must match.
 * A tap travels from the control's stored name through ClickClipOf and PlayClickSound back to an
 * id, and then to the same play methods game events use.
 */
#include "core/services/AudioManager.h"

#include "core/boot/Controllers.h"
#include "core/services/SettingsController.h"
#include "engine/Log.h"

namespace core {

// Entry i belongs to the eSE of value i, and PlaySE checks its index against eSE::Count alone, so
// the table needs at least that many names.
const std::vector<std::string>& AudioManager::SETable() {
    static const std::vector<std::string> s = {
        "e_trigger_money", "e_buy_plane",  "e_open_box",       "e_merge_succeed", "e_begin_run_on_airline",
        "e_bank",          "e_small_coin", "e_congratulations", "e_firework",      "e_greate_merge",
    };
    return s;
}

// Awake reads this table for each value below eSe_New::Count, so a new id needs its name at the
// same position here.
const std::vector<std::string>& AudioManager::SENewTable() {
    static const std::vector<std::string> s = {
        "saichehecheng",       "GouMaiDaoJu",       "GouMaiJiNengDian",     "GuanLiYuanShiYongJiNeng",
        "NengYuanJieSuoChengGong", "DaKaiBaoXiang", "ZaiJuShanChu",         "ChongSheng",
        "TianFuXueXi",         "JieSuoSaiDaoHuoDaLu", "ChuShouGuanLiYuan",  "HuoDeMeiChao",
        "ShangChengAnNiu",     "DaoJuAnNiu",        "GuangGaoAnNiu",        "ChongShengAnNiu",
        "DaDiTuAnNiu",         "ZhuGuanAnNiu",      "TuiJianGouMaiAnNiu",   "GongChangAnNiu",
        "ZuanShiGouMaiJieMianAnNiu", "SaiDaoGuanLiAnNiu", "TanXianAnNiu",   "KeYanZhongXinAnNiu",
        "ChongWanTanXianAnNiu", "KaiShiTanXianAnNiu", "GuanBiJieMianAnNiu", "Default_Click_Button",
        "Great_Merge",
    };
    return s;
}

const std::vector<std::string>& AudioManager::BGMTable() {
    static const std::vector<std::string> s = {"bgm_main", "bgm_second"};
    return s;
}

// Gives "" for an id outside the table, Count included. For example e_bank is 5 and gives
// "Sounds/e_bank".
std::string AudioManager::ClipName(eSE id) {
    int i = static_cast<int>(id);
    return i >= 0 && i < (int)SETable().size() ? "Sounds/" + SETable()[i] : "";
}

std::string AudioManager::ClipName(eSe_New id) {
    int i = static_cast<int>(id);
    return i >= 0 && i < (int)SENewTable().size() ? "Sounds/" + SENewTable()[i] : "";
}

// Only sets the source up; starting it is left to the caller.
engine::AudioSource* AudioManager::MakeSource(const std::string& name, const std::string& clip, bool music,
                                              bool loop) {
    engine::GameObject* go = engine::GameObject::Create(name, gameObject());
    auto* src = go->AddComponent<engine::AudioSource>();
    src->m_strClip = clip;
    src->m_bMusic = music;
    src->m_bLoop = loop;
    return src;
}

// Stores the bare table name, without "Sounds/", because PlayClickSound compares it with the table
// entries. A null control or an id out of range leaves the binding as it was.
void AudioManager::BindClickSound(engine::Selectable* control, eSe_New clip) {
    int i = static_cast<int>(clip);
    if (control && i >= 0 && i < (int)SENewTable().size()) control->m_strClickSound = SENewTable()[i];
}

void AudioManager::BindNoClickSound(engine::Selectable* control) {
    if (control) control->m_strClickSound = kNoClickSound;
}

// The order matters: the "-" marker is itself a non-empty string, so it has to be ruled out before
// a bound name is returned. The object's name counts only for an unbound control.
std::string AudioManager::ClickClipOf(const engine::Selectable& control) {
    const std::string& bound = control.m_strClickSound;
    if (bound == kNoClickSound) return "";
    if (!bound.empty()) return bound;
    engine::GameObject* go = control.gameObject();
    if (go && go->Name() == "BtnClose") return SENewTable()[static_cast<int>(eSe_New::GuanBiJieMianAnNiu)];
    return SENewTable()[static_cast<int>(eSe_New::Default_Click_Button)];
}

void AudioManager::PlayClickSound(const engine::Selectable& control) {
    std::string clip = ClickClipOf(control);
    if (clip.empty()) return;
    // The name is turned back into an id so that the tap goes through PlaySE_New or PlaySE, which
    // check the sound setting. A name found in both tables would play as the fixed effect.
    const auto& fixed = SENewTable();
    for (size_t i = 0; i < fixed.size(); ++i)
        if (fixed[i] == clip) return PlaySE_New(static_cast<eSe_New>(i));
    const auto& pooled = SETable();
    for (size_t i = 0; i < pooled.size(); ++i)
        if (pooled[i] == clip) return PlaySE(static_cast<eSE>(i));
    engine::Log::Warning("AudioManager: no clip " + clip + " for a button, the default click plays");
    PlayDefaultClick();
}

void AudioManager::Play(eSE id) {
    if (AudioManager* a = GetInstance()) a->PlaySE(id);
}

void AudioManager::Play(eSe_New id) {
    if (AudioManager* a = GetInstance()) a->PlaySE_New(id);
}

void AudioManager::Awake() {
    SingletonBehaviour<AudioManager>::Awake();
    // Taps on every button and toggle of the scene come here (the puzzle's
    // scene has no audio manager and plays its own button sound).
    engine::Selectable::SetClickSoundPlayer([](const engine::Selectable& c) {
        // The instance is looked up at each tap, not captured, so the callback holds no pointer to
        // a manager that may be gone.
        if (AudioManager* a = GetInstance()) a->PlayClickSound(c);
    });
    for (const std::string& name : BGMTable()) m_aryBGM.push_back(MakeSource(name, "Sounds/" + name, true, true));
    _BMG = m_aryBGM.empty() ? nullptr : m_aryBGM[0];
    // Filled in id order, so that m_arySE_New[id] is the source of that id.
    for (int i = 0; i < (int)eSe_New::Count; ++i)
        m_arySE_New.push_back(MakeSource(SENewTable()[i], ClipName(static_cast<eSe_New>(i)), false, false));
    _audioDefaultClickButton = m_arySE_New[static_cast<int>(eSe_New::Default_Click_Button)];
    m_nMusicSub = Controllers::settings().eventOnMusicChanged.Subscribe([this](bool) { ToggleBMG(); }, this);
}

void AudioManager::Start() { ToggleBMG(); }

void AudioManager::OnDestroy() {
    // The handler captures this, so it must be dropped before the object goes away.
    Controllers::settings().eventOnMusicChanged.UnsubscribeOwner(this);
    SingletonBehaviour<AudioManager>::OnDestroy();
}

void AudioManager::ToggleBMG() {
    m_bBGM = Controllers::settings().IsPlayMusic();
    // Without a track the setting is still recorded in m_bBGM.
    if (!_BMG) return;
    if (m_bBGM) _BMG->Play();
    else _BMG->Stop();
}

void AudioManager::PlaySE(eSE id) {
    if (!Controllers::settings().IsPlaySound()) return;
    int i = static_cast<int>(id);
    if (i < 0 || i >= (int)eSE::Count) return;
    // The first play of an id creates its empty list here.
    std::vector<engine::AudioSource*>& lst = m_dicPlayingSE[id];
    for (engine::AudioSource* src : lst) {
        if (!src->IsPlaying()) {
            src->Play();
            return;
        }
    }
    // The suffix is the pool size before the source is added: with two e_bank sources playing, the
    // third is named "e_bank_2". Sources stay in the pool, so it grows to the largest number that
    // had to sound at once.
    engine::AudioSource* src = MakeSource(SETable()[i] + "_" + std::to_string(lst.size()), ClipName(id), false, false);
    lst.push_back(src);
    src->Play();
}

void AudioManager::PlaySE_New(eSe_New eType) {
    if (!Controllers::settings().IsPlaySound()) return;
    int i = static_cast<int>(eType);
    // Checking the list, not the enum, also covers a call before Awake, when the list is still
    // empty.
    if (i < 0 || i >= (int)m_arySE_New.size()) return;
    m_arySE_New[i]->Play();
}

void AudioManager::PlayDefaultClick() {
    if (!Controllers::settings().IsPlaySound() || !_audioDefaultClickButton) return;
    _audioDefaultClickButton->Play();
}

void AudioManager::OnClickButton_ChangeMusic() {
    if (m_aryBGM.empty()) return;
    m_aryBGM[m_nMusicIndex]->Stop();
    // Wraps after the last track: with two tracks, index 1 gives (1 + 1) % 2 = 0.
    m_nMusicIndex = (m_nMusicIndex + 1) % (int)m_aryBGM.size();
    m_aryBGM[m_nMusicIndex]->Play();
}

int AudioManager::PooledSourceCount(eSE id) const {
    // Uses find because operator[] would add an empty pool for an id that was never played.
    auto it = m_dicPlayingSE.find(id);
    return it == m_dicPlayingSE.end() ? 0 : (int)it->second.size();
}

}  // namespace core
