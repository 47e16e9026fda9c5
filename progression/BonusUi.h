#pragma once
// Building and setting helpers shared by the UFO, task and adventure windows:
// the progression windows' kit, with setters that leave an unchanged text or
// state alone (these windows refresh every second) and pictures that are
// left empty where none was drawn.
#include <string>

#include "core/ui/UIBase.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "progression/UIKit.h"

namespace progression::bonusui {

using engine::Color;
using engine::TextAnchor;
using engine::UIFactory;
using uikit::CaptionOf;
using uikit::CloseButton;
using uikit::SetRectSize;
using uikit::SkinnedButton;

inline void SetText(const engine::ObjectRef<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.Get())
        if (text->GetText() != s) text->SetText(s);
}
inline void SetActive(const engine::ObjectRef<engine::GameObject>& g, bool b) {
    if (engine::GameObject* o = g.Get())
        if (o->ActiveSelf() != b) o->SetActive(b);
}
template <class T>
inline void SetActiveOf(const engine::ObjectRef<T>& c, bool b) {
    if (T* o = c.Get())
        if (o->gameObject()->ActiveSelf() != b) o->gameObject()->SetActive(b);
}
template <class T>
inline bool IsActiveOf(const engine::ObjectRef<T>& c) {
    T* o = c.Get();
    return o && o->gameObject()->ActiveInHierarchy();
}
// The picture at a path, or none when it was never drawn.
inline engine::SpritePtr Sprite(const std::string& path) {
    return engine::Resources::SpriteFileExists(path) ? engine::Resources::LoadSprite(path) : nullptr;
}
// A picture that catches no touch.
inline engine::Image* Picture(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                              const std::string& sprite = "", Color color = Color::White()) {
    engine::Image* img = UIFactory::CreateImage(name, parent, pos, size, color, sprite.empty() ? nullptr : Sprite(sprite));
    img->m_bRaycastTarget = false;
    return img;
}
inline engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                           int fontSize, TextAnchor align = TextAnchor::MiddleCenter, Color color = Color::White(),
                           bool bold = false) {
    // The kit's label, which catches no touch either.
    engine::Text* t = uikit::Label(name, parent, pos, size, fontSize, align, color, bold);
    t->m_bRaycastTarget = false;
    return t;
}
inline void SetButtonSprite(engine::Button* b, const engine::SpritePtr& spr) {
    if (!b || !spr) return;
    if (auto* img = b->gameObject()->GetComponent<engine::Image>()) {
        img->SetSprite(spr);
        img->m_color = Color::White();
    }
}
inline void SetImageSprite(const engine::ObjectRef<engine::Image>& i, const engine::SpritePtr& spr) {
    if (engine::Image* img = i.Get()) {
        img->SetSprite(spr);
        img->m_color = Color::White();
    }
}
inline void SetAnchored(engine::GameObject* g, engine::Vec2 pos) {
    if (auto* rt = g ? g->GetComponent<engine::RectTransform>() : nullptr) rt->SetAnchoredPosition(pos);
}
// Registers a window builder under its path unless one is there.
inline void RegisterWindow(const std::string& path, engine::Resources::TemplateBuilder fn) {
    if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(fn));
}

}  // namespace progression::bonusui
