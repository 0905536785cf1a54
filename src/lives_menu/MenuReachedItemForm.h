#pragma once

#include <cstdint>
#include <string>

#include "economy/ItemType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// One row of an archive card: what the life ended with of one kind, as its
// picture and name, or the money it left.
class MenuReachedItemForm : public platform::Component {
public:
    platform::Weak<platform::Image> Icon;
    platform::Weak<platform::Text> NameText;

    // The item at a stored current index; a row for -1 hides itself.
    void Show(ItemType type, int index);
    void ShowMoney(std::int64_t money);

    // The name shown, empty while the row is hidden.
    const std::string& ShownText() const { return shownText; }

private:
    void Fill(const std::string& sprite, const std::string& text);

    std::string shownText;
};
