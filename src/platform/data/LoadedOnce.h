#pragma once

namespace platform {

// A look or tuning read from its file on first use and kept for the run:
// S provides `static S Read()`, which throws a DataError naming the file and
// the entry; the start calls Get() once for each so that a broken file stops
// it there.
template <class S>
struct LoadedOnce {
    static const S& Get() {
        static const S loaded = S::Read();
        return loaded;
    }
};

}  // namespace platform
