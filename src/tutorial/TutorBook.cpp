/*
 * Reads the tutorial's authored steps from JSON, checks them and serves them as one shared book.
 * Reading goes in two passes: the steps are built first, then links given as keys are turned into
 * pointers, so a step may refer to one listed later. A fault found on the way is thrown as a
 * DataError, and the loaded book is replaced only once a whole new one has been read. Clone gives
 * a caller its own steps, with links that stay inside the copy.
 */
#include "tutorial/TutorBook.h"

#include <map>
#include <optional>
#include <unordered_map>

#include "platform/data/DataFile.h"
#include "shell/LocalizationController.h"

using platform::DataError;
using platform::DataFile;
using platform::Vec2;
using Json = DataFile::Json;
using Path = std::filesystem::path;

namespace {

// Built on first use, so the order of static initialization does not matter; empty before Load and
// after Unload.
std::optional<TutorBook>& Loaded() {
    static std::optional<TutorBook> book;
    return book;
}

constexpr std::size_t MaxKeyLength = 40;
constexpr std::size_t MaxPathLength = 300;

// Keys become part of save keys: letters, digits and underscores only.
std::string SaveKey(const Json& e, const Path& file, const std::string& name) {
    const auto key = DataFile::Get<std::string>(e, "key", file, name);
    const bool plain = !key.empty() && key.size() <= MaxKeyLength &&
                       key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") ==
                           std::string::npos;
    if (!plain) throw DataError(file, name, "\"key\" must be 1 to 40 letters, digits or underscores");
    return key;
}

Vec2 Pair(const Json& e, const char* member, Vec2 def, float min, float max, const Path& file,
          const std::string& name) {
    if (!e.contains(member)) return def;
    const auto pair = DataFile::Get<std::array<float, 2>>(e, member, file, name);
    for (float v : pair) {
        // The test is negated so that NaN, which fails both comparisons, is refused too.
        if (!(v >= min && v <= max)) throw DataError(file, name, std::string("\"") + member + "\" is out of range");
    }
    return {pair[0], pair[1]};
}

TurorRT Placement(const Json& step, const char* member, const Path& file, const std::string& stepName) {
    TurorRT rt;
    if (!step.contains(member)) return rt;
    const std::string name = stepName + "." + member;
    const Json e = DataFile::Get<Json>(step, member, file, stepName);
    if (!e.is_object()) throw DataError(file, name, "must be an object");
    rt.CopyThis = DataFile::GetOr<std::string>(e, "copy", "", file, name);
    if (rt.CopyThis.size() > MaxPathLength) throw DataError(file, name, "\"copy\" is too long");
    constexpr float Far = 10000;
    // Each default is the value rt already holds, so missing members leave the anchors and pivot
    // at 0.5 and the offsets at 0. Apply uses these only when "copy" is empty.
    rt.anchorMin = Pair(e, "anchorMin", rt.anchorMin, 0, 1, file, name);
    rt.anchorMax = Pair(e, "anchorMax", rt.anchorMax, 0, 1, file, name);
    rt.pivot = Pair(e, "pivot", rt.pivot, 0, 1, file, name);
    rt.offsetMin = Pair(e, "offsetMin", rt.offsetMin, -Far, Far, file, name);
    rt.offsetMax = Pair(e, "offsetMax", rt.offsetMax, -Far, Far, file, name);
    return rt;
}

TutorAction Action(const std::string& name, const Path& file, const std::string& stepName) {
    static const std::map<std::string, TutorAction> actions{{"TutorCarMoney", TutorAction::CarMoney},
                                                            {"TutorFamilyMoney", TutorAction::FamilyMoney},
                                                            {"PressAdTutor", TutorAction::SlotBonus}};
    const auto it = actions.find(name);
    if (it == actions.end()) throw DataError(file, stepName, "unknown action \"" + name + "\"");
    return it->second;
}

std::vector<std::string> Lines(const Json& e, const Path& file, const std::string& name) {
    const auto lines = DataFile::GetOr<std::vector<std::string>>(e, "lines", {}, file, name);
    if (lines.size() > TutorBook::MaxLines) throw DataError(file, name, "has more than 20 lines");
    const LocalizationDictionary& table = LocalizationController::Table(LocalizeType::Tutor);
    for (const std::string& key : lines) {
        // Checked while reading so that a missing translation stops the load instead of showing up
        // in the middle of a step. The Tutor text table must be filled before this runs.
        const LocalizationTextRecord* record = table.Find(key);
        if (record == nullptr || record->ruText.empty() || record->enText.empty()) {
            throw DataError(file, name, "line \"" + key + "\" is not in text/Tutor.json in both languages");
        }
    }
    return lines;
}

void ReadFlags(Tutor& t, const Json& e, const Path& file, const std::string& name) {
    auto flag = [&](const char* member) { return DataFile::GetOr<bool>(e, member, false, file, name); };
    t.isSlot = flag("isSlot");
    t.needWait = flag("needWait");
    t.isFinal = flag("isFinal");
    t.needSkip = flag("needSkip");
    t.needWaitSubShowed = flag("needWaitSubShowed");
    t.needWaitSubHided = flag("needWaitSubHided");
    t.needWaitBigShowed = flag("needWaitBigShowed");
    t.needFullBlack = flag("needFullBlack");
    t.needTransparent = flag("needTransparent");
    t.needFull = flag("needFull");
    t.needPart = flag("needPart");
    // ListenToTarget finds the button to follow through this path, so a hole step without one
    // would have no control to tap. The check reads partTurorRT, which ReadStep must therefore
    // fill before calling here.
    if (t.needPart && t.partTurorRT.CopyThis.empty()) throw DataError(file, name, "a hole needs \"hole\".\"copy\"");
}

// Builds one step from its own entry alone. The three links stay null here, since the steps they
// name may not have been read yet; Reader::Link sets them.
std::unique_ptr<Tutor> ReadStep(const Json& e, const Path& file, const std::string& name) {
    if (!e.is_object()) throw DataError(file, name, "must be an object");
    auto t = std::make_unique<Tutor>();
    t->tutorSaveKey = SaveKey(e, file, name);
    t->tutorKey = DataFile::GetOr<std::string>(e, "tutorKey", "", file, name);
    if (t->tutorKey.size() > MaxKeyLength) throw DataError(file, name, "\"tutorKey\" is too long");
    t->phrazeKeys = Lines(e, file, name);
    t->timeWait = DataFile::GetInRangeOr<float>(e, "timeWait", 0, 0, TutorBook::MaxWait, file, name);
    for (const auto& action : DataFile::GetOr<std::vector<std::string>>(e, "actions", {}, file, name)) {
        t->stepEvent.push_back(Action(action, file, name));
    }
    t->fullTurorRT = Placement(e, "hint", file, name);
    t->partTurorRT = Placement(e, "hole", file, name);
    ReadFlags(*t, e, file, name);
    return t;
}

// Builds one book from a parsed file. It keeps references to the JSON and the path, so both must
// outlive it, and Read moves the book out, so a Reader is good for one call.
class Reader {
public:
    Reader(const Json& root, const Path& file) : root_(root), file_(file) {}

    TutorBook Read() {
        const Json steps = DataFile::Get<Json>(root_, "steps", file_, "steps");
        if (!steps.is_array() || steps.empty() || steps.size() > TutorBook::MaxSteps) {
            throw DataError(file_, "steps", "must list 1 to 200 steps");
        }
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const std::string name = "steps[" + std::to_string(i) + "]";
            book_.steps.push_back(ReadStep(steps[i], file_, name));
            // The map holds plain pointers to the steps. They stay valid while the vector grows
            // because each step has its own allocation. emplace reports false when the key is
            // already there, which is how a duplicate is caught.
            if (!byKey_.emplace(book_.steps.back()->tutorSaveKey, book_.steps.back().get()).second) {
                throw DataError(file_, name, "key \"" + book_.steps.back()->tutorSaveKey + "\" is used twice");
            }
        }
        // Needs byKey_ complete, so it cannot be merged into the loop above.
        for (std::size_t i = 0; i < steps.size(); ++i) Link(steps[i], *book_.steps[i], "steps[" + std::to_string(i) + "]");
        ReadNamed();
        CheckSkipsEnd();
        // The upper bound comes from Tutors, which ReadNamed has filled and checked not to be
        // empty, so the range is at least 0 to 0.
        book_.startTutor = DataFile::GetInRange<int>(root_, "startTutor", 0, static_cast<int>(book_.Tutors.size()) - 1,
                                                     file_, "startTutor");
        book_.maxA = DataFile::GetInRange<float>(root_, "maxA", 0, 1, file_, "maxA");
        book_.maxT = DataFile::GetInRange<float>(root_, "maxT", 0, 5, file_, "maxT");
        // book_ is a member, so it would not be moved without std::move, and a book cannot be
        // copied.
        return std::move(book_);
    }

private:
    Tutor* Step(const std::string& key, const std::string& entry) const {
        const auto it = byKey_.find(key);
        if (it == byKey_.end()) throw DataError(file_, entry, "names no step: \"" + key + "\"");
        return it->second;
    }
    // An empty or absent key means no link; a key that names no step throws.
    Tutor* Optional(const Json& e, const char* member, const std::string& entry) const {
        const auto key = DataFile::GetOr<std::string>(e, member, "", file_, entry);
        return key.empty() ? nullptr : Step(key, entry + "." + member);
    }
    void Link(const Json& e, Tutor& t, const std::string& name) const {
        t.NextTutor = Optional(e, "next", name);
        t.NextBigTutor = Optional(e, "skipTo", name);
        t.tutorToComplete = Optional(e, "complete", name);
    }
    Tutor* Named(const Json& named, const char* member) const {
        return Step(DataFile::Get<std::string>(named, member, file_, "named"), std::string("named.") + member);
    }
    void ReadNamed() {
        for (const auto& key : DataFile::Get<std::vector<std::string>>(root_, "tutors", file_, "tutors")) {
            book_.Tutors.push_back(Step(key, "tutors"));
        }
        if (book_.Tutors.empty()) throw DataError(file_, "tutors", "must name the first step");
        const Json named = DataFile::Get<Json>(root_, "named", file_, "named");
        for (const auto& key : DataFile::Get<std::vector<std::string>>(named, "TutorBeforeFood", file_, "named")) {
            book_.TutorBeforeFood.push_back(Step(key, "named.TutorBeforeFood"));
        }
        if (book_.TutorBeforeFood.empty()) throw DataError(file_, "named.TutorBeforeFood", "must name a step");
        book_.TutorFood = Named(named, "TutorFood");
        book_.TutorWork1 = Named(named, "TutorWork1");
        book_.TutorGoal = Named(named, "TutorGoal");
        book_.TutorGirl = Named(named, "TutorGirl");
        book_.TutorSlot1 = Named(named, "TutorSlot1");
        book_.TutorSlotWithoutMan = Named(named, "TutorSlotWithoutMan");
        book_.TutorStudy = Named(named, "TutorStudy");
        book_.TutorStudyExp = Named(named, "TutorStudyExp");
        book_.TutorCar = Named(named, "TutorCar");
        book_.TutorLast = Named(named, "TutorLast");
    }
    // Skipping follows NextBigTutor (NextTutor for a slot step) without a
    // tap in between: a loop there would never give the frame back.
    void CheckSkipsEnd() const {
        for (const auto& start : book_.steps) {
            const Tutor* t = start.get();
            for (std::size_t n = 0; t != nullptr; ++n) {
                // A walk without a loop visits a step at most once. With 3 steps it reaches null
                // by n = 3, so a live pointer at n = 4 means some step came round again.
                if (n > book_.steps.size()) {
                    throw DataError(file_, "steps", "skipping from \"" + start->tutorSaveKey + "\" never ends");
                }
                // Must choose the link the way ShowTutor does, or a loop could pass here and still
                // trap it.
                t = t->isSlot && t->needSkip ? t->NextTutor : t->NextBigTutor;
            }
        }
    }

    const Json& root_;
    const Path& file_;
    TutorBook book_;
    std::unordered_map<std::string, Tutor*> byKey_;
};

}  // namespace

// Copies the steps first while noting old address to new, then translates the pointers through
// that map.
TutorBook TutorBook::Clone() const {
    TutorBook copy;
    // Null maps to null, so links that are not set need no test of their own.
    std::unordered_map<const Tutor*, Tutor*> map{{nullptr, nullptr}};
    for (const auto& step : steps) {
        copy.steps.push_back(std::make_unique<Tutor>(*step));
        map[step.get()] = copy.steps.back().get();
    }
    for (auto& step : copy.steps) {
        // The copied step still holds the old book's addresses here; at() throws if one is not
        // among the steps.
        step->NextTutor = map.at(step->NextTutor);
        step->NextBigTutor = map.at(step->NextBigTutor);
        step->tutorToComplete = map.at(step->tutorToComplete);
    }
    for (const Tutor* t : Tutors) copy.Tutors.push_back(map.at(t));
    for (const Tutor* t : TutorBeforeFood) copy.TutorBeforeFood.push_back(map.at(t));
    // Each pair holds the addresses of the member here and in the copy. A named step added to
    // TutorBook needs a pair here too, or it stays null in the copy.
    for (auto [from, to] : {std::pair{&TutorFood, &copy.TutorFood}, {&TutorWork1, &copy.TutorWork1},
                            {&TutorGoal, &copy.TutorGoal}, {&TutorGirl, &copy.TutorGirl},
                            {&TutorSlot1, &copy.TutorSlot1}, {&TutorSlotWithoutMan, &copy.TutorSlotWithoutMan},
                            {&TutorStudy, &copy.TutorStudy}, {&TutorStudyExp, &copy.TutorStudyExp},
                            {&TutorCar, &copy.TutorCar}, {&TutorLast, &copy.TutorLast}}) {
        *to = map.at(*from);
    }
    copy.startTutor = startTutor;
    copy.maxA = maxA;
    copy.maxT = maxT;
    return copy;
}

Tutor* TutorBook::Find(const std::string& saveKey) const {
    for (const auto& step : steps) {
        if (step->tutorSaveKey == saveKey) return step.get();
    }
    return nullptr;
}

void TutorBook::Load() {
    const Path file = DataFile::PathOf("tutorial/tutorial.json");
    const Json root = DataFile::Read(file);
    // Read throws before the assignment happens, so a faulty file leaves the book loaded before in
    // place.
    Loaded() = Reader(root, file).Read();
}

void TutorBook::Unload() { Loaded().reset(); }

const TutorBook& TutorBook::Get() {
    // Lets callers clone and walk a book with no steps instead of testing for null. The steps
    // behind a loaded book's reference go away with Unload or the next Load.
    static const TutorBook none;
    return Loaded() ? *Loaded() : none;
}
