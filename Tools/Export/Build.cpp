/*
 * Brings an output folder up to date with a source tree, redoing only what has changed. build()
 * reads the records of the last run, queues a Job for each source other than a .part.svg and lets
 * worker threads take jobs by index; run() compares digests, exports if needed and replaces the
 * job's record. Once the threads have joined, one thread gathers errors, deletes outputs that no
 * source yields any more, saves the records and writes the table checksums.
 */
#include "Build.h"

#include "Layout.h"

#include "Engine/Storage/Checksum.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <set>
#include <thread>

namespace Export {
namespace {

constexpr const char* TABLES = "CsvData";
constexpr const char* TABLE_SUMS = Engine::CHECKSUMS_FILE;

// What one source became, and a digest of all that went into it.
struct Record {
    size_t digest = 0;
    std::vector<std::string> outputs;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, digest, outputs)
using Records = std::map<std::string, Record>;

struct Job {
    fs::path source; // relative to res
    Record record;
    bool exported = false;
    std::string error;
};

size_t digestOf(const std::string& bytes) {
    // A new exporter may draw differently.
    static const size_t exporter = std::hash<std::string>{}(readFile("/proc/self/exe"));
    return std::hash<std::string>{}(bytes) ^ exporter;
}

void run(Job& job, const fs::path& res, const Props& props, const fs::path& out) {
    std::optional<Document> document;
    if (job.source.extension() == ".svg")
        document.emplace(res / job.source, props);
    // For an SVG the digest covers the self-contained text, with includes spliced in and used
    // props copied, so editing one prop re-exports just the sources that draw with it.
    const std::string contents = document ? document->whole() : readFile(res / job.source);
    const size_t digest = digestOf(contents);
    const auto exists = [&](const std::string& output) { return fs::exists(out / output); };
    if (digest == job.record.digest && std::ranges::all_of(job.record.outputs, exists))
        return;

    fs::path target = out / job.source;
    // Dropping .svg leaves the name that picks the format: icon.png.svg becomes icon.png and is
    // drawn as one picture, while menu.svg becomes menu and then menu.csb with its cutouts.
    if (document)
        target.replace_extension();
    std::vector written{target};
    if (!document) {
        writeFile(target, contents);
    } else if (target.extension() == ".png" || target.extension() == ".jpg") {
        const char* format = target.extension() == ".png" ? "png" : "jpeg";
        writeFile(target, Bitmap::render(contents, document->viewBox()).encode(format));
    } else {
        written = writeLayout(cutOut(*document), target += ".csb");
    }
    // Reached only if nothing threw, so a failed job still lists its earlier outputs and build()
    // does not delete them.
    job.record = {digest, {}};
    for (const auto& file : written)
        job.record.outputs.push_back(file.lexically_relative(out));
    job.exported = true;
}

// The length and checksum of each table as installed, by which the game knows a damaged installation.
void writeTableSums(const fs::path& res, const fs::path& out) {
    std::vector<fs::path> tables;
    for (const auto& entry : fs::directory_iterator(res / TABLES))
        if (entry.is_regular_file() && entry.path().extension() == ".csv")
            tables.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the text equal from run to run, so the file is
    // rewritten only when a table changes.
    std::ranges::sort(tables);
    std::string sums;
    for (const auto& table : tables) {
        sums += Engine::checksumLine(table.filename().string(), readFile(table));
    }
    const fs::path file = out / TABLES / TABLE_SUMS;
    if (!fs::exists(file) || readFile(file) != sums)
        writeFile(file, sums);
}

Records readRecords(const fs::path& file) {
    try {
        return nlohmann::json::parse(readFile(file)).get<Records>();
    } catch (const std::exception&) {
        return {}; // the first build, or one that was cut short: export everything
    }
}

} // namespace

BuildResult build(const fs::path& res, const Props& props, const fs::path& out, unsigned jobs) {
    const fs::path recordFile = out / ".exported.json";
    Records before = readRecords(recordFile);

    // The queue is complete before any thread starts, because growing it would move the jobs that
    // the workers refer to.
    std::vector<Job> queue;
    for (const auto& entry : fs::recursive_directory_iterator(res))
        if (entry.is_regular_file() && !entry.path().string().ends_with(".part.svg")) {
            auto& job = queue.emplace_back();
            job.source = entry.path().lexically_relative(res);
            job.record = before[job.source];
        }

    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t at; (at = next++) < queue.size();) {
            Job& job = queue[at];
            try {
                run(job, res, props, out);
            } catch (const Error& error) {
                job.error = error.what();
            } catch (const std::exception& error) {
                job.error = (res / job.source).string() + ": " + error.what();
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        for (unsigned count = 0; count < std::max(jobs, 1u); ++count)
            threads.emplace_back(work);
    }

    BuildResult result;
    Records after;
    std::set<std::string> current;
    for (auto& job : queue) {
        result.exported += job.exported;
        if (!job.error.empty()) {
            result.errors.push_back(job.error);
            // The failed export may have overwritten some outputs; clearing the digest makes the
            // next build try again.
            job.record.digest = 0;
        }
        current.insert(job.record.outputs.begin(), job.record.outputs.end());
        after[job.source] = job.record;
    }
    // If a layout goes from five cutouts to three, 3.qoi and 4.qoi are in the old record alone and
    // are removed here. An output that merely moved to another source stays.
    for (const auto& [source, record] : before)
        for (const auto& output : record.outputs)
            if (!current.contains(output))
                fs::remove(out / output);
    writeFile(recordFile, nlohmann::json(after).dump());
    if (fs::is_directory(res / TABLES))
        writeTableSums(res, out);
    return result;
}

} // namespace Export
