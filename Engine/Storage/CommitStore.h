#pragma once

#include "Engine/Storage/Checksum.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A few files in the writable directory that are saved together, as a database commits: all of them or none,
// whenever the process dies, and each save knows what it wrote, so that what is read back is known to be
// whole by its length and checksum rather than guessed from its shape.
//
// The files keep their own names at the folder's root. A commit
//   1. writes each file beside its place, as "Item.csv.new";
//   2. writes its record, "Save.record": its number, the commit it was made on, a version of the caller's
//      choosing, and each file's length and checksum, itself checked by a checksum of its own. The record
//      is put in place by one rename once the files are on the disk: from then on the commit counts;
//   3. moves the files of the commit it was made on to "Item.csv.previous", and its own into their places
//      (a file that it left as it was stays, and its staged copy becomes the one before's), and its record
//      to "Save.record" (the one before becomes "Save.record.previous").
// So the commit before the last stays whole beside it. A file is looked for by its checksum in all three
// places, and whoever finds a commit that step 3 did not finish finishes it. Nothing is ever deleted: what
// is in a commit's way and belongs to no commit that it keeps is set aside, with ".damaged" added.
class CommitStore {
public:
    struct Entry {
        std::string name;
        uint64_t length = 0;
        uint32_t checksum = 0;
    };
    struct Record {
        uint64_t number = 0; // 0 for the files of a save made before there were records
        uint64_t after = 0;  // the number of the commit it was made on; 0 for none
        std::string version;
        std::vector<Entry> entries;

        const Entry* entry(const std::string& name) const;
        std::string text() const;
        static std::optional<Record> parse(std::string_view text);
    };
    // A commit as it was found on the disk.
    struct Found {
        Record record;
        std::map<std::string, std::string> files;  // those whose bytes are what was written
        std::map<std::string, std::string> faults; // what is wrong with the others
        bool isWhole() const { return faults.empty(); }
    };
    enum class Place { CURRENT, STAGED, PREVIOUS };

    static constexpr std::string_view RECORD = "Save.record";
    static std::string suffixOf(Place place);

    // Every commit whose record checks out, newest first. Reads the disk anew on each call.
    std::vector<Found> scan();
    // Records that were found damaged by the last scan, by where they are.
    const std::vector<std::string>& damagedRecords() const { return damagedRecords_; }

    // The bytes in a place, not following a link; nothing if it holds no regular file.
    static std::optional<std::string> read(const std::string& name, Place place);

    // Takes a commit as the one that the next is made on, and finishes it if a kill cut it short. For files
    // saved without a record, give a record of number 0 of what is in their places. Whether all its files and
    // its record are now in their places; false also if the disk refused.
    bool adopt(const Record& record);
    static bool isInPlace(const Record& record);
    // Writes a new commit, made on the adopted one. False, with errno set, if the disk refused: then the one
    // adopted before still stands.
    bool commit(const std::map<std::string, std::string>& files, const std::string& version);

    const Record& adopted() const { return base_; }

private:
    bool finish(const Record& record, const Record& before);

    Record base_, baseBefore_;
    // Whether nothing of the adopted commit is left only in the staging places, which a commit overwrites.
    bool unstaged_ = true;
    uint64_t newest_ = 0;
    std::map<uint64_t, Record> known_;
    std::vector<std::string> damagedRecords_;
};

} // namespace Engine
