// sfxgen: writes every sound effect and music loop of the game into one folder.
//   sfxgen --out assets/sounds [--report] [--only PunchHit1]
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cmath>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/sfxgen/EffectRecipes.h"
#include "tools/sfxgen/MusicTrack.h"
#include "tools/sfxgen/SoundWriter.h"

namespace {

// Half a decibel under the -0.5 dB limit in report, so a normalised effect passes that check.
constexpr float kEffectPeakDb = -1.0f;
constexpr double kMusicQuality = 0.3;

// Kept in writing order; report looks up a sound's name here by the index of its statistics.
struct Written {
    std::string name;
    std::filesystem::path path;
};

// Normalising comes last because removing the DC part and fading both change the peak; done
// earlier, the peak could end up off the target.
void finishEffect(sfxgen::Mono& samples) {
    sfxgen::removeDc(samples);
    sfxgen::fadeIn(samples, 0.0005f);  // no click from a DC offset at the first sample
    sfxgen::fadeOut(samples, 0.008f);
    sfxgen::normalise(samples, kEffectPeakDb);
}

// Prints the level table and returns false when two sounds look like copies or one clips.
bool report(const std::vector<Written>& files) {
    // Grows in step with files, so stats[i] belongs to files[i] in the checks below.
    std::vector<sfxgen::SoundStats> stats;
    std::uintmax_t total = 0;
    fmt::print("{:<22} {:>7} {:>3} {:>8} {:>8} {:>8} {:>6} {:>8}\n", "sound", "seconds", "ch", "peak dB", "rms dB", "zc/s",
               "seam", "KiB");
    for (const Written& w : files) {
        stats.push_back(sfxgen::measure(w.path));
        // Valid only until the next push_back, which may move the elements; it is not used past
        // this iteration.
        const sfxgen::SoundStats& s = stats.back();
        total += s.bytes;
        fmt::print("{:<22} {:>7.3f} {:>3} {:>8.2f} {:>8.2f} {:>8.0f} {:>6.2f} {:>8.1f}\n", w.name, s.seconds, s.channels,
                   s.peakDb, s.rmsDb, s.zeroCrossingsPerSecond, s.seamRatio, static_cast<double>(s.bytes) / 1024.0);
    }
    fmt::print("total {:.2f} MiB\n", static_cast<double>(total) / (1024.0 * 1024.0));

    // Only ever goes from true to false, so one run prints every complaint instead of stopping at
    // the first.
    bool ok = true;
    for (std::size_t i = 0; i < stats.size(); ++i) {
        if (stats[i].peakDb > -0.5 || stats[i].rmsDb < -40.0) {
            fmt::print(stderr, "{}: level out of range (peak {:.2f} dB, rms {:.2f} dB)\n", files[i].name,
                       stats[i].peakDb, stats[i].rmsDb);
            ok = false;
        }
        // The loops start on a downbeat, so a drum onset is allowed there; a cut is far larger.
        if (stats[i].channels == 2 && stats[i].seamRatio > 8.0) {
            fmt::print(stderr, "{}: the loop point jumps ({:.1f} × the mean step)\n", files[i].name, stats[i].seamRatio);
            ok = false;
        }
        // Starting at i + 1 compares each pair once and no sound with itself.
        for (std::size_t j = i + 1; j < stats.size(); ++j) {
            const bool sameLength = std::abs(stats[i].seconds - stats[j].seconds) < 0.002;
            const bool sameLevel = std::abs(stats[i].rmsDb - stats[j].rmsDb) < 0.2;
            // Both must match. Lengths of 0.300 s and 0.301 s at -14.0 dB and -14.1 dB are
            // reported, while the same lengths 1 dB apart are not.
            if (sameLength && sameLevel) {
                fmt::print(stderr, "{} and {} look alike\n", files[i].name, files[j].name);
                ok = false;
            }
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Synthesises the game's sound effects and music loops"};
    std::filesystem::path out;
    bool wantReport = false;
    std::string only;
    app.add_option("--out", out, "folder to write into")->required();
    app.add_flag("--report", wantReport, "print and check the levels of what was written");
    app.add_option("--only", only, "write just this sound");
    // On a parse error or --help this macro returns from main with CLI11's exit code, before a
    // folder is made.
    CLI11_PARSE(app, argc, argv);

    try {
        std::filesystem::create_directories(out);
        std::vector<Written> written;
        for (const sfxgen::EffectRecipe& recipe : sfxgen::effectRecipes()) {
            if (!only.empty() && only != recipe.name) continue;
            // A new generator for each sound, seeded by its name: a sound does not depend on how
            // much randomness the earlier ones used, so --only does not shift its sequence.
            sfxgen::Random random(sfxgen::Random::seedFor(recipe.name));
            sfxgen::Mono samples = recipe.make(random);
            finishEffect(samples);
            const auto path = out / (recipe.name + ".wav");
            sfxgen::writeWav(path, samples);
            written.push_back({recipe.name, path});
        }
        struct Loop {
            const char* name;
            sfxgen::Stereo (*make)(sfxgen::Random&);
        };
        // The loops skip finishEffect, so what make returns is encoded without the fades or
        // normalising given to effects.
        for (const Loop& loop : {Loop{"Music", sfxgen::fightMusic}, Loop{"MenuMusic", sfxgen::menuMusic}}) {
            if (!only.empty() && only != loop.name) continue;
            sfxgen::Random random(sfxgen::Random::seedFor(loop.name));
            const auto path = out / (std::string(loop.name) + ".ogg");
            sfxgen::writeOgg(path, loop.make(random), kMusicQuality);
            written.push_back({loop.name, path});
        }
        // Reached when --only matches no name exactly. Exit code 2 sets this apart from 1, which
        // means an exception or a failed report.
        if (written.empty()) {
            fmt::print(stderr, "sfxgen: no sound named '{}'\n", only);
            return 2;
        }
        // Only sounds written in this run are measured, so with --only there may be no second
        // sound to compare against.
        if (wantReport && !report(written)) return 1;
    } catch (const std::exception& e) {
        // Files written before the exception stay in the folder.
        fmt::print(stderr, "sfxgen: {}\n", e.what());
        return 1;
    }
    return 0;
}
