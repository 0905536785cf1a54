/*
 * Reads the phone's tuning and contacts from a JSON file and keeps one loaded copy for the
 * program. Load runs a Reader over the file, which descends from contact to event to question or
 * outcome and builds the shared objects on the way. Each level passes down a name for the entry,
 * so an error can say where it arose. The first bad value throws a DataError and nothing is
 * stored. Text keys are checked against the localization tables and the work against the item
 * catalogue, so both must be available when reading starts.
 */
#include "phone/PhoneData.h"

#include <optional>
#include <set>

#include "economy/Catalogue.h"
#include "economy/ItemsController.h"
#include "platform/data/DataFile.h"
#include "shell/LocalizationController.h"
#include "shell/LocalizeType.h"

using platform::DataError;
using platform::DataFile;
using Json = DataFile::Json;
using Path = std::filesystem::path;

namespace {

// An event, its follow-up and an alternative outcome: deeper is no event.
constexpr int MaxChoiseDepth = 2;
// Used with both signs, so a change of health or mood runs from -100 to 100.
constexpr int MaxChangePercent = 100;
constexpr int MaxDays = 3650;

// A static inside the function is built on the first call, so it is ready even if other static
// objects ask for it during start-up. It stays empty until Load succeeds.
std::optional<PhoneData>& Loaded() {
    static std::optional<PhoneData> data;
    return data;
}

// Reading one file: where it is, which entry, and the text check.
class Reader {
public:
    explicit Reader(Path file) : file_(std::move(file)) {}

    PhoneData Read() {
        const Json root = DataFile::Read(file_);
        PhoneData data;
        data.minWork = Int(root, "minWork", 0, 1000, "");
        data.minWorkWithoutCracks = DataFile::Get<std::string>(root, "minWorkWithoutCracks", file_, "");
        // The name must match a work in the catalogue now, so a misspelt one stops the load
        // instead of failing later in play.
        if (ItemsController::LoadedCatalogue().FindWork(data.minWorkWithoutCracks) == nullptr) {
            throw DataError(file_, "minWorkWithoutCracks", "names no work");
        }
        data.dayCooldown = Int(root, "dayCooldown", 1, MaxDays, "");
        data.fastEventsBetweenBigEvents = Int(root, "fastEventsBetweenBigEvents", 0, 100, "");
        const Json show = DataFile::Get<Json>(root, "show", file_, "");
        data.pos0 = Position(show, "pos0");
        data.pos1 = Position(show, "pos1");
        data.pos2 = Position(show, "pos2");
        data.showTime0 = Seconds(show, "showTime0");
        data.showTime1 = Seconds(show, "showTime1");
        data.showTime2 = Seconds(show, "showTime2");
        const Json player = DataFile::Get<Json>(root, "player", file_, "");
        data.playerNameKey = Text(player, "nameKey", "player");
        data.playerAva = DataFile::Get<std::string>(player, "ava", file_, "player");
        data.girlSaveKey = DataFile::Get<std::string>(root, "girl", file_, "");
        const Json contacts = DataFile::Get<Json>(root, "contacts", file_, "");
        if (!contacts.is_array() || contacts.empty()) {
            throw DataError(file_, "contacts", "must be a list with at least one contact");
        }
        std::set<std::string> saveKeys;
        for (const Json& entry : contacts) {
            data.contacts.push_back(Contact(entry));
            // The insertion reports false when the key is already in the set. The contact is
            // stored first, so its key can be read back for the message.
            if (!saveKeys.insert(data.contacts.back().saveKey).second) {
                throw DataError(file_, data.contacts.back().saveKey, "the save key is used twice");
            }
        }
        // Has to follow the loop, since the set is complete only then.
        if (!saveKeys.count(data.girlSaveKey)) {
            throw DataError(file_, "girl", "names no contact");
        }
        return data;
    }

private:
    // Both bounds are allowed values. The name is used just for the error and is empty for members
    // at the top of the file.
    int Int(const Json& entry, const char* member, int min, int max, const std::string& name) const {
        const int value = DataFile::Get<int>(entry, member, file_, name);
        if (value < min || value > max) {
            throw DataError(file_, name, std::string("\"") + member + "\" is out of range");
        }
        return value;
    }
    int IntOr(const Json& entry, const char* member, int min, int max,
              const std::string& name) const {
        // An absent member gives 0 without a range check, so the range a caller passes should
        // include 0. A member that is present gets the full check.
        return entry.contains(member) ? Int(entry, member, min, max, name) : 0;
    }
    float Seconds(const Json& entry, const char* member) const {
        const float value = DataFile::Get<float>(entry, member, file_, "show");
        // Put as a negated test so that NaN, which fails every comparison, is refused too. Both
        // ends are excluded: 0 and 10 are errors.
        if (!(value > 0 && value < 10)) {
            throw DataError(file_, "show", std::string("\"") + member + "\" is out of range");
        }
        return value;
    }
    float Part(const Json& entry, const char* member, const std::string& name) const {
        const float value = DataFile::GetOr<float>(entry, member, 0, file_, name);
        // Both ends are allowed here, and NaN is refused by the same negated form. An absent
        // member counts as 0.
        if (!(value >= -10 && value <= 10)) {
            throw DataError(file_, name, std::string("\"") + member + "\" is out of range");
        }
        return value;
    }
    MobilePosition Position(const Json& show, const char* member) const {
        const auto xys = DataFile::Get<std::vector<float>>(show, member, file_, "show");
        // The list is x, y, scale in that order: [10, 20, 0.5] gives the point (10, 20) at half
        // size. The numbers themselves have no range check.
        if (xys.size() != 3) {
            throw DataError(file_, "show", std::string("\"") + member + "\" needs x, y and a scale");
        }
        return {{xys[0], xys[1]}, xys[2]};
    }
    // A text key that both languages have in the phone's table.
    std::string Text(const Json& entry, const char* member, const std::string& name) const {
        const auto key = DataFile::Get<std::string>(entry, member, file_, name);
        CheckText(key, member, name);
        return key;
    }
    std::string TextOr(const Json& entry, const char* member, const std::string& name) const {
        // An absent member becomes an empty key.
        if (!entry.contains(member)) return {};
        return Text(entry, member, name);
    }
    void CheckText(const std::string& key, const char* member, const std::string& name) const {
        // An empty key stands for no text and passes, so even a member read through Text may be
        // present but empty.
        if (key.empty()) return;
        const LocalizationTextRecord* record =
            LocalizationController::GetRecord(key, LocalizeType::Mobile);
        if (record == nullptr || record->ruText.empty() || record->enText.empty()) {
            throw DataError(file_, name,
                            std::string("\"") + member + "\" names the text \"" + key +
                                "\" that is missing in a language");
        }
    }

    PhoneData::Contact Contact(const Json& entry) const {
        if (!entry.is_object()) throw DataError(file_, "contacts", "a contact must be an object");
        PhoneData::Contact contact;
        // Read before the rest because it names the contact in later errors; until then they can
        // point only to "contacts".
        contact.saveKey = DataFile::Get<std::string>(entry, "saveKey", file_, "contacts");
        const std::string& name = contact.saveKey;
        contact.nameKey = Text(entry, "nameKey", name);
        contact.ava = DataFile::Get<std::string>(entry, "ava", file_, name);
        const Json events = DataFile::Get<Json>(entry, "events", file_, name);
        if (!events.is_array() || events.empty()) {
            throw DataError(file_, name, "\"events\" must be a list with at least one event");
        }
        // Event names must differ within one contact; two contacts may use the same one.
        std::set<std::string> names;
        for (const Json& event : events) {
            contact.events.push_back(Event(event, name));
            if (!names.insert(contact.events.back().name).second) {
                throw DataError(file_, name, "the event \"" + contact.events.back().name +
                                                 "\" is listed twice");
            }
        }
        return contact;
    }

    PhoneData::Event Event(const Json& entry, const std::string& contact) const {
        if (!entry.is_object()) throw DataError(file_, contact, "an event must be an object");
        PhoneData::Event event;
        event.name = DataFile::Get<std::string>(entry, "name", file_, contact);
        // Gives errors deeper down a path such as "anna/gift", for a contact "anna" and its event
        // "gift".
        const std::string name = contact + "/" + event.name;
        event.isAvailable = DataFile::GetOr<bool>(entry, "available", true, file_, name);
        event.IsPositive = DataFile::GetOr<bool>(entry, "positive", false, file_, name);
        event.cooldown = Int(entry, "cooldown", 0, MaxDays, name);
        const bool isChoise = entry.contains("choise");
        // Equal means both members are there or neither is, and both cases are errors. Past this
        // point exactly one exists, so the branches can index the entry directly.
        if (isChoise == entry.contains("result")) {
            throw DataError(file_, name, "an event has either a \"choise\" or a \"result\"");
        }
        if (isChoise) {
            // Required for a question. An event with a plain result keeps the default from the
            // struct, and its choise pointer stays null.
            event.dayToChoise = Int(entry, "dayToChoise", 1, MaxDays, name);
            // The event's own question is level 1; Answer counts up from here.
            event.choise = Choise(entry["choise"], name, 1);
        } else {
            event.result = Result(entry["result"], name, true);
        }
        return event;
    }

    std::shared_ptr<const MobileEventChoise> Choise(const Json& entry, const std::string& name,
                                                    int depth) const {
        if (!entry.is_object()) throw DataError(file_, name, "a question must be an object");
        auto choise = std::make_shared<MobileEventChoise>();
        choise->messageKey = Text(entry, "messageKey", name);
        choise->partOfSalary = Part(entry, "partOfSalary", name);
        choise->aNameKey = Text(entry, "aNameKey", name);
        choise->bNameKey = Text(entry, "bNameKey", name);
        choise->aMessageKey = TextOr(entry, "aMessageKey", name);
        choise->bMessageKey = TextOr(entry, "bMessageKey", name);
        // Required, unlike the two answer messages: a question must say what happens when it is
        // left unanswered.
        choise->ignoreResult = Result(DataFile::Get<Json>(entry, "ignoreResult", file_, name), name, true);
        // Fills one of the two pointers and leaves the other null, so a null aChoise means that
        // the answer ends in aResult.
        Answer(entry, "aChoise", "aResult", name, depth, choise->aChoise, choise->aResult);
        Answer(entry, "bChoise", "bResult", name, depth, choise->bChoise, choise->bResult);
        return choise;
    }

    // An answer ends in an outcome or goes on to one follow-up question.
    void Answer(const Json& entry, const char* choiseMember, const char* resultMember,
                const std::string& name, int depth, std::shared_ptr<const MobileEventChoise>& choise,
                std::shared_ptr<const MobileEventResult>& result) const {
        const bool goesOn = entry.contains(choiseMember);
        // The same test as for an event: both or neither is an error.
        if (goesOn == entry.contains(resultMember)) {
            throw DataError(file_, name, std::string("an answer has either \"") + choiseMember +
                                             "\" or \"" + resultMember + "\"");
        }
        if (!goesOn) {
            result = Result(entry[resultMember], name, true);
            return;
        }
        // This also bounds the recursion between Choise and Answer. A question at level 1 may lead
        // to one at level 2; there 2 >= 2 holds, and a further question throws.
        if (depth >= MaxChoiseDepth) {
            throw DataError(file_, name, "a follow-up question cannot have follow-ups of its own");
        }
        choise = Choise(entry[choiseMember], name, depth + 1);
    }

    // An outcome may carry one alternative. Events and answers pass true, the alternative is read
    // with false, so the recursion goes one step at most.
    std::shared_ptr<const MobileEventResult> Result(const Json& entry, const std::string& name,
                                                    bool mayHaveOther) const {
        if (!entry.is_object()) throw DataError(file_, name, "an outcome must be an object");
        auto result = std::make_shared<MobileEventResult>();
        result->messageKey = TextOr(entry, "messageKey", name);
        result->serviceKey = TextOr(entry, "serviceKey", name);
        result->changeHealth = IntOr(entry, "changeHealth", -MaxChangePercent, MaxChangePercent, name);
        result->changeMood = IntOr(entry, "changeMood", -MaxChangePercent, MaxChangePercent, name);
        result->partOfSalary = Part(entry, "partOfSalary", name);
        // Records that the member was given, which the number alone cannot show: an explicit 0 and
        // an absent member both read as 0.
        result->needPartOfSalary = entry.contains("partOfSalary");
        result->changeMoney = static_cast<float>(IntOr(entry, "changeMoney", -100'000'000, 100'000'000, name));
        if (entry.contains("story")) {
            const auto story = DataFile::Get<std::string>(entry, "story", file_, name);
            result->MobileEventType = StoryType(story, name);
        }
        if (entry.contains("other")) {
            if (!mayHaveOther) throw DataError(file_, name, "an alternative outcome has no alternative");
            result->otherResult = Result(entry["other"], name, false);
            // Once an alternative exists its chance is required, as a whole percentage from 0 to
            // 100.
            result->chanceOtherResult = Int(entry, "chanceOther", 0, 100, name);
        }
        return result;
    }

    MobileEventType StoryType(const std::string& story, const std::string& name) const {
        // Walks the codes from 0 up to Illegal, so it relies on the values having no gaps and on
        // Illegal being last. A type added after it would be reported as unknown.
        for (int code = 0; code <= static_cast<int>(MobileEventType::Illegal); ++code) {
            const auto type = static_cast<MobileEventType>(code);
            if (MobileEventTypeName(type) == story) return type;
        }
        throw DataError(file_, name, "\"story\" names the unknown flag \"" + story + "\"");
    }

    Path file_;
};

}  // namespace

// Builds a fresh object on each call and leaves the loaded copy alone, so a file can be checked
// without affecting it.
PhoneData PhoneData::Read(const std::string& relativePath) {
    return Reader(DataFile::PathOf(relativePath)).Read();
}

// The assignment happens after Read has finished, so a broken file leaves the earlier data in
// place. A repeated load replaces the contacts, so references to them must not be kept across it.
void PhoneData::Load() { Loaded() = Read("catalogue/phone.json"); }

const PhoneData& PhoneData::Get() {
    // If loading throws, the copy stays empty and the next call tries again.
    if (!Loaded()) Load();
    return *Loaded();
}
