#pragma once
// A disk that fails when told, for tests of what the store does when the file system refuses: an
// SQLite VFS over the system's that passes everything through until it is filled up or made
// read-only. While a FaultyDisk lives it is SQLite's default VFS, so every store opened meanwhile
// reads and writes through it (as does any other connection the test opens).
//
//     testing::FaultyDisk disk;
//     auto store = PrefsStore::Open(dir);
//     disk.FillAfter(2);   // two more writes land, then the disk is full
//
// Writes are counted as SQLite hands them to the file system (database, journal and WAL files), so a
// test can let a commit go through once to count its writes, then fail it at each of them, or (in a
// child process) be killed at each of them.

#include <signal.h>
#include <sqlite3.h>

#include <cstring>

namespace swapline::testing {

class FaultyDisk {
public:
    FaultyDisk() {
        previous = sqlite3_vfs_find(nullptr);
        vfs = *previous;
        vfs.zName = "faulty-disk";
        vfs.szOsFile = static_cast<int>(sizeof(File)) + previous->szOsFile;
        vfs.xOpen = &Open;
        vfs.pNext = nullptr;
        active = this;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~FaultyDisk() {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(previous, 1);
        active = nullptr;
    }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // After `allowed` more writes every write fails as on a full disk.
    void FillAfter(int allowed) { writesLeft = allowed; }
    // After `allowed` more writes the process is killed with SIGKILL as it hands the next one to the
    // file system, as a kill at that moment would leave the files. For a test's child process.
    void KillAfter(int allowed) { killAfter = allowed; }
    // Files open read-only and none can be created, as on a file system mounted read-only.
    void MakeReadOnly() { readOnly = true; }
    // Back to a disk that takes everything.
    void Heal() {
        writesLeft = -1;
        readOnly = false;
    }
    // Writes that reached the file system since the disk was made.
    int Writes() const { return writes; }

private:
    // Ours first, the system's file right behind it in the same allocation.
    struct File {
        sqlite3_file Base;
        const sqlite3_io_methods* RealMethods;
    };
    static sqlite3_file* Real(sqlite3_file* file) {
        return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(file) + 1);
    }
    static const sqlite3_io_methods& RealMethods(sqlite3_file* file) {
        return *reinterpret_cast<File*>(file)->RealMethods;
    }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* ours = reinterpret_cast<File*>(file);
        ours->Base.pMethods = nullptr;
        if (active->readOnly && (flags & SQLITE_OPEN_READWRITE)) {
            flags &= ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            flags |= SQLITE_OPEN_READONLY;
        }
        const int code = active->previous->xOpen(active->previous, name, Real(file), flags, outFlags);
        if (code != SQLITE_OK || Real(file)->pMethods == nullptr) return code;
        ours->RealMethods = Real(file)->pMethods;
        ours->Base.pMethods = &Methods;
        return SQLITE_OK;
    }

    static int Close(sqlite3_file* f) { return RealMethods(f).xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
        return RealMethods(f).xRead(Real(f), buffer, amount, offset);
    }
    static int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
        if (active->killAfter == 0) raise(SIGKILL);
        if (active->killAfter > 0) --active->killAfter;
        if (active->readOnly) return SQLITE_READONLY;
        if (active->writesLeft == 0) return SQLITE_FULL;
        if (active->writesLeft > 0) --active->writesLeft;
        ++active->writes;
        return RealMethods(f).xWrite(Real(f), buffer, amount, offset);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        return RealMethods(f).xTruncate(Real(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) { return RealMethods(f).xSync(Real(f), flags); }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) {
        return RealMethods(f).xFileSize(Real(f), size);
    }
    static int Lock(sqlite3_file* f, int level) { return RealMethods(f).xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return RealMethods(f).xUnlock(Real(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return RealMethods(f).xCheckReservedLock(Real(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return RealMethods(f).xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return RealMethods(f).xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) {
        return RealMethods(f).xDeviceCharacteristics(Real(f));
    }
    static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        return RealMethods(f).xShmMap(Real(f), region, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return RealMethods(f).xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { RealMethods(f).xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) {
        return RealMethods(f).xShmUnmap(Real(f), deleteFlag);
    }
    static int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
        return RealMethods(f).xFetch(Real(f), offset, amount, out);
    }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
        return RealMethods(f).xUnfetch(Real(f), offset, page);
    }

    static constexpr sqlite3_io_methods Methods = {
        3,
        &Close,
        &Read,
        &Write,
        &Truncate,
        &Sync,
        &FileSize,
        &Lock,
        &Unlock,
        &CheckReservedLock,
        &FileControl,
        &SectorSize,
        &DeviceCharacteristics,
        &ShmMap,
        &ShmLock,
        &ShmBarrier,
        &ShmUnmap,
        &Fetch,
        &Unfetch,
    };

    static inline FaultyDisk* active = nullptr;
    sqlite3_vfs* previous = nullptr;
    sqlite3_vfs vfs{};
    int writesLeft = -1;  // -1: no limit
    int killAfter = -1;   // -1: never
    bool readOnly = false;
    int writes = 0;
};

}  // namespace swapline::testing
