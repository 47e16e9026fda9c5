#pragma once
// Background music and sound effects, honouring the player's music and sound
// settings. Pooled effects (eSE) get one more source whenever all of theirs
// are playing; fixed effects (eSe_New) have one source each, restarted on
// every play. Clips are "Sounds/<name>" under the asset folder.
#include <map>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/UI.h"

namespace core {

class AudioManager : public engine::SingletonBehaviour<AudioManager> {
public:
    enum class eSE {
        e_trigger_money = 0,
        e_buy_plane = 1,
        e_open_box = 2,
        e_merge_succeed = 3,
        e_begin_run_on_airline = 4,
        e_bank = 5,
        e_small_coin = 6,
        e_congratulations = 7,
        e_firework = 8,
        e_greate_merge = 9,
        Count = 10,
    };
    enum class eSe_New {
        saichehecheng = 0,
        GouMaiDaoJu = 1,
        GouMaiJiNengDian = 2,
        GuanLiYuanShiYongJiNeng = 3,
        NengYuanJieSuoChengGong = 4,
        DaKaiBaoXiang = 5,
        ZaiJuShanChu = 6,
        ChongSheng = 7,
        TianFuXueXi = 8,
        JieSuoSaiDaoHuoDaLu = 9,
        ChuShouGuanLiYuan = 10,
        HuoDeMeiChao = 11,
        ShangChengAnNiu = 12,
        DaoJuAnNiu = 13,
        GuangGaoAnNiu = 14,
        ChongShengAnNiu = 15,
        DaDiTuAnNiu = 16,
        ZhuGuanAnNiu = 17,
        TuiJianGouMaiAnNiu = 18,
        GongChangAnNiu = 19,
        ZuanShiGouMaiJieMianAnNiu = 20,
        SaiDaoGuanLiAnNiu = 21,
        TanXianAnNiu = 22,
        KeYanZhongXinAnNiu = 23,
        ChongWanTanXianAnNiu = 24,
        KaiShiTanXianAnNiu = 25,  // start adventure button
        GuanBiJieMianAnNiu = 26,
        Default_Click_Button = 27,
        Great_Merge = 28,
        Count = 29,
    };

    static AudioManager* s_Instance() { return GetInstance(); }

    // Clip names of the two sound tables and of the music tracks.
    static const std::vector<std::string>& SETable();
    static const std::vector<std::string>& SENewTable();
    static const std::vector<std::string>& BGMTable();
    static std::string ClipName(eSE id);
    static std::string ClipName(eSe_New id);

    std::vector<engine::AudioSource*> m_aryBGM;
    std::vector<engine::AudioSource*> m_arySE_New;
    engine::AudioSource* _audioDefaultClickButton = nullptr;
    engine::AudioSource* _BMG = nullptr;
    std::map<eSE, std::vector<engine::AudioSource*>> m_dicPlayingSE;
    bool m_bBGM = true;
    int m_nMusicIndex = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // What a tap on a button or toggle plays (after the control has acted):
    // the clip of its kind, bound once where the control is made; a control
    // left unbound plays the default click, and a close button (an object
    // named "BtnClose") the close clip. A control whose action plays its own
    // sound is bound to none, so a tap never sounds twice.
    static constexpr const char* kNoClickSound = "-";
    static void BindClickSound(engine::Selectable* control, eSe_New clip);
    static void BindNoClickSound(engine::Selectable* control);
    // The clip a tap on the control plays ("" for none).
    static std::string ClickClipOf(const engine::Selectable& control);
    void PlayClickSound(const engine::Selectable& control);

    // Plays an effect where the event happens, when the scene has an audio
    // manager (and sound is on).
    static void Play(eSE id);
    static void Play(eSe_New id);

    void ToggleBMG();
    void PlaySE(eSE id);
    void PlaySE_New(eSe_New eType);
    void PlayDefaultClick();
    void OnClickButton_ChangeMusic();

    int PooledSourceCount(eSE id) const;

private:
    engine::AudioSource* MakeSource(const std::string& name, const std::string& clip, bool music, bool loop);
    int m_nMusicSub = -1;
};

}  // namespace core
