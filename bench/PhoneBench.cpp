// A phone contact's chat at the length it keeps: written on every change of
// the chat (on the frame path) and read once per contact when a life opens.
#include <benchmark/benchmark.h>

#include <string>

#include "phone/MobileUser.h"
#include "phone/MobileUserSave.h"

namespace {

MobileUserSave LongChat() {
    MobileUserSave save;
    for (std::size_t i = 0; i < MobileUser::KeptLines; ++i) {
        Message line("Mob_Client01_02_q", static_cast<int>(i % 3) - 1,
                     platform::DateTime(2040, 1, 1).AddDays(static_cast<double>(i)), i % 2 == 0);
        line.money = 123'456;
        save.Story.push_back(line);
    }
    for (int i = 0; i < 7; ++i) {
        save.lastEventDates.push_back(platform::DateTime(2039, 6, 1));
        save.isEventActive.push_back(false);
        save.wasEventHappeneds.push_back(true);
    }
    return save;
}

void BM_WriteLongChat(benchmark::State& state) {
    const MobileUserSave save = LongChat();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = save.ToJson();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteLongChat);

void BM_ReadLongChat(benchmark::State& state) {
    const std::string text = LongChat().ToJson();
    for (auto _ : state) {
        std::string problem;
        auto save = MobileUserSave::Parse(text, problem);
        benchmark::DoNotOptimize(save);
    }
}
BENCHMARK(BM_ReadLongChat);

}  // namespace
