/*
 * Fills and lays out one row of a chat. Initiate shows one of three blocks according to who
 * speaks, hands the line to InitiateSide or InitiateService, and then gives the row the height
 * they left in height_. Sizes flow from the text outwards: the label is measured, the bubble is
 * built around it, and the date, avatar or change rows are placed from the result. The row's own
 * width must be set beforehand, as the positions are worked out from it.
 */
#include "phone/MessageForm.h"

#include <algorithm>

#include "core/F.h"
#include "phone/Message.h"
#include "phone/MobileUser.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

using platform::GameObject;
using platform::Vec2;

namespace {

constexpr std::size_t LongText = 25;
constexpr float AvaSize = 88;
constexpr float AvaGap = 16;

// Counts UTF-8 code points, not bytes, by skipping continuation bytes, whose top bits are 10. A
// two-byte Cyrillic letter thus counts once, and the limit for a long text is the same in each
// alphabet.
std::size_t Characters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void PlaceTopLeft(GameObject& object, Vec2 position, Vec2 size) {
    object.Transform().SetAnchored({0, 0}, position, size, {0, 0});
}

// Only gains need a sign added: 50 becomes "+50", while -50 already carries its minus.
std::string Signed(long long value, bool isMoney) {
    const std::string number = isMoney ? F::GetString(value) : std::to_string(value);
    return value > 0 ? "+" + number : number;
}

}  // namespace

void MessageForm::Initiate(const Message& line, const MobileUser& user) {
    SetShown(contact.block, line.who == Message::FromContact);
    SetShown(player.block, line.who == Message::FromPlayer);
    SetShown(ServiceGO, line.IsService());
    if (line.IsService()) {
        InitiateService(line);
    } else if (line.who == Message::FromPlayer) {
        InitiateSide(player, line, UserPlayer ? *UserPlayer.Get() : user, true);
    } else {
        InitiateSide(contact, line, user, false);
    }
    // Must come after the block is laid out, since only then is height_ that of this line.
    const Vec2 size = gameObject().Transform().sizeDelta;
    gameObject().Transform().sizeDelta = {size.x, height_};
}

// The bubble fits a short text and takes the fixed width for a long one;
// the player's side mirrors the contact's.
void MessageForm::InitiateSide(Side& side, const Message& line, const MobileUser& user,
                               bool isPlayer) {
    const float rowWidth = gameObject().Transform().sizeDelta.x;
    const std::string text = line.Text();
    platform::Text* label = side.text.Get();
    if (label == nullptr || !side.say) return;
    label->text = text;
    float width = w;
    if (Characters(text) <= LongText) {
        // The label gets the full inner width before it is measured. With the default sizes, a
        // preferred width of 200 gives a bubble of 200 + 56 + 4 = 260, leaving the text 4 units of
        // slack; the clamp keeps the result between 150 and 600.
        label->gameObject().Transform().sizeDelta = {w - 2 * padding, 40};
        width = std::clamp(label->PreferredWidth() + 2 * padding + 4, minSayWidth, w);
    }
    const float textWidth = width - 2 * padding;
    // The final width has to be set before the preferred height is read, because wrapping depends
    // on it.
    label->gameObject().Transform().sizeDelta = {textWidth, 40};
    // The floor of 1.2 font sizes keeps room for one line even when the text is empty.
    const float textHeight = std::max(label->PreferredHeight(), label->fontSize * 1.2f);
    const float sayHeight = textHeight + 2 * padding + dateHeight;
    // In a row 1000 wide, a bubble of 260 starts at 104 on the contact's side and at 1000 - 88 -
    // 16 - 260 = 636 on the player's.
    const float sayX = isPlayer ? rowWidth - AvaSize - AvaGap - width : AvaSize + AvaGap;
    PlaceTopLeft(side.say->gameObject(), {sayX, 0}, {width, sayHeight});
    PlaceTopLeft(label->gameObject(), {padding, padding}, {textWidth, textHeight});
    if (platform::Text* date = side.date.Get()) {
        date->text = line.date.ToString("dd.MM.yyyy");
        PlaceTopLeft(date->gameObject(), {padding, padding + textHeight}, {textWidth, dateHeight});
    }
    if (platform::Image* ava = side.ava.Get()) {
        ava->sprite = user.Ava;
        // The avatar's lower edge lines up with the bubble's, so it sits by the last lines of a
        // long text.
        PlaceTopLeft(ava->gameObject(), {isPlayer ? rowWidth - AvaSize : 0, sayHeight - AvaSize},
                     {AvaSize, AvaSize});
    }
    height_ = sayHeight;
}

void MessageForm::InitiateService(const Message& line) {
    if (!ServiceGO) return;
    const float rowWidth = gameObject().Transform().sizeDelta.x;
    const std::string text = line.Text();
    // An outcome that changed nothing and says nothing takes no room.
    if (text.empty() && line.money == 0 && line.health == 0 && line.mood == 0) {
        ServiceGO->SetActive(false);
        // MobileController::AppendBubbles adds no spacing for a height of 0, so the chat shows no
        // gap here.
        height_ = 0;
        return;
    }
    const float width = text.empty() ? serviceWidth : serviceWideWidth;
    float top = padding / 2;
    if (platform::Text* label = ServiceText.Get()) {
        label->gameObject().SetActive(!text.empty());
        label->text = text;
        if (!text.empty()) {
            label->gameObject().Transform().sizeDelta = {width - 2 * padding, 40};
            const float textHeight = label->PreferredHeight();
            PlaceTopLeft(label->gameObject(), {padding, top}, {width - 2 * padding, textHeight});
            top += textHeight + padding / 3;
        }
    }
    // Each call takes the top edge and returns the next free one, so hidden rows close up. With
    // the default sizes, a money change alone goes from 14 to 70, and the block is 84 high.
    top = PlaceChange(money, line.money, true, top);
    top = PlaceChange(health, line.health, false, top);
    top = PlaceChange(mood, line.mood, false, top);
    height_ = top + padding / 2;
    PlaceTopLeft(*ServiceGO.Get(), {(rowWidth - width) / 2, 0}, {width, height_});
    // Hidden for a frame and shown again, so its layout is built anew.
    ServiceGO->SetActive(false);
    ServiceGO->SetActive(true);
}

float MessageForm::PlaceChange(Change& change, long long value, bool isMoney, float top) {
    SetShown(change.row, value != 0);
    if (value == 0 || !change.row) return top;
    if (change.value) change.value->text = Signed(value, isMoney);
    change.row->Transform().SetAnchored({0.5f, 0}, {0, top}, {serviceWidth - 2 * padding, changeHeight},
                                         {0.5f, 0});
    return top + changeHeight;
}
