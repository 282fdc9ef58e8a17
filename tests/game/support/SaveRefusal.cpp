// The save refusing writes while one of these lives.
#include "tests/game/support/SaveRefusal.hpp"

#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>

#include "engine/core/Singletons.hpp"
#include "engine/sql/SqlConnection.hpp"
#include "src/com/components/database/TWDataBase.hpp"

namespace testsupport {

namespace {
// Smaller than a journal's first page: no write of the save gets through.
constexpr rlim_t kFullDiskBytes = 1024;

void pragmaOnTheSave(const brellmoor::TWDataBase& db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db.connection().handle(), sql, nullptr, nullptr, &error) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << (error ? error : "");
    }
    sqlite3_free(error);
}
}  // namespace

std::string SaveRefusal::nameOf(Kind kind) {
    switch (kind) {
        case Kind::WriteLocked: return "write_locked";
        case Kind::Locked: return "locked";
        case Kind::ReadOnly: return "read_only";
        case Kind::DiskFull: return "disk_full";
    }
    return "?";
}

SaveRefusal::SaveRefusal(Kind kind) : kind_(kind) {
    auto& db = brellmoor::TWDataBase::getInstance();
    switch (kind) {
        case Kind::WriteLocked:
        case Kind::Locked:
            other_ = std::make_unique<engine::SqlConnection>(db.path(), engine::SqlOpenMode::ReadWrite);
            other_->exec(kind == Kind::Locked ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
            break;
        case Kind::ReadOnly: pragmaOnTheSave(db, "PRAGMA query_only = 1"); break;
        case Kind::DiskFull: {
            // Past the limit a write fails with EFBIG instead of ending the process.
            sizeSignal_ = signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &sizeLimit_);
            rlimit full = sizeLimit_;
            full.rlim_cur = kFullDiskBytes;
            if (setrlimit(RLIMIT_FSIZE, &full) != 0) ADD_FAILURE() << "no file-size limit";
            break;
        }
    }
}

SaveRefusal::~SaveRefusal() { lift(); }

void SaveRefusal::lift() {
    if (lifted_) return;
    lifted_ = true;
    switch (kind_) {
        case Kind::WriteLocked:
        case Kind::Locked:
            other_->exec("ROLLBACK");
            other_.reset();
            break;
        case Kind::ReadOnly: {
            // A save closed since (the app quit) took the setting with its connection.
            const auto* db = engine::SingletonSlot<brellmoor::TWDataBase>::current();
            if (db && db->isOpen()) pragmaOnTheSave(*db, "PRAGMA query_only = 0");
            break;
        }
        case Kind::DiskFull:
            setrlimit(RLIMIT_FSIZE, &sizeLimit_);
            signal(SIGXFSZ, sizeSignal_);
            break;
    }
}

}  // namespace testsupport
