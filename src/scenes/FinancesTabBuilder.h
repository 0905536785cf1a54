#pragma once

namespace platform {
class Button;
class GameObject;
}  // namespace platform
class FinancesTab;

// The finances tab: a card over the game screen listing the month's money
// flows line by line with their total, and the button that opens it.
class FinancesTabBuilder {
public:
    // Builds the tab over the whole of the parent, closed.
    static FinancesTab* Build(platform::GameObject* parent);
    // A button that opens the tab; the caller places it.
    static platform::Button* BuildOpenButton(platform::GameObject* parent, FinancesTab& tab);

private:
    static void BuildHeader(platform::GameObject* card, FinancesTab& tab);
    static void BuildLines(platform::GameObject* card, FinancesTab& tab);
    static void BuildTotal(platform::GameObject* card, FinancesTab& tab);
};
