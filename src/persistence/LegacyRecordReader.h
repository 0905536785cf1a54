#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/JsonText.h"
#include "platform/time/DateTime.h"

// Reads the members of one record of the older save format: a plain record
// whose members are named as its fields. A missing member keeps the field's
// default; a member of the wrong kind, out of range, or a list too long is
// damage, thrown as Bad naming the member.
class LegacyRecordReader {
public:
    using Json = platform::JsonText::Json;

    struct Bad {
        std::string problem;
    };

    // Longer lists than any old life held: more is damage, not a life.
    static constexpr std::size_t MaxList = 1000;
    static constexpr std::size_t MaxTextBytes = 1024;

    // Throws Bad when the value is not an object.
    LegacyRecordReader(const Json& object, std::string where);

    bool Has(const char* name) const;
    void Read(const char* name, bool& out) const;
    void Read(const char* name, int& out, int min, int max) const;
    void Read(const char* name, std::int64_t& out) const;
    // Finite numbers in [min, max], whole or not.
    void Read(const char* name, double& out, double min, double max) const;
    void Read(const char* name, float& out, float min, float max) const;
    void Read(const char* name, std::string& out) const;
    // A date by parts (Y, M, D, h, m, s).
    void Read(const char* name, platform::DateTime& out) const;
    void Read(const char* name, std::vector<bool>& out) const;
    void Read(const char* name, std::vector<int>& out, int min, int max) const;
    void Read(const char* name, std::vector<platform::DateTime>& out) const;
    // The list under name, bounded to max entries; null when missing.
    const Json* List(const char* name, std::size_t max = MaxList) const;

    // Reads a record of the given text with read(reader, record), which
    // returns false when the text is not of that record's form. No record
    // for an empty text, one that is not JSON, too large or too deep, or
    // one read throws for; problem says why.
    template <typename Record, typename ReadFn>
    static std::optional<Record> ParseText(std::string_view text, std::size_t maxBytes,
                                           std::string& problem, ReadFn read) {
        if (text.empty()) {
            problem = "the text is empty";
            return std::nullopt;
        }
        try {
            const Json root = platform::JsonText::Parse(text, maxBytes);
            Record result;
            if (!read(LegacyRecordReader(root, ""), result)) return std::nullopt;
            return result;
        } catch (const platform::JsonText::Error& error) {
            problem = error.what();
        } catch (const Bad& bad) {
            problem = bad.problem;
        }
        return std::nullopt;
    }

    // A date by parts, out of its own object.
    static platform::DateTime ReadDate(const Json& value, const std::string& where);

private:
    const Json* Member(const char* name) const;
    [[noreturn]] void Fail(const char* name, const char* problem) const;
    std::string Where(const char* name) const;

    const Json& object_;
    std::string where_;
};
