/*
 * Turns ui/messages.json into a MessageStyle with a single table that pairs a section and a key
 * with the member they fill. MessagePanelBuilder takes its bubble sizes, fonts and tail pictures
 * from the result through MessageStyle::Get.
 */
#include "scenes/MessageStyle.h"

#include "platform/data/StyleFile.h"

// Works on a local object and returns it whole, so a read cut short by an exception hands no
// half-filled style to the caller.
MessageStyle MessageStyle::Read() {
    const platform::StyleFile file("ui/messages.json", "messages");
    using S = MessageStyle;
    MessageStyle s;
    // The member pointers let numbers, pairs, strings and colours share one list. A new field
    // needs both a member in the struct and a row here; without the row it keeps its default.
    file.Fill(s, {
                     {"bubble", "sayCorner", &S::sayCorner},
                     {"bubble", "tailSize", &S::tailSize},
                     {"bubble", "tailOverlap", &S::tailOverlap},
                     {"bubble", "startSize", &S::startSize},
                     {"bubble", "textStartSize", &S::textStartSize},
                     {"message", "messageTop", &S::messageTop},
                     {"message", "messageLeft", &S::messageLeft},
                     {"message", "messageTailX", &S::messageTailX},
                     {"message", "messageFont", &S::messageFont},
                     {"message", "messageMaxTextWidth", &S::messageMaxTextWidth},
                     {"message", "messageMinWidth", &S::messageMinWidth},
                     {"message", "messageAddWidth", &S::messageAddWidth},
                     {"message", "messageAddHeight", &S::messageAddHeight},
                     {"message", "messageTail", &S::messageTail},
                     {"parrot", "parrotTailRight", &S::parrotTailRight},
                     {"parrot", "parrotTailTop", &S::parrotTailTop},
                     {"parrot", "parrotTailX", &S::parrotTailX},
                     {"parrot", "parrotFont", &S::parrotFont},
                     {"parrot", "parrotMaxTextWidth", &S::parrotMaxTextWidth},
                     {"parrot", "parrotMinWidth", &S::parrotMinWidth},
                     {"parrot", "parrotAddWidth", &S::parrotAddWidth},
                     {"parrot", "parrotAddHeight", &S::parrotAddHeight},
                     {"parrot", "parrotTail", &S::parrotTail},
                     {"colors", "parrotSay", &S::parrotSay},
                     {"colors", "parrotText", &S::parrotText},
                 });
    return s;
}
