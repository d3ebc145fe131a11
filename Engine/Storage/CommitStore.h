#pragma once

#include "Engine/Storage/Checksum.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A few files in the writable directory that are saved together, as a database commits: all of them or none,
// whenever the process dies, and each save knows what it wrote, so that what is read back is known to be
// whole by its length and checksum rather than guessed from its shape.
//
// The files keep their own names at the folder's root. A commit
//   1. writes each file that it changes beside its place, as "Item.csv.new", and syncs it; a file that it
//      leaves as it was is neither written nor synced, and stays where it is for both commits;
//   2. writes its record, "Save.record.new": its number, the commit it was made on, a version of the
//      caller's choosing, and each file's length and checksum, itself checked by a checksum of its own. The
//      record is put at that name by one rename, and one sync of the folder puts it and the staged files on
//      the disk: from then on the commit counts;
//   3. moves the files of the commit it was made on to "Item.csv.previous", and its own into their places,
//      and its record to "Save.record" (the one before becomes "Save.record.previous"). These moves reach the
//      disk with the next commit's sync; until then the staged record still says where everything is.
// So a commit costs a sync for each file that it changes and two more, and one that changes nothing is not
// made. The commit before the last stays whole beside it. A file is looked for by its checksum in all three
// places, and whoever finds a commit that step 3 did not finish finishes it; a staged copy is only ever
// moved for a commit whose record is still staged, since one that a later commit left behind when it died
// before its record is no commit's. Nothing sound is ever deleted: what is in a commit's way and belongs to
// no commit that it keeps is set aside, with ".damaged" added.
//
// A record counts only if it names files that the store may hold, given when it is made, and if its
// numbers are such as commits leave: each above the one it was made on, and far from the largest.
class CommitStore {
public:
    using Entry = FileSum;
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
    // What is wrong with a file that is there but cannot be read as one of the store's.
    static constexpr std::string_view NOT_A_PLAIN_FILE = "it is not a plain file of at most 1 MiB";
    static std::string suffixOf(Place place);

    // The names of the files that its commits may hold, each a plain name in the folder.
    explicit CommitStore(std::set<std::string> names);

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
    // Writes a new commit, made on the adopted one, unless the files and the version are those of the adopted
    // commit, and it is the newest and in its place. False, with errno set, if the disk refused or a file's
    // name is not one that the store may hold: then the one adopted before still stands.
    bool commit(const std::map<std::string, std::string>& files, const std::string& version);

    const Record& adopted() const { return base_; }

private:
    bool isSound(const Record& record) const;
    bool finish(const Record& record, const Record& before);
    // Puts a commit that was just made in its place, from what is known of the one that it was made on.
    bool moveIn(const std::map<std::string, std::string>& staged);
    // Reads which files of the adopted commit, and whether its record, are in their places.
    void learnPlaces();

    std::set<std::string> names_;
    Record base_, baseBefore_;
    // Whether nothing of the adopted commit is left only in the staging places, which a commit overwrites.
    bool unstaged_ = true;
    // The bytes of the adopted commit's files that are known to be in their places, and whether its record
    // is.
    std::map<std::string, std::string> placed_;
    bool recordPlaced_ = false;
    uint64_t newest_ = 0;
    std::map<uint64_t, Record> known_;
    std::vector<std::string> damagedRecords_;
};

} // namespace Engine
