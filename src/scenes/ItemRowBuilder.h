#pragma once

#include <vector>

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform
class Item;
class ItemFormLittle;

// The rows of the item tabs: clothes, cars, homes, food, family and pets,
// one row per catalogue item, stacked in a scrolled list.
class ItemRowBuilder {
public:
    // Stacks one row per item below the rows the content already holds (so
    // the cat, dog and parrot can share one list) and sizes the content.
    static std::vector<ItemFormLittle*> BuildItemList(platform::GameObject* content,
                                                      const std::vector<Item*>& items);
    // One row as the last child of the parent, stretched across its width.
    static ItemFormLittle* BuildItemRow(platform::GameObject* parent, Item& item);

private:
    static void BuildPicture(platform::GameObject* row, ItemFormLittle& form, const Item& item);
    static platform::GameObject* BuildTexts(platform::GameObject* row, ItemFormLittle& form);
    static void BuildDescription(platform::GameObject* texts, ItemFormLittle& form);
    static void BuildPrices(platform::GameObject* texts, ItemFormLittle& form, const Item& item);
    static void BuildAdCounter(platform::GameObject* prices, ItemFormLittle& form);
    static void BuildButton(platform::GameObject* row, ItemFormLittle& form, const Item& item);
    static void BuildActiveMark(platform::GameObject* row, ItemFormLittle& form);
};
