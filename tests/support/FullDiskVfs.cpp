/*
 * Puts a thin layer between SQLite and the system's unix file layer that can refuse writes on
 * demand. Opening a file builds a wrapper with the real file behind it, and calls on the wrapper
 * are handed on to that file. Only Write looks at the full flag first. The constructor makes the
 * layer SQLite's default and the destructor gives that place back.
 */
#include "support/FullDiskVfs.h"

#include <sqlite3.h>

#include <cstring>

namespace testsupport {
namespace {

// Our file, with the system's own laid out right after it.
struct FaultFile {
    // Must stay the first member: SQLite only knows a sqlite3_file pointer, which Real casts back
    // to FaultFile.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_vfs* System() {
    // Looked up by name and not as the default, because the default is this very layer while a
    // FullDiskVfs lives.
    static sqlite3_vfs* system = sqlite3_vfs_find("unix");
    return system;
}

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file)->real; }

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
    return Real(f)->pMethods->xRead(Real(f), out, n, at);
}
int Write(sqlite3_file* f, const void* in, int n, sqlite3_int64 at);
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReserved(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int Characteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int drop) { return Real(f)->pMethods->xShmUnmap(Real(f), drop); }

// Version 2: no memory-mapped reads, so every page goes through Read.
const sqlite3_io_methods Methods = {
    2,       Close,    Read,   Write,     Truncate,   Sync,       FileSize, Lock,  Unlock,
    CheckReserved, FileControl, SectorSize, Characteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap,
    nullptr, nullptr,
};

int Write(sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
    // Refused before the real file is touched, so no part of the data lands. Reads, syncs and
    // truncation go on working while the disk is full.
    if (FullDiskVfs::Full()) {
        FullDiskVfs::CountRefused();
        return SQLITE_FULL;
    }
    return Real(f)->pMethods->xWrite(Real(f), in, n, at);
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<FaultFile*>(file);
    // SQLite hands over one block of szOsFile bytes, which Vfs() sets to the size of FaultFile
    // plus the system's own size. The real file therefore starts right behind ours and needs no
    // allocation of its own.
    ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
    std::memset(ours->real, 0, static_cast<std::size_t>(System()->szOsFile));
    const int rc = System()->xOpen(System(), name, ours->real, flags, outFlags);
    // SQLite calls xClose even after a failed open if the methods are set, so ours are set only
    // when the real file has some to forward to.
    ours->base.pMethods = ours->real->pMethods ? &Methods : nullptr;
    return rc;
}

// The first argument would be our own layer; here and in the functions below the system's is
// passed instead, since its functions expect their own object.
int Delete(sqlite3_vfs*, const char* name, int sync) { return System()->xDelete(System(), name, sync); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return System()->xAccess(System(), name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return System()->xFullPathname(System(), name, n, out);
}
int Randomness(sqlite3_vfs*, int n, char* out) { return System()->xRandomness(System(), n, out); }
int Sleep(sqlite3_vfs*, int micros) { return System()->xSleep(System(), micros); }
int CurrentTime(sqlite3_vfs*, double* out) { return System()->xCurrentTime(System(), out); }
int LastError(sqlite3_vfs*, int n, char* out) { return System()->xGetLastError(System(), n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return System()->xCurrentTimeInt64(System(), out);
}

// SQLite keeps the pointer and links the object into its list, so it has to be a static that
// outlives the registration.
sqlite3_vfs& Vfs() {
    static sqlite3_vfs vfs = {
        2, static_cast<int>(sizeof(FaultFile)) + System()->szOsFile, System()->mxPathname, nullptr,
        "full-disk", nullptr, Open, Delete, Access, FullPathname, nullptr, nullptr, nullptr, nullptr,
        Randomness, Sleep, CurrentTime, LastError, CurrentTimeInt64, nullptr, nullptr, nullptr,
    };
    return vfs;
}

}  // namespace

// The former default is looked up in the initializer, before the body registers ours over it. The
// flag and the count are static, so they are cleared for each new instance.
FullDiskVfs::FullDiskVfs() : system_(sqlite3_vfs_find(nullptr)) {
    full_ = false;
    refused_ = 0;
    sqlite3_vfs_register(&Vfs(), 1);
}

// Writes are let through again first. Unregistering the default leaves SQLite to pick another, so
// the former one is registered again explicitly as the default.
FullDiskVfs::~FullDiskVfs() {
    full_ = false;
    sqlite3_vfs_unregister(&Vfs());
    sqlite3_vfs_register(system_, 1);
}

}  // namespace testsupport
