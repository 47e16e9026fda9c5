/*
 * Shows one message at a time, either as a toast that holds, rises and disappears, or as a yes/no
 * box that waits for a button. Messages arrive through the NotificationCenter event subscribed in
 * Start or by a direct ShowMsg call, and the kind picks the branch. Both groups share one window,
 * so the code that hides the window has to consider what else is on it. Follow-up actions for OK
 * live in a static table keyed by kind, apart from any window instance.
 */
#include "core/ui/UIMsgBox.h"

#include "core/config/Configures.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/UI.h"

namespace core {

namespace {
// The message window draws above the root canvas of the windows (10) and the
// loading bar (40).
constexpr int kSortingOrder = 50;
}  // namespace

// The map is built on the first call, so a handler can be registered before any message window
// exists.
std::map<int, std::function<void()>>& UIMsgBox::YesHandlers() {
    static std::map<int, std::function<void()>> s;
    return s;
}

// A second handler for the same kind replaces the first, and an empty function removes the entry.
void UIMsgBox::SetYesHandler(eCallBackEventType eType, std::function<void()> fn) {
    if (fn)
        YesHandlers()[(int)eType] = std::move(fn);
    else
        YesHandlers().erase((int)eType);
}

void UIMsgBox::ClearYesHandlers() { YesHandlers().clear(); }

void UIMsgBox::Awake() {
    s_Instance = this;
    SetVisible(false, true);
}

// Toasts depend on this having run, because the resting position recorded at the end is the start
// point of each toast motion.
void UIMsgBox::Start() {
    UIBase::Start();
    if (NotificationCenter* nc = NotificationCenter::GetInstance())
        m_nSub = nc->eventOnMsgBox.Subscribe(
            [this](const std::string& s, eCallBackEventType t, float f) { ShowMsg(s, t, f); }, this);
    if (engine::Text* t = _txtBtnOK.Get()) t->SetText(Configures::GetInfo(10069));
    if (engine::Text* t = _txtBtnCancel.Get()) t->SetText(Configures::GetInfo(10020));
    // The canvas places its root before the first drawing; place it now so the
    // toast's resting world position is final.
    if (engine::GameObject* go = gameObject())
        if (auto* rt = go->GetComponent<engine::RectTransform>())
            if (engine::Canvas* cv = rt->RootCanvas()) cv->UpdateRootRect();
    if (engine::GameObject* g = _containerOnlyOk.Get()) _containerOKPos = g->GetTransform().Position();
}

// The subscription captures this, so it is dropped by owner before the object goes. The instance
// pointer is cleared only if it still points here, which keeps a window that woke later
// registered.
void UIMsgBox::OnDestroy() {
    if (NotificationCenter* nc = NotificationCenter::GetInstance()) nc->eventOnMsgBox.UnsubscribeOwner(this);
    if (s_Instance == this) s_Instance = nullptr;
}

void UIMsgBox::Update() {
    if (m_fTimeElapse > 0) {
        m_fTimeElapse -= engine::Time::DeltaTime();
        // Clamps the last step: 0.01 s left minus a 0.016 s frame would give -0.006 and becomes 0.
        // Reaching 0 closes nothing here.
        if (m_fTimeElapse < 0) m_fTimeElapse = 0;
    }
}

bool UIMsgBox::IsYesNoShowing() const {
    engine::GameObject* g = _containerYesNo.Get();
    return m_bVisible && g && g->ActiveSelf();
}

engine::Button* UIMsgBox::GetButtonYes() const { return _btnYes.Get(); }

// The yes/no group is switched off first, so a toast arriving over an open question takes the
// question away and resets the stored kind to none. fTotalTime matters only for yes/no messages.
void UIMsgBox::ShowMsg(const std::string& szMsg, eCallBackEventType eType, float fTotalTime) {
    m_eType = eType;
    if (engine::GameObject* g = _containerYesNo.Get()) g->SetActive(false);
    SetVisible(true, false);
    SetAsLastSibling();
    if (eType == eCallBackEventType::none) {
        if (engine::Text* t = _txtMsgYesNo.Get()) t->SetText("");
        if (engine::Text* t = _txtMsgOnlyOk.Get()) t->SetText(szMsg);
        RunToast();
    } else {
        if (engine::GameObject* g = _containerYesNo.Get()) g->SetActive(true);
        // A toast still in motion keeps its strip on screen, so its text is blanked to leave the
        // question as the only message.
        if (engine::Text* t = _txtMsgOnlyOk.Get()) t->SetText("");
        if (engine::Text* t = _txtMsgYesNo.Get()) t->SetText(szMsg);
        m_fTimeElapse = fTotalTime;
    }
}

void UIMsgBox::RunToast() {
    // A running toast goes on with its own timing, now showing the new text.
    if (_msgTween) return;
    engine::GameObject* grp = _containerOnlyOk.Get();
    if (!grp) return;
    grp->SetActive(true);
    // The tween writes through a reference that is checked on each step, so a destroyed group is
    // skipped.
    engine::ObjectRef<engine::GameObject> ref(grp);
    auto write = [ref](engine::Vec3 v) {
        if (engine::GameObject* g = ref.Get()) g->GetTransform().SetPosition(v);
    };
    // Starting from the recorded position, not the current one, keeps repeated toasts from
    // drifting upwards.
    engine::Vec3 from = _containerOKPos;
    engine::Vec3 to = from + engine::Vec3{0, kToastRise, 0};
    auto seq = engine::Sequence::Create(grp);
    // Both ends are equal, so this step only holds the strip still for 1.0 s; the 40 unit rise
    // then takes 0.8 s, 1.8 s in total.
    seq->Append(engine::Tween::Value(grp, from, from, kToastHoldTime, write)->SetEase(engine::Ease::OutCubic));
    seq->Append(engine::Tween::Value(grp, from, to, kToastRiseTime, write)->SetEase(engine::Ease::Linear));
    seq->SetId(kTweenKey);
    seq->OnComplete([this] { EndToast(); });
    // A non-null value marks a toast as running and makes RunToast return early until EndToast
    // resets it.
    _msgTween = seq;
}

void UIMsgBox::EndToast() {
    if (engine::GameObject* g = _containerOnlyOk.Get()) {
        g->GetTransform().SetPosition(_containerOKPos);
        g->SetActive(false);
    }
    // A yes/no box opened while the toast ran stays until it is answered:
    // only a window showing nothing but the toast is hidden.
    if (!IsYesNoShowing()) SetVisible(false, false);
    _msgTween.reset();
    engine::Log::Info("Circle move completed");
}

void UIMsgBox::OnClickButton_Ok() {
    eCallBackEventType type = m_eType;
    // Closing comes before the handler, so a message that the handler itself shows is not hidden
    // again by this click.
    CloseMsg();
    if (type == eCallBackEventType::none) return;
    auto it = YesHandlers().find((int)type);
    if (it != YesHandlers().end() && it->second) {
        auto fn = it->second;  // the handler may replace itself
        fn();
    }
}

void UIMsgBox::OnClickButton_Cancel() { CloseMsg(); }

void UIMsgBox::CloseMsg() {
    if (engine::GameObject* g = _containerYesNo.Get()) g->SetActive(false);
    SetVisible(false, false);
}

// With a parent, the window's root object is returned; without one, the new canvas that holds it
// is returned.
engine::GameObject* UIMsgBox::BuildTemplate(engine::GameObject* parent) {
    engine::GameObject* host = parent;
    if (!host) {
        host = engine::UIFactory::CreateCanvas("UI_MsgBox_Canvas", kSortingOrder);
    }
    UIMsgBox* w = BuildWindow<UIMsgBox>("UI_MsgBox", "UIMsgBox", host, true);
    engine::GameObject* c = w->_containerUI.Get();

    // Toast: a dark strip with the message, a little above the centre;
    // opaque, so no title of the window under it reads through the message.
    engine::Image* toast = engine::UIFactory::CreateImage("ContainerOnlyOk", c, {0, 160}, {900, 150},
                                                          engine::Color(0.08f, 0.1f, 0.16f, 1.0f));
    toast->m_bRaycastTarget = false;
    engine::Text* toastText = engine::UIFactory::CreateText("TxtMsg", toast->gameObject(), {0, 0}, {860, 130}, "", 44,
                                                            engine::TextAnchor::MiddleCenter, engine::Color::White());
    toast->gameObject()->SetActive(false);
    w->_containerOnlyOk = toast->gameObject();
    w->_txtMsgOnlyOk = toastText;

    // Yes/no box: dimmed backdrop, panel, message, OK and Cancel.
    engine::GameObject* yesNo = CreateStretchedChild("ContainerYesNo", c);
    CreateBackdrop(yesNo, 0.55f);
    engine::Image* panel = CreatePanel("Panel", yesNo, 880, 560);
    engine::Text* msg = engine::UIFactory::CreateText("TxtMsg", panel->gameObject(), {0, 80}, {800, 300}, "", 44,
                                                      engine::TextAnchor::MiddleCenter, engine::Color::White());
    // The button centres are 400 apart and each is 320 wide, which leaves a gap of 80.
    engine::Button* ok = engine::UIFactory::CreateButton("BtnOk", panel->gameObject(), {-200, -180}, {320, 120},
                                                         engine::Color::FromRgb(0x3C9A50), "", 44);
    engine::Button* cancel = engine::UIFactory::CreateButton("BtnCancel", panel->gameObject(), {200, -180}, {320, 120},
                                                             engine::Color::FromRgb(0x8A3B3B), "", 44);
    SkinButton(ok, "Res/Common/green_button_bg");
    SkinButton(cancel, "Res/Common/btn_gray");
    ok->eventOnClick.Subscribe([w] { w->OnClickButton_Ok(); });
    cancel->eventOnClick.Subscribe([w] { w->OnClickButton_Cancel(); });
    w->_containerYesNo = yesNo;
    w->_txtMsgYesNo = msg;
    w->_btnYes = ok;
    w->_btnNo = cancel;
    // The labels are created empty and found here inside the buttons; Start fills them from the
    // configured texts.
    w->_txtBtnOK = ok->gameObject()->GetComponentInChildren<engine::Text>(true);
    w->_txtBtnCancel = cancel->gameObject()->GetComponentInChildren<engine::Text>(true);
    yesNo->SetActive(false);
    return parent ? w->gameObject() : host;
}

// A builder already registered under the path is kept. The default one returns a canvas when there
// is no parent, so the component is searched for in the children too, inactive ones included.
UIMsgBox* UIMsgBox::Create() {
    if (!engine::Resources::HasTemplate(TEMPLATE_PATH)) engine::Resources::RegisterTemplate(TEMPLATE_PATH, &BuildTemplate);
    engine::GameObject* go = engine::Resources::Instantiate(TEMPLATE_PATH, nullptr);
    if (!go) return nullptr;
    UIMsgBox* w = go->GetComponent<UIMsgBox>();
    if (!w) w = go->GetComponentInChildren<UIMsgBox>(true);
    return w;
}

}  // namespace core
