/*
 * Fills one contact row from its MobileUser and opens that contact's chat on a tap. Initiate binds
 * the user and sets the avatar and name, then hands over to Check, which can be called again to
 * redraw the preview, date and unread marks. Check and ClickOpen do nothing while the weak user
 * pointer gives null.
 */
#include "phone/MobileUserLittleForm.h"

#include "phone/MobileController.h"
#include "phone/MobileUser.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizationController.h"

namespace {

const Message* PreviewLine(const MobileUser& user) {
    const auto& story = user.Story;
    if (story.empty()) return nullptr;
    const Message& last = story.back();
    // A service line without words says nothing worth a preview.
    if (last.IsService() && LocalizationController::GetText(last.textKey).empty() &&
        story.size() > 1) {
        // The size test keeps this index in range: with two lines it is 0. The line before is
        // taken as it is, even if it has no words either.
        return &story[story.size() - 2];
    }
    return &last;
}

// One line: a longer preview ends in an ellipsis where the row ends.
void Fit(platform::Text& label, std::string text) {
    static const std::string Ellipsis = "…";
    const float width = label.gameObject().Transform().sizeDelta.x;
    label.text = text;
    // The width is measured from the label, so the shortened text must be put there before each
    // new test. In a row too narrow for anything the loop ends with the ellipsis alone.
    while (!text.empty() && label.PreferredWidth() > width) {
        // One whole character: its continuation bytes, then its lead byte.
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
            text.pop_back();
        }
        // For "é", bytes C3 A9, the inner loop drops A9 and this drops C3.
        if (!text.empty()) text.pop_back();
        label.text = text + Ellipsis;
    }
}

}  // namespace

void MobileUserLittleForm::Initiate(MobileUser& mobileUser) {
    user = &mobileUser;
    if (Ava) Ava->sprite = mobileUser.Ava;
    if (NameText) NameText->text = LocalizationController::GetText(mobileUser.nameKey);
    Check();
}

std::string MobileUserLittleForm::Preview(const MobileUser& mobileUser) {
    const Message* line = PreviewLine(mobileUser);
    if (line == nullptr) return {};
    std::string text = line->Text();
    if (line->who == Message::FromPlayer) {
        return LocalizationController::GetText("MobileYouSaid") + " " + text;
    }
    return text;
}

void MobileUserLittleForm::Check() {
    MobileUser* owner = user.Get();
    if (owner == nullptr) return;
    if (PreviewText) Fit(*PreviewText, Preview(*owner));
    const Message* last = owner->GetLastMessage();
    if (DateText) DateText->text = last != nullptr ? last->date.ToString("dd.MM.yyyy") : "";
    const int unread = owner->GetUnreadMessagesCount();
    if (BadgeGO) BadgeGO->SetActive(unread > 0);
    if (BadgeText) BadgeText->text = std::to_string(unread);
    if (Highlight) Highlight->gameObject().SetActive(unread > 0);
}

void MobileUserLittleForm::ClickOpen() {
    if (MobileUser* owner = user.Get()) MobileController::Instance()->ShowUser(*owner);
}
