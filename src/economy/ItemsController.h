#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "economy/ItemType.h"
#include "economy/WorkSection.h"
#include "platform/events/OwnedEvent.h"
#include "platform/scene/Object.h"

namespace platform {
class Image;
}  // namespace platform
class Catalogue;
class Item;
class Quick;
class Requirement;
class Study;
class Work;

// The catalogue's per-life state and the current choices. Every choice goes
// through its setter, which saves it, runs its on-set rule and raises its
// event; with needActions off the setters only store the index.
class ItemsController : public Singleton<ItemsController> {
public:
    static inline platform::OwnedEvent<ItemsController> ClothChanged;
    static inline platform::OwnedEvent<ItemsController> CarChanged;
    static inline platform::OwnedEvent<ItemsController> HomeChanged;
    static inline platform::OwnedEvent<ItemsController> FoodChanged;
    static inline platform::OwnedEvent<ItemsController> FamilyChanged;
    static inline platform::OwnedEvent<ItemsController> CatChanged;
    static inline platform::OwnedEvent<ItemsController> DogChanged;
    static inline platform::OwnedEvent<ItemsController> ParrotChanged;
    static inline platform::OwnedEvent<ItemsController> WorkChanged;
    static inline platform::OwnedEvent<ItemsController> StudyChanged;
    static inline platform::OwnedEvent<ItemsController> Initiated;

    // The catalogue, every list from the lowest rank to the highest. The
    // entries belong to the installed Catalogue.
    static inline std::vector<Item*> Clothes;
    static inline std::vector<Item*> Cars;
    static inline std::vector<Item*> Homes;
    static inline std::vector<Item*> Foods;
    static inline std::vector<Item*> Families;
    static inline std::vector<Item*> Cats;
    static inline std::vector<Item*> Dogs;
    static inline std::vector<Item*> Parrots;
    static inline std::vector<Work*> Works;
    static inline std::vector<Work*> WorksAdditional;
    static inline std::vector<Study*> Studies;
    static inline Study* StudyPremium = nullptr;
    static inline std::vector<Quick*> Healths;
    static inline std::vector<Quick*> Moods;

    // Installs the game's catalogue, read from data/catalogue below
    // DataFile::Root() on the first call; a broken file throws a DataError
    // naming the file and the entry.
    static void LoadCatalogue();
    // The game's catalogue, read on the first call; other loaders resolve
    // their references to entries through it.
    static const Catalogue& LoadedCatalogue();
    // Points the lists at the entries of a catalogue that outlives their use.
    static void UseCatalogue(const Catalogue& catalogue);
    // The list of an item type; an empty list for a code outside the enumeration.
    static const std::vector<Item*>& GetItems(ItemType type);
    // A life's current position in a list as stored, found by the entry's
    // key where one is kept; slot is "Work", "WorkAdditional", "Study1" or
    // "Study2".
    static int StoredIndex(ItemType type, int saveIndex = -1);
    static int StoredIndex(std::string_view slot, int saveIndex = -1);
    // Stores a position with its entry's key.
    static void StoreIndex(ItemType type, int index, int saveIndex = -1);
    static void StoreIndex(std::string_view slot, int index, int saveIndex = -1);

    // Current choices as list indices, -1 for none.
    int currentClothIndex = -1;
    int currentCarIndex = -1;
    int currentHomeIndex = -1;
    int currentFoodIndex = -1;
    int currentFamilyIndex = -1;
    int currentCatIndex = -1;
    int currentDogIndex = -1;
    int currentParrotIndex = -1;
    int currentWorkIndex = -1;
    int currentWorkAdditionalIndex = -1;
    int currentStudyIndex1 = -1;
    int currentStudyIndex2 = -1;
    // The highest power among the main works this life took.
    int workMaxPower = 0;
    // While false, the setters store the index only: no save, rule or event.
    bool needActions = true;

    // The game screen's pet pictures, set by the scene.
    platform::Weak<platform::Image> catImage;
    platform::Weak<platform::Image> dogImage;

    // The current choices: none, or an entry not in its list, stores -1.
    static Item* CurrentCloth() { return CurrentItem(ItemType::Cloth); }
    static void CurrentCloth(Item* item) { CurrentItem(ItemType::Cloth, item); }
    static Item* CurrentCar() { return CurrentItem(ItemType::Car); }
    static void CurrentCar(Item* item) { CurrentItem(ItemType::Car, item); }
    static Item* CurrentHome() { return CurrentItem(ItemType::Home); }
    static void CurrentHome(Item* item) { CurrentItem(ItemType::Home, item); }
    static Item* CurrentFood() { return CurrentItem(ItemType::Food); }
    static void CurrentFood(Item* item) { CurrentItem(ItemType::Food, item); }
    static Item* CurrentFamily() { return CurrentItem(ItemType::Family); }
    static void CurrentFamily(Item* item) { CurrentItem(ItemType::Family, item); }
    static Item* CurrentCat() { return CurrentItem(ItemType::Cat); }
    static void CurrentCat(Item* item) { CurrentItem(ItemType::Cat, item); }
    static Item* CurrentDog() { return CurrentItem(ItemType::Dog); }
    static void CurrentDog(Item* item) { CurrentItem(ItemType::Dog, item); }
    static Item* CurrentParrot() { return CurrentItem(ItemType::Parrot); }
    static void CurrentParrot(Item* item) { CurrentItem(ItemType::Parrot, item); }
    static Work* CurrentWork();
    static void CurrentWork(Work* work);
    static Work* CurrentWorkAdditional();
    static void CurrentWorkAdditional(Work* work);
    static Study* CurrentStudy1();
    static void CurrentStudy1(Study* study);
    static Study* CurrentStudy2();
    static void CurrentStudy2(Study* study);

    // Choosing. Each does nothing while no controller exists; needAction false
    // chooses silently, as restoring a life does.
    // Grants a premium item; buys another when the money covers its price.
    static void TryBuyItem(Item* item);
    static void SetItem(Item* item, bool needAction);
    // A work of another section than the other slot's work also switches that slot.
    static void SetWork(Work* work, bool needAction);
    // The premium study completes at once; another takes the first free slot.
    static void SetStudy(Study* study, bool needAction);
    static void CompliteStudy(Study* study);
    static void OnSetItem(Item* item);
    // Warns when an item change broke a current work's requirement; the work
    // itself goes at the month tick.
    static void OnSetItemCheckWorkRequirement();
    static void OnSetWork(Work* work);
    static void OnSetStudy(Study* study);
    // The current cat's or dog's power; 0 without one or for another type.
    static int GetPetPower(ItemType type);

    // The month: salaries, experience, bills, courses, family and pets.
    static void MonthTick();
    // Tells the listeners of WorkChanged that works' records were changed in
    // place (the debug cheats do so).
    static void WorksEdited();
    // The revival put the life's choices back: everything set up at the start looks again.
    static void ChoicesRestored();
    static int CurrentWorkSalary();
    static int CurrentWorkAdditionalSalary();
    static int SumSalary();
    // The best main and side salaries this life reached.
    static int MaxSumSalary();
    // The reward amount: the best salaries times the work's factor, in
    // hundreds, at least 500.
    static int BonusMoney();
    // A premium cloth or car costs what the current work's required one costs.
    static int CostMonth(const Item* item);
    static int CostMonth(const Study* study);
    // The least money that keeps courses, cloth, car, home and food at the
    // month tick, at their catalogue figures: below it the life goes bankrupt.
    static int MonthBill();
    // What the month charges in all, as the tick takes it: courses, every
    // item kept and the pets, premium wear at its work's figure.
    static long long MonthCharge();

    // The current item of a type; none for a code outside the enumeration.
    static Item* GetCurrentItemByType(ItemType type) { return CurrentItem(type); }
    static Work* GetCurrentWork(bool isAdditional);

    // The name key of the item at a list index, where only the index is known.
    static std::string GetNameKey(const std::string& type, int index);

    // Career sections; s0 for no work.
    static WorkSection GetWorkSection(const Work* work);
    static WorkSection CurrentWorkSection();
    static WorkSection CurrentWorkAdditionalSection();
    static WorkSection BestCurrentWorkSection();

    // The three tests below take an entry, never none.
    // Whether an item is held (or, with orBetter, outranked by the one held).
    static bool CheckItem(const Item* item, bool orBetter);
    // Whether a study is completed, or, unless onlyCompleted, being studied.
    static bool CheckStudy(const Study* study, bool onlyCompleted);
    // Whether a work is held, or with orBetter a work at least as good.
    static bool CheckWork(const Work* work, bool orBetter);
    // The one requirement test; the stats count only with needCheckStats.
    static bool CheckRequirement(const Requirement& requirement, bool orBetter,
                                 bool needCheckStats);

    // The highest list index ever reached or taken; -1 if none.
    static int GetLastReachedItemIndex(ItemType itemType);
    static int GetLastReachedWorkIndex(bool isAdditional);
    // The best main work of a section this life took; none for s0 and sF.
    static Work* GetMaximumWorkOfSectionWithExp(WorkSection workSection);

protected:
    void OnEnable() override;
    void Start() override;

private:
    static Item* CurrentItem(ItemType type);
    static void CurrentItem(ItemType type, Item* item);
    // Each kind's catalogue list, current index and change event, in one
    // table by ItemType; null for a value outside the enumeration.
    struct Kind {
        std::vector<Item*>* items;
        int ItemsController::*index;
        platform::OwnedEvent<ItemsController>* changed;
    };
    static const Kind* KindOf(ItemType type);
    int* CurrentItemIndex(ItemType type);
    void SetStudySlot(int& index, Study* study, const char* slot);
    void ChangeWork(bool isAdditional, Work* work);
    // The per-life state of the save being played, read straight into the records.
    void LoadLife();
    void ShowPet(const platform::Weak<platform::Image>& image, const Item* pet) const;
    static void NoteBought(const Item& item);
    static void PayWork(Work* work, int multiplier);
    static void AdvanceStudy(int slot);
    static void PayItem(ItemType type);
    static bool PayPet(const Item* item);
    static void RemindOfWork();
};
