/*
 * Turns a store notice into words for the player: For picks the text key by the notice's kind, and
 * Fill fetches that text and puts the notice's details in.
 */
#include "persistence/StoreNoticeText.h"

#include "persistence/SaveManager.h"
#include "shell/LocalizationController.h"

using platform::StoreNotice;

// One pass, so nothing filled in is read as a mark itself.
std::string StoreNoticeText::Fill(const std::string& key, const std::string& first,
                                  const std::string& second) {
    const std::string text = LocalizationController::GetText(key, LocalizeType::Common);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In "{0} of {1}" the first match moves i from 0 to 2 and the loop's step makes it 3, just
        // past the mark. Near the end compare sees fewer characters and cannot match, so text[i +
        // 1] stays in range.
        if (text.compare(i, 3, "{0}") == 0 || text.compare(i, 3, "{1}") == 0) {
            out += text[i + 1] == '0' ? first : second;
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string StoreNoticeText::For(const StoreNotice& notice) {
    switch (notice.kind) {
        case StoreNotice::Kind::None: return {};
        case StoreNotice::Kind::NotSaved: return Fill("StoreNotSaved", notice.subject);
        case StoreNotice::Kind::ReadOnly: return Fill("StoreReadOnly", notice.subject);
        case StoreNotice::Kind::SetAside: return Fill("StoreSetAside", notice.subject, notice.aside);
        case StoreNotice::Kind::Recovered:
            return Fill("StoreRecovered", notice.aside,
                        std::to_string(SaveManager::SaveIndices().size()));
    }
    return {};
}
