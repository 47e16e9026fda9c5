/*
 * Runs a developer panel over the live game: typed values, buttons and keys become calls on the
 * account, map, field and tutorial objects. Awake reads the setting; with it off, Start builds
 * nothing and Update returns at once. A typical control parses its field strictly, refuses bad
 * text or a missing target, makes one call, then reads the result back and reports it through Say,
 * which feeds the status line, the action list and the log. The coin and talent controls share the
 * planet id kept in m_nPlanetId. Clearing the save takes two steps, a question and a confirmation
 * that works just while the question is visible.
 */
#include "devtools/Cheat.h"

#if LOOPLINE_DEV_TOOLS

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "core/boot/DataManager.h"
#include "core/model/GameDataController.h"
#include "core/model/Models.h"
#include "core/services/AccountSystem.h"
#include "core/services/OrbelMath.h"
#include "core/ui/UIJuHuaMain.h"
#include "core/ui/UIManager.h"
#include "devtools/StrictNumber.h"
#include "devtools/TestScreens.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/UI.h"
#include "engine/Waits.h"
#include "engine/Widgets.h"
#include "field/BoxManager.h"
#include "field/Lot.h"
#include "field/Main.h"
#include "field/StartBelt.h"
#include "field/UIVuvArIruMain.h"
#include "progression/AdministratorManager.h"
#include "progression/ScienceTree.h"
#include "progression/UfoAnimaitonController.h"
#include "progression/UfoManager.h"
#include "tutorial/UIFreshGuideMain.h"
#include "world/District.h"
#include "world/UIBigMapMain.h"
#include "world/MapManager.h"
#include "world/Planet.h"

namespace devtools {

namespace {

// A missing field reads as empty text, so callers need no null check of their own.
std::string FieldText(const engine::ObjectRef<engine::InputField>& f) {
    engine::InputField* field = f.Get();
    return field ? field->GetText() : std::string();
}

// The quotes make an empty or blank entry visible in a message.
std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// Whole amounts show without a fraction, others with the digits they need.
std::string Amount(double v) {
    // Seventeen significant digits tell any two doubles apart: 1500 shows as 1500, but 0.1 as
    // 0.10000000000000001. From 1e17 on the text turns to an exponent.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// Null without a map as well as without a current district, so callers must test the result.
world::District* CurrentTrack() {
    world::MapManager* map = world::MapManager::GetInstance();
    return map ? map->GetCurDistrict() : nullptr;
}

}  // namespace

// ---- settings ---------------------------------------------------------------------------

bool Cheat::DeveloperSettingOn() {
    // Exactly "1" switches the panel on. Another value, "0" included, does not switch it off but
    // leaves the answer to the preference.
    const char* env = std::getenv("LOOPLINE_DEV_PANEL");
    if (env && std::strcmp(env, "1") == 0) return true;
    return engine::Preferences::GetInt("dev_panel", 0) == 1;
}

// A non-empty environment variable wins over the preference; an empty one counts as unset. The
// address is looked up at each call, so a change is picked up by the next refresh or upload.
std::string Cheat::UploadEndpoint() {
    if (const char* env = std::getenv("LOOPLINE_DEV_UPLOAD_URL"); env && *env) return env;
    return engine::Preferences::GetString("dev_upload_url", "");
}

// ---- lifecycle ---------------------------------------------------------------------------

void Cheat::Awake() {
    SingletonBehaviour::Awake();
    // Start, Update and OnClick_Open go by this copy, so they do not notice a setting changed
    // while the game runs.
    _isCanShowPanel = DeveloperSettingOn();
}

void Cheat::Start() {
    // With the setting off nothing of the panel exists: no hidden button, no
    // panel, no test screens.
    if (!_isCanShowPanel) return;
    BuildPanel();
    BuildHiddenButton();
    // Comes after the building steps, so that the upload button and its text get their first
    // state.
    RefreshUploadControl();
}

// Stops a running upload and empties the reference that Main holds to the debug buttons, so
// neither outlives the panel. The base class is called last, after this object's own cleanup.
void Cheat::OnDestroy() {
    m_upload.Cancel();
    if (field::Main* main = field::Main::GetInstance()) main->_containerDebugButtons = {};
    SingletonBehaviour::OnDestroy();
}

void Cheat::Update() {
    if (!_isCanShowPanel) return;
    // A true from Poll is taken as the end of an upload. The outcome is logged as a warning unless
    // it begins with "HTTP 2": "HTTP 204" is plain information, "HTTP 404" a warning.
    if (m_upload.Poll()) {
        Say("upload " + m_upload.LastOutcome(), !m_upload.LastOutcome().starts_with("HTTP 2"));
        RefreshUploadControl();
    }
    // Catches a text that was put into _txtOfflineDetail without SetOfflineDetail; the comparison
    // leaves an unchanged label alone.
    if (engine::Text* t = _txtOfflineDetailLabel.Get(); t && t->GetText() != _txtOfflineDetail) t->SetText(_txtOfflineDetail);
    ReadKeys();
}

// The keys need the setting but not an open panel: Update calls this whether or not the panel
// shows.
void Cheat::ReadKeys() {
    // Keys typed into a text field are text, not shortcuts.
    if (engine::InputField::Focused()) return;
    using engine::Input;
    using engine::Key;
    // Takes the same path as the panel's button, its check for a free lot included.
    if (Input::GetKeyDown(Key::D)) OnClickButton_DoDrop();
    // The UFO: C shows it, G asks it to leave, P pauses its flight, S resumes it.
    if (Input::GetKeyDown(Key::C) || Input::GetKeyDown(Key::G) || Input::GetKeyDown(Key::P) || Input::GetKeyDown(Key::S)) {
        progression::UfoAnimaitonController* ufo = progression::UfoAnimaitonController::GetInstance();
        if (!ufo) {
            Say("UFO: no UFO on this field", true);
        } else {
            // Separate tests, not a chain: keys that go down in the same frame run in the order C,
            // G, P, S.
            if (Input::GetKeyDown(Key::C)) {
                ufo->Appear();
                Say("UFO appears");
            }
            if (Input::GetKeyDown(Key::G)) {
                ufo->Leave();
                Say("UFO leaves after its pass");
            }
            if (Input::GetKeyDown(Key::P)) {
                ufo->PauseTween();
                Say("UFO flight paused");
            }
            if (Input::GetKeyDown(Key::S)) {
                ufo->StartTween();
                Say("UFO flight resumed");
            }
        }
    }
    if (Input::GetKeyDown(Key::T)) {
        if (field::UIVuvArIruMain* shop = field::UIVuvArIruMain::GetInstance()) {
            if (shop->IsVisible()) shop->CloseVuvArIruMain();
            else shop->OpenVuvArIruMain(-1);
            // Visibility is asked again after the call, so the message tells what the shop did and
            // not what was requested.
            Say(std::string("vehicle shop ") + (shop->IsVisible() ? "opened" : "closed"));
        }
    }
    if (Input::GetKeyDown(Key::J)) {
        core::UIManager* mgr = core::UIManager::GetInstance();
        // No manager, no such window or one of another class leaves this null, and the key does
        // nothing.
        auto* spinner = mgr ? dynamic_cast<core::UIJuHuaMain*>(mgr->GetUI(core::eUIId::juhua_main)) : nullptr;
        if (spinner) {
            if (spinner->IsVisible()) spinner->Close();
            else spinner->Open();
            Say(std::string("waiting spinner ") + (spinner->IsVisible() ? "opened" : "closed"));
        }
    }
}

// Shared report of the controls. `refused` just raises the log level to a warning; it does not
// stop the caller, which has to return by itself.
void Cheat::Say(const std::string& text, bool refused) {
    m_strStatus = text;
    m_lstActions.push_back(text);
    // Removes one line at most per call, the oldest, once the list has grown past 50.
    if (m_lstActions.size() > 50) m_lstActions.erase(m_lstActions.begin());
    if (refused) engine::Log::Warning("Cheat: " + text);
    else engine::Log::Info("Cheat: " + text);
    if (engine::Text* t = _txtStatus.Get()) t->SetText(text);
}

// ---- texts the game writes -------------------------------------------------------------------

void Cheat::SetRecommendDetail(const std::string& text) {
    // Kept besides being shown, so the text is not lost when there is no label.
    m_strRecommendDetail = text;
    if (engine::Text* t = _txtRecommendDetail.Get()) t->SetText(text);
}

void Cheat::SetOfflineDetail(const std::string& text) {
    _txtOfflineDetail = text;
    if (engine::Text* t = _txtOfflineDetailLabel.Get()) t->SetText(text);
}

// A missing toggle counts as off, so without a panel the drops are not held back.
bool Cheat::IfDoNotDropBox() const {
    engine::Toggle* t = _toggleDoNotDropBox.Get();
    return t && t->IsOn();
}

// ---- opening -------------------------------------------------------------------------------

void Cheat::OnClick_Open() {
    if (!_isCanShowPanel) return;
    // Taken afresh at each opening, as the save's id is not followed while the panel is closed.
    m_strUidText = "UID: " + core::Models::GetInstance()->GetSaveFileId();
    if (engine::Text* t = _FileId.Get()) t->SetText(m_strUidText);
    if (engine::GameObject* panel = uiCheatPanel.Get()) {
        panel->SetActive(true);
        // Raises the parent rather than the panel, so that the panel comes after canvases added
        // since the last opening.
        if (engine::GameObject* canvas = panel->Parent()) canvas->SetAsLastSibling();
    }
    RefreshUploadControl();
}

void Cheat::OnClick_Close() {
    if (engine::GameObject* panel = uiCheatPanel.Get()) panel->SetActive(false);
    // Withdraws an open question about the save, or it would still be waiting with its Yes at the
    // next opening.
    OnClickButton_ClearDataCancelled();
}

bool Cheat::IsPanelShowing() const {
    engine::GameObject* panel = uiCheatPanel.Get();
    // Looks at the parents too: a panel that is on under a switched-off canvas does not count as
    // showing.
    return panel && panel->ActiveInHierarchy();
}

bool Cheat::DebugButtonsShowing() const {
    engine::GameObject* c = m_goDebugButtons.Get();
    return c && c->ActiveInHierarchy();
}

// ---- lookups -----------------------------------------------------------------------------------

bool Cheat::PlanetExists(int planetId) const {
    // A true also proves that there is a map and that Find gives an entry; the unlock and enter
    // controls dereference that entry without a test of their own.
    world::MapManager* map = world::MapManager::GetInstance();
    return map && map->GetPlanetDic().Find(planetId) != nullptr;
}

bool Cheat::TrackExists(int trackId) const {
    world::MapManager* map = world::MapManager::GetInstance();
    return map && map->GetTrackDic().Find(trackId) != nullptr;
}

// ---- money and talent points -----------------------------------------------------------------------

void Cheat::OnInputValueChanged_PlanetId() {
    // Runs while the user types. Replacing "12" by "3" may pass through an empty field, which is
    // ignored without a message; other text that does not parse is reported, and the old id stays.
    const std::string text = FieldText(_inputPlanetId);
    std::optional<int32_t> n = ParseWholeNumber(text);
    if (!n && text.empty()) return;  // the field is being retyped
    if (!n) {
        Say("planet id is not a whole number: " + Quoted(text) + ", still " + std::to_string(m_nPlanetId), true);
        return;
    }
    // Stored without asking whether the planet exists; CoinControl and TalentControl check that
    // when they are used.
    m_nPlanetId = *n;
    Say("planet of the coin and talent controls: " + std::to_string(m_nPlanetId));
}

// One amount control: the field read strictly, then the operation on the
// account (or the tree), then what the account holds now.
void Cheat::CoinControl(int planetId, const engine::ObjectRef<engine::InputField>& field,
                        void (core::AccountSystem::*op)(int, double)) {
    // `op` points to a member of the account, so adding, taking and setting coins share this body
    // and its checks.
    const std::string text = FieldText(field);
    std::optional<double> v = ParseNumber(text);
    if (!v) return Say("coins of planet " + std::to_string(planetId) + ": not a number: " + Quoted(text), true);
    // Tested before the account is touched, so an unknown id does not reach it.
    if (!PlanetExists(planetId)) return Say("coins: no planet " + std::to_string(planetId), true);
    core::AccountSystem* acc = core::AccountSystem::GetInstance();
    if (!acc) return;
    (acc->*op)(planetId, *v);
    // The balance is read back, so the message shows what the account made of the amount and not
    // what was typed.
    Say("coins of planet " + std::to_string(planetId) + " now " + Amount(acc->GetCoin(planetId)));
}

// Takes a function where CoinControl takes a member pointer, because SetGreenCash needs a second
// argument that the caller has to fill in.
void Cheat::CashControl(const std::function<void(core::AccountSystem&, double)>& op) {
    const std::string text = FieldText(_inputGreenCash);
    std::optional<double> v = ParseNumber(text);
    if (!v) return Say("cash: not a number: " + Quoted(text), true);
    core::AccountSystem* acc = core::AccountSystem::GetInstance();
    if (!acc) return;
    op(*acc, *v);
    Say("cash now " + Amount(acc->GetGreenCash()));
}

void Cheat::TalentControl(int link, const engine::ObjectRef<engine::InputField>& field,
                          const std::function<void(progression::ScienceTree&, int)>& op) {
    const std::string text = FieldText(field);
    std::optional<int32_t> n = ParseWholeNumber(text);
    if (!n) return Say("talent points of branch " + std::to_string(link) + ": not a whole number: " + Quoted(text), true);
    progression::ScienceTree* tree = progression::ScienceTree::GetInstance();
    // `link` is both the branch and a planet id, so a branch is accepted only if a planet has the
    // same number.
    if (!tree || !PlanetExists(link)) return Say("talent points: no branch " + std::to_string(link), true);
    op(*tree, *n);
    Say("talent points of branch " + std::to_string(link) + " now " + std::to_string(tree->GetTalentPoint(link)));
}

// The amount comes from the track id field: with planet 2 chosen and 500 typed there, this calls
// IncCoin(2, 500). OnClick_EnterDistrict reads the same field as a track id.
void Cheat::OnClick_IncCoin() { CoinControl(m_nPlanetId, _inputTrackId, &core::AccountSystem::IncCoin); }
void Cheat::OnClick_DecCoin() { CoinControl(m_nPlanetId, _inputTrackId, &core::AccountSystem::DecCoin); }
// Field names count from 0 and planets from 1, so _inputCoin0 belongs to planet 1.
void Cheat::OnClick_ModifyCoin_0() { CoinControl(1, _inputCoin0, &core::AccountSystem::SetCoin); }
void Cheat::OnClick_ModifyCoin_1() { CoinControl(2, _inputCoin1, &core::AccountSystem::SetCoin); }
void Cheat::OnClick_ModifyCoin_2() { CoinControl(3, _inputCoin2, &core::AccountSystem::SetCoin); }

void Cheat::OnClick_ModifyGreenCash() {
    CashControl([](core::AccountSystem& a, double v) { a.SetGreenCash(v, core::Def::eUseCashType::none); });
}
void Cheat::OnClick_IncGreenCash() {
    CashControl([](core::AccountSystem& a, double v) { a.IncCash(v); });
}
void Cheat::OnClick_DecGreenCash() {
    CashControl([](core::AccountSystem& a, double v) { a.DecCash(v); });
}

void Cheat::OnClick_IncSkillPoint() {
    // Copied once, so the branch that TalentControl checks and reports is the one the lambda
    // changes.
    const int link = m_nPlanetId;
    TalentControl(link, _inputTrackId, [link](progression::ScienceTree& t, int n) { t.IncTalentPoint(link, n, false); });
}
void Cheat::OnClick_DecSkillPoint() {
    const int link = m_nPlanetId;
    TalentControl(link, _inputTrackId, [link](progression::ScienceTree& t, int n) { t.DecTalentPoint(link, n); });
}

// Handles just the negative case: -1 is refused here, 0 is allowed, and text that is no number
// goes on to TalentControl, which reports it.
void Cheat::SetSkillPointOf(int link, const engine::ObjectRef<engine::InputField>& field) {
    if (std::optional<int32_t> n = ParseWholeNumber(FieldText(field)); n && *n < 0)
        return Say("talent points of branch " + std::to_string(link) + ": no negative count", true);
    TalentControl(link, field, [link](progression::ScienceTree& t, int n) { t.SetSkillPoint(link, n); });
}

void Cheat::OnClick_SetSkillPoint0() { SetSkillPointOf(1, _inputSkillPoint0); }
void Cheat::OnClick_SetSkillPoint1() { SetSkillPointOf(2, _inputSkillPoint1); }
void Cheat::OnClick_SetSkillPoint2() { SetSkillPointOf(3, _inputSkillPoint2); }

// ---- tracks ------------------------------------------------------------------------------------

void Cheat::OnInputValueChanged_SetTrackLevel() {
    // The level is typed into the field that OnInputChanged_UIAnchorIndex reads as well.
    const std::string text = FieldText(_txtUIAnchorIndex);
    std::optional<int32_t> n = ParseWholeNumber(text);
    world::District* track = CurrentTrack();
    if (!n) return Say("track level: not a whole number: " + Quoted(text), true);
    if (!track) return Say("track level: no current track", true);
    // The limit depends on the track, so the track must be known before the range test. With a
    // limit of 30, levels 1 and 30 pass while 0 and 31 are refused.
    const int max = core::DataManager::GetMaxAutomobileLevel(track->GetId());
    if (*n < 1 || *n > max) {
        // Does by hand what Say does, because here the log gets a short fixed error while the
        // panel shows the value and its range.
        engine::Log::Error("invalid track level");
        m_strStatus = "track level " + std::to_string(*n) + " is not within 1 to " + std::to_string(max);
        m_lstActions.push_back(m_strStatus);
        if (engine::Text* t = _txtStatus.Get()) t->SetText(m_strStatus);
        return;
    }
    track->UpdateTrackLevel(*n, false);
    Say("track " + std::to_string(track->GetId()) + " level " + std::to_string(track->GetLevel()));
}

// Writes the number to the log in the game's money format. Text that does not parse is passed over
// in silence, and the status line stays as it is.
void Cheat::OnInputChanged_UIAnchorIndex() {
    std::optional<int32_t> n = ParseWholeNumber(FieldText(_txtUIAnchorIndex));
    if (n) engine::Log::Info("Cheat: " + core::OrbelMath::GetFormatMoney((double)*n, false));
}

void Cheat::OnClick_UnlockDistrict() {
    engine::Dropdown* dp = _dropPlanetId.Get();
    engine::Dropdown* dt = _dropDistrictId.Get();
    world::MapManager* map = world::MapManager::GetInstance();
    if (!dp || !dt || !map) return;
    // Positions to ids: planet p is position p - 1; its k-th track is p * 10 + k.
    const int planet = dp->Value() + 1;
    // Dropdown positions 1 and 2 give planet 2 and track 2 * 10 + 2 + 1 = 23.
    const int track = planet * 10 + dt->Value() + 1;
    if (!PlanetExists(planet)) return Say("unlock: no planet " + std::to_string(planet), true);
    world::Planet* const* p = map->GetPlanetDic().Find(planet);
    // The track must be known to the map and also belong to this planet. `p` can be dereferenced
    // because PlanetExists has just found its entry.
    if (!TrackExists(track) || !(*p)->GetTrackDic().Find(track))
        return Say("unlock: planet " + std::to_string(planet) + " has no track " + std::to_string(track), true);
    map->UnLockDistrict(planet, track);
    world::District* d = map->GetTrackById(track);
    // Asks the track itself, so the message holds even if the call above left it locked.
    Say("unlock track " + std::to_string(track) + (d && d->IsUnlocked() ? ": unlocked" : ": still locked"));
}

void Cheat::OnClick_EnterDistrict() {
    const std::string pt = FieldText(_inputPlanetId), tt = FieldText(_inputTrackId);
    std::optional<int32_t> planet = ParseWholeNumber(pt), track = ParseWholeNumber(tt);
    world::MapManager* map = world::MapManager::GetInstance();
    if (!planet || !track) return Say("enter: not whole numbers: " + Quoted(pt) + ", " + Quoted(tt), true);
    if (!map || !PlanetExists(*planet)) return Say("enter: no planet " + std::to_string(*planet), true);
    world::Planet* const* p = map->GetPlanetDic().Find(*planet);
    // Searched in the planet's own table, so a track that exists on another planet is refused.
    world::District* const* d = (*p)->GetTrackDic().Find(*track);
    if (!d) return Say("enter: planet " + std::to_string(*planet) + " has no track " + std::to_string(*track), true);
    // Entering does not unlock: a locked track has to go through OnClick_UnlockDistrict first.
    if (!(*d)->IsUnlocked()) return Say("enter: track " + std::to_string(*track) + " is locked", true);
    map->EnterDistrict(*planet, *track, false);
    // Read back from the map; 0 in the message stands for no current track.
    world::District* cur = CurrentTrack();
    Say("current track " + std::to_string(cur ? cur->GetId() : 0));
}

void Cheat::OnClick_UnlockPlanet() {
    Say("waiting 5 s...");
    // Tries out the timer and changes no planet: the status appears at once, the log line five
    // seconds later.
    engine::Waits::After(gameObject(), 5.0f, [] { engine::Log::Info("waiting test..."); });
}

void Cheat::OnClickButton_ClearAllAutos() {
    world::District* track = CurrentTrack();
    if (!track) return Say("clear vehicles: no current track", true);
    track->ClearAllAutomobiles();
    Say("vehicles of track " + std::to_string(track->GetId()) + " cleared");
}

// ---- the save -----------------------------------------------------------------------------------

void Cheat::OnClickButton_ClearData() {
    // Asks and deletes nothing. Without a confirm box there is no way on, since
    // OnClickButton_ClearDataConfirmed wants it visible.
    if (engine::GameObject* confirm = _goClearDataConfirm.Get()) {
        confirm->SetActive(true);
        confirm->SetAsLastSibling();
    }
    Say("clear the save? press Yes to delete the save and its backup and quit");
}

bool Cheat::IsClearDataConfirmShowing() const {
    engine::GameObject* c = _goClearDataConfirm.Get();
    return c && c->ActiveInHierarchy();
}

void Cheat::OnClickButton_ClearDataCancelled() {
    // ActiveSelf and not ActiveInHierarchy: OnClick_Close has already switched the panel off, so a
    // box inside it would count as inactive and stay set to show. The test also avoids a "kept"
    // message when nothing was asked.
    if (engine::GameObject* confirm = _goClearDataConfirm.Get(); confirm && confirm->ActiveSelf()) {
        confirm->SetActive(false);
        Say("the save was kept");
    }
}

void Cheat::OnClickButton_ClearDataConfirmed() {
    // A call that arrives without a visible question deletes nothing.
    if (!IsClearDataConfirmShowing()) return;
    // Hidden before the work starts, so a second press finds no question and does not run the
    // deletion again.
    if (engine::GameObject* confirm = _goClearDataConfirm.Get()) confirm->SetActive(false);
    core::GameDataController* gdc = core::GameDataController::GetInstance();
    gdc->RemoveSave();
    // The quit that follows would write the progress of this run back.
    gdc->StopSaving();
    Say("save and backup deleted; the game ends");
    engine::Engine::Get().RequestQuit();
}

// Sets m_strUploadOff, which is both the reason on display and the lock: empty means an upload may
// start. The order of tests decides which reason shows, with a missing address first, then a
// refused one, then a running upload.
void Cheat::RefreshUploadControl() {
    const std::string url = UploadEndpoint();
    std::string why;
    if (url.empty()) m_strUploadOff = "no upload address: set the preference \"dev_upload_url\"";
    else if (!engine::http::IsPostableUrl(url, why)) m_strUploadOff = "upload address refused: " + why;
    else if (m_upload.Running()) m_strUploadOff = "uploading...";
    else m_strUploadOff.clear();
    if (engine::Button* b = _btnUploadSave.Get()) b->SetInteractable(m_strUploadOff.empty());
    if (engine::Text* t = _txtUploadState.Get()) {
        // When ready, names the target until there is an outcome, and from then on the last
        // outcome.
        if (!m_strUploadOff.empty()) t->SetText(m_strUploadOff);
        else t->SetText(m_upload.LastOutcome().empty() ? "to " + engine::http::UrlForLog(url) : "last: " + m_upload.LastOutcome());
    }
}

void Cheat::OnClickButton_UploadSave() {
    // The address may have changed since the button was last set, so the lock is worked out again
    // before it is trusted.
    RefreshUploadControl();
    if (!m_strUploadOff.empty()) return Say("upload: " + m_strUploadOff, true);
    core::Models* models = core::Models::GetInstance();
    std::string why;
    // Start can still refuse; it then leaves its reason in `why`, and nothing is reported as
    // uploading.
    if (!m_upload.Start(UploadEndpoint(), models->GetSaveFileId(), models->GetJsonText(), why))
        return Say("upload: " + why, true);
    Say("uploading the save...");
    // Refreshed a second time so that the button locks while the upload runs; Update unlocks it
    // when Poll reports the end.
    RefreshUploadControl();
}

// ---- toggles and groups ---------------------------------------------------------------------------

void Cheat::OnToggleValueChanged_ShowDebugInfo() {
    engine::Toggle* t = _toggleShowDebugInfo.Get();
    // A missing toggle counts as off, here and in the other toggle handlers.
    m_bShowDebugInfo = t && t->IsOn();
}

void Cheat::OnToggleValueChanged_ShowRecommendDetail() {
    engine::Toggle* t = _toggleShowRecommendDetail.Get();
    if (engine::GameObject* g = _groupRecommendDetail.Get()) g->SetActive(t && t->IsOn());
}

void Cheat::OpenOfflineDetailPannel() {
    if (engine::GameObject* g = _subpanelOfflineDetail.Get()) g->SetActive(true);
}

void Cheat::CloseOfflineDetailPannel() {
    if (engine::GameObject* g = _subpanelOfflineDetail.Get()) g->SetActive(false);
}

void Cheat::OnDropValueChanged_DoNotDrop() {
    field::BoxManager* boxes = field::BoxManager::GetInstance();
    if (!boxes) return;
    // The toggle says "do not drop" and the manager stores the opposite, hence the negation:
    // toggle on gives m_bDropEnabled false.
    boxes->m_bDropEnabled = !IfDoNotDropBox();
    Say(std::string("timed box drops ") + (boxes->m_bDropEnabled ? "on" : "off"));
}

void Cheat::OnToggleValueChanged_SubPanelChangeItem() {
    engine::Toggle* t = _toggleSubPanelChangeItem.Get();
    if (engine::GameObject* g = _goSubPanelChangeItem.Get()) g->SetActive(t && t->IsOn());
}

void Cheat::OnClickButton_ChangeItem() {
    const std::string id = FieldText(_inputItemId), num = FieldText(_inputItemNum);
    std::optional<int32_t> nId = ParseWholeNumber(id);
    std::optional<double> nNum = ParseNumber(num);
    if (!nId || !nNum) return Say("item: not numbers: " + Quoted(id) + ", " + Quoted(num), true);
    Say("item " + std::to_string(*nId) + " x " + Amount(*nNum) + " read; items are not changed here");
}

// ---- the field ---------------------------------------------------------------------------------

void Cheat::OnClickButton_ReArrangeLots() {
    const std::string text = FieldText(_inputLotNum);
    std::optional<int32_t> n = ParseWholeNumber(text);
    if (!n) return Say("lots: not a whole number: " + Quoted(text), true);
    // Both ends are allowed, so 0 lots is a valid layout. The message spells the limit out as 14
    // and has to be changed along with MAX_LOTS.
    if (*n < 0 || *n > MAX_LOTS) return Say("lots: " + std::to_string(*n) + " is not within 0 to 14", true);
    field::ParkingLotManager* lots = field::ParkingLotManager::GetInstance();
    if (!lots) return;
    lots->ReArrangeLots(*n);
    Say("lots laid out: " + std::to_string(lots->GetCurLotNum()));
}

void Cheat::OnClickButton_ReArrangeStartBelt() {
    const std::string text = FieldText(_inputStartArrowNum);
    std::optional<int32_t> n = ParseWholeNumber(text);
    if (!n) return Say("belt arrows: not a whole number: " + Quoted(text), true);
    if (*n < 0) return Say("belt arrows: no negative count", true);
    field::StartBelt* belt = field::StartBelt::GetInstance();
    if (!belt) return;
    // Too large a count is cut to MAX_START_ARROWS, whereas a negative one was refused above. 0
    // passes through and is reported as the configured layout, not as an empty belt.
    const int count = std::min<int>(*n, MAX_START_ARROWS);
    belt->ReArrangeArrow(count);
    Say("belt arrows laid out: " + (count == 0 ? std::string("as configured") : std::to_string(count)));
}

void Cheat::OnClickButton_DoDrop() {
    field::BoxManager* boxes = field::BoxManager::GetInstance();
    field::Main* main = field::Main::GetInstance();
    if (!boxes || !main) return;
    // Asked first, so that a full field gives a message and DoDrop is not called.
    if (!main->GetAvailableLot(false)) return Say("drop: no free lot", true);
    boxes->DoDrop(false, -1, -1);
    Say("box dropped");
}

// ---- features that have their own controls ------------------------------------------------------

void Cheat::OnClickButton_BeginUfoWander() {
    // The buttons act through UfoManager, while the keys in ReadKeys drive UfoAnimaitonController
    // directly.
    progression::UfoManager* ufo = progression::UfoManager::GetInstance();
    if (!ufo) return Say("UFO: no UFO on this field", true);
    ufo->Come();
    Say("UFO comes");
}

void Cheat::OnClickButton_EndUfoWander() {
    progression::UfoManager* ufo = progression::UfoManager::GetInstance();
    if (!ufo) return Say("UFO: no UFO on this field", true);
    // Only the leave request: the UFO finishes its pass first.
    ufo->Go(false);
    Say("UFO leaves after its pass");
}
void Cheat::OnInputValueChanged_GuideTest() {
    const std::string text = FieldText(_inputGuideTest);
    std::optional<double> r = ParseNumber(text);
    if (!r) return Say("spotlight radius: not a number: " + Quoted(text), true);
    // Zero passes; just a negative radius is refused, before the overlay is looked up.
    if (*r < 0) return Say("spotlight radius: no negative radius", true);
    tutorial::UIFreshGuideMain* guide = tutorial::UIFreshGuideMain::GetInstance();
    if (!guide) return Say("spotlight: no tutorial overlay", true);
    // Redrawn at the overlay's current target with the radius typed.
    guide->Test_UpdateSpotLightCircle((float)*r);
    char where[64];
    // The position is rounded to whole units for reading, and snprintf cuts the text if it would
    // not fit the buffer.
    std::snprintf(where, sizeof where, " at (%.0f, %.0f)", guide->m_vecThingPos.x, guide->m_vecThingPos.y);
    // The circle is redrawn on a hidden overlay too; the message says so, since nothing would be
    // seen.
    Say("spotlight radius " + Amount(*r) + where + (guide->IsVisible() ? "" : "; the overlay is hidden"));
}
void Cheat::OnClickButton_TestTemp() {
    core::UIManager* mgr = core::UIManager::GetInstance();
    auto* map = mgr ? mgr->GetUI<world::UIBigMapMain>(core::eUIId::bigmap_main) : nullptr;
    // Tested before the panel closes, so that a missing window leaves the panel open with the
    // message on it.
    if (!map) return Say("big map: no big map window", true);
    // The big map is a window of the game: the panel steps aside.
    OnClick_Close();
    map->OpenBigMap();
    Say("big map open");
}

// ---- administrators ------------------------------------------------------------------------------

void Cheat::OnClickButton_TestAdminBuy() {
    // A hundred real hires on the current track (they spend its planet's
    // coins), traced to the log; only from the open panel.
    if (!IsPanelShowing()) return;
    progression::AdministratorManager* admins = progression::AdministratorManager::GetInstance();
    if (!admins) return Say("test hire: no administrators on this track", true);
    // Tries can fail, so the hires are counted as a difference: 3 before and 10 after are reported
    // as 7.
    const int before = admins->GetCurNum();
    admins->TestBuy();
    Say("test hire: " + std::to_string(admins->GetCurNum() - before) + " hired in " +
        std::to_string(progression::AdministratorManager::TEST_BUY_COUNT) + " tries (trace in the log)");
}

// ---- little things ---------------------------------------------------------------------------------

void Cheat::OnSliderValueChange_VibrateAmount() {
    engine::Slider* s = _sliderVibrateAmount.Get();
    if (!s) return;
    // The cast drops the fraction: 7.9 becomes 7. The value is stored and shown here; nothing
    // vibrates.
    m_lVibrateAmount = (int64_t)s->Value();
    if (engine::Text* t = _txtVibrateAmount.Get()) t->SetText("震动强度：" + std::to_string(m_lVibrateAmount));
}

void Cheat::OnClick_Up() {
    core::UIManager* mgr = core::UIManager::GetInstance();
    engine::CanvasScaler* scaler = mgr ? mgr->GetCanvasScaler() : nullptr;
    if (!scaler) return;
    // Each press adds one unit to the height and keeps the width: 1920 becomes 1921. m_vScratch is
    // overwritten before it is read, here and in OnClick_Right, so nothing carries over between
    // the two.
    m_vScratch = {scaler->m_vReferenceResolution.x, scaler->m_vReferenceResolution.y + 1, 0};
    scaler->m_vReferenceResolution = {m_vScratch.x, m_vScratch.y};
    Say("interface reference height " + std::to_string((int)m_vScratch.y));
}

void Cheat::OnClick_Right() {
    engine::GameObject* target = m_goNudgeTarget.Get();
    if (!target) return;
    m_vScratch = target->GetTransform().LocalPosition();
    // Presses add up, since each starts from the target's current position. The step is in local
    // units, so it follows the parent's scale and turn.
    m_vScratch.x += NUDGE_STEP;
    target->GetTransform().SetLocalPosition(m_vScratch);
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", m_vScratch.x, m_vScratch.y, m_vScratch.z);
    if (engine::Text* t = _txtDebugInfo.Get()) t->SetText(buf);
}

// ---- test screens -----------------------------------------------------------------------------------

void Cheat::OnClickButton_OpenAdsTest() {
    // Without a window from TestScreens the button does nothing and reports nothing.
    if (UIAdsTest* w = TestScreens::AdsTest()) {
        w->OpenAdsTest();
        Say("UIAdsTest open");
    }
}

void Cheat::OnClickButton_OptimizeTest() {
    const int made = TestScreens::RunOptimizeTest();
    // A result of 0 is reported as the removal of the test vehicles.
    Say("OptimizeTest: " + std::to_string(made) + " test vehicles at the origin" + (made == 0 ? " removed" : ""));
}

void Cheat::OnClickButton_PayTest() {
    // A false is reported as a missing store row; a true means that the test ran and left its own
    // message.
    if (!TestScreens::RunPayTest()) Say("PayTest: no store row", true);
    else Say("PayTest: paid nothing, see the message");
}

void Cheat::OnClickButton_OpenSceneTest() {
    // The browser shows on the field: the panel steps aside until it closes.
    OnClick_Close();
    TestScreens::OpenSceneTest();
    Say("TestSceneManager open");
}

void Cheat::OnClickButton_PlaneTriggerTest() {
    // Closing the panel also withdraws an open question about the save.
    OnClick_Close();
    TestScreens::RunPlaneTriggerTest();
    Say("PLaneTrigger: a test object passes the trigger");
}

}  // namespace devtools

#endif  // LOOPLINE_DEV_TOOLS
