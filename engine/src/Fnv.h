#pragma once
// FNV-1a over the bytes of plain values: a cheap fingerprint for "did any of
// these inputs change since last time" checks (draw lists, layout inputs).
#include <cstddef>
#include <cstdint>

namespace engine {

struct FnvHasher {
    uint64_t m_nH = 1469598103934665603ULL;
    void Bytes(const void* p, size_t n) {
        auto* b = (const unsigned char*)p;
        for (size_t i = 0; i < n; ++i) m_nH = (m_nH ^ b[i]) * 1099511628211ULL;
    }
    template <class T>
    void Add(const T& v) {
        Bytes(&v, sizeof v);
    }
};

}  // namespace engine
