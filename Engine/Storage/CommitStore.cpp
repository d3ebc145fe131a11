/*
 * Saves a set of files as one numbered commit, and finds and repairs the commits that are on the
 * disk. A scan gathers the sound records and looks for the bytes that each one lists; adopting one
 * of them finishes its moves and makes it the base; committing stages the changed files, then the
 * record, and then moves them in. What one call learns is kept for the next: the highest number
 * seen, the known records, and the bytes known to be in place. So in a folder that already holds
 * saves, scan first, then adopt, then commit.
 */
#include "Engine/Storage/CommitStore.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <set>
#include <utility>

namespace Engine {
namespace {

// 1048576 bytes, which the text of NOT_A_PLAIN_FILE repeats as 1 MiB; change the two together.
constexpr size_t LARGEST_FILE = 1 << 20;
// No run of commits comes near it, so that a number never wraps round.
constexpr uint64_t LARGEST_NUMBER = uint64_t(1) << 62;
// Records are written with it and refused without it, so changing it makes every existing record
// unreadable.
constexpr std::string_view HEADING = "Latchroom commit";

// The whole text must be the number: "12x", an empty text and a value too large for the type are
// all refused.
template <class Number>
bool readNumber(std::string_view text, Number& number, int base = 10) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Splits at every single space and keeps empty words: "a  b" with two spaces gives three words,
// and "version " gives two, the second empty, so that an empty version can be read back. The words
// are views into the line and must not outlive its text.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    for (size_t at = 0; at <= line.size();) {
        const size_t space = std::min(line.find(' ', at), line.size());
        words.push_back(line.substr(at, space - at));
        at = space + 1;
    }
    return words;
}

std::string pathOf(const std::string& name, CommitStore::Place place) {
    return Files::writableDirectory() + name + CommitStore::suffixOf(place);
}

// Looks at a link itself, not at its target, so that even a dangling link counts as something in
// the way.
bool isThere(const std::string& path) {
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0;
}

// The lengths are compared first, so a checksum is worked out just for bytes of the right length.
// Missing bytes or a null entry match nothing.
bool matches(const std::optional<std::string>& bytes, const CommitStore::Entry* entry) {
    return bytes && entry && bytes->size() == entry->length && checksum(*bytes) == entry->checksum;
}

std::optional<CommitStore::Record> recordIn(CommitStore::Place place) {
    const auto text = CommitStore::read(std::string(CommitStore::RECORD), place);
    return text ? CommitStore::Record::parse(*text) : std::nullopt;
}

// On false the path may still be occupied, so callers stop before they rename anything onto it.
bool setAside(const std::string& path) {
    const std::string aside = Files::setAside(path);
    if (aside.empty())
        return false;
    Log::warning("%s belongs to no save that is kept, and is kept as %s", path.c_str(), aside.c_str());
    return true;
}

// The order is that of preference: a scan takes the first place that holds the right bytes or a
// record's number, so a file in its proper place needs no look at the others.
constexpr CommitStore::Place PLACES[] = {CommitStore::Place::CURRENT, CommitStore::Place::STAGED,
                                         CommitStore::Place::PREVIOUS};

} // namespace

const CommitStore::Entry* CommitStore::Record::entry(const std::string& name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

// The check line covers everything before it, including the last line end. Entries are written in
// the order they are held.
std::string CommitStore::Record::text() const {
    std::string text = std::string(HEADING) + "\nnumber " + std::to_string(number) + "\nafter " +
                       std::to_string(after) + "\nversion " + version + "\n";
    for (const Entry& entry : entries)
        text += "file " + entry.line() + "\n";
    return text + "check " + hexOf(checksum(text)) + "\n";
}

std::optional<CommitStore::Record> CommitStore::Record::parse(std::string_view text) {
    // The last "check " is taken, and it must begin a line, so the same letters inside a version
    // do not pass for it.
    const size_t check = text.rfind("check ");
    if (check == text.npos || (check > 0 && text[check - 1] != '\n') || !text.ends_with('\n'))
        return std::nullopt;
    uint32_t sum = 0;
    // Skips the 6 characters of "check " and leaves off the final line end: of the 15 in "check
    // 89abcdef" with its line end, 8 remain.
    if (!readNumber(text.substr(check + 6, text.size() - check - 7), sum, 16) ||
        sum != checksum(text.substr(0, check)))
        return std::nullopt;

    Record record;
    std::vector<std::string_view> lines;
    // A line end stands just before the check line, so the search finds one for each line here.
    for (size_t at = 0; at < check;) {
        const size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    if (lines.size() < 4 || lines[0] != HEADING)
        return std::nullopt;
    // Each of these lines must have exactly two words, so a version with a space in it is not read
    // back. Number 0 is refused because it stands for files saved without a record.
    const auto first = wordsOf(lines[1]), second = wordsOf(lines[2]), third = wordsOf(lines[3]);
    if (first.size() != 2 || first[0] != "number" || !readNumber(first[1], record.number) ||
        record.number == 0 || second.size() != 2 || second[0] != "after" ||
        !readNumber(second[1], record.after) || third.size() != 2 || third[0] != "version")
        return std::nullopt;
    record.version = third[1];
    std::set<std::string> names;
    for (size_t line = 4; line < lines.size(); ++line) {
        constexpr std::string_view FILE = "file ";
        auto entry =
            lines[line].starts_with(FILE) ? parseChecksumLine(lines[line].substr(FILE.size())) : std::nullopt;
        // A name listed twice would leave it open which length and checksum hold for the file.
        if (!entry || !names.insert(entry->name).second)
            return std::nullopt;
        record.entries.push_back(std::move(*entry));
    }
    return record;
}

std::string CommitStore::suffixOf(Place place) {
    switch (place) {
    case Place::STAGED:
        return ".new";
    case Place::PREVIOUS:
        return ".previous";
    default:
        return "";
    }
}

std::optional<std::string> CommitStore::read(const std::string& name, Place place) {
    return Files::read(pathOf(name, place), LARGEST_FILE, Files::Links::REFUSE);
}

CommitStore::CommitStore(std::set<std::string> names) : names_(std::move(names)) {}

// A record can be intact by its own checksum and still be refused here, such as number 5 made
// after 5. The upper limit also leaves room for the next commit to add one to the number.
bool CommitStore::isSound(const Record& record) const {
    return record.number < LARGEST_NUMBER && record.after < record.number &&
           std::ranges::all_of(record.entries,
                               [&](const Entry& entry) { return names_.contains(entry.name); });
}

std::vector<CommitStore::Found> CommitStore::scan() {
    damagedRecords_.clear();
    std::vector<Found> found;
    std::map<uint64_t, Place> placeOf;
    bool currentIsFile = false;
    for (const Place place : PLACES) {
        const std::string path = pathOf(std::string(RECORD), place);
        struct stat status;
        if (::lstat(path.c_str(), &status) != 0)
            continue;
        if (place == Place::CURRENT)
            currentIsFile = S_ISREG(status.st_mode);
        auto record = recordIn(place);
        if (!record || !isSound(*record)) {
            // Whatever else is there is only in the way, and the next commit sets it aside.
            if (S_ISREG(status.st_mode))
                damagedRecords_.push_back(path);
            continue;
        }
        // The same number in two places is one commit, and the place that comes first in PLACES is
        // kept.
        if (placeOf.emplace(record->number, place).second)
            found.push_back({.record = std::move(*record)});
    }
    std::ranges::sort(found, std::greater{}, [](const Found& commit) { return commit.record.number; });
    // A commit moves its record out of the place of the last only once it has put its own there, or in the
    // staging place.
    if (!found.empty() && placeOf.at(found.front().record.number) == Place::PREVIOUS && !currentIsFile) {
        const std::string path = pathOf(std::string(RECORD), Place::CURRENT);
        Log::error("The last save's record %s %s, so that save is lost", path.c_str(),
                   isThere(path) ? "is not a file" : "is missing");
    }

    // Each file is read at most once per place in a scan, since neighbouring commits often share
    // files. That a read gave nothing is remembered too. References into a map stay valid while
    // more is added to it.
    std::map<std::pair<std::string, Place>, std::optional<std::string>> bytes;
    const auto bytesOf = [&](const std::string& name, Place place) -> const std::optional<std::string>& {
        const auto key = std::pair(name, place);
        if (!bytes.contains(key))
            bytes[key] = read(name, place);
        return bytes[key];
    };
    for (Found& commit : found) {
        // Counts commits with faults as well, so that the next number is above that of every
        // record found.
        newest_ = std::max(newest_, commit.record.number);
        for (const Entry& entry : commit.record.entries) {
            const auto place = std::ranges::find_if(
                PLACES, [&](Place place) { return matches(bytesOf(entry.name, place), &entry); });
            if (place != std::end(PLACES)) {
                // Copied, not moved out, because an older commit may need the same bytes.
                commit.files[entry.name] = *bytesOf(entry.name, *place);
                continue;
            }
            // The fault describes the file's proper place, whatever the other two hold: with 1000
            // bytes there and 1043 in the record, it says that it holds 1000 bytes where 1043 were
            // written.
            const auto& current = bytesOf(entry.name, Place::CURRENT);
            commit.faults[entry.name] =
                !current ? (isThere(pathOf(entry.name, Place::CURRENT)) ? std::string(NOT_A_PLAIN_FILE)
                                                                        : "it is missing")
                : current->size() != entry.length
                    ? "it holds " + std::to_string(current->size()) + " bytes where " +
                          std::to_string(entry.length) + " were written"
                    : "its bytes are not those that were written";
        }
    }
    // Lets adopt() look up the commit that the adopted one was made on.
    known_.clear();
    for (const Found& commit : found)
        known_[commit.record.number] = commit.record;
    return found;
}

bool CommitStore::adopt(const Record& record) {
    base_ = record;
    newest_ = std::max(newest_, record.number);
    const auto before = known_.find(record.after);
    // If that record is not known, an empty one takes its place. No file then counts as part of an
    // earlier commit, and finish() sets aside what is in the way instead of making it the previous
    // copy.
    baseBefore_ = before == known_.end() ? Record{} : before->second;
    unstaged_ = record.number == 0 || finish(base_, baseBefore_);
    learnPlaces();
    // placed_ holds just the entries whose bytes matched, so equal counts mean that every file is
    // in its place.
    return unstaged_ && (record.number == 0 || recordPlaced_) && placed_.size() == record.entries.size();
}

void CommitStore::learnPlaces() {
    placed_.clear();
    for (const Entry& entry : base_.entries)
        if (auto bytes = read(entry.name, Place::CURRENT); matches(bytes, &entry))
            placed_[entry.name] = std::move(*bytes);
    // Number 0 has no record, so its record is never counted as placed, and the next commit writes
    // one even if no file has changed.
    const auto current = recordIn(Place::CURRENT);
    recordPlaced_ = base_.number != 0 && current && current->number == base_.number;
}

bool CommitStore::isInPlace(const Record& record) {
    const auto current = recordIn(Place::CURRENT);
    return (record.number == 0 || (current && current->number == record.number)) &&
           std::ranges::all_of(record.entries, [](const Entry& entry) {
               return matches(read(entry.name, Place::CURRENT), &entry);
           });
}

// False only if the disk refused. Only a commit whose record is still staged has anything to finish: a
// staged copy found beside any other is a leftover of a commit that died before its record, and one that
// matches a file of this commit by chance must not be moved over the copy of the commit before. A file or
// record that is not staged is left where it is, such as one of the commit before the last, found in the
// place of the one before.
bool CommitStore::finish(const Record& record, const Record& before) {
    const auto current = recordIn(Place::CURRENT);
    const auto staged = recordIn(Place::STAGED);
    if ((current && current->number == record.number) || !staged || staged->number != record.number)
        return true;
    for (const Entry& entry : record.entries) {
        const std::string path = pathOf(entry.name, Place::CURRENT);
        const auto bytes = read(entry.name, Place::CURRENT);
        // Files already moved are passed over, so after a kill between two moves the work can
        // simply be started again from the first file.
        if (!matches(read(entry.name, Place::STAGED), &entry) || matches(bytes, &entry))
            continue;
        // What is in the way becomes the previous copy if it is the file that the earlier commit
        // wrote, and is otherwise set aside. If either fails, the staged file stays where it is.
        if (isThere(path) &&
            !(matches(bytes, before.entry(entry.name))
                  ? Files::rename(path, pathOf(entry.name, Place::PREVIOUS), Files::Folder::LATER)
                  : setAside(path)))
            return false;
        if (!Files::rename(pathOf(entry.name, Place::STAGED), path, Files::Folder::LATER))
            return false;
    }
    // The record goes last. While it is still staged, the test at the top finds the commit
    // unfinished, and a later call takes up the moves again.
    const std::string path = pathOf(std::string(RECORD), Place::CURRENT);
    if (isThere(path) &&
        !(current && before.number != 0 && current->number == before.number
              ? Files::rename(path, pathOf(std::string(RECORD), Place::PREVIOUS), Files::Folder::LATER)
              : setAside(path)))
        return false;
    return Files::rename(pathOf(std::string(RECORD), Place::STAGED), path, Files::Folder::LATER);
}

// Does what finish() does without reading the files again: placed_ and recordPlaced_ must still
// describe the commit that this one was made on. Files that did not change are not in the map and
// are not touched.
bool CommitStore::moveIn(const std::map<std::string, std::string>& staged) {
    for (const auto& [name, bytes] : staged) {
        const std::string path = pathOf(name, Place::CURRENT);
        if (isThere(path) && !(placed_.contains(name)
                                   ? Files::rename(path, pathOf(name, Place::PREVIOUS), Files::Folder::LATER)
                                   : setAside(path)))
            return false;
        if (!Files::rename(pathOf(name, Place::STAGED), path, Files::Folder::LATER))
            return false;
    }
    const std::string path = pathOf(std::string(RECORD), Place::CURRENT);
    if (isThere(path) && !(recordPlaced_ ? Files::rename(path, pathOf(std::string(RECORD), Place::PREVIOUS),
                                                         Files::Folder::LATER)
                                         : setAside(path)))
        return false;
    return Files::rename(pathOf(std::string(RECORD), Place::STAGED), path, Files::Folder::LATER);
}

bool CommitStore::commit(const std::map<std::string, std::string>& files, const std::string& version) {
    // A commit whose files are still staged would be overwritten by this one's.
    if (!unstaged_) {
        if (!(unstaged_ = finish(base_, baseBefore_)))
            return false;
        learnPlaces();
    }
    // One above the newest number, not above the base: with 5 adopted while 7 is known, the new
    // commit is 8, made on 5.
    Record record{.number = newest_ + 1, .after = base_.number, .version = version};
    std::map<std::string, std::string> staged;
    for (const auto& [name, bytes] : files) {
        if (!names_.contains(name)) {
            errno = EINVAL;
            return false;
        }
        // The map hands over its names in order, which the comparison with the base's entries
        // below relies on.
        record.entries.push_back({name, bytes.size(), checksum(bytes)});
        if (const auto placed = placed_.find(name); placed == placed_.end() || placed->second != bytes)
            staged[name] = bytes;
    }
    // Needed beside the staged files, since leaving a file out stages nothing: with A and B in the
    // base and an unchanged A given, a new commit must still be made.
    const bool sameFiles = std::ranges::equal(record.entries, base_.entries, {}, &Entry::name, &Entry::name);
    // If an older commit was adopted, the same content is committed again, so that it becomes the
    // newest.
    if (staged.empty() && sameFiles && version == base_.version && recordPlaced_ && base_.number == newest_)
        return true;

    // The files come before the record, which must not be on the disk naming bytes that are not.
    for (const auto& [name, bytes] : staged)
        if (!Files::write(pathOf(name, Place::STAGED), bytes, Files::Folder::LATER))
            return false;
    const std::string recordPath = pathOf(std::string(RECORD), Place::STAGED);
    // Written under another name first, so that a kill during the write leaves no half a record at
    // the staged name.
    if (!Files::write(recordPath + ".tmp", record.text(), Files::Folder::LATER) ||
        !Files::rename(recordPath + ".tmp", recordPath, Files::Folder::LATER) ||
        !Files::syncFolder(Files::writableDirectory()))
        return false;
    // It counts from here on, whatever happens next.
    newest_ = record.number;
    known_[record.number] = record;
    // Runs before the members below change, because it reads what they say of the old base.
    unstaged_ = moveIn(staged);
    // The old base is kept, since finish() needs it if the moves were cut short.
    baseBefore_ = std::exchange(base_, record);
    if (unstaged_) {
        std::map<std::string, std::string> placed;
        // A file that was not staged had equal bytes in placed_, so the lookup there cannot fail.
        for (const auto& [name, bytes] : files)
            placed[name] = staged.contains(name) ? bytes : std::move(placed_.at(name));
        placed_ = std::move(placed);
        recordPlaced_ = true;
    } else {
        Log::warning("A save counts, but its files could not all be put in their places yet: %s",
                     std::strerror(errno));
        // Some moves may have been made and others not, so nothing is taken as placed. The next
        // commit finishes the moves first and then reads the places anew.
        placed_.clear();
        recordPlaced_ = false;
    }
    return true;
}

} // namespace Engine
