#pragma once
// One-way messages from game logic to the interface: the message box (a toast
// or a yes/no box) and a developer text for the debug label.
#include <string>

#include "engine/Event.h"

namespace core {

class NotificationCenter {
public:
    enum class eCallBackEventType : int {
        none = 0,  // a toast that disappears by itself
        begin_energy_unlocking = 1,
        refresh_adventrue = 2,
        use_cash_buy_talent_point = 3,
    };

    using delegateOnMsgBox = engine::Event<const std::string&, eCallBackEventType, float>;
    using delegateOnDebugInfo = engine::Event<const std::string&>;

    // The instance registers itself when created (one per main scene) and
    // unregisters when destroyed.
    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // nullptr before the main scene's objects exist.
    static NotificationCenter* GetInstance();

    // Raises eventOnMsgBox; without subscribers the message is dropped.
    void ShowMsgBox(const std::string& szContent, eCallBackEventType eType, float fTime);
    // Raises eventOnDebugInfo; without subscribers nothing happens.
    void ShowDebugInfo(const std::string& szContent);

    delegateOnMsgBox eventOnMsgBox;
    delegateOnDebugInfo eventOnDebugInfo;

private:
    static NotificationCenter* s_Instance;
};

}  // namespace core
