#pragma once
// Shared libraries opened on first use instead of at program start: the
// image codecs and the sound mixer (with the codecs they bring) cost a
// start-up that never draws a picture or plays a sound (a headless run) the
// loading and relocating of dozens of libraries.
#include <dlfcn.h>

#include <initializer_list>
#include <string>

#include "engine/Log.h"

namespace engine {

class LazyLibrary {
public:
    // Tries each file name in turn; logs once (as a warning) when none opens.
    LazyLibrary(std::initializer_list<const char*> names, const char* what) : m_strWhat(what) {
        for (const char* n : names) {
            m_pHandle = ::dlopen(n, RTLD_NOW | RTLD_LOCAL);
            if (m_pHandle) return;
        }
        const char* why = ::dlerror();
        Log::Warning(std::string(what) + " unavailable: " + (why ? why : "not found"));
    }
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;
    bool IsOpen() const { return m_pHandle != nullptr; }
    // Binds `fn` to the library's symbol; false (and logged) when missing.
    template <class F>
    bool Bind(F& fn, const char* symbol) {
        fn = m_pHandle ? reinterpret_cast<F>(::dlsym(m_pHandle, symbol)) : nullptr;
        if (!fn && m_pHandle) Log::Warning(m_strWhat + " lacks " + symbol);
        return fn != nullptr;
    }

private:
    void* m_pHandle = nullptr;
    std::string m_strWhat;
};

}  // namespace engine
