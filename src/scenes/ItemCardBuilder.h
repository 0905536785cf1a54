#pragma once

#include <memory>

namespace platform {
class GameObject;
class Template;
}  // namespace platform
class ItemFormBig;

// The item card over the game screen: picture, name, description, prices,
// the requirement lines and the button that takes the entry.
class ItemCardBuilder {
public:
    // Builds the card over the whole of the parent, closed. Build it after
    // the sub-tabs so that it draws over them.
    static ItemFormBig* Build(platform::GameObject* parent);
    // One requirement line, as the card copies it for each part.
    static std::shared_ptr<const platform::Template> RequirementTemplate();

private:
    static void BuildHeader(platform::GameObject* content, ItemFormBig& card);
    static void BuildTexts(platform::GameObject* content, ItemFormBig& card);
    static void BuildPrices(platform::GameObject* content, ItemFormBig& card);
    static void BuildRequirements(platform::GameObject* content, ItemFormBig& card);
    static void BuildButton(platform::GameObject* content, ItemFormBig& card);
    static void BuildRequirementLine(platform::GameObject& root);
};
