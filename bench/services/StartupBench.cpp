// What the start-up scene costs before the first menu frame, with the network off and against
// the development server on 127.0.0.1, leaving aside the five seconds the orchestrator waits on
// purpose: the scene load, the services and the fetch up to the scheduled scene change, plus
// the frame that loads the menu. And, as in a window where the frame never waits for the
// network, the longest frame while a slow fetch is under way.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "apps/knockout/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/Services.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdsScript.h"
#include "tests/engine/services/LoopbackPort.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;


// tools/devserver on a port of its own, for the life of this object.
class DevServer {
public:
    explicit DevServer(double delaySeconds = 0.0) : port_(services_test::unusedLoopbackPort()) {
        const std::string script = std::string(KA_SOURCE_DIR) + "/tools/devserver/devserver.py";
        const std::string events = (fs::temp_directory_path() / ("ka-bench-events-" + std::to_string(port_))).string();
        std::string port = std::to_string(port_), delay = std::to_string(delaySeconds);
        std::string args[] = {"python3", script, "--port", port, "--delay", delay, "--events", events};
        char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), args[4].data(),
                        args[5].data(), args[6].data(), args[7].data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnp(&pid_, "python3", &actions, &attributes, argv, environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        waitUntilListening();
    }
    ~DevServer() {
        ::kill(-pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    std::string url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    void waitUntilListening() const {
        for (int i = 0; i < 200; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<std::uint16_t>(port_));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            const bool up = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            ::close(fd);
            if (up) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    }
    int port_;
    pid_t pid_ = -1;
};

fs::path scratchDir() {
    static int counter = 0;
    auto dir = fs::temp_directory_path() / ("ka-startup-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir);
    return dir;
}

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A first launch, headless, from the runner's start to the first menu frame.
void startupToMenu(benchmark::State& state, const std::string& configUrl) {
    double worst = 0.0, total = 0.0;
    int runs = 0;
    for (auto _ : state) {
        const fs::path data = scratchDir();
        game::AdsScript::instance.reset();
        knockout::RunOptions options;
        options.headless = true;
        options.dataDir = data.string();
        options.configUrl = configUrl;
        options.analyticsUrl = configUrl;
        options.scene = "Startup";

        const auto began = Clock::now();
        auto runtime = std::make_unique<knockout::Runtime>(options);
        runtime->start();
        auto& world = runtime->world();
        // Up to the frame that schedules the menu: the scene, the services and the fetch.
        while (!game::AdsScript::instance) runtime->runFrames(1);
        double spent = ms(Clock::now() - began);
        // The deliberate wait, not counted; then the frame that loads the menu.
        while (world.time().gameTime() + 1.5 / 60.0 < game::AdsScript::instance->nextSceneAt()) runtime->runFrames(1);
        while (world.activeSceneName() != "Main_Menu_myown") {
            const auto frameBegan = Clock::now();
            runtime->runFrames(1);
            spent += ms(Clock::now() - frameBegan);
        }
        state.SetIterationTime(spent / 1000.0);
        worst = std::max(worst, spent);
        total += spent;
        ++runs;
        runtime.reset();
        fs::remove_all(data);
    }
    state.counters["startup_ms"] = total / runs;
    state.counters["worst_ms"] = worst;
}

void BM_StartupToMenu_NetworkOff(benchmark::State& state) {
    startupToMenu(state, "http://127.0.0.1:" + std::to_string(services_test::unusedLoopbackPort()) + "/config");
}
BENCHMARK(BM_StartupToMenu_NetworkOff)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartupToMenu_LocalServer(benchmark::State& state) {
    DevServer server;
    startupToMenu(state, server.url("/config"));
}
BENCHMARK(BM_StartupToMenu_LocalServer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// As in a window: the frame does not wait for the network. The server takes 300 ms to answer;
// every frame meanwhile (the start-up screen, its bar and the services' frame hooks) is timed.
void BM_LongestFrameWhileFetching(benchmark::State& state) {
    DevServer server(0.3);
    knockout::Runtime::registerAllTypes();
    double longest = 0.0;
    int frames = 0;
    for (auto _ : state) {
        const fs::path data = scratchDir();
        game::AdsScript::instance.reset();
        {
            engine::World world({knockout::Runtime::shippedAssets(), 1});
            world.emplace<engine::PreferenceStore>(data);
            engine::installPlatform(world, {.headless = true});
            world.emplace<engine::UiSystem>(world);
            engine::installServices(world, {knockout::Runtime::shippedAssets() / "services.json", data,
                                            server.url("/config"), server.url("/analytics"), false});
            world.loadSceneNow("Startup");
            while (!game::AdsScript::instance) {
                const auto began = Clock::now();
                world.runFrame(1.0 / 60.0);
                const double spent = ms(Clock::now() - began);
                longest = std::max(longest, spent);
                ++frames;
                std::this_thread::sleep_for(std::chrono::milliseconds(16) - (Clock::now() - began));
            }
        }
        fs::remove_all(data);
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames_while_fetching"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LongestFrameWhileFetching)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
