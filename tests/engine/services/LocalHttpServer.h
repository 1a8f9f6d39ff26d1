#pragma once
// The scriptable HTTP server of tests/fixtures/services/http_server.py, started on 127.0.0.1
// for the life of this object, serving documents from a folder of its own.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace services_test {

namespace fs = std::filesystem;

inline fs::path freshFolder(const std::string& purpose) {
    static std::atomic<int> counter{0};
    auto dir = fs::temp_directory_path() /
               ("ka-" + purpose + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

class LocalHttpServer {
public:
    LocalHttpServer() : docs_(freshFolder("http-docs")) {
        int out[2];
        if (::pipe(out) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string script = std::string(KA_TEST_FIXTURES) + "/services/http_server.py";
        std::vector<std::string> args = {"python3", script, docs_.string()};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (spawned != 0) {
            ::close(out[0]);
            throw std::runtime_error("cannot start python3 for the test server");
        }
        std::FILE* stream = ::fdopen(out[0], "r");
        char line[64] = {};
        if (!std::fgets(line, sizeof line, stream) || std::sscanf(line, "PORT %d", &port_) != 1) {
            std::fclose(stream);
            throw std::runtime_error("the test server did not start");
        }
        std::fclose(stream);
    }
    ~LocalHttpServer() {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        std::error_code ignored;
        fs::remove_all(docs_, ignored);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    void serve(const std::string& name, const std::string& body) const { std::ofstream(docs_ / name) << body; }

    // Events the collector accepted, one JSON text per line.
    std::vector<std::string> received() const {
        std::vector<std::string> lines;
        std::ifstream in(docs_ / "received.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    fs::path docs_;
    pid_t pid_ = -1;
    int port_ = 0;
};

// A port on 127.0.0.1 where nothing listens: one the system just handed out, closed again.
inline int refusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

}  // namespace services_test
