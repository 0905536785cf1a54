/*
 * Turns a policy and a seed into finished life records by driving the game scene itself. The
 * constructor opens one life just to read the length of a day and then resets; Play then repeats
 * one cycle through PlayOne: a new store, OpenLife, LifePlayer, reset. The game's state is shared
 * and static, so lives run one after another, and each must be reset before the next one opens.
 */
#include "balance/BalanceRun.h"

#include <stdexcept>
#include <utility>

#include "balance/LifePlayer.h"
#include "core/TimeController.h"
#include "persistence/SaveManager.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/StateReset.h"
#include "platform/data/DataFile.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DeviceClock.h"
#include "scenes/GameData.h"
#include "scenes/GameReset.h"
#include "scenes/SceneCatalog.h"

namespace {

// Every life starts on the same device date, so the calendar of a new life
// (its birth and first day) does not depend on the day of the run.
const platform::DateTime RunDate(2026, 1, 15, 12, 0);

}  // namespace

BalanceRun::BalanceRun(std::filesystem::path gameData, std::uint64_t seed, double attention)
    : gameData_(std::move(gameData)), seed_(seed), attention_(attention) {
    GameReset::Register();
    platform::MemoryPrefStore store;
    platform::Prefs::Use(&store);
    OpenLife(seed_);
    // The day length can be read only while a scene with a TimeController is open, hence the life
    // opened above and dropped below.
    normalSecondForDay_ = TimeController::Instance()->SecondForDay();
    platform::StateReset::Run();
}

std::vector<LifeRecord> BalanceRun::Play(const BalancePolicy& policy, int lives) const {
    std::vector<LifeRecord> records;
    for (int life = 0; life < lives; ++life) {
        // With seed 7 and 3 lives the seeds are 7, 8 and 9, whatever the policy, so policies are
        // compared on the same series.
        records.push_back(PlayOne(policy, seed_ + static_cast<std::uint64_t>(life)));
    }
    return records;
}

LifeRecord BalanceRun::PlayOne(const BalancePolicy& policy, std::uint64_t seed) const {
    platform::MemoryPrefStore store;
    platform::Prefs::Use(&store);
    OpenLife(seed);
    LifeRecord record = LifePlayer(policy, attention_).Play();
    platform::StateReset::Run();
    return record;
}

// A new life as the menu starts one (no tutorial), its first frame run.
void BalanceRun::OpenLife(std::uint64_t seed) const {
    platform::DataFile::SetRoot(gameData_);
    platform::SpriteLibrary::SetRoot(platform::DataFile::PathOf("art"));
    platform::DeviceClock::SetManual(RunDate);
    // Set before the data is loaded and the game started, so that random draws made in those steps
    // repeat too.
    platform::Random::Seed(seed);
    GameData::LoadAll();
    SceneCatalog::RegisterAll();
    SaveManager::StartNewGame();
    SaveManager::SaveTutorEnabled(false);
    platform::SceneManager::LoadScene("Game");
    platform::FrameLoop::RunFrame(1.0 / 60.0, nullptr);
    const platform::Scene* scene = platform::SceneManager::ActiveScene();
    // LifePlayer uses the TimeController without a null check, so a scene that failed to open has
    // to stop here.
    if (scene == nullptr || scene->Name() != "Game" || TimeController::Instance() == nullptr) {
        throw std::runtime_error("the game scene did not open");
    }
}
