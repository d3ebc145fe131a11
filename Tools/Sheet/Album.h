#pragma once

#include "Tools/Sheet/Tour.h"

#include <filesystem>

// Collects a screenshot of each state that it is shown, and makes the contact sheet from the best of them.
// They are kept as files, so that a copy of the process can add to them.
class Album {
public:
    explicit Album(std::filesystem::path workFolder) : workFolder_(std::move(workFolder)) {}

    void add(const Sight& sight) const;
    // Writes a few visibly different states of each sight to "shots", and labelled pages of them beside it.
    void publish(const std::filesystem::path& folder) const;

private:
    std::filesystem::path workFolder_;
};
