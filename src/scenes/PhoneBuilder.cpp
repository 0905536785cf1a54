/*
 * Builds the in-game phone and wires it to a MobileController: the contacts, the device with its
 * contact list and chat, and the buttons that open it. Build makes the controller on a sleeping
 * layer, lets the other steps fill in its pointers, and wakes the layer last. List rows and chat
 * bubbles are not made here but by two functions handed to the controller, which build one on
 * request. Measures and colours come mostly from PhoneStyle, and taps go back to the controller or
 * to the row's own form.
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
#include "scenes/PhoneStyle.h"
#include "scenes/UiBuilder.h"

using namespace platform;

namespace {

const PhoneStyle& Look() { return PhoneStyle::Get(); }

// The device's screen, inside the bezel.
float ScreenWidth() { return Look().deviceSize.x - 2 * Look().bezel; }

// Anchor and pivot are both the top-left corner, so position is the distance right and down from
// the parent's corner.
void PlaceTopLeft(GameObject* object, Vec2 position, Vec2 size) {
    object->Transform().SetAnchored({0, 0}, position, size, {0, 0});
}

// Starts with empty text: the words are set later, by the caller or by whoever receives the
// pointer.
Text* Line(GameObject* parent, const std::string& name, float size, Color color, bool bold,
           HAlign align = HAlign::Left) {
    Text* text = UiBuilder::Label(parent, name, "", size, color, bold);
    text->align = align;
    return text;
}

// A header across the top of a list: a way back on the left and a title.
Text* Header(GameObject* list, const std::string& backSprite, MobileController& phone) {
    const PhoneStyle& s = Look();
    Image* bar = UiBuilder::Panel(list, "Header", s.accent);
    UiBuilder::HangFromTop(bar->gameObject().Transform(), 0, 0, s.headerHeight);
    Button* back = UiBuilder::IconButton(&bar->gameObject(), "Back", backSprite, s.backTint);
    PlaceTopLeft(&back->gameObject(), s.backPlace, {s.backSize, s.backSize});
    // Both lists share this handler, so ClickMenu gets the same call from the contact list's
    // button and from the chat's, and has to tell the two cases apart by its own state.
    back->onClick.AddListener(back, [&phone] { phone.ClickMenu(); });
    Text* title = Line(&bar->gameObject(), "Title", s.titleFont, Color::White(), true);
    // A long title shrinks to stay on one line instead of wrapping out of the header's fixed
    // height.
    title->wrap = false;
    title->fit = TextFit::Shrink;
    title->gameObject().Transform().Stretch(s.titleLeft, s.titleTop, s.titleRight, 0);
    return title;
}

// Builds one contact row and stores its parts in the form, which is what the caller gets back. The
// row carries no contact yet: its name, preview and date are empty and its count reads "0".
MobileUserLittleForm* MakeRow(GameObject* parent) {
    const PhoneStyle& s = Look();
    Image* face = UiBuilder::Panel(parent, "Row", s.row);
    GameObject* row = &face->gameObject();
    UiBuilder::HangFromTop(row->Transform(), 0, 0, s.rowHeight);
    auto* form = row->AddComponent<MobileUserLittleForm>();
    Image* highlight = UiBuilder::Panel(row, "Highlight", s.rowHighlight);
    highlight->gameObject().Transform().Stretch();
    // The highlight covers the whole row, so it must let taps through to the face below, which is
    // the button's graphic.
    highlight->raycastTarget = false;
    Image* ava = UiBuilder::Picture(row, "Ava", "");
    PlaceTopLeft(&ava->gameObject(), s.avaPlace, {s.avaSize, s.avaSize});
    ava->raycastTarget = false;
    Text* name = Line(row, "Name", s.nameFont, s.ink, true);
    name->wrap = false;
    name->fit = TextFit::Shrink;
    PlaceTopLeft(&name->gameObject(), s.namePlace, s.nameSize);
    Text* preview = Line(row, "Preview", s.previewFont, s.softInk, false);
    preview->wrap = false;
    PlaceTopLeft(&preview->gameObject(), s.previewPlace, s.previewSize);
    Text* date = Line(row, "Date", s.dateFont, s.softInk, false, HAlign::Right);
    date->wrap = false;
    // Anchor and pivot are the top-right corner, so the x from the style is negated: a
    // dateFromRight.x of 12 leaves a gap of 12 at the right edge.
    date->gameObject().Transform().SetAnchored({1, 0}, {-s.dateFromRight.x, s.dateFromRight.y}, s.dateSize, {1, 0});
    // A corner radius of half the size makes the square badge a circle.
    Image* badge = UiBuilder::Panel(row, "Badge", s.unread, s.badgeSize / 2);
    badge->gameObject().Transform().SetAnchored({1, 0}, {-s.badgeFromRight.x, s.badgeFromRight.y},
                                                {s.badgeSize, s.badgeSize}, {1, 0});
    badge->raycastTarget = false;
    Text* count = UiBuilder::Label(&badge->gameObject(), "Count", "0", s.badgeFont, Color::White(), true);
    count->gameObject().Transform().Stretch();
    Image* rule = UiBuilder::Panel(row, "Rule", s.rule);
    // Hung from the row's bottom-left corner and lifted by its own height: with a row 100 high and
    // a rule 2 high it covers 96 to 98. The width takes ruleLeft off the screen's, so the line
    // ends at the right edge.
    rule->gameObject().Transform().SetAnchored({0, 1}, {s.ruleLeft, -s.ruleHeight},
                                               {ScreenWidth() - s.ruleLeft, s.ruleHeight}, {0, 1});
    auto* button = row->AddComponent<Button>();
    button->targetGraphic = face;
    // The listener keeps a bare pointer to the form, which sits on the same row object as the
    // button.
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

// Makes the parts of one speaker's half of a bubble. The body, texts and picture get no place or
// size here; the returned Side hands them over for that.
MessageForm::Side Side(GameObject* bubble, const std::string& name, Color say) {
    const PhoneStyle& s = Look();
    GameObject* block = bubble->CreateChild(name);
    block->Transform().Stretch();
    MessageForm::Side side;
    side.block = block;
    Image* body = UiBuilder::Panel(block, "Say", say, s.sayCorner);
    body->raycastTarget = false;
    side.say = body;
    side.text = Line(&body->gameObject(), "Text", s.sayFont, s.ink, false);
    side.date = Line(&body->gameObject(), "Date", s.sayDateFont, s.softInk, false, HAlign::Right);
    Image* ava = UiBuilder::Picture(block, "Ava", "");
    ava->raycastTarget = false;
    side.ava = ava;
    return side;
}

// The icon and the value are placed from the row's centre, one to the left and one to the right,
// so the pair keeps its spacing wherever the row is put. The row itself is not placed here.
MessageForm::Change ChangeRow(GameObject* service, const std::string& name, const std::string& icon) {
    const PhoneStyle& s = Look();
    GameObject* row = service->CreateChild(name);
    Image* picture = UiBuilder::Picture(row, "Icon", icon);
    picture->raycastTarget = false;
    picture->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {-s.changeIconOffset, 0},
                                                  {s.changeIconSize, s.changeIconSize});
    Text* value = Line(row, "Value", s.changeFont, Color::White(), true, HAlign::Left);
    value->wrap = false;
    value->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {s.changeValueOffset, 0}, s.changeValueSize);
    return {row, value};
}

MessageForm* MakeBubble(GameObject* parent, MobileController* phone) {
    const PhoneStyle& s = Look();
    GameObject* bubble = parent->CreateChild("Bubble");
    // The bubble leaves chatSide free on both sides: a screen 460 wide with a side of 20 gives a
    // width of 420. The height is a starting value.
    PlaceTopLeft(bubble, {s.chatSide, 0}, {ScreenWidth() - 2 * s.chatSide, s.bubbleStartHeight});
    auto* form = bubble->AddComponent<MessageForm>();
    // A bubble holds the contact's half, the player's half and the service block together, so one
    // object can serve for any of the three kinds of message.
    form->contact = Side(bubble, "Contact", s.contactSay);
    form->player = Side(bubble, "Player", s.playerSay);
    Image* service = UiBuilder::Panel(bubble, "Service", s.service, s.serviceCorner);
    service->raycastTarget = false;
    form->ServiceGO = &service->gameObject();
    form->ServiceText = Line(&service->gameObject(), "Text", s.serviceFont, Color::White(), false, HAlign::Center);
    form->money = ChangeRow(&service->gameObject(), "Money", s.moneyPicture);
    form->health = ChangeRow(&service->gameObject(), "Health", s.healthPicture);
    form->mood = ChangeRow(&service->gameObject(), "Mood", s.moodPicture);
    // The pointer is copied when the bubble is made, so BuildUsers must have set UserPlayer by
    // then.
    form->UserPlayer = phone->UserPlayer;
    return form;
}

}  // namespace

// The phone gets a layer of its own on the canvas, while its opening buttons go onto lifePage and
// so show and hide with that page.
MobileController* PhoneBuilder::Build(GameObject* canvas, GameObject* lifePage) {
    GameObject* layer = canvas->CreateChild("Phone");
    layer->Transform().Stretch();
    // Wired while asleep: the controller loads the contacts when it wakes.
    layer->SetActive(false);
    auto* phone = layer->AddComponent<MobileController>();
    // The data, the contacts and the widget pointers must be in place before the layer wakes at
    // the end, since waking is when the controller starts to use them.
    phone->Configure(PhoneData::Get());
    BuildUsers(layer, *phone);
    BuildDevice(layer, *phone);
    BuildOpenButton(lifePage, *phone);
    layer->SetActive(true);
    return phone;
}

// Creates a MobileUser for the player and one for each contact in the data, on child objects of
// the layer. Users keeps the order of the data; the player is kept apart in UserPlayer and is not
// in that list.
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
        // Girl is picked out by save key and is also an ordinary entry in Users. If no contact has
        // that key, this loop leaves Girl untouched.
        if (contact.saveKey == data.girlSaveKey) phone.Girl = user;
    }
}

// Builds from the back to the front, since later siblings are drawn over earlier ones: the home
// picture, the lists, the crack and then the blind. Adding a layer in the wrong place would hide
// it or cover the others.
void PhoneBuilder::BuildDevice(GameObject* layer, MobileController& phone) {
    const PhoneStyle& s = Look();
    Image* field = UiBuilder::Panel(layer, "Field", s.veil);
    field->gameObject().Transform().Stretch();
    phone.FieldGO = &field->gameObject();
    Image* device = UiBuilder::Panel(&field->gameObject(), "Device", s.device, s.deviceCorner);
    device->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, s.deviceTop}, s.deviceSize);
    phone.PhoneRT = &device->gameObject();
    Image* speaker = UiBuilder::Panel(&device->gameObject(), "Speaker", s.speaker, s.speakerSize.y / 2);
    speaker->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.speakerTop}, s.speakerSize, {0.5f, 0});
    Image* screen = UiBuilder::Panel(&device->gameObject(), "Screen", s.screen, s.screenCorner);
    // The side insets are the same bezel that ScreenWidth takes off twice, so the two must change
    // together: a device 500 wide with a bezel of 20 has a screen of 460. Above and below,
    // speakerRoom is added to the bezel.
    screen->gameObject().Transform().Stretch(s.bezel, s.bezel + s.speakerRoom, s.bezel, s.bezel + s.speakerRoom);
    // Clips the screen's children to it, so that lists and pictures do not spill over the bezel.
    screen->gameObject().AddComponent<Mask>();
    Image* home = UiBuilder::Panel(&screen->gameObject(), "Home", s.homeTint);
    home->sprite = "";
    home->preserveAspect = true;
    home->raycastTarget = false;
    home->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -s.homeTop}, {ScreenWidth(), ScreenWidth()}, {0.5f, 1});
    phone.HomeImage = home;
    GameObject* content = screen->gameObject().CreateChild("Content");
    content->Transform().Stretch();
    phone.ContentGO = content;
    BuildContactsList(content, phone);
    BuildChat(content, phone);
    Image* crack = UiBuilder::Picture(&screen->gameObject(), "Crack", s.crackPicture);
    // The crack is stretched to the screen's shape, whatever the proportions of its picture; it
    // lets taps through, so the lists under it still work.
    crack->preserveAspect = false;
    crack->raycastTarget = false;
    crack->gameObject().Transform().Stretch();
    phone.CrackGO = &crack->gameObject();
    // Fully transparent and last on the screen, so it lies over the lists without changing how
    // they look.
    Image* blind = UiBuilder::Panel(&screen->gameObject(), "Blind", Color{0, 0, 0, 0});
    blind->gameObject().Transform().Stretch();
    phone.Blind = blind;
    // The phone starts closed. Just the field is switched off, because the controller sits on the
    // layer above it and has to wake with that.
    field->gameObject().SetActive(false);
}

void PhoneBuilder::BuildContactsList(GameObject* screen, MobileController& phone) {
    const PhoneStyle& s = Look();
    GameObject* list = screen->CreateChild("Contacts");
    list->Transform().Stretch();
    phone.ContactsListRT = list;
    Text* title = Header(list, s.closePicture, phone);
    title->text = "";
    UiBuilder::Localize(title, "MobileContacts");
    GameObject* rows = UiBuilder::ScrollList(list, "List");
    // ScrollList returns the content, not the view around it, so the view is reached through
    // Parent; it is the view that must start below the header.
    rows->Parent()->Transform().Stretch(0, s.headerHeight, 0, 0);
    phone.ContactsParent = rows;
    // The row maker needs nothing from this method, so it captures nothing and can be called long
    // after the build is over.
    phone.makeRow = [](GameObject* parent) { return MakeRow(parent); };
}

void PhoneBuilder::BuildChat(GameObject* screen, MobileController& phone) {
    const PhoneStyle& s = Look();
    GameObject* chat = screen->CreateChild("Chat");
    chat->Transform().Stretch();
    phone.ChatListRT = chat;
    // The title stays empty here, and the controller keeps the label to put the contact's name in.
    phone.ContactNameText = Header(chat, s.backPicture, phone);
    GameObject* bubbles = UiBuilder::ScrollList(chat, "List");
    // The controller gets the same height that the view is inset by on the next line; the two must
    // stay equal.
    phone.chatTop = s.headerHeight;
    bubbles->Parent()->Transform().Stretch(0, s.headerHeight, 0, 0);
    phone.ChatParent = bubbles;
    phone.ChatScroll = bubbles->Parent()->GetComponent<ScrollRect>();
    // The lambdas capture this pointer by value, so they do not depend on the method's local
    // variables once it has returned.
    MobileController* owner = &phone;
    phone.makeBubble = [owner](GameObject* parent) { return MakeBubble(parent, owner); };

    Image* answers = UiBuilder::Panel(chat, "Answers", s.answers);
    // Anchor and pivot are the middle of the bottom edge, so the bar sits on the bottom of the
    // screen and grows upwards with its height.
    answers->gameObject().Transform().SetAnchored({0.5f, 1}, {0, 0}, {ScreenWidth(), s.answersHeight}, {0.5f, 1});
    phone.AnswersGO = &answers->gameObject();
    phone.answersInset = s.answersHeight;
    // Two buttons need three gaps: left, middle and right. On a screen 460 wide with a side of 20
    // each button is 200 wide; they start at 20 and 240, and the second ends at 440.
    const float width = (ScreenWidth() - 3 * s.chatSide) / 2;
    for (int i = 0; i < 2; ++i) {
        Button* button = UiBuilder::TextButton(&answers->gameObject(), "Answer" + std::to_string(i + 1), "",
                                               i == 0 ? s.accent : s.answerB);
        PlaceTopLeft(&button->gameObject(), {s.chatSide + i * (width + s.chatSide), s.answerTop},
                     {width, s.answerHeight});
        Text* label = button->gameObject().Find("Label")->GetComponent<Text>();
        label->fontSize = s.answerFont;
        label->fit = TextFit::Shrink;
        // The labels are indexed from 0, but the button names and ClickVariant count from 1, so
        // the first button fills AnswerTexts[0] and sends 1.
        phone.AnswerTexts[i] = label;
        // Each listener captures its own copy of the number; a reference to i would be dead by the
        // time of a tap.
        const int variant = i + 1;
        button->onClick.AddListener(button, [owner, variant] { owner->ClickVariant(variant); });
    }
    // The bar is hidden until something shows it, so a chat opens without empty answer buttons.
    answers->gameObject().SetActive(false);
}

// Makes two opening buttons in the same spot, the plain one first and the grey one over it, and
// gives the controller a pointer to each.
void PhoneBuilder::BuildOpenButton(GameObject* lifePage, MobileController& phone) {
    const PhoneStyle& s = Look();
    const float m = GameScreenStyle::Get().margin;
    MobileController* owner = &phone;
    for (const bool grey : {false, true}) {
        Button* button = UiBuilder::IconButton(lifePage, grey ? "PhoneLocked" : "Phone",
                                               grey ? s.phoneLockedPicture : s.phonePicture,
                                               grey ? Palette::Chip() : Palette::Sky());
        // Placed in from the top-right corner, below a block of careerSize.y with a margin above
        // and under it: a height of 90 and a margin of 10 put the button's top at 110.
        button->gameObject().Transform().SetAnchored({1, 0}, {-m, GameScreenStyle::Get().careerSize.y + 2 * m},
                                                     {s.openSize, s.openSize}, {1, 0});
        // Both buttons call Show, so what a tap on the grey one leads to is decided in the
        // controller.
        button->onClick.AddListener(button, [owner] { owner->Show(); });
        if (grey) {
            phone.OpenButtonGreyGO = &button->gameObject();
            // The notification dot belongs to the plain button, so the grey one stops here and
            // NotificationGO is set once.
            continue;
        }
        phone.OpenButtonGO = &button->gameObject();
        Image* dot = UiBuilder::Panel(&button->gameObject(), "Dot", Palette::Heart(), s.dotSize / 2);
        // The offsets point outwards: a dotFromCorner of 6, 6 moves the dot 6 to the right of the
        // button's corner and 6 above it.
        dot->gameObject().Transform().SetAnchored({1, 0}, {s.dotFromCorner.x, -s.dotFromCorner.y},
                                                  {s.dotSize, s.dotSize}, {1, 0});
        dot->raycastTarget = false;
        // Starts hidden, so no notification shows until the dot is switched on through
        // NotificationGO.
        dot->gameObject().SetActive(false);
        phone.NotificationGO = &dot->gameObject();
    }
}
