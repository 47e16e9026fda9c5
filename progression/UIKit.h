#pragma once
// Small building and setting helpers shared by the progression windows.
#include <string>

#include "core/ui/UIBase.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/UI.h"

namespace progression::uikit {

using engine::Color;
using engine::TextAnchor;
using engine::UIFactory;

inline void SetText(const engine::ObjectRef<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.Get()) text->SetText(s);
}
inline void SetActive(const engine::ObjectRef<engine::GameObject>& g, bool b) {
    if (engine::GameObject* o = g.Get()) o->SetActive(b);
}
template <class T>
inline void SetActiveOf(const engine::ObjectRef<T>& c, bool b) {
    if (T* o = c.Get()) o->gameObject()->SetActive(b);
}
template <class T>
inline bool IsActiveOf(const engine::ObjectRef<T>& c) {
    T* o = c.Get();
    return o && o->gameObject()->ActiveSelf();
}
inline void SetSprite(const engine::ObjectRef<engine::Image>& i, engine::SpritePtr s) {
    if (engine::Image* img = i.Get()) img->SetSprite(std::move(s));
}
inline engine::Text* CaptionOf(engine::Button* b) {
    engine::GameObject* cap = b ? b->gameObject()->Find("Text") : nullptr;
    return cap ? cap->GetComponent<engine::Text>() : nullptr;
}
// A picture that catches no touch.
inline engine::Image* Picture(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                              const std::string& sprite = "", Color color = Color::White()) {
    engine::Image* img =
        UIFactory::CreateImage(name, parent, pos, size, color, sprite.empty() ? nullptr : engine::Resources::LoadSprite(sprite));
    img->m_bRaycastTarget = false;
    return img;
}
inline engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                           int fontSize, TextAnchor align = TextAnchor::MiddleCenter, Color color = Color::White(),
                           bool bold = false) {
    engine::Text* t = UIFactory::CreateText(name, parent, pos, size, "", fontSize, align, color);
    t->m_bBold = bold;
    return t;
}
// A button with a drawn face (its flat colour stays when the picture is missing).
inline engine::Button* SkinnedButton(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                     engine::Vec2 size, Color fallback, const std::string& sprite, int fontSize = 40) {
    engine::Button* b = UIFactory::CreateButton(name, parent, pos, size, fallback, "", fontSize);
    core::UIBase::SkinButton(b, sprite);
    if (engine::Text* cap = CaptionOf(b)) cap->m_bBold = true;
    return b;
}
inline engine::Button* CloseButton(engine::GameObject* parent, engine::Vec2 pos, float size = 120) {
    engine::Button* b = UIFactory::CreateButton("BtnClose", parent, pos, {size, size}, Color::FromRgb(0xC0392B), "X", 56);
    core::UIBase::SkinButton(b, "Res/Common/btn_close");
    return b;
}
// Remembers where a rect pinned to an edge of its window belongs: a window is
// built on the design canvas and then stretched over the window container,
// which leaves such rects off their edge, so the window puts them back when
// it starts (PlaceEdgeGroups), as its screen fit.
class EdgeAnchor : public engine::Behaviour {
public:
    engine::Vec2 m_vAnchored{0, 0};
};
inline void SetEdgePosition(engine::GameObject* g, engine::Vec2 anchored) {
    if (!g) return;
    auto* ea = g->GetComponent<EdgeAnchor>();
    if (!ea) ea = g->AddComponent<EdgeAnchor>();
    ea->m_vAnchored = anchored;
    if (auto* rt = g->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition(anchored);
}
inline void PlaceEdgeGroups(engine::GameObject* container) {
    if (!container) return;
    for (int i = 0; i < container->ChildCount(); ++i) {
        engine::GameObject* g = container->Child(i);
        if (auto* ea = g->GetComponent<EdgeAnchor>())
            if (auto* rt = g->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition(ea->m_vAnchored);
    }
}
// A rect pinned to the top of its parent (pivot at its top edge).
inline engine::GameObject* TopGroup(const std::string& name, engine::GameObject* parent, float height, float width = 1080,
                                    float fromTop = 0) {
    engine::GameObject* g = UIFactory::CreateRect(name, parent, {0, 0}, {width, height}, {0.5f, 1}, {0.5f, 1});
    if (auto* rt = g->GetComponent<engine::RectTransform>()) rt->SetPivot({0.5f, 1});
    SetEdgePosition(g, {0, -fromTop});
    return g;
}
// A rect pinned to the bottom of its parent (pivot at its bottom edge).
inline engine::GameObject* BottomGroup(const std::string& name, engine::GameObject* parent, float width, float height,
                                       float fromBottom = 0) {
    engine::GameObject* g = UIFactory::CreateRect(name, parent, {0, 0}, {width, height}, {0.5f, 0}, {0.5f, 0});
    if (auto* rt = g->GetComponent<engine::RectTransform>()) rt->SetPivot({0.5f, 0});
    SetEdgePosition(g, {0, fromBottom});
    return g;
}
inline void SetRectSize(engine::GameObject* g, engine::Vec2 size) {
    if (!g) return;
    if (auto* rt = g->GetComponent<engine::RectTransform>()) rt->SetSize(size);
}
inline engine::Vec2 RectSize(engine::GameObject* g) {
    auto* rt = g ? g->GetComponent<engine::RectTransform>() : nullptr;
    return rt ? rt->Size() : engine::Vec2{0, 0};
}

}  // namespace progression::uikit
