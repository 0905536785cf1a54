#pragma once

#include <array>
#include <optional>
#include <string>

#include "economy/Stat.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform
class Item;
class LocalizatedText;
class Study;
class Work;

// One requirement line of the item card: a category picture and word, what
// is needed, and a mark for met or unmet.
class RequirementForm : public platform::Component {
public:
    platform::Weak<platform::GameObject> PlusGO;
    platform::Weak<platform::GameObject> MinusGO;
    platform::Weak<LocalizatedText> CategoryText;
    platform::Weak<platform::Image> CategoryImage;
    platform::Weak<platform::Text> RequirementText;

    // Indexed by ItemType (cloth to family are used) and by Stat.
    std::array<std::string, 8> categoryKeys;
    std::array<std::string, 8> CategorySprites;
    std::array<std::string, 3> statKeys;
    std::array<std::string, 3> StatSprites;
    std::string WorkSprite;
    std::string StudySprite;

    // What the line describes: one of the four.
    const Item* item = nullptr;
    const Work* work = nullptr;
    const Study* study = nullptr;
    Stat stat = Stat::Money;
    int value = 0;

    void Initiate(const Item* needed);
    void Initiate(const Study* needed);
    void Initiate(const Work* needed, int exp);
    void Initiate(Stat needed, int amount);
    void Localizate();
    void SetComplete(bool complete);

    // The mark shown: none until SetComplete.
    std::optional<bool> Complete() const { return complete_; }
    // The category word and the requirement text, as the line reads.
    std::string LineText() const;

protected:
    void OnEnable() override;

private:
    void Show(const std::string& categoryKey, const std::string& sprite, const std::string& text);

    std::optional<bool> complete_;
};
