// Tests of BulkLoader on real files in a temp folder, stepped frame by frame.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/AssetError.hpp"
#include "engine/core/RegularFile.hpp"
#include "engine/graphics/BitmapData.hpp"
#include "engine/loader/BulkLoader.hpp"
#include "engine/time/Ticker.hpp"
#include "tests/support/TempFolder.hpp"

using engine::BitmapData;
using engine::BulkLoader;
using engine::BulkLoadError;
using engine::BulkProgress;
using engine::LoadKind;
using engine::Ticker;

namespace {
// Runs a BulkLoader against real files, with the test in control of time: the loader is given this
// fixture's ticker and moves on only when nextFrame steps it. A test writes its files, queues them
// with add, sets handlers, calls start and then steps frames, either a fixed number or until
// onComplete sets a flag. The shared frame counter lets handlers record in which frame they were
// called. Results are then fetched by id, and failures arrive through onError.
class BulkLoaderTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder{"loader"};
    Ticker ticker;
    // Number of the latest frame stepped; 0 before the first.
    int frame = 0;

    // Time comes from the counter, so frames are evenly spaced and do not depend on the real
    // clock.
    void nextFrame() { ticker.update(++frame / 60.0); }

    std::string writePng(const std::string& name, int width, int height, std::uint32_t colour) {
        BitmapData b(width, height, colour);
        auto path = folder.file(name);
        // The name may contain subfolders, which have to exist before the file can be saved.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        b.savePng(path);
        return path;
    }

    // Runs frames until the loader completes; fails the test instead of hanging.
    int runToCompletion(bool& completed) {
        int frames = 0;
        // The flag is set by the test's own onComplete, so that handler must be in place before
        // this runs.
        while (!completed && frames < 100) {
            nextFrame();
            ++frames;
        }
        EXPECT_TRUE(completed) << "no complete event after 100 frames";
        return frames;
    }
};
}  // namespace

TEST_F(BulkLoaderTest, results_come_as_bitmap_text_and_json_by_id) {
    writePng("spritesheets/sheet.png", 3, 2, 0xFF112233);
    folder.write("spritesheets/sheet.json", R"({"frames": {"a.png": {"x": 1}}})");
    folder.write("text/notes.txt", "hello\nworld");
    BulkLoader loader(folder.path().string(), ticker);
    loader.add("spritesheets/sheet.png", "sheet");
    loader.add("spritesheets/sheet.json", "sheetData");
    loader.add("text/notes.txt", "notes");
    // The same file under a second id. The explicit kind overrides the one that the .json ending
    // would give.
    loader.add("spritesheets/sheet.json", "sheetAsText", LoadKind::Text);
    bool completed = false;
    loader.onComplete = [&](const BulkProgress& p) {
        completed = true;
        EXPECT_EQ(p.itemsLoaded, 4);
        EXPECT_EQ(p.itemsFailed, 0);
    };
    loader.start();
    runToCompletion(completed);
    EXPECT_EQ(loader.bitmap("sheet").width(), 3);
    EXPECT_EQ(loader.bitmap("sheet").getPixel(2, 1), 0xFF112233u);
    EXPECT_EQ(loader.json("sheetData")["frames"]["a.png"]["x"], 1);
    EXPECT_EQ(loader.text("notes"), "hello\nworld");
    EXPECT_EQ(loader.text("sheetAsText").front(), '{');
    // The id exists but holds text, so asking for a bitmap throws just as an unknown id does.
    EXPECT_THROW(loader.bitmap("notes"), engine::AssetError);
    EXPECT_THROW(loader.text("nothing"), engine::AssetError);
}

// The timetable: frame 1 starts f0 and f1; frame 2 reports them and starts f2 and f3; frame 3
// reports those and starts f4; frame 4 reports f4 and completes.
TEST_F(BulkLoaderTest, two_files_start_per_frame_and_report_on_the_next) {
    for (int i = 0; i < 5; ++i) folder.write("f" + std::to_string(i) + ".txt", std::string(10 + i, 'x'));
    BulkLoader loader(folder.path().string(), ticker);
    std::vector<std::pair<int, std::string>> reports;
    int completeFrame = -1;
    loader.onItemLoaded = [&](const std::string& id) { reports.emplace_back(frame, id); };
    loader.onComplete = [&](const BulkProgress&) { completeFrame = frame; };
    for (int i = 0; i < 5; ++i) loader.add("f" + std::to_string(i) + ".txt", "f" + std::to_string(i));
    loader.start();
    // start() itself calls no handler.
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(completeFrame, -1);
    // Two frames more than needed, so a late or repeated report would show up in the list.
    for (int i = 0; i < 6; ++i) nextFrame();
    std::vector<std::pair<int, std::string>> expected = {{2, "f0"}, {2, "f1"}, {3, "f2"}, {3, "f3"}, {4, "f4"}};
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(completeFrame, 4);
}

TEST_F(BulkLoaderTest, nothing_loads_before_start) {
    folder.write("a.txt", "a");
    BulkLoader loader(folder.path().string(), ticker);
    loader.add("a.txt", "a");
    // The ticker runs, but without start() the queue must stay untouched.
    for (int i = 0; i < 3; ++i) nextFrame();
    EXPECT_FALSE(loader.has("a"));
    EXPECT_FALSE(loader.isRunning());
}

TEST_F(BulkLoaderTest, progress_counts_items_and_bytes) {
    folder.write("a.txt", std::string(100, 'a'));
    folder.write("b.txt", std::string(50, 'b'));
    folder.write("c.txt", std::string(7, 'c'));
    BulkLoader loader(folder.path().string(), ticker);
    std::vector<BulkProgress> seen;
    bool completed = false;
    loader.onProgress = [&](const BulkProgress& p) { seen.push_back(p); };
    loader.onComplete = [&](const BulkProgress&) { completed = true; };
    loader.add("a.txt", "a");
    loader.add("b.txt", "b");
    loader.add("c.txt", "c");
    // The total, 100 + 50 + 7, is known before loading starts.
    EXPECT_EQ(loader.progress().bytesTotal, 157u);
    loader.start();
    runToCompletion(completed);
    // One progress call per file, with running sums: 100, then 150, then 157 bytes.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].itemsLoaded, 1);
    EXPECT_EQ(seen[0].bytesLoaded, 100u);
    EXPECT_EQ(seen[1].bytesLoaded, 150u);
    EXPECT_EQ(seen[2].itemsLoaded, 3);
    EXPECT_EQ(seen[2].itemsTotal, 3);
    EXPECT_EQ(seen[2].bytesLoaded, 157u);
    EXPECT_DOUBLE_EQ(seen[2].ratio(), 1.0);
}

TEST_F(BulkLoaderTest, bad_files_give_an_error_naming_the_file_and_the_fault) {
    folder.write("broken.png", "not a png at all");
    folder.write("broken.json", "{\"frames\": [1, 2");
    folder.write("fine.txt", "ok");
    // A folder with a file's ending, so the kind looks right and only the check on disk can refuse
    // it.
    std::filesystem::create_directories(folder.path() / "afolder.txt");
    // A FIFO with no writer would hold a plain read for ever; a file past the cap is never read in.
    ASSERT_EQ(::mkfifo(folder.file("fifo.png").c_str(), 0600), 0);
    folder.write("huge.png", "");
    // Sets the length without writing that much data; one byte over the cap is the smallest size
    // that must be refused.
    std::filesystem::resize_file(folder.file("huge.png"), engine::RegularFile::maxAssetBytes + 1);
    struct Case {
        std::string path;
        // A piece of the expected message, not the whole text.
        std::string fault;
    } cases[] = {
        {"missing.png", "file not found"},
        {"broken.png", "cannot decode PNG"},
        {"broken.json", "JSON does not parse"},
        {"afolder.txt", "is a folder"},
        {"../outside.txt", "leaves the asset folder"},
        {"fifo.png", "is not a regular file"},
        {"huge.png", "allowed"},
    };
    BulkLoader loader(folder.path().string(), ticker);
    std::vector<BulkLoadError> errors;
    bool completed = false;
    BulkProgress last;
    loader.onError = [&](const BulkLoadError& e) { errors.push_back(e); };
    loader.onComplete = [&](const BulkProgress& p) {
        completed = true;
        last = p;
    };
    // The path doubles as the id, so each error can be matched to its case.
    for (const auto& c : cases) loader.add(c.path, c.path);
    // Queued last, to show that the failures before it do not stop the queue.
    loader.add("fine.txt", "fine");
    loader.start();
    runToCompletion(completed);
    // Must hold before the loop, which pairs errors with cases by index and so also checks that
    // errors come in queue order.
    ASSERT_EQ(errors.size(), std::size(cases));
    for (std::size_t i = 0; i < errors.size(); ++i) {
        SCOPED_TRACE(cases[i].path);
        EXPECT_EQ(errors[i].id, cases[i].path);
        // The error carries the resolved path, not the one passed to add.
        EXPECT_EQ(errors[i].path, loader.resolve(cases[i].path));
        EXPECT_NE(errors[i].message.find(loader.resolve(cases[i].path)), std::string::npos) << errors[i].message;
        EXPECT_NE(errors[i].message.find(cases[i].fault), std::string::npos) << errors[i].message;
        EXPECT_FALSE(loader.has(cases[i].path));
    }
    EXPECT_EQ(last.itemsFailed, static_cast<int>(std::size(cases)));
    // itemsLoaded counts every finished file, failed or not: 7 failures and 1 success make 8.
    EXPECT_EQ(last.itemsLoaded, static_cast<int>(std::size(cases)) + 1);
    EXPECT_EQ(loader.text("fine"), "ok");
}

TEST_F(BulkLoaderTest, relative_paths_use_the_base_folder_and_absolute_paths_stay) {
    // Lies beside the loader's base folder, not in it. An absolute path may do that, while a
    // relative one that climbs out is refused in the test above.
    auto absolute = folder.write("elsewhere/abs.txt", "abs");
    folder.write("bundle/rel.txt", "rel");
    BulkLoader loader((folder.path() / "bundle").string(), ticker);
    EXPECT_EQ(loader.resolve("rel.txt"), (folder.path() / "bundle" / "rel.txt").string());
    EXPECT_EQ(loader.resolve(absolute), absolute);
    bool completed = false;
    loader.onComplete = [&](const BulkProgress&) { completed = true; };
    loader.add("rel.txt", "rel");
    loader.add(absolute, "abs");
    loader.start();
    runToCompletion(completed);
    EXPECT_EQ(loader.text("rel"), "rel");
    EXPECT_EQ(loader.text("abs"), "abs");
}

TEST_F(BulkLoaderTest, remove_releases_a_result_or_drops_a_queued_file) {
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) folder.write(name, name);
    BulkLoader loader(folder.path().string(), ticker);
    bool completed = false;
    BulkProgress last;
    loader.onComplete = [&](const BulkProgress& p) {
        completed = true;
        last = p;
    };
    loader.add("a.txt", "a");
    loader.add("b.txt", "b");
    loader.add("c.txt", "c");
    // Still queued at this point, so it leaves the total as well: 2 items are counted below, not
    // 3.
    EXPECT_TRUE(loader.remove("c"));
    loader.start();
    runToCompletion(completed);
    EXPECT_EQ(last.itemsTotal, 2);
    EXPECT_FALSE(loader.has("c"));
    // Already loaded, so here the result itself is given up.
    EXPECT_TRUE(loader.remove("a"));
    EXPECT_FALSE(loader.has("a"));
    EXPECT_TRUE(loader.has("b"));
    // Nothing is left under this id, hence false.
    EXPECT_FALSE(loader.remove("a"));
    // A released id may be queued again.
    completed = false;
    // Allowed because remove freed the id; without that, add would throw for a duplicate. The
    // completed flag is reset first, or runToCompletion would return without stepping a frame.
    loader.add("a.txt", "a");
    // A loader that has completed can be started again for the new files.
    loader.start();
    runToCompletion(completed);
    EXPECT_EQ(loader.text("a"), "a.txt");
}

TEST_F(BulkLoaderTest, an_empty_queue_completes_on_the_next_frame) {
    BulkLoader loader(folder.path().string(), ticker);
    bool completed = false;
    loader.onComplete = [&](const BulkProgress&) { completed = true; };
    loader.start();
    // Even with nothing to do, completion waits for a frame, so a caller may rely on onComplete
    // not running inside start().
    EXPECT_FALSE(completed);
    nextFrame();
    EXPECT_TRUE(completed);
}

TEST_F(BulkLoaderTest, ids_must_be_unique_and_non_empty) {
    BulkLoader loader(folder.path().string(), ticker);
    // The file does not exist, and add accepts it: only ids and paths are checked here, while file
    // faults come later through onError.
    loader.add("a.txt", "a");
    // A different path does not help; the id alone has to be unique.
    EXPECT_THROW(loader.add("b.txt", "a"), std::invalid_argument);
    EXPECT_THROW(loader.add("b.txt", ""), std::invalid_argument);
    EXPECT_THROW(loader.add("", "b"), std::invalid_argument);
}

TEST_F(BulkLoaderTest, a_handler_may_destroy_the_loader) {
    folder.write("a.txt", "a");
    folder.write("b.txt", "b");
    auto loader = std::make_unique<BulkLoader>(folder.path().string(), ticker);
    int heard = 0;
    loader->onItemLoaded = [&](const std::string&) {
        ++heard;
        // Destroys the loader from inside its own callback, along with the function object being
        // run, so nothing captured may be used after this line.
        loader.reset();
    };
    loader->add("a.txt", "a");
    loader->add("b.txt", "b");
    loader->start();
    // Both files are due in the same frame, so the loader must stop before reporting b. The
    // further frames show that the ticker no longer calls it.
    for (int i = 0; i < 4; ++i) nextFrame();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(loader, nullptr);
}

TEST_F(BulkLoaderTest, handlers_may_queue_more_files) {
    folder.write("a.txt", "a");
    folder.write("b.txt", "b");
    BulkLoader loader(folder.path().string(), ticker);
    int completions = 0;
    loader.onItemLoaded = [&](const std::string& id) {
        // Queues into a running loader. The test on the id matters: adding b again when b itself
        // arrives would throw for a duplicate.
        if (id == "a") loader.add("b.txt", "b");
    };
    loader.onComplete = [&](const BulkProgress& p) {
        ++completions;
        // Completion has to wait for the file added on the way, so both are counted.
        EXPECT_EQ(p.itemsLoaded, 2);
    };
    loader.add("a.txt", "a");
    loader.start();
    // A fixed number of frames instead of stopping at the first completion, so a second one would
    // be noticed.
    for (int i = 0; i < 6; ++i) nextFrame();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(loader.has("b"));
}
