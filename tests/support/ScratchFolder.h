#pragma once
// A fresh folder under the system's temporary folder, unique to this process and this
// object, removed with everything in it when the object goes.
#include <filesystem>
#include <string>

namespace game_test {

class ScratchFolder {
public:
    // `prefix` names the folder's use ("ka-prefs"); nothing is made on disk yet.
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A path of that kind that nothing uses yet, left to the caller to make and remove.
    static std::filesystem::path unique(const std::string& prefix);

private:
    std::filesystem::path path_;
};

}  // namespace game_test
