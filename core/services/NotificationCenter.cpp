/*
 * Forwards messages to event subscribers through the instance created last.
 */
#include "core/services/NotificationCenter.h"

namespace core {

NotificationCenter* NotificationCenter::s_Instance = nullptr;

NotificationCenter::NotificationCenter() { s_Instance = this; }

// Destroying an older instance after a newer one has registered must leave the newer one
// reachable, hence the comparison.
NotificationCenter::~NotificationCenter() {
    if (s_Instance == this) s_Instance = nullptr;
}

NotificationCenter* NotificationCenter::GetInstance() { return s_Instance; }

void NotificationCenter::ShowMsgBox(const std::string& szContent, eCallBackEventType eType, float fTime) {
    eventOnMsgBox.Invoke(szContent, eType, fTime);
}

void NotificationCenter::ShowDebugInfo(const std::string& szContent) { eventOnDebugInfo.Invoke(szContent); }

}  // namespace core
