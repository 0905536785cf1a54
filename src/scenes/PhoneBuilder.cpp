/*
 * Assembles the phone as a tree of objects and hands the pieces to a MobileController, which
 * drives them. Build works on a sleeping layer: it configures the controller, adds the users, then
 * the device with its contact list and chat, then the opening buttons on a separate page, and
 * wakes the layer last. List rows and chat bubbles are not created up front; the controller
 * receives the makeRow and makeBubble callbacks for them. Offsets are in layout units, with y
 * growing downwards.
 */
#include "scenes/PhoneBuilder.h"

#include <string>

#include "phone/MessageForm.h"
#include "phone/MobileController.h"
#include "phone/MobileUserLittleForm.h"
#include "phone/PhoneData.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/ScrollRect.h"
#include "scenes/GameScreenStyle.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"

using namespace platform;

namespace {

// The device and its screen, in layout units.
constexpr Vec2 DeviceSize{940, 1640};
constexpr float Bezel = 28;
constexpr float ScreenCorner = 62;
constexpr float HeaderHeight = 150;
constexpr float RowHeight = 176;
constexpr float AnswersHeight = 190;
constexpr float ChatSide = 22;
// The device's 940 less two bezels of 28 leaves a screen 884 wide; two chat margins of 22 then
// leave 840 for a bubble.
constexpr float ScreenWidth = DeviceSize.x - 2 * Bezel;
constexpr float ChatWidth = ScreenWidth - 2 * ChatSide;

const Color DeviceColor = Color::FromHex("#0B0F16");
const Color ScreenColor = Color::FromHex("#E9EEF4");
const Color HeaderColor = Color::FromHex("#1D6FB8");
const Color RowColor = Color::FromHex("#FFFFFF");
const Color RowHighlight = Color::FromHex("#E3F1FF");
const Color Ink = Color::FromHex("#1C2733");
const Color SoftInk = Color::FromHex("#66768A");
const Color UnreadBadge = Color::FromHex("#2FA84F");
const Color ContactSay = Color::FromHex("#FFFFFF");
const Color PlayerSay = Color::FromHex("#D6F5C3");
const Color ServiceBlock = Color{0.11f, 0.21f, 0.31f, 0.88f};
const Color AnswerA = Color::FromHex("#1D6FB8");
const Color AnswerB = Color::FromHex("#5B6B7D");

// Anchor and pivot both sit at the top-left, so position is where the object's own corner lands in
// its parent.
void PlaceTopLeft(GameObject* object, Vec2 position, Vec2 size) {
    object->Transform().SetAnchored({0, 0}, position, size, {0, 0});
}

// The text starts empty, to be filled by the caller or by the form that receives the pointer.
Text* Line(GameObject* parent, const std::string& name, float size, Color color, bool bold,
           HAlign align = HAlign::Left) {
    Text* text = UiBuilder::Label(parent, name, "", size, color, bold);
    text->align = align;
    return text;
}

// A header across the top of a list: a way back on the left and a title.
Text* Header(GameObject* list, const std::string& backSprite, MobileController& phone) {
    Image* bar = UiBuilder::Panel(list, "Header", HeaderColor);
    UiBuilder::HangFromTop(bar->gameObject().Transform(), 0, 0, HeaderHeight);
    Button* back = UiBuilder::IconButton(&bar->gameObject(), "Back", backSprite, Color{1, 1, 1, 0.16f});
    PlaceTopLeft(&back->gameObject(), {24, 30}, {96, 96});
    // The contact list and the chat both send their back button to ClickMenu, and the call does
    // not say which of the two pages it came from.
    back->onClick.AddListener(back, [&phone] { phone.ClickMenu(); });
    Text* title = Line(&bar->gameObject(), "Title", 48, Color::White(), true);
    title->wrap = false;
    title->fit = TextFit::Shrink;
    // The left inset of 150 clears the back button, which ends at 24 + 96 = 120. A long title
    // shrinks to stay on one line.
    title->gameObject().Transform().Stretch(150, 24, 40, 0);
    return title;
}

// Builds one contact row and stores its parts in the MobileUserLittleForm that will fill them. The
// columns are fixed so they do not collide on the 884-wide screen: the picture ends at 26 + 128 =
// 154 before the text starts at 180, the name ends at 610 before the date box starts at 884 - 26 -
// 190 = 668, and the preview ends at 740 before the badge starts at 798.
MobileUserLittleForm* MakeRow(GameObject* parent) {
    Image* face = UiBuilder::Panel(parent, "Row", RowColor);
    GameObject* row = &face->gameObject();
    UiBuilder::HangFromTop(row->Transform(), 0, 0, RowHeight);
    auto* form = row->AddComponent<MobileUserLittleForm>();
    // Created before the picture and texts so that it is drawn over the row's face but under them.
    Image* highlight = UiBuilder::Panel(row, "Highlight", RowHighlight);
    highlight->gameObject().Transform().Stretch();
    highlight->raycastTarget = false;
    Image* ava = UiBuilder::Picture(row, "Ava", "");
    PlaceTopLeft(&ava->gameObject(), {26, 24}, {128, 128});
    ava->raycastTarget = false;
    Text* name = Line(row, "Name", 42, Ink, true);
    name->wrap = false;
    name->fit = TextFit::Shrink;
    PlaceTopLeft(&name->gameObject(), {180, 26}, {430, 60});
    Text* preview = Line(row, "Preview", 34, SoftInk, false);
    preview->wrap = false;
    PlaceTopLeft(&preview->gameObject(), {180, 92}, {560, 56});
    Text* date = Line(row, "Date", 26, SoftInk, false, HAlign::Right);
    date->wrap = false;
    date->gameObject().Transform().SetAnchored({1, 0}, {-26, 32}, {190, 44}, {1, 0});
    // A corner radius of 28 on a 56-unit square makes the badge a circle; the unread dot on the
    // opening button does the same with 22 and 44.
    Image* badge = UiBuilder::Panel(row, "Badge", UnreadBadge, 28);
    badge->gameObject().Transform().SetAnchored({1, 0}, {-30, 96}, {56, 56}, {1, 0});
    badge->raycastTarget = false;
    Text* count = UiBuilder::Label(&badge->gameObject(), "Count", "0", 32, Color::White(), true);
    count->gameObject().Transform().Stretch();
    Image* rule = UiBuilder::Panel(row, "Rule", Color::FromHex("#D5DDE6"));
    // The divider starts at 180, level with the texts, and runs to the screen's right edge, so the
    // picture column stays unbroken.
    rule->gameObject().Transform().SetAnchored({0, 1}, {180, -2}, {ScreenWidth - 180, 2}, {0, 1});
    auto* button = row->AddComponent<Button>();
    button->targetGraphic = face;
    button->onClick.AddListener(button, [form] { form->ClickOpen(); });
    form->Ava = ava;
    form->Highlight = highlight;
    form->NameText = name;
    form->PreviewText = preview;
    form->DateText = date;
    form->BadgeGO = &badge->gameObject();
    form->BadgeText = count;
    return form;
}

// Builds one speaker's version of a bubble: body, text, date and picture under a single block
// object, so the whole side can be switched through side.block. The body, text and date get no
// rectangle here, as their size depends on the message.
MessageForm::Side Side(GameObject* bubble, const std::string& name, Color say) {
    GameObject* block = bubble->CreateChild(name);
    block->Transform().Stretch();
    MessageForm::Side side;
    side.block = block;
    Image* body = UiBuilder::Panel(block, "Say", say, 34);
    body->raycastTarget = false;
    side.say = body;
    side.text = Line(&body->gameObject(), "Text", 38, Ink, false);
    side.date = Line(&body->gameObject(), "Date", 24, SoftInk, false, HAlign::Right);
    Image* ava = UiBuilder::Picture(block, "Ava", "");
    ava->raycastTarget = false;
    side.ava = ava;
    return side;
}

// Icon and value are placed around the row's centre: the icon spans -92 to -48 and the value box
// -45 to 145, so they sit side by side without touching.
MessageForm::Change ChangeRow(GameObject* service, const std::string& name, const std::string& icon) {
    GameObject* row = service->CreateChild(name);
    Image* picture = UiBuilder::Picture(row, "Icon", icon);
    picture->raycastTarget = false;
    picture->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {-70, 0}, {44, 44});
    Text* value = Line(row, "Value", 38, Color::White(), true, HAlign::Left);
    value->wrap = false;
    value->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {50, 0}, {190, 50});
    return {row, value};
}

// Each bubble carries all three looks at once, the contact's side, the player's side and the
// service block with its three change rows, and the form holds pointers to them all.
MessageForm* MakeBubble(GameObject* parent, MobileController* phone) {
    GameObject* bubble = parent->CreateChild("Bubble");
    PlaceTopLeft(bubble, {ChatSide, 0}, {ChatWidth, 100});
    auto* form = bubble->AddComponent<MessageForm>();
    form->contact = Side(bubble, "Contact", ContactSay);
    form->player = Side(bubble, "Player", PlayerSay);
    Image* service = UiBuilder::Panel(bubble, "Service", ServiceBlock, 30);
    service->raycastTarget = false;
    form->ServiceGO = &service->gameObject();
    form->ServiceText = Line(&service->gameObject(), "Text", 32, Color::White(), false, HAlign::Center);
    form->money = ChangeRow(&service->gameObject(), "Money", "icons/money.svg");
    form->health = ChangeRow(&service->gameObject(), "Health", "icons/health.svg");
    form->mood = ChangeRow(&service->gameObject(), "Mood", "icons/mood.svg");
    // Read when the bubble is made, not when the callback is set, so BuildUsers must have filled
    // UserPlayer before the first bubble is requested.
    form->UserPlayer = phone->UserPlayer;
    return form;
}

}  // namespace

MobileController* PhoneBuilder::Build(GameObject* canvas, GameObject* lifePage) {
    GameObject* layer = canvas->CreateChild("Phone");
    layer->Transform().Stretch();
    // Wired while asleep: the controller loads the contacts when it wakes.
    layer->SetActive(false);
    auto* phone = layer->AddComponent<MobileController>();
    // Data, users and widgets must all be in place before SetActive(true) below, because waking
    // the layer starts the controller's own loading.
    phone->Configure(PhoneData::Get());
    BuildUsers(layer, *phone);
    BuildDevice(layer, *phone);
    BuildOpenButton(lifePage, *phone);
    layer->SetActive(true);
    return phone;
}

// Users hang under the sleeping layer, so their keys and pictures can be set after AddComponent
// and still be there when they wake.
void PhoneBuilder::BuildUsers(GameObject* layer, MobileController& phone) {
    const PhoneData& data = PhoneData::Get();
    GameObject* users = layer->CreateChild("Users");
    GameObject* you = users->CreateChild("Player");
    auto* player = you->AddComponent<MobileUser>();
    player->saveKey = "Player";
    player->nameKey = data.playerNameKey;
    player->Ava = data.playerAva;
    phone.UserPlayer = player;
    for (const PhoneData::Contact& contact : data.contacts) {
        auto* user = users->CreateChild("User " + contact.saveKey)->AddComponent<MobileUser>();
        user->Initiate(contact);
        phone.Users.emplace_back(user);
        // Girl is set only when a contact's save key matches girlSaveKey; without a match it keeps
        // its earlier value, and with several matches the last one wins.
        if (contact.saveKey == data.girlSaveKey) phone.Girl = user;
    }
}

// Builds the device from back to front: later children are drawn over earlier ones, so the home
// picture lies under the pages, and the crack and the blind lie over them.
void PhoneBuilder::BuildDevice(GameObject* layer, MobileController& phone) {
    Image* field = UiBuilder::Panel(layer, "Field", Color{0.02f, 0.04f, 0.08f, 0.72f});
    field->gameObject().Transform().Stretch();
    phone.FieldGO = &field->gameObject();
    Image* device = UiBuilder::Panel(&field->gameObject(), "Device", DeviceColor, 96);
    device->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 40}, DeviceSize);
    phone.PhoneRT = &device->gameObject();
    Image* speaker = UiBuilder::Panel(&device->gameObject(), "Speaker", Color::FromHex("#2A3340"), 6);
    // The speaker spans 10 to 22 from the top, inside the 40 units (Bezel + 12) left free above
    // the screen.
    speaker->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 10}, {150, 12}, {0.5f, 0});
    Image* screen = UiBuilder::Panel(&device->gameObject(), "Screen", ScreenColor, ScreenCorner);
    screen->gameObject().Transform().Stretch(Bezel, Bezel + 12, Bezel, Bezel + 12);
    // Clips the pages and the home picture to the screen, so nothing inside it is drawn over the
    // bezel.
    screen->gameObject().AddComponent<Mask>();
    Image* home = UiBuilder::Panel(&screen->gameObject(), "Home", Color{1, 1, 1, 0.22f});
    home->sprite = "";
    home->preserveAspect = true;
    home->raycastTarget = false;
    home->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -40}, {ScreenWidth, ScreenWidth}, {0.5f, 1});
    phone.HomeImage = home;
    GameObject* content = screen->gameObject().CreateChild("Content");
    content->Transform().Stretch();
    phone.ContentGO = content;
    BuildContactsList(content, phone);
    BuildChat(content, phone);
    // The crack is stretched to the whole screen without keeping its proportions, and it ignores
    // raycasts so taps still reach the pages beneath.
    Image* crack = UiBuilder::Picture(&screen->gameObject(), "Crack", "phone/crack.svg");
    crack->preserveAspect = false;
    crack->raycastTarget = false;
    crack->gameObject().Transform().Stretch();
    phone.CrackGO = &crack->gameObject();
    Image* blind = UiBuilder::Panel(&screen->gameObject(), "Blind", Color{0, 0, 0, 0});
    blind->gameObject().Transform().Stretch();
    phone.Blind = blind;
    // The phone starts closed. The field is hidden rather than the layer, so the controller on the
    // layer can still wake and run while the device is out of sight.
    field->gameObject().SetActive(false);
}

void PhoneBuilder::BuildContactsList(GameObject* screen, MobileController& phone) {
    GameObject* list = screen->CreateChild("Contacts");
    list->Transform().Stretch();
    phone.ContactsListRT = list;
    Text* title = Header(list, "ui/close.svg", phone);
    title->text = "";
    UiBuilder::Localize(title, "MobileContacts");
    GameObject* rows = UiBuilder::ScrollList(list, "List");
    // ScrollList returns the content; its parent is the viewport, and that is what must be inset
    // to keep rows below the header.
    rows->Parent()->Transform().Stretch(0, HeaderHeight, 0, 0);
    phone.ContactsParent = rows;
    phone.makeRow = [](GameObject* parent) { return MakeRow(parent); };
}

void PhoneBuilder::BuildChat(GameObject* screen, MobileController& phone) {
    GameObject* chat = screen->CreateChild("Chat");
    chat->Transform().Stretch();
    phone.ChatListRT = chat;
    phone.ContactNameText = Header(chat, "ui/back_arrow.svg", phone);
    GameObject* bubbles = UiBuilder::ScrollList(chat, "List");
    // Tells the controller the same top inset that the next line gives the viewport; change the
    // two together.
    phone.chatTop = HeaderHeight;
    bubbles->Parent()->Transform().Stretch(0, HeaderHeight, 0, 0);
    phone.ChatParent = bubbles;
    // The ScrollRect sits on the viewport, not on the content that receives the bubbles.
    phone.ChatScroll = bubbles->Parent()->GetComponent<ScrollRect>();
    MobileController* owner = &phone;
    phone.makeBubble = [owner](GameObject* parent) { return MakeBubble(parent, owner); };

    Image* answers = UiBuilder::Panel(chat, "Answers", Color::FromHex("#F7F9FC"));
    answers->gameObject().Transform().SetAnchored({0.5f, 1}, {0, 0}, {ScreenWidth, AnswersHeight}, {0.5f, 1});
    phone.AnswersGO = &answers->gameObject();
    // Gives the controller the height of the answers bar. The chat list is laid out here down to
    // the screen's bottom edge, as if the bar were absent, which matches its hidden start.
    phone.answersInset = AnswersHeight;
    // Two buttons share the width with three equal gaps: (884 - 66) / 2 = 409. They start at 22
    // and 453, and the second ends at 862, leaving 22 on the right.
    const float width = (ScreenWidth - 3 * ChatSide) / 2;
    for (int i = 0; i < 2; ++i) {
        Button* button = UiBuilder::TextButton(&answers->gameObject(), "Answer" + std::to_string(i + 1),
                                               "", i == 0 ? AnswerA : AnswerB);
        PlaceTopLeft(&button->gameObject(), {ChatSide + i * (width + ChatSide), 28}, {width, 134});
        Text* label = button->gameObject().Find("Label")->GetComponent<Text>();
        label->fontSize = 38;
        label->fit = TextFit::Shrink;
        phone.AnswerTexts[i] = label;
        // Copied into the listener so each button keeps its own number. ClickVariant receives 1 or
        // 2, while AnswerTexts is indexed 0 or 1.
        const int variant = i + 1;
        button->onClick.AddListener(button, [owner, variant] { owner->ClickVariant(variant); });
    }
    answers->gameObject().SetActive(false);
}

// The buttons belong to lifePage, outside the phone's layer, and reach the controller through a
// pointer, so it must outlive their clicks.
void PhoneBuilder::BuildOpenButton(GameObject* lifePage, MobileController& phone) {
    const float m = GameScreenStyle::Get().margin;
    MobileController* owner = &phone;
    // Both versions take the same place and call Show; the controller gets a pointer to each so it
    // can swap them. The grey one leaves the loop early and has no notification dot.
    for (const bool grey : {false, true}) {
        Button* button = UiBuilder::IconButton(lifePage, grey ? "PhoneLocked" : "Phone",
                                               grey ? "phone/phone_locked.svg" : "phone/phone.svg",
                                               grey ? Palette::Chip() : Palette::Sky());
        button->gameObject().Transform().SetAnchored({1, 0}, {-m, 120 + 2 * m}, {150, 150}, {1, 0});
        button->onClick.AddListener(button, [owner] { owner->Show(); });
        if (grey) {
            phone.OpenButtonGreyGO = &button->gameObject();
            continue;
        }
        phone.OpenButtonGO = &button->gameObject();
        Image* dot = UiBuilder::Panel(&button->gameObject(), "Dot", Palette::Heart(), 22);
        // With the pivot at its own top-right corner, the offset {6, -6} pushes the dot 6 units
        // past the button's right and top edges.
        dot->gameObject().Transform().SetAnchored({1, 0}, {6, -6}, {44, 44}, {1, 0});
        dot->raycastTarget = false;
        dot->gameObject().SetActive(false);
        phone.NotificationGO = &dot->gameObject();
    }
}
