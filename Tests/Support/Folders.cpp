/*
 * Finds the folders that tests read from, and lists the files below one.
 */
#include "Tests/Support/Folders.h"

#include "Engine/Backend/System.h"

std::string sourceFolder() {
    // The two literals are joined at compile time, so SOURCE_FOLDER must be defined as a quoted
    // string.
    return SOURCE_FOLDER "/";
}

std::string programFolder() {
    return Engine::System::executableFolder();
}

// The order is whatever the file system gives, and a folder that does not exist throws.
std::vector<std::filesystem::path> filesUnder(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    return files;
}
