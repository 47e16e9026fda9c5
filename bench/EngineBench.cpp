// Engine costs: a frame of a 500-object scene, JSON of 100 KB, save-style
// encryption of 100 KB.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Behaviour.h"
#include "engine/Crypto.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/Scene.h"

namespace {

// Measures the frame loop over moving sprites, a JSON round trip, and encryption with Base64 in
// both directions. Each benchmark prepares its input before the timed loop, so that only the
// repeated work counts. Spinner adds 1 to its object's Z angle per update, so the transforms keep
// changing between frames. MakeDoc feeds both the JSON and the encryption runs.
class Spinner : public engine::Behaviour {
public:
    void Update() override {
        auto& t = GetTransform();
        t.SetLocalEulerZ(t.LocalEulerZ() + 1.0f);
    }
};

void BM_FrameOf500Objects(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineConfig cfg;
    cfg.m_eMode = engine::EngineConfig::Mode::Headless;
    // Arg 0 leaves both the offscreen and the draw-every-frame switches off; Arg 1 turns both on.
    cfg.m_bOffscreen = state.range(0) != 0;
    engine::Engine::Get().Init(cfg);
    engine::Engine::Get().SetDrawEveryFrame(state.range(0) != 0);
    engine::GameObject::Create("cam")->AddComponent<engine::Camera>();
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->m_placeholderColor = engine::Color::FromRgb(0x44aa66);
    for (int i = 0; i < 500; ++i) {
        auto* go = engine::GameObject::Create("o" + std::to_string(i));
        // Rows of 20 around the origin: i = 437 is column 17, row 21, so x = 7 and y = 9.
        go->GetTransform().SetLocalPosition({(float)(i % 20) - 10.0f, (float)(i / 20) - 12.0f, 0});
        go->AddComponent<Spinner>();
        go->AddComponent<engine::SpriteRenderer>()->m_pSprite = sprite;
    }
    for (auto _ : state) engine::Engine::Get().RunFrame(1.0 / 60.0);
    engine::Engine::Get().Shutdown();
}
BENCHMARK(BM_FrameOf500Objects)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

engine::Json MakeDoc() {
    engine::Json doc = engine::Json::object();
    engine::Json rows = engine::Json::array();
    // The array is serialised again before each append to test its size, which makes building
    // slow; it stops once the rows alone reach 102400 bytes.
    for (int i = 0; rows.dump().size() < 100 * 1024; ++i)
        rows.push_back({{"id", i}, {"name", "row" + std::to_string(i)}, {"value", i * 1.5}, {"flag", i % 2 == 0}});
    doc["rows"] = rows;
    return doc;
}

void BM_JsonWriteParse100KB(benchmark::State& state) {
    engine::Json doc = MakeDoc();
    for (auto _ : state) {
        std::string text = engine::json::Dump(doc);
        auto back = engine::json::Parse(text);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_JsonWriteParse100KB)->Unit(benchmark::kMicrosecond);

void BM_AesBase64100KB(benchmark::State& state) {
    std::string text = engine::json::Dump(MakeDoc());
    std::string key = "0123456789abcdef";
    for (auto _ : state) {
        // The 16-byte string serves as both second and third argument, and decryption gets the
        // same pair.
        auto enc = engine::crypto::AesCbcEncrypt(text, key, key);
        std::string b64 = engine::crypto::Base64Encode(*enc);
        auto raw = engine::crypto::Base64Decode(b64);
        auto dec = engine::crypto::AesCbcDecrypt(*raw, key, key);
        benchmark::DoNotOptimize(dec);
    }
}
BENCHMARK(BM_AesBase64100KB)->Unit(benchmark::kMicrosecond);

}  // namespace
