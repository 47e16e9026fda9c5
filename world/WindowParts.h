/*
 * Fills and builds UI elements for the windows. The setters take object references and do nothing
 * when one is empty, so a window can fill elements that its template left out. The builders wrap
 * UIFactory and return the new element as a plain pointer, which callers store in their
 * references.
 */
#pragma once
// Small building and filling helpers shared by the world's windows (big map,
// prestige, prestige overview, planet collection panel).
#include <cstdio>
#include <string>

#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/UI.h"

namespace world::parts {

// A multiplier with one decimal ("3.0"), whatever the locale.
inline std::string OneDecimal(float v) {
    // The longest finite float prints as a sign, 39 digits, a point and one decimal, 43 bytes with
    // the terminator, so 64 are enough.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", (double)v);
    return buf;
}
inline void SetText(const engine::ObjectRef<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.Get()) text->SetText(s);
}
inline void SetActive(const engine::ObjectRef<engine::GameObject>& g, bool on) {
    if (engine::GameObject* o = g.Get()) o->SetActive(on);
}
template <class T>
void SetActiveOf(const engine::ObjectRef<T>& c, bool on) {
    if (T* o = c.Get()) o->gameObject()->SetActive(on);
}
template <class T>
bool IsActiveOf(const engine::ObjectRef<T>& c) {
    // An empty reference counts as inactive.
    T* o = c.Get();
    return o && o->gameObject()->ActiveSelf();
}
inline void SetSprite(const engine::ObjectRef<engine::Image>& i, engine::SpritePtr s) {
    if (engine::Image* img = i.Get()) img->SetSprite(std::move(s));
}
inline void SetColor(const engine::ObjectRef<engine::Image>& i, engine::Color c) {
    if (engine::Image* img = i.Get()) img->m_color = c;
}
inline void SetTextColor(const engine::ObjectRef<engine::Text>& t, engine::Color c) {
    if (engine::Text* text = t.Get()) text->m_color = c;
}
// The caption ("Text" child) of a button built by UIFactory::CreateButton.
inline engine::Text* CaptionOf(engine::Button* b) {
    // The child is found by its name, so renaming it would make this return null; a null button
    // gives null as well.
    engine::GameObject* cap = b ? b->gameObject()->Find("Text") : nullptr;
    return cap ? cap->GetComponent<engine::Text>() : nullptr;
}
// An image that does not catch taps.
inline engine::Image* Picture(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                              const std::string& spritePath = "", engine::Color color = engine::Color::White()) {
    // An empty path gives an image without a sprite, either a plain coloured area or a place for a
    // picture set later.
    engine::Image* img = engine::UIFactory::CreateImage(
        name, parent, pos, size, color, spritePath.empty() ? nullptr : engine::Resources::LoadSprite(spritePath));
    // Keeps an icon laid over a button, such as the price coin, from taking the button's taps.
    img->m_bRaycastTarget = false;
    return img;
}
inline engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                           int fontSize, engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                           engine::Color color = engine::Color::White(), bool bold = false) {
    engine::Text* t = engine::UIFactory::CreateText(name, parent, pos, size, "", fontSize, align, color);
    t->m_bBold = bold;
    return t;
}
// A button drawn with the picture at spritePath (white tint), caption empty.
inline engine::Button* PictureButton(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                     engine::Vec2 size, const std::string& spritePath, int fontSize = 40) {
    // The blue is just the factory's starting colour; it stays if the button has no Image, and
    // otherwise gives way to white so the picture shows its own colours.
    engine::Button* b = engine::UIFactory::CreateButton(name, parent, pos, size, engine::Color::FromRgb(0x2F8CEB), "", fontSize);
    if (auto* img = b->gameObject()->GetComponent<engine::Image>()) {
        img->SetSprite(engine::Resources::LoadSprite(spritePath));
        img->m_color = engine::Color::White();
    }
    if (engine::Text* cap = CaptionOf(b)) cap->m_bBold = true;
    return b;
}

}  // namespace world::parts
