/*
 * Builds the objects that the puzzle's screens and popups share and finds their texts. Each
 * builder creates its object under the parent it is given and hands back a pointer to the object
 * or component, so the caller can go on adjusting it. Texts come from Tr, which PackName also goes
 * through. Label makes the captions of icon buttons and the popup titles, and both button builders
 * add ButtonSound, so callers need not wire the click themselves. Nothing is stored here between
 * calls.
 */
#include "puzzle/PuzzleUI.h"

#include "core/config/Configures.h"
#include "engine/Resources.h"
#include "puzzle/SoundManager.h"

namespace puzzle::ui {

std::string Tr(int id, const std::string& english, const std::vector<std::string>& args) {
    // An "en" entry is the sign that the tables are loaded. An empty text counts as a missing id,
    // so both cases drop through to the English below.
    if (core::Configures::info.Find("en")) {
        std::string text = core::Configures::GetInfoWithArgs(std::to_string(id), args);
        if (!text.empty()) return text;
    }
    std::string out = english;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search goes on behind the inserted text, so an argument that itself contains "{0}"
        // cannot loop forever. "{0}/{1}" with "3" and "15" becomes "3/{1}", then "3/15".
        for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + args[i].size()))
            out.replace(at, mark.size(), args[i]);
    }
    return out;
}

std::string PackName(int packId, const std::string& fileName) {
    // Texts 14030 to 14034 name the packs 0 to 4.
    if (packId < 0 || packId > 4) return fileName;
    // The file's name doubles as the English fallback, so pack 2 asks for id 14032 and still has a
    // name without the tables.
    return Tr(14030 + packId, fileName);
}

engine::GameObject* Fill(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = engine::UIFactory::CreateRect(name, parent);
    go->GetComponent<engine::RectTransform>()->Stretch();
    return go;
}

engine::Image* Background(engine::GameObject* parent, const std::string& sprite) {
    // The zero size has no effect in the end, since Stretch fits the picture to its parent.
    engine::Image* img = engine::UIFactory::CreateImage("Background", parent, {0, 0}, {0, 0}, engine::Color::White(),
                                                        engine::Resources::LoadSprite(sprite));
    img->GetRectTransform()->Stretch();
    return img;
}

engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                    const std::string& text, int fontSize, engine::Color color, engine::TextAnchor align) {
    engine::Text* t = engine::UIFactory::CreateText(name, parent, pos, size, text, fontSize, align, color);
    // With wrapping off, a translation longer than the box stays on one line instead of breaking.
    t->m_bWrap = false;
    return t;
}

engine::Button* CaptionButton(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                              engine::Color color, const std::string& caption, int fontSize) {
    engine::Button* b = engine::UIFactory::CreateButton(name, parent, pos, size, color, caption, fontSize);
    if (auto* img = b->gameObject()->GetComponent<engine::Image>())
        img->SetSprite(engine::Resources::LoadSprite("Res/Puzzle/button"));
    if (auto* t = b->gameObject()->GetComponentInChildren<engine::Text>(true)) {
        t->m_bBold = true;
        t->m_bWrap = false;
        b->gameObject()->GetComponentInChildren<engine::Text>(true)->gameObject()->AddComponent<engine::Shadow>();
    }
    b->m_fPressedScale = 1.05f;
    b->gameObject()->AddComponent<ButtonSound>();
    return b;
}

engine::Button* IconButton(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, float size,
                           const std::string& icon, const std::string& caption) {
    engine::Image* img = engine::UIFactory::CreateImage(name, parent, pos, {size, size}, engine::Color::White(),
                                                        engine::Resources::LoadSprite(icon));
    // The Button has to be on the object by the time ButtonSound starts, because that looks for it
    // there and subscribes to nothing when it is absent.
    auto* b = img->gameObject()->AddComponent<engine::Button>();
    b->m_fPressedScale = 1.08f;
    img->gameObject()->AddComponent<ButtonSound>();
    if (!caption.empty()) {
        // The offset counts from the icon's centre: at size 120 the caption's centre is at y =
        // -86, 26 below the icon's lower edge at -60.
        engine::Text* t = Label("Caption", img->gameObject(), {0, -size * 0.5f - 26}, {size + 80, 44}, caption, 30, Pale());
        t->m_bBold = true;
    }
    return b;
}

engine::GameObject* PopupBody(engine::GameObject* popup, engine::Vec2 size, const std::string& title) {
    // Made before the panel, so that it comes first among the popup's children and lies behind the
    // panel.
    engine::Image* dim = engine::UIFactory::CreateImage("Dim", popup, {0, 0}, {0, 0}, engine::Color(0, 0, 0, 0.62f));
    dim->GetRectTransform()->Stretch();
    engine::Image* panel = engine::UIFactory::CreateImage("Panel", popup, {0, 0}, size, engine::Color::White(),
                                                          engine::Resources::LoadSprite("Res/Puzzle/panel"));
    // The title's centre is 90 below the panel's top edge: a panel 900 high puts it at y = 360.
    Label("Title", panel->gameObject(), {0, size.y * 0.5f - 90}, {size.x - 80, 90}, title, 64, Gold())->m_bBold = true;
    return panel->gameObject();
}

}  // namespace puzzle::ui
