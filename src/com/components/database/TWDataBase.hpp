// The local database: the one file of the player's progress, its set-up, upgrade, reads and writes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/sql/SqlConnection.hpp"
#include "engine/sql/SqlRow.hpp"
#include "engine/sql/SqlStatement.hpp"
#include "src/com/models/CharacterModel.hpp"
#include "src/com/models/GameCenterAchievementsModel.hpp"
#include "src/com/models/UserModel.hpp"

namespace brellmoor {

class GreenThread;

class TWDataBase {
    class Token {
        friend class TWDataBase;
        Token() = default;
    };

public:
    static inline const std::string FILE_NAME = "bz1.db";
    static constexpr int databaseVersion = 3;
    static constexpr int USER_ID = 33;
    // How long a write waits for a lock that another program holds on the file.
    static constexpr int BUSY_TIMEOUT_MS = 1000;
    // How long the message that the save refused a write stays up.
    static constexpr double refusalMessageSeconds = 3.0;

    // Where the file lives; set by the app before the first getInstance().
    struct Location {
        std::string privateFolder;  // the app's private storage
        std::string appFolder;      // the application's own folder (desktop builds)
        std::string osName;
    };
    static void setLocation(Location location);

    explicit TWDataBase(Token);
    ~TWDataBase();
    static TWDataBase& getInstance();

    const std::string& path() const { return path_; }
    // The one connection, for watchers that attach to the engine (statement traces, commit hooks).
    const engine::SqlConnection& connection() const { return connection_; }
    // Opens the file and queues the set-up steps; ON_DATABASE_INITIALIZED follows frames later.
    void init();

    // False when this run has no save: the file could not be opened, or it stopped being readable.
    bool isOpen() const { return connection_.isOpen(); }
    // Ends the save for this run (the file stays as it is): every later write stores nothing.
    void closeForThisRun(const std::string& why);

    // Several writes that land together or not at all. A read inside that fails, or a write that
    // fails, undoes them all and the result is false. Without a save the writes' own bookkeeping
    // still runs (each write then stores nothing) and the result is false.
    bool runInTransaction(const std::function<void()>& writes);
    // Runs `step` once the writes under way have landed: at once outside runInTransaction, after
    // the commit inside it (and after the writes when there is no save); never when they are undone.
    void whenStored(std::function<void()> step);

    // The reads throw engine::SqlError when the save cannot be read (a lock held past the busy
    // timeout, an I/O error): a failure is never taken for "no rows". Without a save they find none.

    // Character rows, in row order.
    std::vector<engine::SqlRow> getPersonajes();
    int getTotalPersonajes();
    std::vector<engine::SqlRow> getPersonajesCompleted();
    int getNumPersonajesCompletedByLevel(const std::string& nivel);
    std::vector<CharacterModel> getPersonajesLevel(const std::string& level);
    int getGoldsPerLevel(int currentLevel);
    int getLevelPunctuation(const std::string& level);
    // The character's row: the one of that version, or else its row of any version, so that a content
    // update that changes a character's version never strands its progress.
    CharacterModel getPersonajeInfo(const std::string& idPersonaje, int version = 0);
    bool isPersonajeSolved(const std::string& personajeID, int version = 0);
    // false when nothing was stored, a model without a stored row included; inside runInTransaction
    // that undoes the whole group.
    bool updatePersonaje(const CharacterModel& currentPersonaje);

    // The player row; none when the table holds no row.
    std::optional<UserModel> getUser();
    // false when the row was not stored (the reason is logged).
    bool updateUser(const UserModel& userModel);
    void updateUserProperty(const std::string& prop, double value);
    void updateUserProperty(const std::string& prop, bool value);
    static bool isUserColumn(const std::string& column);

    // One column of the player table after the id: its SQL type, and its value in a player's row.
    struct UserColumn {
        std::string name;
        std::string type;
        engine::SqlValue value;
    };
    // The player table's columns after the id, in table order, with `player`'s values as the save
    // stores them. Those of a UserModel as built are a new player's: the set-up stores them, the
    // repair of a lost column or row starts from them, and the check for a cut-short set-up tells
    // progress by them.
    static std::vector<UserColumn> userColumns(const UserModel& player);

    // The achievements row.
    GameCenterAchievementsModel getAchievements();
    void updateGCAchievements(const GameCenterAchievementsModel& model);

private:
    struct PersonajeRecord {
        std::string name, level, label, state, clue1, clue2, clue3_text;
        int clue3_word = 0;
        int version = 0;
    };

    void openOrSetAside();
    void queueSchemaSteps();
    void queueNewFile();
    void queueExistingFile();
    void onFinishThread();

    void createTableInfo();
    void createTableRurure();
    void createTableUser();
    void createTableAchievements();
    void initUser();
    void initInfo();
    void initGCAchievements();
    void initParsePersonajes();
    // The character list from the levels file's root, every level in document order.
    void parsePersonajesInfo(const pugi::xml_node& levels);
    bool runPersonajes();
    void checkDataBaseVersion();
    void repairUserRow();
    // Appends the characters of every level numbered above `storedLevels`.
    void createPersonajesNuevos(const pugi::xml_node& levels, int storedLevels);
    void updateInfo(bool hasRow, std::int64_t stored);
    void insertPersonajeIntoDB(const PersonajeRecord& record);
    static PersonajeRecord recordOf(const pugi::xml_node& ch, const std::string& levelId);
    void updateUserColumn(const std::string& prop, engine::SqlValue value, bool asFlag);
    static void bindUser(engine::SqlStatement& statement, const UserModel& player);

    // One write: its own transaction, or a part of the one runInTransaction holds open.
    bool write(const std::string& what, const std::function<void()>& statement);
    // The save refused a write or a read: the player is told once, until a write lands again.
    void noteRefused();
    void noteStored() { refusalTold_ = false; }
    void runStoredSteps();
    std::vector<engine::SqlRow> read(const std::string& sql,
                                     const std::vector<std::pair<std::string, engine::SqlValue>>& params = {});
    static CharacterModel characterFromRow(const engine::SqlRow& row);

    std::string path_;
    // A statement prepared once and kept; statements are fixed text, so the text is the key.
    engine::SqlStatement& prepared(const std::string& sql);
    void closeConnection();

    engine::SqlConnection connection_;
    std::map<std::string, engine::SqlStatement> statements_;
    std::unique_ptr<GreenThread> thread_;
    std::vector<PersonajeRecord> personajes_;
    std::size_t insertIndex_ = 0;
    int transactionDepth_ = 0;
    bool transactionFailed_ = false;
    std::vector<std::function<void()>> stepsWhenStored_;
    bool refusalTold_ = false;
};

}  // namespace brellmoor
