#pragma once
// Building blocks of the puzzle's screens and popups: backgrounds, panels,
// captioned and icon buttons, texts, in the puzzle's palette.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/UI.h"

namespace puzzle::ui {

// Palette.
inline engine::Color Ink() { return engine::Color::FromRgb(0x22263A); }
inline engine::Color Panel() { return engine::Color::FromRgb(0x2C3E63); }
inline engine::Color PanelEdge() { return engine::Color::FromRgb(0x16223A); }
inline engine::Color Blue() { return engine::Color::FromRgb(0x2F8CEB); }
inline engine::Color Green() { return engine::Color::FromRgb(0x3DBE4A); }
inline engine::Color Gold() { return engine::Color::FromRgb(0xFFC12E); }
inline engine::Color Red() { return engine::Color::FromRgb(0xE8484A); }
inline engine::Color Grey() { return engine::Color::FromRgb(0x9AA3B0); }
inline engine::Color Pale() { return engine::Color::FromRgb(0xDDE6F5); }

// The text of a language-table id in the player's language, "{0}", "{1}"
// filled with the arguments; the English given here when the tables are not
// loaded (the scene started on its own, as in its tests) or lack the id.
std::string Tr(int id, const std::string& english, const std::vector<std::string>& args = {});
// The shown name of a pack: its language text when the pack is one of the
// five shipped ones, else the name its file gives.
std::string PackName(int packId, const std::string& fileName);

// An object stretched over its parent.
engine::GameObject* Fill(const std::string& name, engine::GameObject* parent);
// A picture stretched over the parent.
engine::Image* Background(engine::GameObject* parent, const std::string& sprite);
engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                    const std::string& text, int fontSize, engine::Color color = engine::Color::White(),
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
// A button on the "button" picture tinted with colour, with a caption; the
// click sound is added.
engine::Button* CaptionButton(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                              engine::Color color, const std::string& caption, int fontSize = 48);
// A round button showing an icon, with an optional caption below it.
engine::Button* IconButton(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, float size,
                           const std::string& icon, const std::string& caption = "");
// A popup's body: a dimming backdrop over the screen (it takes every touch)
// and a framed panel of the given size; returns the panel.
engine::GameObject* PopupBody(engine::GameObject* popup, engine::Vec2 size, const std::string& title);

}  // namespace puzzle::ui
