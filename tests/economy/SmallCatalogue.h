/*
 * Gives the economy tests a world of known size in which they can predict indices, powers and
 * sections. The controller's static lists hold plain pointers, while the fixture's deques own the
 * objects behind them, so the lists must be emptied before the fixture goes away. SetUp puts the
 * store and the save slot in place first, then the components, then the works.
 */
#pragma once

#include <deque>

#include "core/Player.h"
#include "economy/Catalogue.h"
#include "economy/ItemsController.h"
#include "persistence/SaveManager.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineTest.h"

namespace testsupport {

// A game scene with an ItemsController and a Player over an in-memory save 0,
// and a small catalogue installed in the controller's lists: 45 main works
// laid out by section, side works of s1 and s3, and the items and studies a
// test adds.
class SmallCatalogue : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Prefs::Use(&store_);
        SaveManager::CurrentSaveIndex(0);
        platform::GameObject* life = LoadEmptyScene("Game").CreateRoot("Life");
        controller_ = life->AddComponent<ItemsController>();
        life->AddComponent<Player>();
        for (int i = 0; i < 45; ++i) AddWork(MainWorkSectionAt(i), false);
        sideS1_ = AddWork(WorkSection::s1, true);
        sideS3_ = AddWork(WorkSection::s3, true);
    }

    void TearDown() override {
        // Swaps in an empty catalogue while the items, studies and works are still alive, so the
        // static lists keep no pointers into a finished test.
        ItemsController::UseCatalogue(empty_);
        EngineTest::TearDown();
        platform::Prefs::Use(nullptr);
        SaveManager::CurrentSaveIndex(-1);
    }

    Item* AddItem(std::vector<Item*>& list, ItemType type, float power, float cost = 0,
                  int costMonth = 0) {
        Item& item = items_.emplace_back();
        item.itemType = type;
        // The key is the power without its fraction, so powers 1 and 1.5 would share the key "1".
        item.key = std::to_string(static_cast<int>(power));
        item.power = power;
        item.cost = cost;
        item.costMonth = costMonth;
        list.push_back(&item);
        return &item;
    }

    Study* AddStudy(int startMonth) {
        Study& study = studies_.emplace_back();
        study.startMonth = startMonth;
        ItemsController::Studies.push_back(&study);
        return &study;
    }

    Work* AddWork(WorkSection section, bool isAdditional) {
        auto& list = isAdditional ? ItemsController::WorksAdditional : ItemsController::Works;
        Work& work = works_.emplace_back();
        work.workSection = section;
        work.isAdditional = isAdditional;
        // The size is read before the push, so powers start at 1 in each list: Main(0) has 1,
        // Main(44) has 45, and the two side works have 1 and 2.
        work.power = static_cast<int>(list.size()) + 1;
        list.push_back(&work);
        return &work;
    }

    // The index is not checked and must be from 0 to 44.
    static Work* Main(int index) { return ItemsController::Works[index]; }

    platform::MemoryPrefStore store_;
    ItemsController* controller_ = nullptr;
    Work* sideS1_ = nullptr;
    Work* sideS3_ = nullptr;

private:
    Catalogue empty_;
    // Deques, because adding at the end leaves earlier elements where they are; a vector could
    // move them and break the pointers already handed out.
    std::deque<Item> items_;
    std::deque<Study> studies_;
    std::deque<Work> works_;
};

}  // namespace testsupport
