#pragma once

#include <filesystem>
#include <optional>

namespace tools {

// What every simulated race shares, loaded once before the races fork off: the level files,
// the sounds, the catalogue's art and the interface's pictures (drawn as the main scene is first
// built). While it lives, each race's fresh world keeps that content instead of loading its own.
class SharedContent {
public:
    // `everyLevelAs`: a level file that plays in every level's place (content::PlayEveryLevelAs).
    explicit SharedContent(const std::optional<std::filesystem::path>& everyLevelAs = std::nullopt);
    ~SharedContent();
    SharedContent(const SharedContent&) = delete;
    SharedContent& operator=(const SharedContent&) = delete;

    // How many levels the shipped files hold.
    int levels() const { return levels_; }

private:
    int levels_ = 0;
};

}  // namespace tools
