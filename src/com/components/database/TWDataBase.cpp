// The local database: its set-up steps, the transactions, and the reads and writes of every table.
#include "src/com/components/database/TWDataBase.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/Singletons.hpp"
#include "engine/sql/SqlError.hpp"
#include "engine/sql/SqlStatement.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/SaveRecovery.hpp"
#include "src/com/components/database/UserRowRepair.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/threads/GreenThread.hpp"
#include "src/com/models/XMLDataModel.hpp"

namespace brellmoor {

namespace fs = std::filesystem;
using engine::SqlValue;

namespace {

// The folder choice lives in a function-local static, so it is built on first use and can be set
// before any TWDataBase exists. The constructor reads it once to work out path_.
TWDataBase::Location& location() {
    static TWDataBase::Location where;
    return where;
}

// No id is given and the table has no unique key on name or version, so REPLACE acts here as a
// plain insert: running it twice for one character leaves two rows. The upgrade must therefore
// know which levels are already stored before it uses this. The text also serves as the key under
// which prepared() keeps the statement.
const char* kInsertPersonaje =
    "REPLACE INTO personajes (name, label, level, state, clue1, clue2, clue3_word, clue3_text, tries, "
    "time,spent_clues, clue_letter, points, version) VALUES (:name, :label, :level, :state,:clue1, :clue2, "
    ":clue3_word, :clue3_text, :tries, :time,:spent_clues, :clue_letter, :points, :version) ";

// Model numbers are doubles while most columns are INTEGER, so whole values are stored as
// integers: 12.0 becomes 12, 0.5 stays a real and NaN becomes NULL. The limit of 9.0e15 lies just
// under 2^53, where a double still holds each whole number exactly. It also keeps infinities and
// huge values away from the cast, which would be undefined for them.
SqlValue number(double value) {
    if (std::isnan(value)) return SqlValue::null();
    if (std::floor(value) == value && std::fabs(value) < 9.0e15) return SqlValue(static_cast<std::int64_t>(value));
    return SqlValue(value);
}

SqlValue text(const std::string& value) { return SqlValue(value); }

SqlValue flag(bool value) { return SqlValue(static_cast<std::int64_t>(value ? 1 : 0)); }

// A missing column and a NULL both come back as the unset mark, which lets a caller tell "no
// value" from a stored 0.
double numberOf(const engine::SqlRow& row, const std::string& column) {
    if (!row.has(column) || row.isNull(column)) return CharacterModel::unset;
    return row.getReal(column);
}

// Drops spaces, also those inside the text, so "a b c" becomes "abc"; tabs and line breaks stay.
// recordOf() builds the stored name this way, and the lookups by name compare it exactly.
std::string withoutBlanks(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// A row id held as text; `fallback` when the text is no whole number.
std::int64_t rowIdOf(const std::string& id, std::int64_t fallback) {
    try {
        std::size_t used = 0;
        std::int64_t v = std::stoll(id, &used);
        // stoll stops at the first character it cannot use, so the length check refuses text that
        // merely starts with a number: "33" gives 33, while "33.0" uses 2 of 4 characters and
        // gives the fallback. Empty text and numbers too large for the type make stoll throw and
        // end in the fallback too.
        return used == id.size() ? v : fallback;
    } catch (...) {
        return fallback;
    }
}

}  // namespace

// Call this before the first getInstance(): the path is worked out in the constructor, so a later
// change does not move a database object that already exists.
void TWDataBase::setLocation(Location where) { location() = std::move(where); }

TWDataBase& TWDataBase::getInstance() { return engine::SingletonSlot<TWDataBase>::get(Token{}); }

TWDataBase::TWDataBase(Token) {
    const auto& where = location();
    // The match is on part of the name and is case-sensitive, so "Windows 10" and "Mac OS X" both
    // count as desktop. Any other name, an empty one included, uses the private folder.
    bool desktop = where.osName.find("Mac") != std::string::npos || where.osName.find("Windows") != std::string::npos;
    fs::path folder = desktop ? where.appFolder : where.privateFolder;
    path_ = (folder / FILE_NAME).string();
}

TWDataBase::~TWDataBase() = default;

// The order matters here. The completeness check and the set-up steps read the levels from
// XMLDataModel, and openOrSetAside() queues its steps on thread_, so both must be there before the
// file is opened. The finish callback is added before start() so that it is in place when the
// steps run.
void TWDataBase::init() {
    XMLDataModel::getInstance();
    thread_ = std::make_unique<GreenThread>();
    openOrSetAside();
    if (!connection_.isOpen()) {
        // Nothing could be opened at all (for example a folder we may not write): the game still
        // starts, with no save, and says why once.
        engine::Log::line("[DB] no save this run: " + path_ + " cannot be opened");
    }
    thread_->addCallback([this] { onFinishThread(); });
    thread_->start();
}

void TWDataBase::openOrSetAside() {
    // Prepared statements belong to the connection that the recovery may close and open again.
    statements_.clear();
    // The outcome decides the work queued: an existing save gets the table steps, the upgrade and
    // the repair; a new one gets the tables and their first rows; with no save nothing is queued
    // and the connection stays closed.
    switch (SaveRecovery(connection_, path_).open()) {
        case SaveRecovery::Opened::Existing: queueExistingFile(); break;
        case SaveRecovery::Opened::New: queueNewFile(); break;
        case SaveRecovery::Opened::None: break;
    }
}

// Both kinds of file go through these steps. Each uses IF NOT EXISTS, so a save that already has
// its tables keeps them and gains a table or index it lacks. A column missing from an existing
// table is not added by this, which is why getUser() checks for each column.
void TWDataBase::queueSchemaSteps() {
    thread_->addMethod([this] { createTableInfo(); }, "createTableInfo");
    thread_->addMethod([this] { createTableRurure(); }, "createTableRurure");
    thread_->addMethod([this] { createTableUser(); }, "createTableUser");
    thread_->addMethod([this] { createTableAchievements(); }, "createTableAchievements");
}

// All the tables come before the first row. SaveRecovery relies on that order: a file without the
// character table is taken to hold nothing and may be replaced. Parsing must also come before
// runPersonajes(), which walks the list that initParsePersonajes() fills.
void TWDataBase::queueNewFile() {
    queueSchemaSteps();
    thread_->addMethod([this] { initUser(); }, "initUser");
    thread_->addMethod([this] { initInfo(); }, "initInfo");
    thread_->addMethod([this] { initGCAchievements(); }, "initGCAchievements");
    thread_->addMethod([this] { initParsePersonajes(); }, "initParsePersonajes");
    thread_->addRecursiveMethod([this] { return runPersonajes(); }, "runPersonajes");
}

void TWDataBase::queueExistingFile() {
    queueSchemaSteps();
    // Both calls share one queued step and run in this order, so the player row is checked after
    // any upgrade. checkDataBaseVersion() handles a failed read by returning, which still lets the
    // repair run.
    thread_->addMethod(
        [this] {
            checkDataBaseVersion();
            repairUserRow();
        },
        "checkDataBaseVersion");
}

void TWDataBase::onFinishThread() {
    // The parsed records are needed just while runPersonajes() inserts them, so the list is
    // emptied before listeners hear that the database is ready.
    personajes_.clear();
    Payload p{{"id", "database"}};
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_DATABASE_INITIALIZED, &p);
}

namespace {
// Logs a failed statement instead of passing the error on, so one table or index that cannot be
// made does not stop the steps queued after it.
void execLogged(engine::SqlConnection& c, const char* what, const std::string& sql) {
    try {
        c.exec(sql);
    } catch (const engine::SqlError& e) {
        engine::Log::line(std::string("[DB] ") + what + " failed: " + e.what());
    }
}
}  // namespace

void TWDataBase::createTableInfo() {
    execLogged(connection_, "createTableInfo", "CREATE  TABLE IF NOT EXISTS info (version INTEGER)");
}

void TWDataBase::createTableRurure() {
    execLogged(connection_, "createTableRurure",
               "CREATE  TABLE IF NOT EXISTS personajes (id INTEGER PRIMARY KEY,name TEXT,label TEXT,level TEXT,"
               "state TEXT,clue1 TEXT,clue2 TEXT,clue3_word INTEGER,clue3_text TEXT,tries INTEGER,time INTEGER,"
               "spent_clues INTEGER,clue_letter BOOLEAN,points INTEGER,version INTEGER)");
    execLogged(connection_, "createTableRurure", "CREATE INDEX IF NOT EXISTS idxPersonajesById ON personajes(id)");
    // Every read of one character looks it up by key and version; without this each is a full scan.
    execLogged(connection_, "createTableRurure",
               "CREATE INDEX IF NOT EXISTS idxPersonajesByName ON personajes(name, version)");
}

// The column list comes from userColumns(), which also supplies the bound values and the names
// that updateUserProperty() accepts. The statements in initUser() and updateUser() spell the
// columns out, and getUser() reads them one by one, so a new column has to be added in those
// places as well.
void TWDataBase::createTableUser() {
    std::string sql = "CREATE  TABLE IF NOT EXISTS usuario (id INTEGER PRIMARY KEY";
    for (const auto& column : userColumns(UserModel{})) sql += "," + column.name + " " + column.type;
    sql += ")";
    execLogged(connection_, "createTableUser", sql);
}

void TWDataBase::createTableAchievements() {
    std::string sql = "CREATE  TABLE IF NOT EXISTS gcachievements (id INTEGER PRIMARY KEY";
    for (const auto& column : GameCenterAchievementsModel::columns()) sql += "," + column + " TEXT";
    sql += ")";
    execLogged(connection_, "createTableAchievements", sql);
}

void TWDataBase::initUser() {
    write("initUser", [&] {
        auto st = connection_.prepare(
            "REPLACE INTO usuario (id, level, levelCompleted, punctuation,punctuationGC, state, golds, silvers, "
            "bronzes, time, firstPlayed, tries, stars, clues, lightningCounter, lightningVideoRewardUses, soundOn, "
            "musicOn, isTutorialSeen, firstGPS)VALUES (:id, :level, :levelCompleted, :punctuation,:punctuationGC, "
            ":state, :golds, :silvers, :bronzes, :time, :firstPlayed, :tries, :stars, :clues, :lightningCounter, "
            ":lightningVideoRewardUses, :soundOn, :musicOn, :isTutorialSeen, :firstGPS) ");
        bindUser(st, UserModel{});
        st.run();
    });
}

// The info table has no key, so this REPLACE adds a row and replaces none; it belongs in a new
// file. The stored 1 is what checkDataBaseVersion() compares with databaseVersion at a later
// start.
void TWDataBase::initInfo() {
    write("initInfo", [&] {
        auto st = connection_.prepare("REPLACE INTO info (version)VALUES (:version) ");
        st.bind(":version", 1);
        st.run();
    });
}

// Each column gets the "not completed" status before the row is written, so the fresh row does not
// depend on what a default-built model holds.
void TWDataBase::initGCAchievements() {
    GameCenterAchievementsModel fresh;
    for (const auto& column : GameCenterAchievementsModel::columns()) {
        *fresh.field(column) = Constants::ACHIEVEMENT_STATUS_NO_COMPLETED;
    }
    updateGCAchievements(fresh);
}

// Turns one character node into the values of a new row. The state comes from the levels file; the
// counters are not part of the record, and insertPersonajeIntoDB() starts them at 0. A missing or
// unreadable version or word number reads as 0.
TWDataBase::PersonajeRecord TWDataBase::recordOf(const pugi::xml_node& ch, const std::string& levelId) {
    PersonajeRecord r;
    r.name = withoutBlanks(ch.attribute("id").value());
    r.level = levelId;
    r.label = ch.attribute("label").value();
    r.state = ch.attribute("state").value();
    r.clue1 = XMLDataModel::elementText(ch.find_child_by_attribute("text", "id", "clue1"));
    r.clue2 = XMLDataModel::elementText(ch.find_child_by_attribute("text", "id", "clue2"));
    auto clue3 = ch.find_child_by_attribute("text", "id", "clue3");
    // Read as XMLDataModel reads a version, so that a row is always found by the version it reports.
    r.clue3_word = clue3.attribute("word").as_int(0);
    r.clue3_text = XMLDataModel::elementText(clue3);
    r.version = ch.attribute("v").as_int(0);
    return r;
}

void TWDataBase::initParsePersonajes() { parsePersonajesInfo(XMLDataModel::getInstance().getXML().child("data")); }

// Flattens the levels into one list in file order and rewinds the insert position. Rows are
// inserted in that order, so the reads sorted by id give the characters back as the levels file
// lists them.
void TWDataBase::parsePersonajesInfo(const pugi::xml_node& levels) {
    personajes_.clear();
    insertIndex_ = 0;
    for (auto level : levels.children("level")) {
        std::string levelId = level.attribute("id").value();
        for (auto ch : level.children("char")) personajes_.push_back(recordOf(ch, levelId));
    }
}

// Inserts one character per call and returns whether more remain, so the set-up is spread over
// many short steps. With 3 records the calls return true, true and false. With an empty list the
// first test skips the insert and the call returns false.
bool TWDataBase::runPersonajes() {
    if (insertIndex_ < personajes_.size()) insertPersonajeIntoDB(personajes_[insertIndex_]);
    ++insertIndex_;
    return insertIndex_ < personajes_.size();
}

// Outside a group each character is committed on its own, so a set-up that stops midway can leave
// a level with fewer rows than the levels file gives it; SaveRecovery looks for exactly that at
// the next start. Inside the upgrade the same call joins the open transaction.
void TWDataBase::insertPersonajeIntoDB(const PersonajeRecord& r) {
    write("insertPersonajeIntoDB " + r.name, [&] {
        auto& st = prepared(kInsertPersonaje);
        st.bind(":name", r.name).bind(":label", r.label).bind(":level", r.level).bind(":state", r.state);
        st.bind(":clue1", r.clue1).bind(":clue2", r.clue2).bind(":clue3_word", r.clue3_word);
        st.bind(":clue3_text", r.clue3_text).bind(":tries", 0).bind(":time", 0).bind(":spent_clues", 0);
        st.bind(":clue_letter", false).bind(":points", 0).bind(":version", r.version);
        st.run();
    });
}

// Compares the stored version with databaseVersion and adds the levels that the save lacks. An
// empty info table counts as version 0. A save with the same or a newer version is left alone.
void TWDataBase::checkDataBaseVersion() {
    bool hasRow = false;
    std::int64_t stored = 0;
    int k = 0;
    // A read that fails must not pass for an empty table: the upgrade would add every level again.
    try {
        auto rows = connection_.prepare("SELECT version FROM info").all();
        hasRow = !rows.empty();
        stored = hasRow ? rows.front().getInt("version") : 0;
        if (databaseVersion <= stored) return;
        // The number of different levels stored stands for the highest level number stored, which
        // holds as long as levels are numbered from 1 without gaps. With 4 levels in the save and
        // 6 in the levels file, k is 4 and levels 5 and 6 are added.
        k = static_cast<int>(connection_.prepare("SELECT DISTINCT level FROM personajes").all().size());
    } catch (const engine::SqlError& e) {
        engine::Log::line(std::string("[DB] checkDataBaseVersion: the upgrade waits for the next start: ") + e.what());
        return;
    }
    // The new levels and the version land together, so an upgrade is never left half done.
    runInTransaction([&] {
        createPersonajesNuevos(XMLDataModel::getInstance().getXML().child("data"), k);
        updateInfo(hasRow, stored);
    });
}

void TWDataBase::repairUserRow() {
    UserRowRepair repair(connection_);
    try {
        if (!repair.needed()) return;
    } catch (const engine::SqlError& e) {
        engine::Log::line(std::string("[DB] the player row could not be checked: ") + e.what());
        return;
    }
    // The error is logged here because runInTransaction() does not log the text of what it
    // catches. It must then be thrown again: swallowed, it would let a half-done repair be
    // committed.
    runInTransaction([&] {
        try {
            repair.run();
        } catch (const engine::SqlError& e) {
            engine::Log::line(std::string("[DB] the player row could not be repaired: ") + e.what());
            throw;
        }
    });
}

void TWDataBase::createPersonajesNuevos(const pugi::xml_node& levels, int storedLevels) {
    for (auto level : levels.children("level")) {
        std::string levelId = level.attribute("id").value();
        const int number = Constants::levelNumber(levelId);
        // Levels up to the stored count are skipped as a whole, so the player's rows for them,
        // with their tries and points, are not touched. A character added to an old level is
        // therefore not inserted either.
        if (number <= storedLevels) continue;
        for (auto ch : level.children("char")) {
            PersonajeRecord r = recordOf(ch, levelId);
            r.state = Constants::ACTIVE;  // an added level starts unsolved whatever the file says
            insertPersonajeIntoDB(r);
        }
    }
}

// An existing version row is changed in place, matched by its old value; without one a first row
// is added. A REPLACE over an existing row would leave two, since the table has no key.
void TWDataBase::updateInfo(bool hasRow, std::int64_t stored) {
    // The values travel as parameters, like every other value the game stores.
    write("updateInfo", [&] {
        auto st = connection_.prepare(hasRow ? "UPDATE info SET version=:version WHERE version=:stored"
                                             : "REPLACE INTO info (version)VALUES (:version) ");
        st.bind(":version", databaseVersion);
        if (hasRow) st.bind(":stored", stored);
        st.run();
    });
}

// Runs a group of writes that is stored whole or not at all, and returns true once it is
// committed. A nested call joins the outer group: its true means nothing has failed so far, and
// the outermost call still decides. With a save open, an exception from the outermost writes is
// turned into a rollback and false; without one it goes on to the caller.
bool TWDataBase::runInTransaction(const std::function<void()>& writes) {
    if (transactionDepth_ > 0) {
        writes();
        return !transactionFailed_;
    }
    if (!connection_.isOpen()) {
        // The bookkeeping around the writes still happens, so the run goes on with it in memory.
        engine::Log::line("[DB] no save open; the writes are not stored");
        // The depth is raised even with no save, so that whenStored() holds its steps back until
        // all the writes have run, as it does with a save open. The steps then run although
        // nothing was stored, while the result is false.
        transactionDepth_ = 1;
        try {
            writes();
        } catch (...) {
            transactionDepth_ = 0;
            stepsWhenStored_.clear();
            throw;
        }
        transactionDepth_ = 0;
        runStoredSteps();
        return false;
    }
    try {
        connection_.begin();
    } catch (const engine::SqlError& e) {
        engine::Log::line(std::string("[DB] cannot begin a transaction: ") + e.what());
        noteRefused();
        return false;
    }
    transactionDepth_ = 1;
    transactionFailed_ = false;
    try {
        writes();
    } catch (...) {
        // A read or a write that failed has logged why.
        transactionFailed_ = true;
    }
    // The group is over before the commit, so a step run afterwards by runStoredSteps() that
    // writes something opens a transaction of its own instead of joining one that has ended.
    transactionDepth_ = 0;
    try {
        if (transactionFailed_) {
            connection_.rollback();
            engine::Log::line("[DB] a group of writes failed and was undone");
        } else {
            connection_.commit();
        }
    } catch (const engine::SqlError& e) {
        engine::Log::line(std::string("[DB] cannot commit: ") + e.what());
        try {
            // SQLite can leave a transaction open when a commit fails, for example while another
            // program holds the file, and the next begin would then fail. Some errors have already
            // rolled it back, hence the test first.
            if (connection_.inTransaction()) connection_.rollback();
        } catch (const engine::SqlError&) {}
        transactionFailed_ = true;
    }
    if (transactionFailed_) {
        // These steps were promised for stored data. Left in the list, they would run after the
        // next group that succeeds.
        stepsWhenStored_.clear();
        noteRefused();
        return false;
    }
    noteStored();
    runStoredSteps();
    return true;
}

// Holds a step back until the outermost group has been committed, and drops it if that group
// fails. Outside a group it runs at once. Use it for changes in memory that must not get ahead of
// the save.
void TWDataBase::whenStored(std::function<void()> step) {
    if (transactionDepth_ > 0) {
        stepsWhenStored_.push_back(std::move(step));
        return;
    }
    step();
}

void TWDataBase::runStoredSteps() {
    // The list is emptied before the first step runs. A step may start a group that queues steps
    // again, and adding to the vector during the loop would invalidate the iteration.
    for (auto& step : std::exchange(stepsWhenStored_, {})) step();
}

void TWDataBase::noteRefused() {
    if (refusalTold_) return;
    // current() is used rather than get() so that reporting a failed write does not itself create
    // the assets.
    refusalTold_ = true;
    // Without the interface texts there is no lightbox either (a run that never loaded its assets).
    const Assets* assets = engine::SingletonSlot<Assets>::current();
    if (!assets) return;
    SignalsManager::getInstance().dispatchSignal(
        SignalsManager::ON_LIGHTBOX_SHOW,
        Payload{{"autoRemove", true}, {"text", assets->getText("lb_inapp_error")}, {"delay", refusalMessageSeconds}});
}

// After this the game runs on without a save: single writes return false, reads return no rows,
// and groups still carry out their changes in memory.
void TWDataBase::closeForThisRun(const std::string& why) {
    engine::Log::line("[DB] no save this run: " + why);
    closeConnection();
}

// Runs one statement as its own transaction, or as part of the open group. Inside a group, true
// means that the statement ran, not that it is stored; a failure marks the group so that
// runInTransaction() undoes it all. The statement may throw any std::exception to refuse the
// write, as updatePersonaje() does.
bool TWDataBase::write(const std::string& what, const std::function<void()>& statement) {
    if (!connection_.isOpen()) {
        engine::Log::line("[DB] " + what + " not stored: no save open");
        return false;
    }
    if (transactionDepth_ > 0) {
        // A group that has failed is undone whole: its later writes would only wait for the same refusal.
        if (transactionFailed_) return false;
        try {
            statement();
            return true;
        } catch (const std::exception& e) {
            engine::Log::line("[DB] " + what + " failed: " + e.what());
            transactionFailed_ = true;
            return false;
        }
    }
    try {
        connection_.begin();
        statement();
        connection_.commit();
    } catch (const std::exception& e) {
        // Any failure, not only the engine's, ends the transaction: one left open would make every
        // later write fail.
        engine::Log::line("[DB] " + what + " failed: " + e.what());
        try {
            if (connection_.inTransaction()) connection_.rollback();
        } catch (const engine::SqlError&) {}
        noteRefused();
        return false;
    }
    noteStored();
    return true;
}

// Compiles each SQL text once and hands out the same statement afterwards. The reset and the
// cleared bindings stop values from the last use leaking into this one. Two uses of the same text
// share one statement, so finish with one before asking for the next.
engine::SqlStatement& TWDataBase::prepared(const std::string& sql) {
    auto it = statements_.find(sql);
    if (it == statements_.end()) return statements_.emplace(sql, connection_.prepare(sql)).first->second;
    it->second.reset();
    it->second.clearBindings();
    return it->second;
}

void TWDataBase::closeConnection() {
    // The statements go first: SQLite does not fully close a connection that still has prepared
    // statements, and kept ones would belong to a connection that is gone.
    statements_.clear();
    connection_.close();
}

// No rows can mean no match or no save open, while a query that fails throws. Callers can thus
// tell "nothing there" from "could not read", and must not treat the second as an empty table.
// Values go in through params, which keeps the SQL text constant and its prepared statement
// reusable.
std::vector<engine::SqlRow> TWDataBase::read(const std::string& sql,
                                             const std::vector<std::pair<std::string, SqlValue>>& params) {
    if (!connection_.isOpen()) return {};
    try {
        auto& st = prepared(sql);
        for (const auto& [name, value] : params) st.bind(name, value);
        return st.all();
    } catch (const engine::SqlError& e) {
        engine::Log::line("[DB] read failed (" + sql + "): " + e.what());
        // Inside a group of writes the group fails, and tells the player itself.
        if (transactionDepth_ == 0) noteRefused();
        throw;
    }
}

CharacterModel TWDataBase::characterFromRow(const engine::SqlRow& row) {
    CharacterModel m;
    m.id = row.getText("id");
    m.name = row.getText("name");
    m.label = row.getText("label");
    m.level = row.getText("level");
    m.state = row.getText("state");
    m.clue1 = row.getText("clue1");
    m.clue2 = row.getText("clue2");
    m.clue3_text = row.getText("clue3_text");
    m.clue3_word = numberOf(row, "clue3_word");
    m.tries = numberOf(row, "tries");
    m.time = numberOf(row, "time");
    m.spent_clues = numberOf(row, "spent_clues");
    m.clue_letter = row.getBool("clue_letter");
    m.points = numberOf(row, "points");
    m.version = numberOf(row, "version");
    return m;
}

std::vector<engine::SqlRow> TWDataBase::getPersonajes() { return read("SELECT * FROM personajes ORDER BY id"); }

int TWDataBase::getTotalPersonajes() { return static_cast<int>(getPersonajes().size()); }

std::vector<engine::SqlRow> TWDataBase::getPersonajesCompleted() {
    return read("SELECT * FROM personajes WHERE state=:state ORDER BY id", {{":state", text(Constants::COMPLETED)}});
}

int TWDataBase::getNumPersonajesCompletedByLevel(const std::string& nivel) {
    return static_cast<int>(read("SELECT * FROM personajes WHERE state=:state AND level=:level ORDER BY id",
                                 {{":state", text(Constants::COMPLETED)}, {":level", text(nivel)}})
                                .size());
}

std::vector<CharacterModel> TWDataBase::getPersonajesLevel(const std::string& level) {
    std::vector<CharacterModel> out;
    for (const auto& row : read("SELECT * FROM personajes WHERE level=:level ORDER BY id", {{":level", text(level)}})) {
        out.push_back(characterFromRow(row));
    }
    return out;
}

int TWDataBase::getGoldsPerLevel(int currentLevel) {
    // Only solved characters count: one wrong answer also leaves tries at 1.
    return static_cast<int>(
        read("SELECT * FROM personajes WHERE level=:level AND tries=1 AND state=:state ORDER BY id",
             {{":level", text(Constants::levelId(currentLevel))}, {":state", text(Constants::COMPLETED)}})
            .size());
}

// Adds up the points of the level's rows; a level without rows, or a run without a save, gives 0.
int TWDataBase::getLevelPunctuation(const std::string& level) {
    std::int64_t sum = 0;
    for (const auto& row : read("SELECT * FROM personajes WHERE level=:level ORDER BY id", {{":level", text(level)}})) {
        sum += row.getInt("points", 0);
    }
    return static_cast<int>(sum);
}

CharacterModel TWDataBase::getPersonajeInfo(const std::string& idPersonaje, int version) {
    // The row of that version comes first; the character's row of another version stands in for it.
    auto rows = read("SELECT * FROM personajes WHERE name=:name ORDER BY version=:version DESC, id",
                     {{":name", text(idPersonaje)}, {":version", SqlValue(static_cast<std::int64_t>(version))}});
    CharacterModel m = rows.empty() ? CharacterModel{} : characterFromRow(rows.front());
    auto& xml = XMLDataModel::getInstance();
    // Clues and label come from the levels file and not from the row, so a text changed there
    // shows up in old saves too. A name without a row still gets its texts, but its model came
    // from no row, and updatePersonaje() refuses one without a usable row id.
    m.clue1 = xml.getClue(idPersonaje, 1);
    m.clue2 = xml.getClue(idPersonaje, 2);
    m.clue3_text = xml.getClue(idPersonaje, 3);
    m.label = xml.getLabel(idPersonaje);
    return m;
}

bool TWDataBase::isPersonajeSolved(const std::string& personajeID, int version) {
    return getPersonajeInfo(personajeID, version).state == Constants::COMPLETED;
}

// Replaces the whole row, so pass a complete model, normally one read from the database and then
// changed; a field left at its default overwrites what was stored.
bool TWDataBase::updatePersonaje(const CharacterModel& c) {
    return write("updatePersonaje " + c.name, [&] {
        // A model read for a name without a row has no row id: writing it would add a row.
        const std::int64_t rowId = rowIdOf(c.id, 0);
        // Throwing is how a statement refuses inside write(): the reason is logged, the
        // transaction is undone and the caller gets false. Inside a group it makes the whole group
        // fail.
        if (rowId <= 0) throw std::runtime_error("it has no stored row (row id '" + c.id + "')");
        auto st = connection_.prepare(
            "REPLACE INTO personajes (id, name, label, level, state, clue1, clue2, clue3_word, clue3_text, tries, "
            "time, spent_clues, clue_letter, points, version)VALUES (:id, :name, :label, :level, :state, :clue1, "
            ":clue2, :clue3_word, :clue3_text, :tries, :time,:spent_clues, :clue_letter, :points, :version) ");
        st.bind(":id", rowId).bind(":name", c.name).bind(":label", c.label).bind(":level", c.level);
        st.bind(":state", c.state).bind(":clue1", c.clue1).bind(":clue2", c.clue2);
        st.bind(":clue3_word", number(c.clue3_word)).bind(":clue3_text", c.clue3_text);
        st.bind(":tries", number(c.tries)).bind(":time", number(c.time)).bind(":spent_clues", number(c.spent_clues));
        st.bind(":clue_letter", c.clue_letter).bind(":points", number(c.points)).bind(":version", number(c.version));
        st.run();
    });
}

// Returns nothing when there is no player row or no save open, and throws when the read fails. If
// the table holds several rows, the one with the lowest id is used.
std::optional<UserModel> TWDataBase::getUser() {
    auto rows = read("SELECT * FROM usuario ORDER BY id");
    if (rows.empty()) return std::nullopt;
    const auto& r = rows.front();
    UserModel u;
    // A column the file lacks reads as a new player's value instead of losing the whole row.
    const UserModel fresh;
    auto real = [&](const char* column, double fallback) { return r.has(column) ? r.getReal(column) : fallback; };
    // Inside this method the name means reading a column as a bool; it hides the helper of the
    // same name above, which turns a bool into a stored 0 or 1.
    auto flag = [&](const char* column, bool fallback) { return r.has(column) ? r.getBool(column) : fallback; };
    auto words = [&](const char* column, const std::string& fallback) {
        return r.has(column) ? r.getText(column) : fallback;
    };
    u.id = words("id", fresh.id);
    u.level = real("level", fresh.level);
    u.levelCompleted = words("levelCompleted", fresh.levelCompleted);
    u.punctuation = real("punctuation", fresh.punctuation);
    u.punctuationGC = real("punctuationGC", fresh.punctuationGC);
    u.state = words("state", fresh.state);
    u.golds = real("golds", fresh.golds);
    u.silvers = real("silvers", fresh.silvers);
    u.bronzes = real("bronzes", fresh.bronzes);
    u.time = real("time", fresh.time);
    u.firstPlayed = real("firstPlayed", fresh.firstPlayed);
    u.tries = real("tries", fresh.tries);
    u.stars = real("stars", fresh.stars);
    u.clues = real("clues", fresh.clues);
    u.lightningCounter = real("lightningCounter", fresh.lightningCounter);
    u.lightningVideoRewardUses = real("lightningVideoRewardUses", fresh.lightningVideoRewardUses);
    u.soundOn = flag("soundOn", fresh.soundOn);
    u.musicOn = flag("musicOn", fresh.musicOn);
    u.isTutorialSeen = flag("isTutorialSeen", fresh.isTutorialSeen);
    u.firstGPS = flag("firstGPS", fresh.firstGPS);
    return u;
}

bool TWDataBase::updateUser(const UserModel& u) {
    return write("updateUser", [&] {
        auto st = connection_.prepare(
            "REPLACE INTO usuario (id, level, levelCompleted, punctuation, punctuationGC, state, golds, silvers, "
            "bronzes, time, firstPlayed, tries, stars, clues, lightningCounter, lightningVideoRewardUses, soundOn, "
            "musicOn, isTutorialSeen, firstGPS)VALUES (:id, :level, :levelCompleted, :punctuation, :punctuationGC, "
            ":state, :golds, :silvers, :bronzes, :time, :firstPlayed, :tries, :stars, :clues, :lightningCounter, "
            ":lightningVideoRewardUses, :soundOn, :musicOn, :isTutorialSeen, :firstGPS) ");
        bindUser(st, u);
        st.run();
    });
}

// The single list of player columns with their types and values. Called with a default model it
// describes the table; called with a live one it gives the values to bind. A level of 3.0 goes
// through number() first, so it is kept as the text of the integer 3.
std::vector<TWDataBase::UserColumn> TWDataBase::userColumns(const UserModel& u) {
    // The level is a number kept as its text.
    return {
        {"level", "TEXT", text(number(u.level).toText())},
        {"levelCompleted", "TEXT", text(u.levelCompleted)},
        {"punctuation", "INTEGER", number(u.punctuation)},
        {"punctuationGC", "INTEGER", number(u.punctuationGC)},
        {"state", "TEXT", text(u.state)},
        {"golds", "INTEGER", number(u.golds)},
        {"silvers", "INTEGER", number(u.silvers)},
        {"bronzes", "INTEGER", number(u.bronzes)},
        {"time", "INTEGER", number(u.time)},
        {"firstPlayed", "INTEGER", number(u.firstPlayed)},
        {"tries", "INTEGER", number(u.tries)},
        {"stars", "INTEGER", number(u.stars)},
        {"clues", "INTEGER", number(u.clues)},
        {"lightningCounter", "INTEGER", number(u.lightningCounter)},
        {"lightningVideoRewardUses", "INTEGER", number(u.lightningVideoRewardUses)},
        {"soundOn", "BOOLEAN", flag(u.soundOn)},
        {"musicOn", "BOOLEAN", flag(u.musicOn)},
        {"isTutorialSeen", "BOOLEAN", flag(u.isTutorialSeen)},
        {"firstGPS", "BOOLEAN", flag(u.firstGPS)},
    };
}

void TWDataBase::bindUser(engine::SqlStatement& st, const UserModel& u) {
    // A model whose id is empty or not a whole number is written to the standard player row
    // instead of creating a row under some other id.
    st.bind(":id", rowIdOf(u.id, USER_ID));
    for (const auto& column : userColumns(u)) st.bind(":" + column.name, column.value);
}

// The match is exact. The row id is not in the list, so it cannot be changed through
// updateUserProperty().
bool TWDataBase::isUserColumn(const std::string& column) {
    const auto columns = userColumns(UserModel{});
    return std::any_of(columns.begin(), columns.end(), [&](const UserColumn& c) { return c.name == column; });
}

void TWDataBase::updateUserProperty(const std::string& prop, double value) {
    updateUserColumn(prop, number(value), false);
}

void TWDataBase::updateUserProperty(const std::string& prop, bool value) { updateUserColumn(prop, flag(value), true); }

// Changes one column and then tells the listeners. The signal goes out after the write has been
// tried, whatever its result, so the rest of the game follows the new value in a run without a
// save too.
void TWDataBase::updateUserColumn(const std::string& prop, SqlValue value, bool asFlag) {
    if (!isUserColumn(prop)) {
        engine::Log::line("[DB] updateUserProperty: '" + prop + "' is not a column of the player row; nothing written");
        return;
    }
    // The column name is one of the fixed names above; only the value travels as a parameter.
    write("updateUserProperty " + prop, [&] {
        // The row id is written out here and also in SaveRecovery's checks, so it cannot be
        // changed in one place alone.
        auto st = connection_.prepare("UPDATE usuario SET " + prop + " = :value WHERE id = 33");
        st.bind(":value", value);
        st.run();
    });
    Payload p;
    p.set("prop", prop);
    // A flag is stored as 0 or 1, so the value alone cannot show that it was a bool; asFlag keeps
    // that, and listeners get true or false. Numbers arrive as they were stored: 12.0 as the
    // integer 12, 0.5 as a real.
    if (asFlag) {
        p.set("value", value.toInt() != 0);
    } else if (value.isInteger()) {
        p.set("value", value.toInt());
    } else {
        p.set("value", value.toReal());
    }
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_UPDATE_USER_PROPERTY, &p);
}

// With no row or no save open the caller gets a default-built model; a failed read throws.
GameCenterAchievementsModel TWDataBase::getAchievements() {
    GameCenterAchievementsModel m;
    auto rows = read("SELECT * FROM gcachievements ORDER BY id");
    if (rows.empty()) return m;
    for (const auto& column : GameCenterAchievementsModel::columns()) *m.field(column) = rows.front().getText(column);
    return m;
}

void TWDataBase::updateGCAchievements(const GameCenterAchievementsModel& model) {
    // Both lists grow in the same loop, so names and parameters stay in step: columns a and b give
    // "id, a, b" and ":id, :a, :b". The fixed id makes each update replace the same single row.
    std::string names = "id", params = ":id";
    for (const auto& column : GameCenterAchievementsModel::columns()) {
        names += ", " + column;
        params += ", :" + column;
    }
    write("updateGCAchievements", [&] {
        auto st = connection_.prepare("REPLACE INTO gcachievements (" + names + ")VALUES (" + params + ") ");
        st.bind(":id", USER_ID);
        for (const auto& column : GameCenterAchievementsModel::columns()) st.bind(":" + column, *model.field(column));
        st.run();
    });
}

}  // namespace brellmoor
