/*
 * Parses JSON while following the parser's events, so that errors can say where they arose and so
 * that repeated members and excessive nesting are refused. Parse passes each event to a
 * PathTracker, which keeps one Frame per open object or array, and Where joins those frames into a
 * path such as works[2].title.
 */
#include "platform/data/JsonText.h"

#include <set>
#include <vector>

namespace platform {
namespace {

using Json = JsonText::Json;
using Event = Json::parse_event_t;

// Follows the parser through the text: where it is (for messages), how deep,
// and which members each open object has named so far.
class PathTracker {
public:
    bool On(Event event, const Json& parsed) {
        switch (event) {
            case Event::object_start: Open(false); break;
            case Event::array_start: Open(true); break;
            case Event::key: Name(parsed.get<std::string>()); break;
            case Event::object_end:
            case Event::array_end:
                // The closed container leaves first, because it is itself an element of its
                // parent, whose index must then advance.
                frames_.pop_back();
                ElementDone();
                break;
            case Event::value: ElementDone(); break;
        }
        // Returning false would make the parser discard the value.
        return true;
    }

    std::string Where() const {
        std::string where;
        for (const Frame& frame : frames_) {
            if (frame.isArray) {
                where += "[" + std::to_string(frame.index) + "]";
            } else if (!frame.key.empty()) {
                where += (where.empty() ? "" : ".") + frame.key;
            }
        }
        return where;
    }

private:
    struct Frame {
        bool isArray = false;
        std::size_t index = 0;
        std::string key;
        std::set<std::string> keys;
    };

    void Open(bool isArray) {
        // Tested before the push, so at most MaxDepth frames are open and Where names the
        // container that is one too deep.
        if (frames_.size() >= JsonText::MaxDepth) {
            throw JsonText::Error(Where(), "nests deeper than " + std::to_string(JsonText::MaxDepth) +
                                               " levels");
        }
        frames_.push_back({isArray, 0, {}, {}});
    }

    void Name(const std::string& key) {
        Frame& frame = frames_.back();
        // Set before the duplicate test, so that Where names the repeated member.
        frame.key = key;
        if (!frame.keys.insert(key).second) throw JsonText::Error(Where(), "is given twice");
    }

    void ElementDone() {
        // The index is thus that of the element being read: after two finished elements it is 2.
        // Values inside objects are located by key instead.
        if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
    }

    std::vector<Frame> frames_;
};

}  // namespace

Json JsonText::Parse(std::string_view text, std::size_t maxBytes) {
    if (text.size() > maxBytes) {
        throw Error("", "is larger than " + std::to_string(maxBytes) + " bytes");
    }
    // Declared outside the try block, since the handlers still read its frames after the parser
    // has thrown.
    PathTracker tracker;
    try {
        return Json::parse(
            text.begin(), text.end(),
            [&tracker](int, Event event, Json& parsed) { return tracker.On(event, parsed); });
    } catch (const nlohmann::json::parse_error& e) {
        throw Error(tracker.Where(), std::string("is not valid JSON (") + e.what() + ")", true);
    } catch (const nlohmann::json::exception& e) {
        // Such as a number beyond a double (1e400).
        throw Error(tracker.Where(), std::string("cannot be read (") + e.what() + ")");
    }
}

}  // namespace platform
