// Opens the save file, or keeps a damaged or cut-short save aside (bz1.db.broken-<time>) and starts a new one.
#pragma once

#include <string>

namespace engine {
class SqlConnection;
}

namespace brellmoor {

class SaveRecovery {
public:
    // What open() leaves in the connection.
    enum class Opened {
        None,      // no save this run (the reason is logged): the connection is closed
        Existing,  // the save as it was, progress and all
        New,       // a file without tables, for the first set-up
    };

    SaveRecovery(engine::SqlConnection& connection, std::string path);

    // Opens `path`. A file that is damaged or not a database, or whose first set-up never finished,
    // is moved aside and a new one made; one that cannot be read now (locked, an I/O error) stays
    // where it is and the run has no save.
    Opened open();

private:
    // A file whose first set-up was cut short lacks its first rows or holds a level that is not
    // whole; false only for such a file.
    bool isCompleteSave();
    // Whether the player row holds anything a run changes away from a new player's values.
    bool playerDiffersFromNew();
    void setAside(const std::string& why);
    void waitForLocks();

    engine::SqlConnection& connection_;
    std::string path_;
};

}  // namespace brellmoor
