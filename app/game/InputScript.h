#pragma once
// Timed input for headless runs and tests. One event a line, times in seconds
// of game time, positions in design-canvas pixels (origin lower left):
//   T tap X Y | T down X Y | T move X Y | T up X Y | T drag X1 Y1 X2 Y2 [SECONDS]
//   T key NAME (back, return, backspace, delete, left, right, up, down, home,
//   end, tab, space, a to z, 0 to 9) | T wheel X Y DY [DX]  (the pointer moves
//   to X Y, then the wheel turns: DY > 0 up, DX > 0 right)
//   T pause | T resume | T quit
//   T pinch X Y D1 D2 [SECONDS]   two fingers on a level line through X Y,
//                  D1 apart at first and D2 at the end (a touch screen's pinch)
//   T text TEXT    types the rest of the line into the text field that has
//                  the focus (as committed text: at most 200 bytes of UTF-8)
//   ('#' starts a comment, except inside a text line's TEXT)
//   T press PATH   taps the centre of the visible button at that object path
//                  (the rest of the line; see the report's "buttons")
#include <optional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace game {

class InputScript {
public:
    struct Event {
        enum class Kind { Down, Move, Up, Scroll, KeyDown, KeyUp, Pause, Resume, Quit, Press, PressUp, TouchDown,
                          TouchMove, TouchUp, Text } m_eKind;
        double m_dTime = 0;
        engine::Vec2 m_vPos;
        int m_nLine = 0;
        std::string m_strPath;  // Press: the button's object path; Text: the text
        engine::Vec2 m_vScroll;  // Scroll: the wheel's turn
        engine::Key m_eKey = engine::Key::Escape;  // KeyDown, KeyUp
        int m_nFinger = 0;      // touch events: the finger
    };

    // Checks the whole text; on a bad line returns nullopt and sets error to
    // "line N: <reason>".
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);

    // Feeds every event due at or before `now` (seconds since the run began).
    // A press whose button is not visible then stops feeding and sets Failure().
    void Feed(double now);
    // Why the script could not go on ("line N: ..."), empty while it can.
    const std::string& Failure() const { return m_strFailure; }
    bool Done() const { return m_nNext >= m_lstEvents.size(); }
    const std::vector<Event>& Events() const { return m_lstEvents; }

private:
    std::vector<Event> m_lstEvents;
    size_t m_nNext = 0;
    engine::Vec2 m_vPressAt;  // centre of the button of the last press
    std::string m_strFailure;
};

}  // namespace game
