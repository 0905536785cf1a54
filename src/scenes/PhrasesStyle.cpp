/*
 * Fills a PhrasesStyle from the JSON file through a table that ties a group and a key to a member
 * pointer. The style is built as a local value and returned whole, so a throw on the way leaves no
 * half-filled style with the caller.
 */
#include "scenes/PhrasesStyle.h"

#include "platform/data/StyleFile.h"

PhrasesStyle PhrasesStyle::Read() {
    const platform::StyleFile file("ui/phrases.json", "phrases");
    using S = PhrasesStyle;
    PhrasesStyle s;
    // The key text and the member pointer are separate, and the compiler checks just the pointer:
    // a renamed member also needs its key looked at. A new member needs its own row, or it keeps
    // the default from the header. Rows mix float, Vec2, string and Color members, so the
    // pointer's type tells what kind of value belongs there.
    file.Fill(s, {
                     {"bubble", "bubbleCorner", &S::bubbleCorner},
                     {"bubble", "tailLift", &S::tailLift},
                     {"bubble", "tailSize", &S::tailSize},
                     {"bubble", "textInset", &S::textInset},
                     {"bubble", "tail", &S::tail},
                     {"speech", "speechPlace", &S::speechPlace},
                     {"speech", "speechSize", &S::speechSize},
                     {"speech", "speechTailX", &S::speechTailX},
                     {"speech", "speechFont", &S::speechFont},
                     {"thinking", "cloudCorner", &S::cloudCorner},
                     {"thinking", "cloudFromRight", &S::cloudFromRight},
                     {"thinking", "cloudSize", &S::cloudSize},
                     {"thinking", "bigPuffFromRight", &S::bigPuffFromRight},
                     {"thinking", "bigPuffSize", &S::bigPuffSize},
                     {"thinking", "smallPuffFromRight", &S::smallPuffFromRight},
                     {"thinking", "smallPuffSize", &S::smallPuffSize},
                     {"thinking", "thinkFont", &S::thinkFont},
                     {"thinking", "thinkInset", &S::thinkInset},
                     {"phraze", "phrazePlace", &S::phrazePlace},
                     {"phraze", "phrazeSize", &S::phrazeSize},
                     {"phraze", "phrazeTailX", &S::phrazeTailX},
                     {"phraze", "phrazeFont", &S::phrazeFont},
                     {"phraze", "phrazeInset", &S::phrazeInset},
                     {"colors", "think", &S::think},
                     {"colors", "phrazeInk", &S::phrazeInk},
                     {"colors", "phrazeRed", &S::phrazeRed},
                 });
    return s;
}
