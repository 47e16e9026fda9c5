/*
 * Turns a timed text script into a list of simple input events and plays that list into the engine
 * as time passes. Parse checks each line and expands it, so a tap becomes a down and an up, and a
 * drag becomes a row of moves; the finished list is then sorted by time. Feed walks the list with
 * the cursor m_nNext and hands over what is due on each call. Button paths are looked up only
 * while feeding, because a button's place is known only at that moment. One bad line makes Parse
 * refuse the whole script, and one press without its button stops feeding for good.
 */
#include "game/InputScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/UI.h"

namespace game {
namespace {

// Also the gap between a down and its up, so that the two fall due at different times instead of
// together.
constexpr double kFrame = 1.0 / 60.0;
// Times and durations stay within a day, and a drag is sampled at most at
// this many points however long it lasts, so no line can make the event list
// huge or push the frame arithmetic out of range.
constexpr double kMaxSeconds = 86400.0;
// Equals 60 seconds at one sample a frame; a longer drag keeps this count and spaces its points
// wider.
constexpr int kMaxDragSteps = 3600;
// Events of a whole script (a drag counts each sampled point): lines within
// their own limits still add up, so the total is capped too.
constexpr size_t kMaxEvents = 500000;
// Texts of the file echoed in an error are cut to this many characters.
constexpr size_t kEchoChars = 24;

// At most this many bytes of text on one 'text' line.
constexpr size_t kMaxTextBytes = 200;

// Key names of 'key' lines.
bool KeyByName(const std::string& name, engine::Key& out) {
    using engine::Key;
    // Names must match exactly, so "Back" is refused. A name of one character never matches here
    // and is handled below.
    static const std::pair<const char*, Key> kNamed[] = {
        {"back", Key::Escape},  {"return", Key::Return}, {"backspace", Key::Backspace}, {"delete", Key::Delete},
        {"left", Key::Left},    {"right", Key::Right},   {"up", Key::Up},               {"down", Key::Down},
        {"home", Key::Home},    {"end", Key::End},       {"tab", Key::Tab},             {"space", Key::Space}};
    for (const auto& [n, k] : kNamed)
        if (name == n) {
            out = k;
            return true;
        }
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'a' && c <= 'z') {
            // Relies on the engine's codes for A to Z being consecutive: 'c' gives Key::A + 2. The
            // digits below rely on the same from Num0.
            out = (Key)((int)Key::A + (c - 'a'));
            return true;
        }
        if (c >= '0' && c <= '9') {
            out = (Key)((int)Key::Num0 + (c - '0'));
            return true;
        }
    }
    // Nothing matched, and out still holds what the caller put there.
    return false;
}

std::string Echo(const std::string& s) { return s.size() <= kEchoChars ? s : s.substr(0, kEchoChars) + "..."; }

// "1.5" and "1e3" pass; "1.5s", "inf", "nan" and a number too large for a double are refused. A
// refused token may still have changed out, so callers use it only after true.
bool ParseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The whole token: a NUL inside it ("1\0") would end the C string early.
    return end == s.c_str() + s.size() && std::isfinite(out);
}

}  // namespace

// The script is built in a local object, so a bad last line discards everything read before it. On
// success error is left as it was.
std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // Fills error and yields nullopt, so a failed check can leave Parse in one statement. lineNo
    // is captured by reference and names the line being read.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // Checked before the comment is cut off, so a NUL behind a '#' is refused too.
        if (line.find('\0') != std::string::npos) return fail("a NUL byte in the line");
        // A text line keeps its '#' characters: the text is the rest of the line.
        const std::string raw = line;
        size_t hash = line.find('#');
        // Every verb but 'text' reads this shortened line, so the path of a 'press' ends at the
        // first '#'.
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream ls(line);
        std::vector<std::string> tok;
        for (std::string t; ls >> t;) tok.push_back(t);
        // Blank and comment-only lines are skipped but still counted, which keeps the reported
        // line numbers equal to those of the file.
        if (tok.empty()) continue;
        double t;
        if (!ParseNumber(tok[0], t) || t < 0 || t > kMaxSeconds)
            return fail("time must be a number of seconds from 0 to 86400: '" + Echo(tok[0]) + "'");
        if (tok.size() < 2) return fail("missing event after the time");
        const std::string& verb = tok[1];
        std::vector<double> nums;
        // Reads all tokens from index `from` into nums, refusing a wrong count or a token that is
        // not a number. The subtraction is unsigned and needs `from` to be at most tok.size(); the
        // check for a missing event ensures that for 2.
        auto numbers = [&](size_t from, size_t minCount, size_t maxCount) -> bool {
            size_t n = tok.size() - from;
            if (n < minCount || n > maxCount) return false;
            for (size_t i = from; i < tok.size(); ++i) {
                double v;
                if (!ParseNumber(tok[i], v)) return false;
                nums.push_back(v);
            }
            return true;
        };
        // The borders count as inside, so x = 0 and x = the full width are both accepted.
        auto inCanvas = [](double x, double y) {
            return x >= 0 && x <= engine::Screen::Width() && y >= 0 && y <= engine::Screen::Height();
        };
        // Keeps the line number with the event, because Feed may have to name the line long after
        // the list was sorted. Fields without a parameter here are set through back() straight
        // after the call.
        auto add = [&](Event::Kind k, double when, engine::Vec2 p = {}) {
            Event e{};
            e.m_eKind = k;
            e.m_dTime = when;
            e.m_vPos = p;
            e.m_nLine = lineNo;
            script.m_lstEvents.push_back(e);
        };
        // Refuses a line whose `count` events would pass the script's total.
        auto room = [&](size_t count) { return script.m_lstEvents.size() + count <= kMaxEvents; };
        const std::string tooMany = "the script holds more than " + std::to_string(kMaxEvents) + " input events";
        // Two events are the most a verb other than 'drag' and 'pinch' adds, so this check covers
        // them; those two ask again with their real count.
        if (!room(2)) return fail(tooMany);
        if (verb == "tap" || verb == "down" || verb == "move" || verb == "up") {
            if (!numbers(2, 2, 2)) return fail("'" + verb + "' takes X Y");
            if (!inCanvas(nums[0], nums[1])) return fail("position outside the 1080 x 1920 canvas");
            engine::Vec2 p{(float)nums[0], (float)nums[1]};
            if (verb == "tap") {
                add(Event::Kind::Down, t, p);
                add(Event::Kind::Up, t + kFrame, p);
            } else if (verb == "down") {
                add(Event::Kind::Down, t, p);
            } else if (verb == "move") {
                add(Event::Kind::Move, t, p);
            } else {
                add(Event::Kind::Up, t, p);
            }
        } else if (verb == "drag") {
            if (!numbers(2, 4, 5)) return fail("'drag' takes X1 Y1 X2 Y2 [SECONDS]");
            if (!inCanvas(nums[0], nums[1]) || !inCanvas(nums[2], nums[3]))
                return fail("position outside the 1080 x 1920 canvas");
            double secs = nums.size() == 5 ? nums[4] : 0.3;
            if (secs <= 0 || secs > kMaxSeconds) return fail("drag duration must be > 0 and at most 86400 seconds");
            engine::Vec2 a{(float)nums[0], (float)nums[1]}, b{(float)nums[2], (float)nums[3]};
            // One sample a frame: 0.3 s gives 18 moves and 120 s gives 7200, cut to 3600. A very
            // short drag rounds to 0 and is raised to 1, which also keeps the divisions below
            // valid.
            int steps = (int)std::clamp(std::round(secs / kFrame), 1.0, (double)kMaxDragSteps);
            if (!room((size_t)steps + 2)) return fail(tooMany);
            add(Event::Kind::Down, t, a);
            for (int i = 1; i <= steps; ++i)
                add(Event::Kind::Move, t + secs * i / steps, engine::Vec2::Lerp(a, b, (float)i / steps));
            // Released a frame after the last move, which lands exactly on b. With T = 2 and 0.3 s
            // the moves end at 2.3 and the up comes at about 2.317.
            add(Event::Kind::Up, t + secs + kFrame, b);
        } else if (verb == "pinch") {
            if (!numbers(2, 4, 5)) return fail("'pinch' takes X Y D1 D2 [SECONDS]");
            double secs = nums.size() == 5 ? nums[4] : 0.5;
            if (secs <= 0 || secs > kMaxSeconds) return fail("pinch duration must be > 0 and at most 86400 seconds");
            double x = nums[0], y = nums[1], d1 = nums[2], d2 = nums[3];
            // The distance runs in a straight line from d1 to d2, so checking both fingers at the
            // two ends covers every sample between them.
            if (d1 < 0 || d2 < 0 || !inCanvas(x - d1 / 2, y) || !inCanvas(x + d1 / 2, y) || !inCanvas(x - d2 / 2, y) ||
                !inCanvas(x + d2 / 2, y))
                return fail("pinch fingers outside the 1080 x 1920 canvas");
            // Side -1 is the left finger and 1 the right: x = 540 and d = 200 give 440 and 640.
            auto at = [&](double d, int side) { return engine::Vec2{(float)(x + side * d / 2), (float)y}; };
            auto touch = [&](Event::Kind k, double when, int finger, engine::Vec2 p) {
                add(k, when, p);
                script.m_lstEvents.back().m_nFinger = finger;
            };
            int steps = (int)std::clamp(std::round(secs / kFrame), 1.0, (double)kMaxDragSteps);
            // Each step moves two fingers, and two downs and two ups are added: 0.5 s makes 30
            // steps and 64 events.
            if (!room(2 * (size_t)steps + 4)) return fail(tooMany);
            // The second finger lands a frame after the first, as a hand does.
            touch(Event::Kind::TouchDown, t, 1, at(d1, -1));
            touch(Event::Kind::TouchDown, t + kFrame, 2, at(d1, 1));
            for (int i = 1; i <= steps; ++i) {
                double d = d1 + (d2 - d1) * i / steps;
                // The two extra frames put the first move after the second finger has landed at t
                // + kFrame.
                double when = t + 2 * kFrame + secs * i / steps;
                touch(Event::Kind::TouchMove, when, 1, at(d, -1));
                touch(Event::Kind::TouchMove, when, 2, at(d, 1));
            }
            touch(Event::Kind::TouchUp, t + secs + 3 * kFrame, 1, at(d2, -1));
            touch(Event::Kind::TouchUp, t + secs + 3 * kFrame, 2, at(d2, 1));
        } else if (verb == "press") {
            // The path is the rest of the line (object names may hold spaces).
            size_t at = line.find("press");
            // The first "press" in the line is the verb itself, since the token before it has
            // parsed as a number. 5 is the length of the word.
            std::string path = line.substr(at + 5);
            // Trims both ends, including the '\r' of a Windows line ending; spaces inside the path
            // stay.
            size_t b = path.find_first_not_of(" \t\r"), e = path.find_last_not_of(" \t\r");
            if (b == std::string::npos) return fail("'press' takes the object path of a button");
            path = path.substr(b, e - b + 1);
            add(Event::Kind::Press, t);
            script.m_lstEvents.back().m_strPath = path;
            // Carries no position: Feed releases at the point it stored for the press.
            add(Event::Kind::PressUp, t + kFrame);
        } else if (verb == "key") {
            engine::Key key = engine::Key::Escape;
            if (tok.size() != 3 || !KeyByName(tok[2], key))
                return fail("'key' takes one key: back, return, backspace, delete, left, right, up, down, home, end, "
                            "tab, space, a to z or 0 to 9");
            add(Event::Kind::KeyDown, t);
            script.m_lstEvents.back().m_eKey = key;
            add(Event::Kind::KeyUp, t + kFrame);
            script.m_lstEvents.back().m_eKey = key;
        } else if (verb == "wheel") {
            if (!numbers(2, 3, 4)) return fail("'wheel' takes X Y DY [DX]");
            if (!inCanvas(nums[0], nums[1])) return fail("position outside the 1080 x 1920 canvas");
            if (std::fabs(nums[2]) > 100 || (nums.size() == 4 && std::fabs(nums[3]) > 100))
                return fail("a wheel turn is at most 100 steps");
            // The move and the scroll share one time, and the stable sort keeps them in this
            // order, so the pointer is in place when the wheel turns.
            add(Event::Kind::Move, t, {(float)nums[0], (float)nums[1]});
            add(Event::Kind::Scroll, t);
            // The line gives DY before DX while the vector is x first, so they swap: "540 960 -3"
            // yields (0, -3).
            script.m_lstEvents.back().m_vScroll = {nums.size() == 4 ? (float)nums[3] : 0.0f, (float)nums[2]};
        } else if (verb == "text") {
            // The text is the rest of the raw line after the verb and one space.
            size_t at = raw.find("text");
            std::string typed = raw.substr(at + 4);
            // Only one separator is dropped, so a second space after the verb is typed as part of
            // the text.
            if (!typed.empty() && (typed[0] == ' ' || typed[0] == '\t')) typed.erase(0, 1);
            while (!typed.empty() && (typed.back() == '\r' || typed.back() == '\n')) typed.pop_back();
            if (typed.empty()) return fail("'text' takes the text to type");
            if (typed.size() > kMaxTextBytes) return fail("a text line types at most 200 bytes");
            add(Event::Kind::Text, t);
            script.m_lstEvents.back().m_strPath = typed;
        } else if (verb == "pause" || verb == "resume" || verb == "quit") {
            if (tok.size() != 2) return fail("'" + verb + "' takes no arguments");
            add(verb == "pause" ? Event::Kind::Pause : verb == "resume" ? Event::Kind::Resume : Event::Kind::Quit, t);
        } else {
            return fail("unknown event '" + Echo(verb) + "'");
        }
    }
    // Lines may stand in any time order and may overlap: a key at 1.5 falls among the moves of a
    // drag from 1 to 2. Events with equal times keep the order of the file.
    std::stable_sort(script.m_lstEvents.begin(), script.m_lstEvents.end(),
                     [](const Event& a, const Event& b) { return a.m_dTime < b.m_dTime; });
    return script;
}

void InputScript::Feed(double now) {
    // The small tolerance is for clocks that add up frame times: a sum that ends just below an
    // event's time would otherwise delay it by a frame.
    while (m_strFailure.empty() && m_nNext < m_lstEvents.size() && m_lstEvents[m_nNext].m_dTime <= now + 1e-9) {
        // The cursor moves on before the event is handled, so a press that fails is used up too,
        // and Done() can be true together with a failure.
        const Event& e = m_lstEvents[m_nNext++];
        switch (e.m_eKind) {
            case Event::Kind::Press: {
                bool found = false;
                // If several buttons share the path, the first one listed is pressed.
                for (const engine::ButtonSpot& b : engine::EventSystem::ReachableButtons())
                    if (b.m_strPath == e.m_strPath) {
                        // Kept for PressUp, so the release hits the same point even if the button
                        // moves or vanishes in between.
                        m_vPressAt = b.m_vCentre;
                        found = true;
                        break;
                    }
                if (!found) {
                    char when[32];
                    std::snprintf(when, sizeof when, "%g", e.m_dTime);
                    m_strFailure = "line " + std::to_string(e.m_nLine) + ": no visible button '" + e.m_strPath +
                                   "' at " + when + " s";
                    return;
                }
                engine::Input::FeedPointerDown(m_vPressAt);
                break;
            }
            case Event::Kind::PressUp: engine::Input::FeedPointerUp(m_vPressAt); break;
            case Event::Kind::Down: engine::Input::FeedPointerDown(e.m_vPos); break;
            case Event::Kind::Move: engine::Input::FeedPointerMove(e.m_vPos); break;
            case Event::Kind::Up: engine::Input::FeedPointerUp(e.m_vPos); break;
            case Event::Kind::Scroll: engine::Input::FeedScroll(e.m_vScroll); break;
            case Event::Kind::KeyDown: engine::Input::FeedKeyDown(e.m_eKey); break;
            case Event::Kind::KeyUp: engine::Input::FeedKeyUp(e.m_eKey); break;
            case Event::Kind::Text: engine::Input::FeedText(e.m_strPath); break;
            case Event::Kind::Pause: engine::Engine::Get().SendApplicationPause(true); break;
            // Reached only if the caller's `now` goes on counting during the pause.
            case Event::Kind::Resume: engine::Engine::Get().SendApplicationPause(false); break;
            case Event::Kind::Quit: engine::Input::FeedQuit(); break;
            case Event::Kind::TouchDown: engine::Input::FeedTouchDown(e.m_nFinger, e.m_vPos); break;
            case Event::Kind::TouchMove: engine::Input::FeedTouchMove(e.m_nFinger, e.m_vPos); break;
            case Event::Kind::TouchUp: engine::Input::FeedTouchUp(e.m_nFinger, e.m_vPos); break;
        }
    }
}

}  // namespace game
