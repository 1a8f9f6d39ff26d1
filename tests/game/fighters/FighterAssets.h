#pragma once
// An asset folder for a test: the shipped assets seen through links, with a fighters/ folder
// of its own holding links to the shipped fighters and the level list, and any files it
// writes in place of a link.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

namespace fighters_test {

class FighterAssets {
public:
    FighterAssets() {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("ka_fighters_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "fighters");
        const std::filesystem::path shipped = KA_ASSET_DIR;
        for (const auto& item : std::filesystem::directory_iterator(shipped))
            if (item.path().filename() != "fighters") std::filesystem::create_symlink(item.path(), root_ / item.path().filename());
        for (const auto& item : std::filesystem::directory_iterator(shipped / "fighters")) {
            const auto name = item.path().filename();
            if (!item.is_directory())
                std::filesystem::create_symlink(item.path(), root_ / "fighters" / name);  // the level list
            else
                std::filesystem::create_directory_symlink(item.path(), root_ / "fighters" / name);
        }
    }
    ~FighterAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
        std::filesystem::remove_all(dataDir(), ignored);
    }
    FighterAssets(const FighterAssets&) = delete;
    FighterAssets& operator=(const FighterAssets&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // A preference folder beside the copy (its data/ is the shipped one, seen through a link).
    std::filesystem::path dataDir() const { return root_.string() + "_prefs"; }

    void write(const std::string& folder, const std::string& text) {
        std::filesystem::create_directories(root_ / "fighters" / folder);
        std::ofstream(root_ / "fighters" / folder / "fighter.json") << text;
    }
    void writeLevels(const std::string& text) {
        std::filesystem::remove(root_ / "fighters" / "levels.json");
        std::ofstream(root_ / "fighters" / "levels.json") << text;
    }
    void remove(const std::string& folder) { std::filesystem::remove_all(root_ / "fighters" / folder); }

    // A shipped file under fighters/: "Crimson/fighter.json", "levels.json".
    static std::string shipped(const std::string& file) {
        std::ifstream in(std::filesystem::path(KA_ASSET_DIR) / "fighters" / file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path root_;
};

}  // namespace fighters_test
