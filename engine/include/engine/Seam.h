#pragma once
// A seam: the one way a library calls a library above it.
//
// The lower library declares what it needs of a neighbour above as a class
// of virtual operations whose bodies are what happens while that neighbour
// is not there (nothing, zero, a fallback). The library above derives from
// it and forwards each operation to its own objects; the executable installs
// one such object per seam when the game starts and removes it when the game
// ends. Callers write `engine::Seam<X>::Get().Operation(...)` and never test
// whether anything is installed: without an installation they get X itself,
// the "not there" behaviour. Tests install fakes with `ScopedSeam`.
//
// Seams are process-wide and used from the game thread only.
#include <type_traits>

namespace engine {

template <class T>
class Seam {
    static_assert(std::is_polymorphic_v<T>, "a seam is a class of virtual operations");
    static_assert(std::is_default_constructible_v<T>, "a seam's own class is its \"not there\" behaviour");

public:
    // The installed implementation, else the seam's own defaults.
    static T& Get() { return s_pInstalled ? *s_pInstalled : Default(); }
    static bool Installed() { return s_pInstalled != nullptr; }
    // The caller keeps `impl` alive until it removes it.
    static void Install(T* impl) { s_pInstalled = impl; }
    // Removes `impl` if it is the installed one (a later installation stays).
    static void Remove(T* impl) {
        if (s_pInstalled == impl) s_pInstalled = nullptr;
    }
    static T* Current() { return s_pInstalled; }

private:
    static T& Default() {
        static T s_default;
        return s_default;
    }
    static inline T* s_pInstalled = nullptr;
};

// Installs an implementation for the life of the object and puts back what
// was installed before (tests' fakes).
template <class T>
class ScopedSeam {
public:
    explicit ScopedSeam(T* impl) : m_pPrevious(Seam<T>::Current()) { Seam<T>::Install(impl); }
    ~ScopedSeam() { Seam<T>::Install(m_pPrevious); }
    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;

private:
    T* m_pPrevious;
};

}  // namespace engine
